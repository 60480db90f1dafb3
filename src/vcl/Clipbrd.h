// The system's clipboard, as text.
#pragma once

#include "System.h"

namespace vcl {

class TClipboard {
 public:
  // Puts the text on the clipboard, in place of whatever it held.
  void SetAsText(const String& Text);  // backend
  // The text it holds, or empty.
  String AsText() const;  // backend
};

// The one clipboard of the application.
TClipboard* Clipboard();  // backend

}  // namespace vcl
