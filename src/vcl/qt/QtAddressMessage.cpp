/*
 * Shows a modal warning box with a message and an address the user can copy. The address sits in a
 * read-only line edit that is wide enough for all of it, fully selected and focused. The text and
 * the address are stacked beside a warning icon that spans both rows, with one OK button below.
 * The layout fixes the dialog's size to its contents, and exec blocks until the box is closed.
 */
#include "AddressMessage.h"

#include "QtBackend.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace vcl {

void ShowAddressMessage(const TForm* Owner, const String& Caption, const String& Text, const String& Address) {
  QWidget* owner = qt::Widget(Owner);
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("AddressMessage"));
  dialog.setWindowTitle(qt::ToQString(Caption));
  // The owner widget is null for a null Owner; the dialog is then top-level and keeps the
  // toolkit's default font.
  if (owner) dialog.setFont(owner->font());

  auto* icon = new QLabel(&dialog);
  const int iconSize = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
  icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &dialog).pixmap(iconSize));
  auto* text = new QLabel(qt::ToQString(Text), &dialog);
  text->setObjectName(QStringLiteral("Text"));
  // Plain text, so any markup in the message shows literally.
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  auto* address = new QLineEdit(qt::ToQString(Address), &dialog);
  address->setObjectName(QStringLiteral("Address"));
  address->setReadOnly(true);
  // Wide enough for the whole address.
  address->setMinimumWidth(address->fontMetrics().horizontalAdvance(address->text()) + 16);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

  auto* layout = new QGridLayout(&dialog);
  layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(text, 0, 1);
  layout->addWidget(address, 1, 1);
  layout->addWidget(buttons, 2, 0, 1, 2);
  // The dialog can't be resized and always takes its layout's size hint.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Selected and focused, so a copy key takes the whole address at once.
  address->selectAll();
  address->setFocus();
  dialog.exec();
}

}  // namespace vcl
