// The desktop's opener on Qt: the default action on one address, through
// Qt's desktop services, never through a shell command line.
#include "QtBackend.h"

#include "ShellApi.h"

#include <QDesktopServices>
#include <QUrl>

namespace vcl {

HINSTANCE OpenWithDesktop(const TShellRequest& request) {
  // Only the default action, on one address; nothing else can be asked for.
  if (!request.Operation.IsEmpty() && request.Operation != String(u"open")) return SE_ERR_NOASSOC;
  if (!request.Parameters.IsEmpty() || request.File.IsEmpty()) return SE_ERR_NOASSOC;
  const QString file = qt::ToQString(request.File);
  QUrl url(file, QUrl::StrictMode);
  if (!url.isValid() || url.scheme().size() < 2) url = QUrl::fromLocalFile(file);
  return QDesktopServices::openUrl(url) ? kShellDone : SE_ERR_NOASSOC;
}

}  // namespace vcl
