// The clipboard on Win32, as CF_UNICODETEXT.
#include "Clipbrd.h"

#include "Win32Backend.h"

#include <cstring>
#include <string>
#include <string_view>

namespace vcl {

namespace {

// The clipboard's owner: data set while no window owns the clipboard is lost,
// so a hidden message-only window of ours owns it.
::HWND Owner() {
  static ::HWND owner =
      ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, win32::Instance(), nullptr);
  return owner;
}

// Another program may hold the clipboard for a moment.
bool OpenTheClipboard() {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (::OpenClipboard(Owner())) return true;
    ::Sleep(20);
  }
  return false;
}

// Text on the Windows clipboard ends its lines with CR LF, as every Windows
// program pastes it; a line already ended so stays as it is.
std::u16string WithWindowsLineEnds(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
    out += text[i];
  }
  return out;
}

}  // namespace

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

void TClipboard::SetAsText(const String& Text) {
  const std::u16string text = WithWindowsLineEnds(Text.View());
  const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
  ::HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return;
  if (void* p = ::GlobalLock(memory)) {
    std::memcpy(p, text.c_str(), bytes);
    ::GlobalUnlock(memory);
  }
  if (!OpenTheClipboard()) {
    ::GlobalFree(memory);
    return;
  }
  ::EmptyClipboard();
  if (!::SetClipboardData(CF_UNICODETEXT, memory)) ::GlobalFree(memory);  // else the system owns it
  ::CloseClipboard();
}

String TClipboard::AsText() const {
  if (!OpenTheClipboard()) return {};
  String text;
  if (::HANDLE memory = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* p = static_cast<const char16_t*>(::GlobalLock(memory))) {
      text = String(p);
      ::GlobalUnlock(memory);
    }
  }
  ::CloseClipboard();
  return text;
}

}  // namespace vcl
