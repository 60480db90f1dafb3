// A message that hands the user an address to copy: a small modal window of
// our own over its owner, in the owner's font (the system's message box
// keeps its own font, which may have no Chinese), with a warning icon, the
// text, the address in a read-only field, and 确定. The address is selected
// and has the focus when the window opens, so Ctrl+C copies it at once;
// Enter and Esc close the window.
#pragma once

#include "Forms.h"
#include "System.h"

namespace vcl {

// Shows the window and returns when the user has closed it.
void ShowAddressMessage(const TForm* Owner, const String& Caption, const String& Text,
                        const String& Address);  // backend

}  // namespace vcl
