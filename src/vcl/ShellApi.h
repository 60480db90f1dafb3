// The desktop's "open this" request: hands a file or web address to its
// default handler and returns at once, without waiting for it.
//
// The names are those of windows.h, but these live in namespace vcl and are
// other types: code that sees both qualifies them.
#pragma once

#include "Forms.h"
#include "System.h"

#include <cstdint>
#include <functional>

namespace vcl {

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

// Whatever carries a request out; returns its result (above 32: handed on).
using TShellOpener = std::function<HINSTANCE(const TShellRequest&)>;

// Replaces the opener (tests read the requests this way); an empty opener
// restores the desktop's. Returns the previous one.
TShellOpener SetShellOpener(TShellOpener opener);

// Null texts count as empty.
HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters, LPCWSTR lpDirectory,
                        int nShowCmd);

// The desktop's own opener: on Windows the system's ShellExecuteW,
// elsewhere the toolkit's desktop services, never a shell command line.
HINSTANCE OpenWithDesktop(const TShellRequest& request);  // backend

}  // namespace vcl
