// Times the batch query in the real window on any backend of src/vcl: the
// paste into the query box, the click on 查询 to a filled result box (the
// first query of each size apart from the next ones), and on to its first
// paint, for the first 10,000, 100,000, 1,000,000 and 3,570,000 (a 10 MB
// paste) code units of a UTF-8 text, and the process's peak memory. On
// Windows the paste goes through the clipboard (WM_PASTE), and selecting the
// whole result and copying it is timed too. Prints figures; judges nothing.
//
//   query_bench TEXT.txt [RUNS [SIZE...]]   e.g. with make_bench_text's text:
//   build/bench/make_bench_text 3570000 text.txt
//   wine build-windows/bench/window/query_bench.exe text.txt
#include "Unit1.h"

#include "StepFigures.h"

#include <cstdlib>
#include <vector>

#ifdef _WIN32
#include "Win32Backend.h"

#include <Scintilla.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

using quorravel::bench::Clock;
using quorravel::bench::Figure;
using quorravel::bench::Ms;

namespace {

// The process's peak memory; on Windows also what it holds now (peak = false).
double PeakMiB(bool peak = true) {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<double>(peak ? counters.PeakWorkingSetSize : counters.WorkingSetSize) / (1024.0 * 1024.0);
#else
  (void)peak;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
}

// Puts the text into the query box as the user's Ctrl+V does.
void Paste(const std::u16string& text) {
#ifdef _WIN32
  if (::OpenClipboard(nullptr)) {
    ::EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    if (::HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      auto* units = static_cast<char16_t*>(::GlobalLock(memory));
      std::copy(text.begin(), text.end(), units);
      units[text.size()] = u'\0';
      ::GlobalUnlock(memory);
      ::SetClipboardData(CF_UNICODETEXT, memory);
    }
    ::CloseClipboard();
  }
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ::GetComboBoxInfo(vcl::win32::Hwnd(Form1->ComboBox1), &info);
  ::SendMessageW(info.hwndItem, EM_SETSEL, 0, -1);
  ::SendMessageW(info.hwndItem, WM_PASTE, 0, 0);
#else
  Form1->ComboBox1->SetText(vcl::String(text));
#endif
}

#ifdef _WIN32
// Selects the whole result box and copies it, as Ctrl+A and Ctrl+C do.
void CopyAll() {
  ::HWND sci = vcl::win32::Hwnd(Form1->Memo_Info);
  ::SendMessageW(sci, SCI_SELECTALL, 0, 0);
  ::SendMessageW(sci, SCI_COPY, 0, 0);
  ::SendMessageW(sci, SCI_SETEMPTYSELECTION, 0, 0);
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: query_bench TEXT.txt [RUNS]\n");
    return 2;
  }
  const int runs = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 3;
  // Sizes given after RUNS replace the usual ones, so that one size can be
  // measured in a process of its own (the peak is the process's).
  std::vector<std::size_t> sizes{10000, 100000, 1000000, 3570000};
  if (argc >= 4) {
    sizes.clear();
    for (int i = 3; i < argc; ++i) sizes.push_back(static_cast<std::size_t>(std::strtoull(argv[i], nullptr, 10)));
  }

  vcl::TApplication application(argc, argv);
  vcl::Application->Initialize();
  vcl::Application->CreateForm(&Form1);
  Form1->Show();
  vcl::Application->ProcessMessages();
  for (std::size_t n : sizes) {
    // The file is read again for each size, so that the benchmark keeps no
    // copy of its own beside the query in its figures.
    std::u16string query = quorravel::bench::ReadText(argv[1]);
    if (query.size() < n) break;
    query.resize(n);
    query.shrink_to_fit();
    Figure paste, first, click, painted, copy;
    for (int r = 0; r < runs; ++r) {
      auto start = Clock::now();
      Paste(query);
      vcl::Application->ProcessMessages();
      paste.runs.push_back(Ms(start));
      const double afterPaste = PeakMiB(), heldAfterPaste = PeakMiB(false);
      start = Clock::now();
      Form1->Button_Search->Click();
      (r == 0 ? first : click).runs.push_back(Ms(start));
      Form1->Memo_Info->Repaint();
      vcl::Application->ProcessMessages();
      painted.runs.push_back(Ms(start));
      const double afterQuery = PeakMiB(), heldAfterQuery = PeakMiB(false);
#ifdef _WIN32
      start = Clock::now();
      CopyAll();
      copy.runs.push_back(Ms(start));
#endif
      std::fprintf(stderr,
                   "%zu: run %d: peak %.0f MiB after the paste, %.0f after the query, %.0f after the copy"
                   " (held: %.0f, %.0f, %.0f)\n",
                   n, r + 1, afterPaste, afterQuery, PeakMiB(), heldAfterPaste, heldAfterQuery, PeakMiB(false));
    }
    std::printf("query of %zu characters (%d lines in Memo_Info)\n", n, Form1->Memo_Info->Lines->Count());
    paste.Print("paste into the query box");
    first.Print("first click to filled Memo_Info");
    if (!click.runs.empty()) click.Print("next clicks to filled Memo_Info");
    painted.Print("click to first paint");
    if (!copy.runs.empty()) copy.Print("select all and copy");
    std::printf("  %-32s %9.0f MiB\n", "peak memory so far", PeakMiB());
    std::fflush(stdout);
  }
  return 0;
}
