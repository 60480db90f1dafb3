// The standard controls on Win32: BUTTON, EDIT, STATIC and COMBOBOX windows,
// and Scintilla for the text box that shows its lines.
#include "MemoLines.h"
#include "StdCtrls.h"

#include "Win32Backend.h"
#include "Win32ScintillaText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vcl {

namespace {

constexpr UINT_PTR kComboEditId = 2;

using win32::FromUtf8;
using win32::Sci;
using win32::ToUtf8;

// The lines of a memo over the Scintilla document it shows: line i is the
// document's line i. Changes go to the document at once: it is drawn only
// when the message that made them is done, so a long batch still fills the
// box once, and no second copy of the batch is gathered on the way.
class ScintillaLines final : public TMemoLines {
 public:
  explicit ScintillaLines(const TMemo* memo) : memo_(memo) {}

 protected:
  int DocumentLineCount() const override { return static_cast<int>(Sci(Hwnd(), SCI_GETLINECOUNT)); }

  String DocumentLine(int Index) const override {
    ::HWND sci = Hwnd();
    const auto start = Sci(sci, SCI_POSITIONFROMLINE, static_cast<uptr_t>(Index));
    const auto end = Sci(sci, SCI_GETLINEENDPOSITION, static_cast<uptr_t>(Index));
    const auto* text =
        reinterpret_cast<const char*>(Sci(sci, SCI_GETRANGEPOINTER, static_cast<uptr_t>(start), end - start));
    return String(FromUtf8(std::string_view(text, static_cast<std::size_t>(end - start))));
  }

  bool LastLineEmpty() const override {
    ::HWND sci = Hwnd();
    const auto lines = Sci(sci, SCI_GETLINECOUNT);
    return Sci(sci, SCI_GETLENGTH) <= Sci(sci, SCI_POSITIONFROMLINE, static_cast<uptr_t>(lines - 1));
  }

  void ClearDocument() override { win32::ClearText(Hwnd()); }

  void AppendToDocument(std::u16string_view Text) override { win32::AppendText(Hwnd(), Text); }

  void AppendPiecesToDocument(std::size_t Length, const TTextPieces& Pieces) override {
    win32::AppendPieces(Hwnd(), Length, Pieces);
  }

 private:
  ::HWND Hwnd() const { return win32::Hwnd(memo_); }

  const TMemo* memo_;
};

// Where the words of a row of column headings start (after runs of two or
// more spaces), as widths of the text before them in the heading's font.
std::vector<int> HeadingStops(::HWND heading) {
  std::vector<int> stops;
  const String caption = win32::WindowText(heading);
  const std::u16string_view text = caption.View();
  ::HDC dc = ::GetDC(heading);
  if (!dc) return stops;
  const auto font = reinterpret_cast<::HFONT>(::SendMessageW(heading, WM_GETFONT, 0, 0));
  const ::HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
  for (std::size_t i = 2; i < text.size(); ++i) {
    if (text[i] != u' ' && text[i - 1] == u' ' && text[i - 2] == u' ') {
      SIZE size{};
      ::GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(i), &size);
      stops.push_back(size.cx);
    }
  }
  if (old) ::SelectObject(dc, old);
  ::ReleaseDC(heading, dc);
  return stops;
}

// The result box's columns stand under the words of the heading above it
// (the caption of the group box it fills: 汉字, 笔画, 读音). Scintilla has
// one tab distance, counted in spaces: the one that puts the stops nearest
// the heading's words (least squares over the stops). Without such a
// heading, the system's text boxes' rule: every 32 dialog units.
void SetTabStops(::HWND sci, const TControl* parent) {
  std::vector<int> stops;
  if (auto* box = dynamic_cast<const TGroupBox*>(parent)) stops = HeadingStops(win32::Hwnd(box));
  double distance = 0;
  if (!stops.empty()) {
    double weighted = 0, weights = 0;
    for (std::size_t k = 0; k < stops.size(); ++k) {
      weighted += static_cast<double>(k + 1) * stops[k];
      weights += static_cast<double>((k + 1) * (k + 1));
    }
    distance = weighted / weights;
  } else {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    distance = 8 * static_cast<double>(Sci(sci, SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<sptr_t>(letters))) /
               (sizeof letters - 1);
  }
  // A hundred spaces, for the width of one without rounding.
  const std::string hundred(100, ' ');
  const double space =
      static_cast<double>(Sci(sci, SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<sptr_t>(hundred.c_str()))) / 100;
  const long spaces = space > 0 ? std::lround(distance / space) : 8;
  Sci(sci, SCI_SETTABWIDTH, static_cast<uptr_t>(std::max(1L, spaces)));
}

void SetUpScintilla(::HWND sci, const TFont& font, const TMemo::Options& options, const TControl* parent) {
  win32::UsePlainDocument(sci);
  win32::CopyWithoutDetour(sci);
  Sci(sci, SCI_SETCODEPAGE, SC_CP_UTF8);
  Sci(sci, SCI_SETEOLMODE, SC_EOL_LF);
  const std::string face = ToUtf8(win32::InstalledFace(font.Name).View());
  Sci(sci, SCI_STYLESETFONT, STYLE_DEFAULT, reinterpret_cast<sptr_t>(face.c_str()));
  // Pixels at 96 dpi to hundredths of a point; Scintilla scales by the window's dpi.
  Sci(sci, SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT,
      static_cast<sptr_t>((font.Height < 0 ? -font.Height : font.Height) * 7500 / 100));
  win32::ColorScintilla(
      sci, font.Color != clDefault ? font.Color : win32::ColorRef(win32::Skin().EditText, COLOR_WINDOWTEXT));
  for (int margin = 0; margin < 5; ++margin) Sci(sci, SCI_SETMARGINWIDTHN, static_cast<uptr_t>(margin), 0);
  Sci(sci, SCI_SETMARGINLEFT, 0, 2);
  SetTabStops(sci, parent);
  const bool vertical = options.ScrollBars == ssVertical || options.ScrollBars == ssBoth;
  const bool horizontal = options.ScrollBars == ssHorizontal || options.ScrollBars == ssBoth;
  Sci(sci, SCI_SETVSCROLLBAR, vertical ? 1 : 0);
  Sci(sci, SCI_SETHSCROLLBAR, horizontal ? 1 : 0);
  Sci(sci, SCI_SETWRAPMODE, options.WordWrap && !horizontal ? SC_WRAP_WORD : SC_WRAP_NONE);
}

// The clipboard's text if it has a line break; else nothing (a long text
// without one is left where it is, not copied).
std::u16string ClipboardTextWithBreaks(::HWND owner) {
  std::u16string text;
  if (!::OpenClipboard(owner)) return text;
  if (::HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const char16_t*>(::GlobalLock(data))) {
      const std::size_t limit = ::GlobalSize(data) / sizeof(char16_t);
      std::size_t length = 0;
      bool breaks = false;
      for (; length < limit && units[length] != u'\0'; ++length) {
        breaks = breaks || units[length] == u'\r' || units[length] == u'\n';
      }
      if (breaks) text.assign(units, length);
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return text;
}

// The system's single-line field cuts a pasted text at its first line break;
// a text with breaks replaces the selection whole, its breaks kept as code
// units. Returns false for a text without breaks: the system pastes it.
bool PasteWhole(::HWND edit) {
  const std::u16string pasted = ClipboardTextWithBreaks(edit);
  if (pasted.empty()) return false;
  DWORD from = 0, to = 0;
  ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  const auto before = static_cast<std::size_t>(::GetWindowTextLengthW(edit));
  if (from > to || to > before) return false;
  // Replacing the selection keeps the field's undo; where the field still
  // cuts the text there (it keeps the pasted text's start), the whole text
  // is set instead. A pasted book is tens of megabytes: no more copies of it
  // are made than the field needs.
  ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
  const std::size_t kept = before - (to - from);
  const auto after = static_cast<std::size_t>(::GetWindowTextLengthW(edit));
  if (after != kept + pasted.size()) {
    std::u16string text = win32::WindowText(edit).u16();
    const std::size_t cut = after >= kept ? std::min(after - kept, pasted.size()) : 0;
    text.replace(from, cut, pasted);
    ::SetWindowTextW(edit, reinterpret_cast<const wchar_t*>(text.c_str()));
    const auto caret = static_cast<LPARAM>(from + pasted.size());
    ::SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(caret), caret);
    ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
  }
  return true;
}

LRESULT CALLBACK ComboEditProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
  auto* combo = reinterpret_cast<TComboBox*>(ref);
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR: {
      // Typed characters and input-method commits alike go through OnKeyPress;
      // the box then gets what the handler left, as typed characters.
      const char16_t unit = static_cast<char16_t>(wParam);
      const std::u16string kept = combo->KeyPress(std::u16string_view(&unit, 1));
      for (char16_t c : kept) ::DefSubclassProc(hwnd, WM_CHAR, c, lParam);
      return 0;
    }
    case WM_PASTE:
      if (PasteWhole(hwnd)) return 0;
      break;
    case WM_LBUTTONDBLCLK: {
      const LRESULT result = ::DefSubclassProc(hwnd, message, wParam, lParam);
      combo->DblClick();
      return result;
    }
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(hwnd, ComboEditProc, kComboEditId);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

::HWND ComboEdit(::HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  return ::GetComboBoxInfo(combo, &info) ? info.hwndItem : nullptr;
}

}  // namespace

void win32::ColorScintilla(::HWND sci, ::COLORREF text) {
  const TSkinColors& skin = Skin();
  Sci(sci, SCI_STYLESETFORE, STYLE_DEFAULT, static_cast<sptr_t>(text));
  Sci(sci, SCI_STYLESETBACK, STYLE_DEFAULT, static_cast<sptr_t>(ColorRef(skin.EditFace, COLOR_WINDOW)));
  Sci(sci, SCI_STYLECLEARALL);
  Sci(sci, SCI_SETSELFORE, 1, static_cast<sptr_t>(ColorRef(skin.SelectionText, COLOR_HIGHLIGHTTEXT)));
  Sci(sci, SCI_SETSELBACK, 1, static_cast<sptr_t>(ColorRef(skin.SelectionFace, COLOR_HIGHLIGHT)));
}

TButton::TButton(TWinControl* Parent, const TControlProps& props) : TWinControl(Parent, true) {
  native_.reset(
      new TNativeControl{win32::CreateControl(this, Parent, L"BUTTON", props.Caption, WS_TABSTOP | BS_PUSHBUTTON)});
  Init(props);
}

String TButton::Caption() const { return win32::WindowText(native_->hwnd); }

void TButton::SetDefault(bool value) {
  default_ = value;
  ::SendMessageW(native_->hwnd, BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

TEdit::TEdit(TWinControl* Parent, const TControlProps& props) : TWinControl(Parent, true) {
  native_.reset(new TNativeControl{
      win32::CreateControl(this, Parent, L"EDIT", props.Caption, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)});
  ::SendMessageW(native_->hwnd, EM_SETLIMITTEXT, 0, 0);
  native_->parentMessage = [this](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE) return false;
    Change();
    return true;
  };
  Init(props);
}

String TEdit::Text() const { return win32::WindowText(native_->hwnd); }

void TEdit::SetText(const String& value) { ::SetWindowTextW(native_->hwnd, win32::Wide(value)); }

TLabel::TLabel(TWinControl* Parent, const TControlProps& props, const Options& options)
    : TControl(Parent), wordWrap_(options.WordWrap) {
  native_.reset(new TNativeControl{win32::CreateControl(
      this, Parent, L"STATIC", props.Caption,
      SS_NOPREFIX | (options.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP) | (options.EndEllipsis ? SS_ENDELLIPSIS : 0))});
  Init(props);
}

String TLabel::Caption() const { return win32::WindowText(native_->hwnd); }

TGroupBox::TGroupBox(TWinControl* Parent, const TControlProps& props) : TWinControl(Parent, false) {
  native_.reset(new TNativeControl{win32::CreateControl(this, Parent, L"BUTTON", props.Caption, BS_GROUPBOX)});
  win32::RouteChildMessages(native_->hwnd);  // the clicks of the buttons inside
  Init(props);
}

String TGroupBox::Caption() const { return win32::WindowText(native_->hwnd); }

TRect TGroupBox::AlignRect() const {
  int caption = 19;
  if (::HDC dc = ::GetDC(native_->hwnd)) {
    ::HGDIOBJ old = native_->font ? ::SelectObject(dc, native_->font) : nullptr;
    TEXTMETRICW metrics{};
    if (::GetTextMetricsW(dc, &metrics)) caption = win32::Unscale(metrics.tmHeight);
    if (old) ::SelectObject(dc, old);
    ::ReleaseDC(native_->hwnd, dc);
  }
  return {2, 2 + caption, Width() - 2, Height() - 2};
}

TMemo::TMemo(TWinControl* Parent, const TControlProps& props, const Options& options)
    : TWinControl(Parent, true),
      Lines(options.Store == lsList ? static_cast<TStrings*>(new TStringList) : new ScintillaLines(this)),
      options_(options) {
  if (options.Store == lsList) {
    // It holds data and never draws: a plain box that stays empty.
    native_.reset(new TNativeControl{
        win32::CreateControl(this, Parent, L"EDIT", String(), ES_MULTILINE | WS_TABSTOP, WS_EX_CLIENTEDGE)});
    Init(props);
  } else {
    native_.reset(
        new TNativeControl{win32::CreateControl(this, Parent, L"Scintilla", String(), WS_TABSTOP, WS_EX_CLIENTEDGE)});
    Init(props);
    TFont font = ApplicationFont();
    for (const TControl* c = this; c; c = c->Parent()) {
      if (c->Font()) {
        font = *c->Font();
        break;
      }
    }
    SetUpScintilla(native_->hwnd, font, options, Parent);
  }
  Lines->AddText(props.Caption.View());
}

TComboBox::TComboBox(TWinControl* Parent, const TControlProps& props, const Options& options)
    : TWinControl(Parent, true) {
  native_.reset(new TNativeControl{win32::CreateControl(this, Parent, L"COMBOBOX", String(),
                                                        WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL)});
  ::HWND box = native_->hwnd;
  ::SendMessageW(box, CB_LIMITTEXT, 0, 0);  // no limit: a pasted text of any length is kept whole
  ::SendMessageW(box, CB_SETMINVISIBLE, static_cast<WPARAM>(options.DropDownCount), 0);
  native_->dropDownRows = options.DropDownCount;
  if (::HWND edit = ComboEdit(box))
    ::SetWindowSubclass(edit, ComboEditProc, kComboEditId, reinterpret_cast<DWORD_PTR>(this));
  Init(props);
  // The field's height, from the description, frame included.
  ::SendMessageW(box, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), win32::Scale(props.Height) - 6);
  SetText(props.Caption);
}

String TComboBox::Text() const { return win32::WindowText(native_->hwnd); }

void TComboBox::SetText(const String& value) { ::SetWindowTextW(native_->hwnd, win32::Wide(value)); }

int TComboBox::ItemCount() const { return static_cast<int>(::SendMessageW(native_->hwnd, CB_GETCOUNT, 0, 0)); }

void TComboBox::Clear() {
  // Resetting the list sets the field's text, which drops its undo: only a
  // list that has items is reset, before the text goes.
  if (ItemCount() > 0) ::SendMessageW(native_->hwnd, CB_RESETCONTENT, 0, 0);
  // The text goes as one replacement the field records, so that undo brings
  // it back; an empty field is left alone and keeps the undo it has.
  ::HWND edit = ComboEdit(native_->hwnd);
  if (!edit || ::GetWindowTextLengthW(edit) == 0) return;
  ::SendMessageW(edit, EM_SETSEL, 0, -1);
  ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
}

}  // namespace vcl
