// Times the 生字表 page in the real window on any backend of src/vcl: from
// showing the page to a filled, painted list, an option changed (each
// occurrence listed instead of each character once, the longest list), and
// 复制 (the tsv put on the clipboard), for the first 10,000, 100,000 and
// 1,000,000 code units of a UTF-8 text. Prints figures; judges nothing.
//
//   word_list_bench TEXT.txt [RUNS]     e.g. with make_bench_text's text:
//   build/bench/make_bench_text 1000000 text.txt
//   wine build-windows/bench/window/word_list_bench.exe text.txt
#include "Unit1.h"

#include "StepFigures.h"

#include <cstdlib>

using quorravel::bench::Clock;
using quorravel::bench::Figure;
using quorravel::bench::Ms;

namespace {

// Paints what changed and handles what waits, as the message loop would.
void Settle() {
  Form1->Repaint();
  vcl::Application->ProcessMessages();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: word_list_bench TEXT.txt [RUNS]\n");
    return 2;
  }
  const std::u16string text = quorravel::bench::ReadText(argv[1]);
  const int runs = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 3;

  vcl::TApplication application(argc, argv);
  vcl::Application->Initialize();
  vcl::Application->CreateForm(&Form1);
  Form1->Show();
  Settle();
  for (std::size_t n : {std::size_t{10000}, std::size_t{100000}, std::size_t{1000000}}) {
    if (text.size() < n) break;
    Form1->ComboBox1->SetText(vcl::String(text.substr(0, n)));
    Figure shown, everyOccurrence, copied, copiedLong;
    int rowsOnce = 0, rowsAll = 0;
    for (int r = 0; r < runs; ++r) {
      Form1->PageControl1->SetActivePage(Form1->TabSheet1);
      Form1->CheckBox_Unique->SetChecked(true);
      Settle();
      auto start = Clock::now();
      Form1->PageControl1->SetActivePage(Form1->TabSheet3);
      Settle();
      shown.runs.push_back(Ms(start));
      rowsOnce = Form1->ListView_Words->ItemCount();
      start = Clock::now();
      Form1->Button_Copy->Click();
      copied.runs.push_back(Ms(start));
      start = Clock::now();
      Form1->CheckBox_Unique->SetChecked(false);
      Settle();
      everyOccurrence.runs.push_back(Ms(start));
      rowsAll = Form1->ListView_Words->ItemCount();
      start = Clock::now();
      Form1->Button_Copy->Click();
      copiedLong.runs.push_back(Ms(start));
    }
    std::printf("生字表 of %zu code units (%d rows each character once, %d rows every occurrence)\n", n, rowsOnce,
                rowsAll);
    shown.Print("page shown to a painted list");
    copied.Print("复制, each character once");
    everyOccurrence.Print("每字一次 off to a painted list");
    copiedLong.Print("复制, every occurrence");
    std::fflush(stdout);
  }
  return 0;
}
