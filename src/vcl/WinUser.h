// The system's message box: a small modal window over its owner with a
// caption, a text and an OK button. The text can be selected and copied.
#pragma once

#include "ShellApi.h"

namespace vcl {

using UINT = unsigned int;

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr int IDOK = 1;

// Shows the box and waits until the user closes it; returns IDOK.
int MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType);  // backend

}  // namespace vcl
