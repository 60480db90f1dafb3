// The desktop's opener on Windows: the system's own ShellExecuteW, with the
// address exactly as given. Its result goes back to the caller, which tells
// the user when the page could not be opened.
#include "ShellApi.h"

#include "Win32Backend.h"

#include <shellapi.h>

namespace vcl {

HINSTANCE OpenWithDesktop(const TShellRequest& request) {
  auto text = [](const String& value) { return value.IsEmpty() ? nullptr : win32::Wide(value); };
  return reinterpret_cast<HINSTANCE>(::ShellExecuteW(reinterpret_cast<::HWND>(request.Owner), text(request.Operation),
                                                     text(request.File), text(request.Parameters),
                                                     text(request.Directory), request.ShowCmd));
}

}  // namespace vcl
