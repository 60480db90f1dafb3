// The cost of keys in the text boxes on a line of 1,000,000 characters
// (ordinary-looking text, the lookup benchmarks' own, with no line break),
// each key timed with the repaint it causes, and the processor time an idle
// focused box takes while its caret blinks. Prints figures; judges nothing.
//
//   textbox_bench [CHARACTERS] [IDLE_SECONDS]     defaults 1000000 and 3
//
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.
#include "Forms.h"
#include "LinesView.h"
#include "LongLineEdit.h"
#include "QtBackend.h"
#include "RealisticText.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The window that holds the result box and the query box; its 420 by 420 client area holds both at
// the positions main gives them.
class BenchForm : public vcl::TForm {
 public:
  BenchForm() { InitForm({.Name = "Bench", .ClientWidth = 420, .ClientHeight = 420, .BorderStyle = vcl::bsSingle}); }
};

// User plus system processor time of the whole process, in seconds. Seconds and microseconds are
// summed apart, so 1 s and 0 s with 250,000 and 500,000 µs give 1.75. Idle takes the difference of
// two readings.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One key with its repaint, in ms: the median and the worst of runs.
void TimeKey(QWidget* target, QWidget* painted, const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers,
             const QString& text = QString(), int runs = 9) {
  // Each run sends a press and no release, and each starts where the last left the caret and text.
  // Nine Backspaces delete nine characters, not one nine times.
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    // repaint() paints at once rather than in a later event, so the time holds the key's paint
    // too.
    painted->repaint();
    ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  // After sorting, ms[size / 2] is the median: the fifth of 9 runs, the second of 3.
  std::sort(ms.begin(), ms.end());
  std::printf("  %-22s median %8.2f ms, worst %8.2f ms\n", name, ms[ms.size() / 2], ms.back());
}

// The order matters. Ctrl+End puts the caret at the end of the line, where typing and Backspace
// then act. Ctrl+Home takes it back to the start before Right, Down and Page Down. Jumps to an end
// get 3 runs, as they have nowhere further to go after the first.
void Keys(QWidget* target, QWidget* painted) {
  TimeKey(target, painted, "Ctrl+End", Qt::Key_End, Qt::ControlModifier, {}, 3);
  TimeKey(target, painted, "typing a character", Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  TimeKey(target, painted, "Backspace", Qt::Key_Backspace, Qt::NoModifier);
  TimeKey(target, painted, "Left", Qt::Key_Left, Qt::NoModifier);
  TimeKey(target, painted, "Ctrl+Left", Qt::Key_Left, Qt::ControlModifier);
  TimeKey(target, painted, "Shift+Left", Qt::Key_Left, Qt::ShiftModifier);
  TimeKey(target, painted, "Up", Qt::Key_Up, Qt::NoModifier);
  TimeKey(target, painted, "Page Up", Qt::Key_PageUp, Qt::NoModifier);
  TimeKey(target, painted, "Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, {}, 3);
  TimeKey(target, painted, "Right", Qt::Key_Right, Qt::NoModifier);
  TimeKey(target, painted, "Down", Qt::Key_Down, Qt::NoModifier);
  TimeKey(target, painted, "Page Down", Qt::Key_PageDown, Qt::NoModifier);
}

// The QTest::qWait steps of 50 ms keep the event loop turning, so the caret's timer fires.
// Processor time over the seconds waited gives ms per second; 0.03 s over 3 s is 10.0 ms and
// 1.00%.
void Idle(QWidget* focused, int seconds) {
  if (!focused->hasFocus()) std::printf("  (the box lacks the focus: no caret blinks)\n");
  const double before = CpuSeconds();
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < seconds * 1000) QTest::qWait(50);
  const double cpu = CpuSeconds() - before;
  std::printf("  idle with the focus, caret blinking: %.1f ms of processor time per second (%.2f%% of a core)\n",
              cpu * 1000 / seconds, cpu * 100 / seconds);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const qsizetype size = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 1000000;
  const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 3;
  const std::u16string source = quorravel::bench::RealisticText(static_cast<std::size_t>(size));
  QString line = QString::fromStdU16String(source);
  // The line breaks that RealisticText puts after some full stops become spaces, leaving one line.
  line.replace(u'\n', u' ');

  BenchForm form;
  vcl::TMemo memo(&form, {.Name = "Result", .Left = 4, .Top = 40, .Width = 400, .Height = 340},
                  {.ScrollBars = vcl::ssVertical});
  vcl::TComboBox box(&form, {.Name = "Query", .Left = 4, .Top = 4, .Width = 400, .Height = 24}, {});
  QWidget* window = vcl::qt::Widget(&form);
  window->show();
  window->activateWindow();
  // A caret blinks only in an active window; the run goes on and just says so.
  if (!QTest::qWaitForWindowActive(window)) std::printf("(the window did not become active: no caret blinks)\n");

  auto* view = vcl::qt::Widget<vcl::LinesView>(&memo);
  QElapsedTimer timer;
  timer.start();
  // The time covers setting the text and painting the viewport once, at once.
  view->setPlainText(line);
  view->viewport()->repaint();
  std::printf("result box, one line of %lld characters (set and first paint %.1f ms):\n",
              static_cast<long long>(line.size()), static_cast<double>(timer.nsecsElapsed()) / 1e6);
  // The view takes the focus so that the keys and the idle blink act in it.
  view->setFocus();
  Keys(view, view->viewport());
  Idle(view, idleSeconds);  // the caret in the long line
  // Enter breaks the long line, so it comes after the idle measure that needs the line whole.
  TimeKey(view, view->viewport(), "Enter", Qt::Key_Return, Qt::NoModifier);

  QComboBox* combo = vcl::qt::Widget<QComboBox>(&box);
  box.SetText(vcl::qt::FromQString(line));
  std::printf("query box, the same text:\n");
  combo->setFocus();
  // Keys go to the combo box, but the LongLineEdit inside it is what draws the text, so it is the
  // widget repainted.
  QWidget* field = combo->findChild<vcl::LongLineEdit*>();
  TimeKey(combo, field, "Home", Qt::Key_Home, Qt::NoModifier, {}, 3);
  TimeKey(combo, field, "Right", Qt::Key_Right, Qt::NoModifier);
  TimeKey(combo, field, "Ctrl+Right", Qt::Key_Right, Qt::ControlModifier);
  TimeKey(combo, field, "typing a character", Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  TimeKey(combo, field, "End", Qt::Key_End, Qt::NoModifier, {}, 3);
  TimeKey(combo, field, "Backspace", Qt::Key_Backspace, Qt::NoModifier);
  Idle(combo, idleSeconds);
  return 0;
}
