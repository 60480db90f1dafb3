/*
 * Sends every ShellExecuteW call through one replaceable opener, kept in a function-local static
 * that starts as the desktop's own; the request's texts become Strings, with null ones empty.
 */
#include "ShellApi.h"

#include <utility>

namespace vcl {

namespace {

TShellOpener& CurrentOpener() {
  static TShellOpener opener = OpenWithDesktop;
  return opener;
}

String Text(LPCWSTR text) { return String(text); }

}  // namespace

TShellOpener SetShellOpener(TShellOpener opener) {
  TShellOpener previous = std::move(CurrentOpener());
  // An empty opener puts the desktop's back, so ShellExecuteW always has a non-empty function to
  // call.
  CurrentOpener() = opener ? std::move(opener) : TShellOpener(OpenWithDesktop);
  return previous;
}

HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters, LPCWSTR lpDirectory,
                        int nShowCmd) {
  const TShellRequest request{hwnd, Text(lpOperation), Text(lpFile), Text(lpParameters), Text(lpDirectory), nShowCmd};
  return CurrentOpener()(request);
}

}  // namespace vcl
