/*
 * Switches the skin; a failed Apply leaves it off.
 */
#include "SkinData.h"

namespace vcl {

void TSkinData::SetActive(bool value) {
  if (value == active_) return;
  if (!value) {
    Remove();
    active_ = false;
    return;
  }
  active_ = Apply();
}

}  // namespace vcl
