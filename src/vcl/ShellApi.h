// The desktop's "open this" request: hands a file or web address to its
// default handler and returns at once, without waiting for it.
#pragma once

#include "System.h"

#include <QWidget>

#include <cstdint>

namespace vcl {

using HWND = WId;
using HINSTANCE = std::intptr_t;
using LPCWSTR = const char16_t*;

inline constexpr int SW_SHOWNORMAL = 1;
// A result above 32 means the request was handed on.
inline constexpr HINSTANCE kShellDone = 42;
inline constexpr HINSTANCE SE_ERR_NOASSOC = 31;

struct TShellRequest {
  HWND Owner = 0;
  String Operation;  // empty: the default action
  String File;
  String Parameters;
  String Directory;
  int ShowCmd = SW_SHOWNORMAL;
};

// Whatever carries a request out; returns whether it was handed on.
using TShellOpener = std::function<bool(const TShellRequest&)>;

// Replaces the opener (tests read the requests this way); an empty opener
// restores the default, which opens the address through Qt's desktop
// services and never through a shell command line. Returns the previous one.
TShellOpener SetShellOpener(TShellOpener opener);

// Null texts count as empty.
HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters,
                        LPCWSTR lpDirectory, int nShowCmd);

}  // namespace vcl
