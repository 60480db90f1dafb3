// The parts of the standard controls that no toolkit decides.
#include "StdCtrls.h"

namespace vcl {

void TButton::Click() {
  if (OnClick) OnClick(this);
}

TMemo::~TMemo() { delete Lines; }

std::u16string TComboBox::KeyPress(std::u16string_view chars) {
  std::u16string kept;
  kept.reserve(chars.size());
  for (char16_t c : chars) {
    WideChar key = c;
    if (OnKeyPress) OnKeyPress(this, key);
    if (key != 0) kept.push_back(key);
  }
  return kept;
}

void TComboBox::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

}  // namespace vcl
