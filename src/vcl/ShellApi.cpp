#include "ShellApi.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace vcl {

namespace {

bool OpenWithDesktop(const TShellRequest& request) {
  // Only the default action, on one address; nothing else can be asked for.
  if (!request.Operation.isEmpty() && request.Operation != QLatin1String("open")) return false;
  if (!request.Parameters.isEmpty() || request.File.isEmpty()) return false;
  QUrl url(request.File, QUrl::StrictMode);
  if (!url.isValid() || url.scheme().size() < 2) url = QUrl::fromLocalFile(request.File);
  return QDesktopServices::openUrl(url);
}

TShellOpener& CurrentOpener() {
  static TShellOpener opener = OpenWithDesktop;
  return opener;
}

String Text(LPCWSTR text) { return text ? String::fromUtf16(text) : String(); }

}  // namespace

TShellOpener SetShellOpener(TShellOpener opener) {
  TShellOpener previous = std::move(CurrentOpener());
  CurrentOpener() = opener ? std::move(opener) : TShellOpener(OpenWithDesktop);
  return previous;
}

HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters,
                        LPCWSTR lpDirectory, int nShowCmd) {
  const TShellRequest request{hwnd, Text(lpOperation), Text(lpFile), Text(lpParameters), Text(lpDirectory),
                              nShowCmd};
  return CurrentOpener()(request) ? kShellDone : SE_ERR_NOASSOC;
}

}  // namespace vcl
