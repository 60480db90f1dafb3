// Times the batch query in the real window on any backend of src/vcl: the
// paste into the query box, the click on 查询 to a filled result box, and
// on to its first paint, for the first 10,000, 100,000 and 1,000,000 code units of
// a UTF-8 text. Prints figures; judges nothing.
//
//   query_bench TEXT.txt [RUNS]     e.g. with make_bench_text's text:
//   build/bench/make_bench_text 1000000 text.txt
//   wine build-windows/bench/window/query_bench.exe text.txt
#include "Unit1.h"

#include "StepFigures.h"

#include <cstdlib>

using quorravel::bench::Clock;
using quorravel::bench::Figure;
using quorravel::bench::Ms;

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: query_bench TEXT.txt [RUNS]\n");
    return 2;
  }
  const std::u16string text = quorravel::bench::ReadText(argv[1]);
  const int runs = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 3;

  vcl::TApplication application(argc, argv);
  vcl::Application->Initialize();
  vcl::Application->CreateForm(&Form1);
  Form1->Show();
  vcl::Application->ProcessMessages();
  for (std::size_t n : {std::size_t{10000}, std::size_t{100000}, std::size_t{1000000}}) {
    if (text.size() < n) break;
    const vcl::String query(text.substr(0, n));
    Figure paste, click, painted;
    for (int r = 0; r < runs; ++r) {
      auto start = Clock::now();
      Form1->ComboBox1->SetText(query);
      vcl::Application->ProcessMessages();
      paste.runs.push_back(Ms(start));
      std::fprintf(stderr, "%zu: pasted in %.1f ms\n", n, paste.runs.back());
      start = Clock::now();
      Form1->Button_Search->Click();
      click.runs.push_back(Ms(start));
      Form1->Memo_Info->Repaint();
      vcl::Application->ProcessMessages();
      painted.runs.push_back(Ms(start));
    }
    std::printf("query of %zu characters (%d lines in Memo_Info)\n", n, Form1->Memo_Info->Lines->Count());
    paste.Print("paste into the query box");
    click.Print("click to filled Memo_Info");
    painted.Print("click to first paint");
    std::fflush(stdout);
  }
  return 0;
}
