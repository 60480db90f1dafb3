// The system's own message box (its text can be copied with Ctrl+C).
#include "WinUser.h"

#include "Win32Backend.h"

namespace vcl {

int MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  ::MessageBoxW(reinterpret_cast<::HWND>(hWnd), reinterpret_cast<const wchar_t*>(lpText),
                reinterpret_cast<const wchar_t*>(lpCaption), uType);
  return IDOK;
}

}  // namespace vcl
