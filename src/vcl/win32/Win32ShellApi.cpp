// The desktop's opener on Windows: the system's own ShellExecuteW. A failure
// is shown to the user with the address, which stays exactly as it was.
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
