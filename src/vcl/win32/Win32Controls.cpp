// Controls on Win32 windows: creation, place, font, visibility, focus, the
// skin's colours, and the messages a container passes on to its children's
// controls.
#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include "Win32Backend.h"

#include <map>
#include <vector>

namespace vcl {

namespace {

constexpr UINT_PTR kRouteId = 1;

TSkinColors& SkinState() {
  static TSkinColors colors;
  return colors;
}

int& DpiState() {
  static int dpi = 0;
  return dpi;
}

// The first face of the description found among its ancestors.
std::optional<TFont> InheritedFont(const TControl* control) {
  for (; control; control = control->Parent()) {
    if (control->Font()) return control->Font();
  }
  return std::nullopt;
}

LRESULT CALLBACK RouteProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

// The width of a window's text on one line in a font.
int TextWidth(::HWND hwnd, ::HFONT font) {
  const String text = win32::WindowText(hwnd);
  ::HDC dc = ::GetDC(hwnd);
  if (!dc) return 0;
  ::HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
  RECT rect{};
  ::DrawTextW(dc, win32::Wide(text), static_cast<int>(text.Length()), &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  if (old) ::SelectObject(dc, old);
  ::ReleaseDC(hwnd, dc);
  return rect.right - rect.left;
}

}  // namespace

namespace {

// Posted to the form by an accelerator key: the key in wParam, for the form's rule.
constexpr UINT kAcceleratorKey = WM_APP + 0x3E0;

// Finds the control that key names in the form of hwnd's control, and posts
// the key to the form; false when there is none.
bool ClickAccelerator(::HWND hwnd, char16_t key) {
  // Only keys in the form itself, while no dialog over it has disabled it
  // (GetParent would lead from a dialog to its owner).
  TControl* control = win32::ControlOf(::GetAncestor(hwnd, GA_ROOT));
  TForm* form = dynamic_cast<TForm*>(control);
  if (!form || !::IsWindowEnabled(win32::Hwnd(form))) return false;
  if (!form->AcceleratorControl(key)) return false;
  ::PostMessageW(win32::Hwnd(form), kAcceleratorKey, key, 0);
  return true;
}

// Alt with a character, as the message loop takes it from the queue (before
// the system makes it the window menu's key): the control whose caption
// marks the character takes it instead.
LRESULT CALLBACK AcceleratorHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE) {
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    if (msg->message == WM_SYSCHAR && msg->wParam > ' ' &&
        ClickAccelerator(msg->hwnd, static_cast<char16_t>(msg->wParam))) {
      msg->message = WM_NULL;
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

namespace win32 {

::HINSTANCE Instance() { return ::GetModuleHandleW(nullptr); }

TControl* ControlOf(::HWND hwnd) {
  for (; hwnd; hwnd = ::GetParent(hwnd)) {
    if (auto* control = static_cast<TControl*>(::GetPropW(hwnd, kControlProp))) return control;
  }
  return nullptr;
}

String WindowText(::HWND hwnd) {
  const int length = ::GetWindowTextLengthW(hwnd);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  const int got = ::GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return String(std::move(text));
}

int Dpi() {
  int& dpi = DpiState();
  if (dpi == 0) {
    ::HDC screen = ::GetDC(nullptr);
    dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ::ReleaseDC(nullptr, screen);
    if (dpi <= 0) dpi = 96;
  }
  return dpi;
}

int Scale(int pixels) { return ::MulDiv(pixels, Dpi(), 96); }

int Unscale(int pixels) { return ::MulDiv(pixels, 96, Dpi()); }

const wchar_t* PanelClass() {
  static const bool registered = [] {
    WNDCLASSEXW panel{};
    panel.cbSize = sizeof panel;
    panel.lpfnWndProc = ::DefWindowProcW;
    panel.hInstance = Instance();
    panel.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    panel.lpszClassName = L"QuorravelPanel";
    return ::RegisterClassExW(&panel) != 0;
  }();
  (void)registered;
  return L"QuorravelPanel";
}

void RouteChildMessages(::HWND hwnd) {
  // Once per thread: Alt with a character reaches the form's buttons.
  static const ::HHOOK accelerators =
      ::SetWindowsHookExW(WH_GETMESSAGE, AcceleratorHook, nullptr, ::GetCurrentThreadId());
  (void)accelerators;
  ::SetWindowSubclass(hwnd, RouteProc, kRouteId, 0);
}

::HWND CreateControl(TControl* control, const TWinControl* parent, const wchar_t* windowClass, const String& text,
                     DWORD style, DWORD exStyle) {
  ::HWND hwnd = ::CreateWindowExW(exStyle, windowClass, Wide(text), style | WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                  Hwnd(parent), nullptr, Instance(), nullptr);
  ::SetPropW(hwnd, kControlProp, control);
  return hwnd;
}

String InstalledFace(const String& face) {
  static std::map<std::u16string, String> known;
  const auto it = known.find(face.u16());
  if (it != known.end()) return it->second;
  auto installed = [](const String& name) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    const std::u16string& text = name.u16();
    if (text.size() >= LF_FACESIZE) return false;
    std::copy(text.begin(), text.end(), wanted.lfFaceName);
    bool found = false;
    ::HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM flag) -> int {
          *reinterpret_cast<bool*>(flag) = true;
          return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    return found;
  };
  String chosen = face;
  if (!installed(face)) {
    for (const String& substitute : FontSubstitutes(face)) {
      if (installed(substitute)) {
        chosen = substitute;
        break;
      }
    }
  }
  known.emplace(face.u16(), chosen);
  return chosen;
}

::HFONT CreateFontFor(const TFont& font) {
  const String face = InstalledFace(font.Name);
  const int height = font.Height < 0 ? -Scale(-font.Height) : Scale(font.Height);
  return ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(face));
}

const TSkinColors& Skin() { return SkinState(); }

void SetSkin(const TSkinColors& colors) { SkinState() = colors; }

::COLORREF ColorRef(TColor color, int systemColor) {
  return color == clDefault ? ::GetSysColor(systemColor) : static_cast<::COLORREF>(color);
}

::HBRUSH SkinBrush(TColor color, int systemColor) {
  if (color == clDefault) return ::GetSysColorBrush(systemColor);
  static std::map<TColor, ::HBRUSH> brushes;  // a handful, kept for the run
  ::HBRUSH& brush = brushes[color];
  if (!brush) brush = ::CreateSolidBrush(static_cast<::COLORREF>(color));
  return brush;
}

}  // namespace win32

namespace {

// The colours a child is drawn in: its font's colour on the skin's faces.
LRESULT ChildColors(UINT message, ::HDC dc, ::HWND child) {
  const TSkinColors& skin = win32::Skin();
  TControl* control = win32::ControlOf(child);
  TColor text = clDefault;
  if (control) {
    if (const std::optional<TFont> font = InheritedFont(control); font && font->Color != clDefault) text = font->Color;
  }
  TColor face = skin.Window;
  int systemFace = COLOR_BTNFACE;
  int systemText = COLOR_BTNTEXT;
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
    face = skin.EditFace;
    systemFace = COLOR_WINDOW;
    systemText = COLOR_WINDOWTEXT;
    if (text == clDefault) text = skin.EditText;
  } else if (dynamic_cast<TGroupBox*>(control)) {
    if (text == clDefault) text = skin.GroupText;
  } else if (dynamic_cast<TButton*>(control)) {
    if (text == clDefault) text = skin.ButtonText;
  } else if (control && control->Parent() && dynamic_cast<TGroupBox*>(control->Parent())) {
    face = skin.GroupFace != clDefault ? skin.GroupFace : skin.Window;
  }
  ::SetTextColor(dc, win32::ColorRef(text, systemText));
  ::SetBkColor(dc, win32::ColorRef(face, systemFace));
  return reinterpret_cast<LRESULT>(win32::SkinBrush(face, systemFace));
}

// The control that sent a WM_COMMAND or WM_NOTIFY, if it handles its own.
TControl* SenderOf(UINT message, LPARAM lParam) {
  if (lParam == 0) return nullptr;
  const ::HWND from =
      message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : reinterpret_cast<::HWND>(lParam);
  TControl* control = win32::ControlOf(from);
  return control && control->Native() && control->Native()->parentMessage ? control : nullptr;
}

LRESULT CALLBACK RouteProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_COMMAND || message == WM_NOTIFY) {
    LRESULT result = 0;
    if (TControl* sender = SenderOf(message, lParam);
        sender && sender->Native()->parentMessage(message, wParam, lParam, result)) {
      return result;
    }
  }
  switch (message) {
    case kAcceleratorKey:
      if (auto* form = dynamic_cast<TForm*>(win32::ControlOf(hwnd)))
        form->AcceleratorKey(static_cast<char16_t>(wParam));
      return 0;
    case WM_COMMAND:
      if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
        if (auto* button = dynamic_cast<TButton*>(win32::ControlOf(reinterpret_cast<::HWND>(lParam)))) {
          button->Click();
          return 0;
        }
      }
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code == TCN_SELCHANGE) {
        if (auto* pages = dynamic_cast<TPageControl*>(win32::ControlOf(header->hwndFrom))) {
          pages->SetActivePage(pages->Pages(TabCtrl_GetCurSel(header->hwndFrom)));
          return 0;
        }
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      return ChildColors(message, reinterpret_cast<::HDC>(wParam), reinterpret_cast<::HWND>(lParam));
    case WM_ERASEBKGND: {
      RECT area;
      ::GetClientRect(hwnd, &area);
      const TSkinColors& skin = win32::Skin();
      const bool group = dynamic_cast<TGroupBox*>(win32::ControlOf(hwnd)) && skin.GroupFace != clDefault;
      ::FillRect(reinterpret_cast<::HDC>(wParam), &area,
                 win32::SkinBrush(group ? skin.GroupFace : skin.Window, COLOR_BTNFACE));
      return 1;
    }
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(hwnd, RouteProc, kRouteId);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void TNativeDeleter::operator()(TNativeControl* native) const {
  if (native->hwnd) {
    ::RemovePropW(native->hwnd, win32::kControlProp);
    ::DestroyWindow(native->hwnd);
  }
  if (native->font) ::DeleteObject(native->font);
  delete native;
}

void TControl::NativeInit(const TControlProps& props) {
  ::HWND hwnd = native_->hwnd;
  if (const std::optional<TFont> font = InheritedFont(this); font && !dynamic_cast<TStatusBar*>(this)) {
    native_->font = win32::CreateFontFor(*font);
    ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native_->font), FALSE);
  }
  if (props.Visible && parent_) ::ShowWindow(hwnd, SW_SHOWNA);
}

void TControl::NativeBoundsChanged() {
  ::HWND hwnd = native_->hwnd;
  if (!parent_) {
    // A window: its client area takes the size; its place is its own business.
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(hwnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    RECT frame{0, 0, win32::Scale(Width()), win32::Scale(Height())};
    ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    ::SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  int height = Height();
  height += native_->dropDownRows * 20;
  int width = win32::Scale(Width());
  // A label is at least as wide as its text on one line, as the component
  // library's labels size themselves: text widths do not scale exactly with
  // the dpi, and a label's last character must not wrap out of sight.
  if (dynamic_cast<TLabel*>(this)) width = std::max(width, TextWidth(hwnd, native_->font));
  ::MoveWindow(hwnd, win32::Scale(Left()), win32::Scale(Top()), width, win32::Scale(height), TRUE);
}

bool TControl::Showing() const { return ::IsWindowVisible(native_->hwnd) != FALSE; }

bool TControl::Enabled() const { return ::IsWindowEnabled(native_->hwnd) != FALSE; }

namespace {

// One tooltip window for every control with a hint.
::HWND Tooltips() {
  static ::HWND tips = [] {
    ::HWND made = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                    win32::Instance(), nullptr);
    ::SendMessageW(made, TTM_SETMAXTIPWIDTH, 0, win32::Scale(400));  // a long hint wraps
    return made;
  }();
  return tips;
}

}  // namespace

void TControl::NativeHintChanged() {
  ::HWND hwnd = native_->hwnd;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = ::GetParent(hwnd);
  tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
  ::SendMessageW(Tooltips(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (hint_.View().empty()) return;
  // A label lets the pointer through to its parent unless it notifies.
  if (dynamic_cast<TLabel*>(this))
    ::SetWindowLongPtrW(hwnd, GWL_STYLE, ::GetWindowLongPtrW(hwnd, GWL_STYLE) | SS_NOTIFY);
  tool.lpszText = const_cast<wchar_t*>(win32::Wide(hint_));
  ::SendMessageW(Tooltips(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TControl::Repaint() {
  ::RedrawWindow(native_->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TWinControl::SetFocus() { ::SetFocus(native_->hwnd); }

}  // namespace vcl
