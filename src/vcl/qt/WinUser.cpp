/*
 * Gives MessageBoxW callers a modal Qt message box over the widget behind hWnd, with plain,
 * selectable text and one OK button, so it always returns IDOK.
 */
#include "WinUser.h"

#include <QMessageBox>

namespace vcl {

int MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  const QString text = lpText ? QString::fromUtf16(lpText) : QString();
  const QString caption = lpCaption ? QString::fromUtf16(lpCaption) : QString();
  // Only the warning flag among the icon bits gives an icon; any other type shows none.
  const QMessageBox::Icon icon = (uType & 0xF0) == MB_ICONWARNING ? QMessageBox::Warning : QMessageBox::NoIcon;
  QMessageBox box(icon, caption, text, QMessageBox::Ok, QWidget::find(static_cast<WId>(hWnd)));
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
  return IDOK;
}

}  // namespace vcl
