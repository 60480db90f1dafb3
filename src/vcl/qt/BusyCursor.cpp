#include "BusyCursor.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>

namespace vcl {

namespace {

// Anything longer than this is more than a moment: what the user did
// meanwhile is dropped.
constexpr auto kMoment = std::chrono::milliseconds(100);

class InputSink : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::InputMethod:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

TBusyCursor::TBusyCursor(bool show) : shown_(show), start_(std::chrono::steady_clock::now()) {
  if (!shown_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Let the display show it before the work starts; no input is taken now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TBusyCursor::~TBusyCursor() {
  if (std::chrono::steady_clock::now() - start_ > kMoment) {
    InputSink sink;
    qApp->installEventFilter(&sink);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&sink);
  }
  if (shown_) QApplication::restoreOverrideCursor();
}

}  // namespace vcl
