// Times a whole query in the real window, step by step, as a user makes it:
// pasting the text into the query box (Ctrl+V), the click on 查询 to a
// filled Memo_Info and its first paint, then in the result box scrolling to
// the end, selecting all and copying, typing a character and Enter. Each
// step is printed beside the core's batch on the same text, with the ratio
// window/core, for 10,000, 100,000 and 1,000,000 characters and a 10 MB
// paste (3,570,000 characters), and the resident memory after the first and
// the last query (each run pastes and queries again). The text is
// ordinary-looking, the same as the lookup's own benchmarks use. Prints
// figures; judges nothing.
//
//   window_bench            each size in a process of its own
//   window_bench N [RUNS]   one size, RUNS clicks (default 5), median and range
//
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.
#include "Unit1.h"

#include "CharLookup.h"
#include "CharTable.h"
#include "LinesView.h"
#include "QtBackend.h"
#include "RealisticText.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Resident and peak resident memory of this process in MiB (Linux).
std::pair<double, double> MemoryMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  double rss = 0, peak = 0;
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      const QList<QByteArray> parts = line.simplified().split(' ');
      if (parts.size() < 2) continue;
      if (parts[0] == "VmRSS:") rss = parts[1].toDouble() / 1024;
      if (parts[0] == "VmHWM:") peak = parts[1].toDouble() / 1024;
    }
  }
  return {rss, peak};
}

double Ms(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

double Median(std::vector<double> runs) {
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

// Each step's figures, with the ratio to the core's batch on the same text.
struct Figure {
  std::vector<double> runs;
  void Print(const char* what, double core) {
    std::sort(runs.begin(), runs.end());
    const double median = runs[runs.size() / 2];
    std::printf("  %-36s %9.1f ms  (min %.1f, max %.1f)   window/core %6.1f\n", what, median, runs.front(), runs.back(),
                median / core);
  }
};

// Sends a key to the widget as the keyboard would.
void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

// The core's batch on the same text, as quorravel-lookup runs it.
double CoreBatchMs(const TForm1& form, const std::u16string& text, int runs) {
  (void)form;
  const quorravel::CharTable& table = quorravel::BuiltinCharTable();
  const quorravel::CharLookup lookup(table);
  std::vector<double> times;
  for (int r = 0; r < runs; ++r) {
    QElapsedTimer timer;
    timer.start();
    std::u16string out;
    lookup.appendBatch(text, out);
    times.push_back(Ms(timer));
  }
  return Median(times);
}

int RunOne(int n, int runs) {
  TForm1 form;
  form.Show();
  QApplication::processEvents();
  const std::u16string text = quorravel::bench::RealisticText(static_cast<std::size_t>(n));
  const QString query = QString::fromStdU16String(text);
  const double core = CoreBatchMs(form, text, runs);
  QClipboard* clipboard = QGuiApplication::clipboard();
  vcl::LinesView* info = vcl::qt::Widget<vcl::LinesView>(form.Memo_Info);

  Figure paste, click, shown, toEnd, selectCopy, typeAtEnd, enter;
  double rssFirst = 0;
  for (int r = 0; r < runs; ++r) {
    // Paste: the query box emptied, the text pasted with Ctrl+V and drawn.
    form.ComboBox1->Clear();
    clipboard->setText(query);
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    Key(vcl::qt::Widget(form.ComboBox1), Qt::Key_V, Qt::ControlModifier);
    vcl::qt::Widget(form.ComboBox1)->repaint();
    paste.runs.push_back(Ms(timer));

    timer.restart();
    form.Button_Search->Click();
    click.runs.push_back(Ms(timer));
    info->repaint();
    shown.runs.push_back(Ms(timer));
    QApplication::processEvents();
    if (r == 0) rssFirst = MemoryMiB().first;

    timer.restart();
    Key(info, Qt::Key_End, Qt::ControlModifier);
    info->repaint();
    toEnd.runs.push_back(Ms(timer));

    timer.restart();
    Key(info, Qt::Key_A, Qt::ControlModifier);
    Key(info, Qt::Key_C, Qt::ControlModifier);
    info->repaint();
    selectCopy.runs.push_back(Ms(timer));
    if (clipboard->text().size() != info->toPlainText().size()) std::printf("  copy-all lost text!\n");

    timer.restart();
    Key(info, Qt::Key_End, Qt::ControlModifier);
    Key(info, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    info->repaint();
    typeAtEnd.runs.push_back(Ms(timer));
    timer.restart();
    Key(info, Qt::Key_Return);
    info->repaint();
    enter.runs.push_back(Ms(timer));
    clipboard->clear();
    QApplication::processEvents();
  }
  const auto [rss, peak] = MemoryMiB();
  std::printf("query of %d characters (%d lines in Memo_Info), core batch on the same text %.1f ms\n", n,
              form.Memo_Info->Lines->Count(), core);
  paste.Print("paste into the query box (Ctrl+V)", core);
  click.Print("click to filled Memo_Info", core);
  shown.Print("click to first paint", core);
  toEnd.Print("scroll to the end (Ctrl+End), paint", core);
  selectCopy.Print("select all and copy (Ctrl+A, Ctrl+C)", core);
  typeAtEnd.Print("type a character at the end", core);
  enter.Print("Enter: a new line", core);
  std::printf("  %-36s %9.1f MiB after the first query, %.1f MiB after the last (peak %.1f MiB)\n", "resident memory",
              rssFirst, rss, peak);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 2) {
    vcl::TApplication application(argc, argv);  // as the program runs
    const int n = QString::fromLocal8Bit(argv[1]).toInt();
    const int runs = argc >= 3 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    return n > 0 ? RunOne(n, runs) : 2;
  }
  // Each size in a fresh process, so that the memory figures stand alone.
  int failed = 0;
  for (int n : {10000, 100000, 1000000, 3570000}) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(argv[0]), {QString::number(n), n >= 1000000 ? "3" : "5"});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) ++failed;
  }
  return failed;
}
