// Times a key typed at the end of the Windows query box once a long text is
// in it, as a key reaches the box (key down, the character, key up) and on to
// the box painted again: five keys for each size of 10,000, 1,000,000 and
// 10,000,000 code units (or the sizes given). Prints milliseconds per key,
// and how much of it the key's messages take before the paint; judges nothing.
//
//   wine build-windows/bench/window/typing_bench.exe [SIZE...]   (in an X server)
#include "Unit1.h"

#include "Win32Backend.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

::HWND QueryField() {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ::GetComboBoxInfo(vcl::win32::Hwnd(Form1->ComboBox1), &info);
  return info.hwndItem;
}

// A text of common characters and a few Latin letters, as a pasted lesson has.
std::u16string TextOf(std::size_t units) {
  const std::u16string base = u"中国人民的语言文字是世界上最古老的文字之一汉字有形音义三个要素abc，。";
  std::u16string text;
  text.reserve(units);
  while (text.size() < units) text += base;
  text.resize(units);
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<std::size_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoull(argv[i], nullptr, 10));
  if (sizes.empty()) sizes = {10'000, 1'000'000, 10'000'000};

  vcl::TApplication application(argc, argv);
  vcl::Application->Initialize();
  vcl::Application->CreateForm(&Form1);
  Form1->Show();
  vcl::Application->ProcessMessages();
  // The last column: the median of the key's messages alone, before the paint.
  std::printf("%12s %10s %10s %10s %14s\n", "code units", "first ms", "median ms", "max ms", "unpainted ms");
  for (const std::size_t size : sizes) {
    Form1->ComboBox1->SetText(vcl::String(TextOf(size)));
    ::HWND field = QueryField();
    ::SetFocus(field);
    ::SendMessageW(field, EM_SETSEL, size, size);
    vcl::Application->ProcessMessages();
    std::vector<double> keys, typed;
    for (int key = 0; key < 5; ++key) {
      const auto start = Clock::now();
      ::SendMessageW(field, WM_KEYDOWN, 'A', 0x001E0001);
      ::SendMessageW(field, WM_CHAR, L'a', 0x001E0001);
      ::SendMessageW(field, WM_KEYUP, 'A', 0xC01E0001);
      typed.push_back(Ms(Clock::now() - start));
      ::UpdateWindow(::GetParent(field));
      vcl::Application->ProcessMessages();
      keys.push_back(Ms(Clock::now() - start));
    }
    const double first = keys.front();
    std::sort(keys.begin(), keys.end());
    std::sort(typed.begin(), typed.end());
    std::printf("%12zu %10.1f %10.1f %10.1f %14.1f\n", size, first, keys[keys.size() / 2], keys.back(),
                typed[typed.size() / 2]);
    std::fflush(stdout);
  }
  Form1->Close();
  return 0;
}
