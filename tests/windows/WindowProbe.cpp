// Reads a running window from outside, as an accessibility tool would: every
// child window with its class, visibility, place and size in the window's
// client area (screen pixels), text, font, and the extent of its text in
// that font; a tab control's tabs with their rectangles and text extents.
// Prints one tab-separated line per window or tab, UTF-8:
//   window CLASS VISIBLE LEFT TOP WIDTH HEIGHT FACE FONTHEIGHT NEEDWIDTH NEEDHEIGHT TEXT
//   tab    INDEX LEFT TOP WIDTH HEIGHT NEEDWIDTH NEEDHEIGHT TEXT
//   dpi    DPI
// NEED* is what the text takes in the control's font: one line's extent, or
// for a word-wrapping label the height it wraps to in its width. Text has
// CR, LF and TAB written as \r, \n and \t.
//   window_probe.exe TITLE
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    if (c == L'\r') out += "\\r";
    else if (c == L'\n') out += "\\n";
    else if (c == L'\t') out += "\\t";
    else {
      char bytes[8];
      const int n = ::WideCharToMultiByte(CP_UTF8, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
      out.append(bytes, static_cast<std::size_t>(n > 0 ? n : 0));
    }
  }
  return out;
}

std::wstring TextOf(HWND hwnd) {
  const LRESULT length = ::SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  ::SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// The window's font as a font of this process: its description, made again.
HFONT FontOf(HWND hwnd, LOGFONTW& description) {
  description = {};
  auto font = reinterpret_cast<HFONT>(::SendMessageW(hwnd, WM_GETFONT, 0, 0));
  if (!font || !::GetObjectW(font, sizeof description, &description)) {
    font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    ::GetObjectW(font, sizeof description, &description);
  }
  return ::CreateFontIndirectW(&description);
}

SIZE Need(HFONT font, const std::wstring& text, int wrapWidth) {
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, font);
  RECT rect{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
  UINT format = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS;
  if (wrapWidth > 0) format |= DT_WORDBREAK;
  else format |= DT_SINGLELINE;
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// A tab control's items live in its process: asked through memory there.
void PrintTabs(HWND tabs, HWND top, HFONT font) {
  DWORD pid = 0;
  ::GetWindowThreadProcessId(tabs, &pid);
  HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (!process) return;
  constexpr SIZE_T kTextUnits = 256;
  void* remote = ::VirtualAllocEx(process, nullptr, sizeof(TCITEMW) + sizeof(RECT) + kTextUnits * sizeof(wchar_t),
                                  MEM_COMMIT, PAGE_READWRITE);
  auto* remoteItem = static_cast<char*>(remote);
  auto* remoteRect = remoteItem + sizeof(TCITEMW);
  auto* remoteText = remoteRect + sizeof(RECT);
  const int count = static_cast<int>(::SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<wchar_t*>(remoteText);
    item.cchTextMax = kTextUnits - 1;
    ::WriteProcessMemory(process, remoteItem, &item, sizeof item, nullptr);
    ::SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(remoteItem));
    wchar_t text[kTextUnits] = {};
    ::ReadProcessMemory(process, remoteText, text, sizeof text - sizeof(wchar_t), nullptr);
    ::SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(remoteRect));
    RECT rect{};
    ::ReadProcessMemory(process, remoteRect, &rect, sizeof rect, nullptr);
    ::MapWindowPoints(tabs, top, reinterpret_cast<POINT*>(&rect), 2);
    const SIZE need = Need(font, text, 0);
    std::printf("tab\t%d\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%s\n", i, rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, need.cx, need.cy, Utf8(text).c_str());
  }
  ::VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  ::CloseHandle(process);
}

struct Walk {
  HWND top;
};

BOOL CALLBACK PrintWindow(HWND hwnd, LPARAM param) {
  const HWND top = reinterpret_cast<Walk*>(param)->top;
  wchar_t name[64] = {};
  ::GetClassNameW(hwnd, name, 63);
  RECT rect{};
  ::GetWindowRect(hwnd, &rect);
  ::MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&rect), 2);
  RECT client{};
  ::GetClientRect(hwnd, &client);
  const std::wstring text = TextOf(hwnd);
  LOGFONTW description;
  HFONT font = FontOf(hwnd, description);
  const LONG_PTR style = ::GetWindowLongPtrW(hwnd, GWL_STYLE);
  const bool wraps = std::wstring(name) == L"Static" && (style & SS_TYPEMASK) == SS_LEFT;
  const SIZE need = Need(font, text, wraps ? client.right : 0);
  std::printf("window\t%s\t%d\t%ld\t%ld\t%ld\t%ld\t%s\t%ld\t%ld\t%ld\t%s\n", Utf8(name).c_str(),
              ::IsWindowVisible(hwnd) ? 1 : 0, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
              Utf8(description.lfFaceName).c_str(), description.lfHeight, need.cx, need.cy, Utf8(text).c_str());
  if (std::wstring(name) == WC_TABCONTROLW) PrintTabs(hwnd, top, font);
  ::DeleteObject(font);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_probe TITLE\n");
    return 2;
  }
  // Screen pixels, as the window itself sees them at any dpi.
  ::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const HWND top = ::FindWindowW(nullptr, argv[1]);
  if (!top) {
    std::fprintf(stderr, "window_probe: no window with that title\n");
    return 1;
  }
  HDC screen = ::GetDC(nullptr);
  std::printf("dpi\t%d\n", ::GetDeviceCaps(screen, LOGPIXELSY));
  ::ReleaseDC(nullptr, screen);
  Walk walk{top};
  ::EnumChildWindows(top, PrintWindow, reinterpret_cast<LPARAM>(&walk));
  return 0;
}
