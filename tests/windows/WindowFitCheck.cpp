// The real window, built and shown in this process at the screen's dpi,
// measured with the fonts its controls really use: every text must fit its
// control (labels in their lines, buttons, check boxes, group box captions,
// tabs, the status panel, the query box's line), and the pages, GroupBox1
// and Memo_Info must have the sizes of the description (in pixels at 96 dpi).
// Prints one line per check and exits 1 if any fails.
//   window_fit_check.exe
#include "CharacterLookup.h"
#include "Unit1.h"
#include "Utf.h"

#include "Win32Backend.h"

#include <Scintilla.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int failures = 0;

std::string Utf8(const std::wstring& text) {
  return quorravel::ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

void Check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
  if (!ok) ++failures;
}

// What a text takes in a window's font: one line, or wrapped to a width. An
// access key's '&' takes no room where the control marks it (buttons, check
// boxes, labels without SS_NOPREFIX).
SIZE Need(::HWND hwnd, ::HFONT font, const std::wstring& text, int wrapWidth = 0) {
  wchar_t windowClass[16] = {};
  ::GetClassNameW(hwnd, windowClass, 16);
  const LONG_PTR style = ::GetWindowLongPtrW(hwnd, GWL_STYLE);
  const bool marksKey =
      std::wstring(windowClass) == L"Button" || (std::wstring(windowClass) == L"Static" && !(style & SS_NOPREFIX));
  ::HDC dc = ::GetDC(hwnd);
  ::HGDIOBJ old = ::SelectObject(dc, font);
  RECT rect{0, 0, wrapWidth, 0};
  const UINT format = DT_CALCRECT | (marksKey ? 0 : DT_NOPREFIX) | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
  ::SelectObject(dc, old);
  ::ReleaseDC(hwnd, dc);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

::HFONT FontOf(::HWND hwnd) { return reinterpret_cast<::HFONT>(::SendMessageW(hwnd, WM_GETFONT, 0, 0)); }

std::wstring TextOf(::HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The tooltip text a control has, from the tooltip windows of this thread.
std::wstring TooltipOf(::HWND control) {
  struct Search {
    ::HWND control;
    std::wstring text;
  } search{control, {}};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](::HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        wchar_t name[32] = {};
        ::GetClassNameW(window, name, 32);
        if (::_wcsicmp(name, TOOLTIPS_CLASSW) != 0) return TRUE;
        std::wstring buffer(4096, L'\0');
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = ::GetParent(s.control);
        tool.uId = reinterpret_cast<UINT_PTR>(s.control);
        tool.lpszText = buffer.data();
        ::SendMessageW(window, TTM_GETTEXTW, buffer.size(), reinterpret_cast<LPARAM>(&tool));
        s.text = buffer.c_str();
        return s.text.empty();
      },
      reinterpret_cast<LPARAM>(&search));
  return search.text;
}

std::string Describe(const char* name, const std::wstring& text, SIZE need, const RECT& room) {
  char figures[96];
  std::snprintf(figures, sizeof figures, " needs %ldx%ld, has %ldx%ld", need.cx, need.cy, room.right - room.left,
                room.bottom - room.top);
  return std::string(name) + " \"" + Utf8(text) + "\"" + figures;
}

// A label shows its whole text: on one line within its width (a wrapping
// label wraps to no second line it has no room for), and its font's em box
// within its height. A stand-in face may have a taller line than the em box
// (Noto Sans CJK's descent); its empty space may be cut, the glyphs not.
void CheckLabel(const char* name, const vcl::TLabel* label) {
  ::HWND hwnd = vcl::win32::Hwnd(label);
  RECT client{};
  ::GetClientRect(hwnd, &client);
  const std::wstring text = TextOf(hwnd);
  const ::HFONT font = FontOf(hwnd);
  const SIZE line = Need(hwnd, font, text);
  bool fits = line.cx <= client.right;
  if ((::GetWindowLongPtrW(hwnd, GWL_STYLE) & SS_TYPEMASK) == SS_LEFT) {
    fits = fits && Need(hwnd, font, text, client.right).cy <= std::max<LONG>(client.bottom, line.cy);
  }
  LOGFONTW description{};
  ::GetObjectW(font, sizeof description, &description);
  fits = fits && std::abs(description.lfHeight) <= client.bottom;
  Check(fits, Describe(name, text, line, client));
}

void CheckButton(const char* name, const vcl::TControl* button, int frame) {
  ::HWND hwnd = vcl::win32::Hwnd(button);
  RECT client{};
  ::GetClientRect(hwnd, &client);
  const std::wstring text = TextOf(hwnd);
  const SIZE need = Need(hwnd, FontOf(hwnd), text);
  RECT room = client;
  ::InflateRect(&room, -frame, 0);
  Check(need.cx <= room.right - room.left && need.cy <= client.bottom, Describe(name, text, need, room));
}

// A check box's text stands right of its box: 13 pixels at 96 dpi and a gap
// of 5 before the text.
void CheckCheckBox(const char* name, const vcl::TControl* box) {
  ::HWND hwnd = vcl::win32::Hwnd(box);
  RECT client{};
  ::GetClientRect(hwnd, &client);
  const std::wstring text = TextOf(hwnd);
  const SIZE need = Need(hwnd, FontOf(hwnd), text);
  RECT room = client;
  room.left += vcl::win32::Scale(18);
  Check(need.cx <= room.right - room.left && need.cy <= client.bottom, Describe(name, text, need, room));
}

void CheckTabs(const vcl::TPageControl* pages) {
  ::HWND hwnd = vcl::win32::Hwnd(pages);
  for (int i = 0; i < pages->PageCount(); ++i) {
    RECT item{};
    TabCtrl_GetItemRect(hwnd, i, &item);
    const std::wstring text = reinterpret_cast<const wchar_t*>(pages->Pages(i)->Caption().c_str());
    const SIZE need = Need(hwnd, FontOf(hwnd), text);
    // A tab's caption keeps clear of its button's edges: 3 pixels at 96 dpi each side.
    const int edge = vcl::win32::Scale(3);
    RECT room = item;
    ::InflateRect(&room, -edge, -edge);
    Check(need.cx <= room.right - room.left && need.cy <= room.bottom - room.top, Describe("tab", text, need, room));
  }
}

void CheckSize(const char* name, const vcl::TControl* control, int width, int height) {
  RECT rect{};
  ::GetWindowRect(vcl::win32::Hwnd(control), &rect);
  const int w = vcl::win32::Unscale(rect.right - rect.left), h = vcl::win32::Unscale(rect.bottom - rect.top);
  char what[128];
  std::snprintf(what, sizeof what, "%s is %dx%d at 96 dpi (the description: %dx%d)", name, w, h, width, height);
  // Scaling to whole pixels may round by one either way.
  Check(std::abs(w - width) <= 1 && std::abs(h - height) <= 1, what);
}

// The result box's columns (after the first and second TAB) start under the
// heading's second and third words (笔画, 读音): no further from the word's
// start than a quarter of its width. The caption's text is taken to start
// where the box's text does (both stand just inside the frame).
void CheckColumns(const vcl::TGroupBox* box, const vcl::TMemo* memo) {
  ::HWND group = vcl::win32::Hwnd(box), sci = vcl::win32::Hwnd(memo);
  const std::wstring caption = TextOf(group);
  RECT inner{};
  ::GetClientRect(sci, &inner);
  ::MapWindowPoints(sci, group, reinterpret_cast<POINT*>(&inner), 2);
  const auto tabWidth = ::SendMessageW(sci, SCI_GETTABWIDTH, 0, 0);
  // A hundred spaces, for the width of one without rounding.
  const std::string spaces(100, ' ');
  const double space =
      static_cast<double>(::SendMessageW(sci, SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<LPARAM>(spaces.c_str()))) /
      100;
  const auto margin = ::SendMessageW(sci, SCI_GETMARGINLEFT, 0, 0);
  std::size_t from = 0;
  for (int column = 1; column <= 2; ++column) {
    const std::size_t word = caption.find_first_not_of(L' ', caption.find(L' ', from));
    const std::size_t wordEnd = caption.find(L' ', word);
    from = wordEnd;
    const int origin = static_cast<int>(inner.left + margin);
    const int left = origin + Need(group, FontOf(group), caption.substr(0, word)).cx;
    const int right = origin + Need(group, FontOf(group), caption.substr(0, wordEnd)).cx;
    const int at = static_cast<int>(origin + column * tabWidth * space);
    char what[200];
    std::snprintf(what, sizeof what,
                  "column %d of Memo_Info starts at %d (TAB = %d spaces of %.2f), its heading word spans %d to %d",
                  column, at, static_cast<int>(tabWidth), space, left, right);
    Check(std::abs(at - left) <= (right - left) / 4, what);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  vcl::TApplication application(argc, argv);
  vcl::Application->Initialize();
  vcl::Application->CreateForm(&Form1);
  Form1->Show();
  vcl::Application->ProcessMessages();
  std::printf("dpi %d\n", vcl::win32::Dpi());

  CheckTabs(Form1->PageControl1);
  CheckSize("TabSheet1", Form1->TabSheet1, 401, 415);
  CheckSize("TabSheet2", Form1->TabSheet2, 401, 415);
  CheckSize("TabSheet3", Form1->TabSheet3, 401, 415);
  CheckSize("GroupBox1", Form1->GroupBox1, 401, 364);
  CheckSize("Memo_Info", Form1->Memo_Info, 397, 341);
  // Push buttons keep their text 4 pixels (at 96 dpi) clear of each side.
  const int buttonEdge = vcl::win32::Scale(4);
  CheckButton("Button1", Form1->Button1, buttonEdge);
  CheckButton("Button2", Form1->Button2, buttonEdge);
  CheckButton("Button4", Form1->Button4, buttonEdge);
  CheckButton("Button_Search", Form1->Button_Search, buttonEdge);
  CheckButton("Button_Copy", Form1->Button_Copy, buttonEdge);
  CheckButton("Button_Save", Form1->Button_Save, buttonEdge);
  CheckButton("Button_Print", Form1->Button_Print, buttonEdge);
  CheckButton("Button_Known", Form1->Button_Known, buttonEdge);
  CheckCheckBox("CheckBox_Unique", Form1->CheckBox_Unique);
  CheckCheckBox("CheckBox_Radicals", Form1->CheckBox_Radicals);
  // A group box's caption starts 8 pixels in and must end before the frame's far corner.
  CheckButton("GroupBox1", Form1->GroupBox1, vcl::win32::Scale(8));
  CheckColumns(Form1->GroupBox1, Form1->Memo_Info);
  CheckLabel("Label1", Form1->Label1);
  CheckLabel("Label2", Form1->Label2);
  CheckLabel("Label3", Form1->Label3);
  CheckLabel("Label4", Form1->Label4);
  CheckLabel("Label_Sort", Form1->Label_Sort);
  CheckLabel("Label_Tone", Form1->Label_Tone);
  CheckLabel("Label_Only", Form1->Label_Only);
  {
    // The status panel's text in the status bar's font.
    ::HWND bar = vcl::win32::Hwnd(Form1->StatusBar1);
    RECT part{};
    ::SendMessageW(bar, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&part));
    const std::wstring text = reinterpret_cast<const wchar_t*>(Form1->StatusBar1->Panels(0)->Text().c_str());
    const SIZE need = Need(bar, FontOf(bar), text);
    Check(need.cx <= part.right - part.left && need.cy <= part.bottom - part.top,
          Describe("StatusBar1", text, need, part));
  }
  {
    // The query box's field shows a whole line of its font.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ::GetComboBoxInfo(vcl::win32::Hwnd(Form1->ComboBox1), &info);
    RECT client{};
    ::GetClientRect(info.hwndItem, &client);
    const std::wstring text = TextOf(info.hwndItem);
    const SIZE need = Need(info.hwndItem, FontOf(info.hwndItem), text);
    Check(need.cy <= client.bottom, Describe("ComboBox1's field", text, need, client));
  }
  {
    // A summary too long for its line ends with … where it is cut, and its
    // whole text is its tooltip: thirty characters the table lacks (Unicode
    // 15.1's Extension I), five of them named.
    std::u16string unknown = u"中";
    for (char32_t c = 0x2EBF0; c < 0x2EBF0 + 30; ++c) unknown += quorravel::UnitsOf(c);
    Form1->ComboBox1->SetText(unknown);
    Form1->PageControl1->SetActivePage(Form1->TabSheet3);
    vcl::Application->ProcessMessages();
    ::HWND summary = vcl::win32::Hwnd(Form1->Label_Summary);
    RECT client{};
    ::GetClientRect(summary, &client);
    const std::wstring text = TextOf(summary);
    const SIZE need = Need(summary, FontOf(summary), text);
    Check(text.find(L"\u67E5\u4E0D\u5230 30") != std::wstring::npos, "Label_Summary names the characters not found");
    Check(need.cx <= client.right || (::GetWindowLongPtrW(summary, GWL_STYLE) & SS_ENDELLIPSIS),
          Describe("Label_Summary, cut with … where it does not fit,", text, need, client));
    Check(TooltipOf(summary) == text, "Label_Summary's tooltip \"" + Utf8(TooltipOf(summary)) + "\" is its text");
  }
  Form1->Close();
  std::printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
