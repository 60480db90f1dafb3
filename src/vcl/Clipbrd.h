// The system's clipboard, as text.
#pragma once

#include "System.h"

namespace vcl {

class TClipboard {
 public:
  // Puts the text on the clipboard, in place of whatever it held (backend).
  void SetAsText(const String& Text);
  // The text it holds, or empty (backend).
  String AsText() const;
};

// The one clipboard of the application.
TClipboard* Clipboard();

}  // namespace vcl
