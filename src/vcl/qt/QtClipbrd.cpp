// The clipboard on Qt.
#include "QtBackend.h"

#include "Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vcl {

// One clipboard object per program, made on first call; its methods go straight to the system
// clipboard and hold nothing.
TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

void TClipboard::SetAsText(const String& Text) { QGuiApplication::clipboard()->setText(qt::ToQString(Text)); }

String TClipboard::AsText() const { return qt::FromQString(QGuiApplication::clipboard()->text()); }

}  // namespace vcl
