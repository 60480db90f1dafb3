#include "BusyCursor.h"

#include "QtBackend.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>

namespace vcl {

namespace {

// Anything longer than this is more than a moment: a repeated Enter or
// press of the task's control made meanwhile is dropped.
constexpr auto kMoment = std::chrono::milliseconds(100);

// Lets every event through but the ones that would start the task again.
class RepeatSink : public QObject {
 public:
  explicit RepeatSink(const QWidget* again) : again_(again) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        return key == Qt::Key_Space && OnAgain(watched);
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return OnAgain(watched);
      default:
        return false;
    }
  }

 private:
  bool OnAgain(QObject* watched) const {
    return again_ && watched->isWidgetType() &&
           (watched == again_ || again_->isAncestorOf(static_cast<QWidget*>(watched)));
  }
  const QWidget* again_;
};

}  // namespace

TBusyCursor::TBusyCursor(bool show, const TControl* again)
    : shown_(show), again_(again), start_(std::chrono::steady_clock::now()) {
  if (!shown_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Let the display show it before the work starts; no input is taken now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TBusyCursor::~TBusyCursor() {
  if (std::chrono::steady_clock::now() - start_ > kMoment) {
    // What arrived during the task is handled now, in order, less the repeats.
    RepeatSink sink(qt::Widget(again_));
    qApp->installEventFilter(&sink);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&sink);
  }
  if (shown_) QApplication::restoreOverrideCursor();
}

}  // namespace vcl
