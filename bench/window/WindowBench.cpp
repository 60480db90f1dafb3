// Times the batch query in the real window: from the click on 查询 to a
// filled Memo_Info and its first paint, for queries of 10,000, 100,000 and
// 1,000,000 characters, and how the box behaves afterwards (scrolling to the
// end, selecting all). The query is ordinary-looking text, the same as the
// lookup's own benchmarks use. Prints figures; judges nothing.
//
//   window_bench            each size in a process of its own
//   window_bench N [RUNS]   one size, RUNS clicks (default 5), median and range
//
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.
#include "Unit1.h"

#include "QtBackend.h"
#include "RealisticText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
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

struct Figure {
  std::vector<double> runs;
  void Print(const char* what) {
    std::sort(runs.begin(), runs.end());
    std::printf("  %-34s median %9.1f ms   (min %.1f, max %.1f)\n", what, runs[runs.size() / 2], runs.front(),
                runs.back());
  }
};

int RunOne(int n, int runs) {
  TForm1 form;
  form.Show();
  QApplication::processEvents();
  auto* info = vcl::qt::Widget<QPlainTextEdit>(form.Memo_Info);
  const vcl::String query(quorravel::bench::RealisticText(static_cast<std::size_t>(n)));
  QElapsedTimer timer;
  timer.start();
  form.ComboBox1->SetText(query);
  QApplication::processEvents();
  const double setText = Ms(timer);

  Figure click, shown, toEnd, selectAll;
  for (int r = 0; r < runs; ++r) {
    timer.restart();
    form.Button_Search->Click();
    click.runs.push_back(Ms(timer));
    info->repaint();
    QApplication::processEvents();
    shown.runs.push_back(Ms(timer));

    timer.restart();
    info->verticalScrollBar()->setValue(info->verticalScrollBar()->maximum());
    info->repaint();
    toEnd.runs.push_back(Ms(timer));
    timer.restart();
    info->selectAll();
    info->repaint();
    selectAll.runs.push_back(Ms(timer));
  }
  const auto [rss, peak] = MemoryMiB();
  std::printf("query of %d characters (%d lines in Memo_Info)\n", n, form.Memo_Info->Lines->Count());
  std::printf("  %-34s %9.1f ms\n", "paste into the query box", setText);
  click.Print("click to filled Memo_Info");
  shown.Print("click to first paint");
  toEnd.Print("scroll to the end and paint");
  selectAll.Print("select all and paint");
  std::printf("  %-34s %9.1f MiB (peak %.1f MiB)\n", "resident memory afterwards", rss, peak);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 2) {
    QApplication app(argc, argv);
    const int n = QString::fromLocal8Bit(argv[1]).toInt();
    const int runs = argc >= 3 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    return n > 0 ? RunOne(n, runs) : 2;
  }
  // Each size in a fresh process, so that the memory figures stand alone.
  int failed = 0;
  for (int n : {10000, 100000, 1000000}) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(argv[0]), {QString::number(n), n >= 1000000 ? "3" : "5"});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) ++failed;
  }
  return failed;
}
