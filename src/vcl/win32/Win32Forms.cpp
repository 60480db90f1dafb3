// The form and the application on Win32: the window and its frame, the
// message loop, and the keys and focus moves that the form's rules
// (Forms.cpp) decide, in place of the system's dialog manager.
#include "Forms.h"

#include "ComCtrls.h"
#include "StdCtrls.h"

#include "Win32Backend.h"

#include <Scintilla.h>

#include <map>
#include <string>

namespace vcl {

namespace {

constexpr UINT_PTR kFormId = 3;

struct FormState {
  bool shown = false;
  ::HWND lastFocus = nullptr;  // given back when the window is active again
};

std::map<const TForm*, FormState>& FormStates() {
  static std::map<const TForm*, FormState> states;
  return states;
}

FormState& StateOf(const TForm* form) { return FormStates()[form]; }

bool KeyHeld(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

// Tab's focus move selects an edit field's text, as the dialog manager does.
void FocusByKeyboard(TWinControl* control) {
  control->SetFocus();
  ::HWND focus = ::GetFocus();
  wchar_t name[32] = {};
  ::GetClassNameW(focus, name, 31);
  if (std::wstring(name) == L"Edit") ::SendMessageW(focus, EM_SETSEL, 0, -1);
}

void CenterOnDesktop(::HWND hwnd) {
  // The desktop is the rectangle that bounds all monitors together.
  const TRect desktop{::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                      ::GetSystemMetrics(SM_XVIRTUALSCREEN) + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      ::GetSystemMetrics(SM_YVIRTUALSCREEN) + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  RECT frame;
  ::GetWindowRect(hwnd, &frame);
  const TRect place = TForm::CenteredOn(desktop, frame.right - frame.left, frame.bottom - frame.top);
  ::SetWindowPos(hwnd, nullptr, place.Left, place.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK FormProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
  auto* form = reinterpret_cast<TForm*>(ref);
  switch (message) {
    case WM_CLOSE:
      // The main window's close ends the message loop; the form goes later, with the application.
      ::ShowWindow(hwnd, SW_HIDE);
      if (Application && Application->MainForm() == form) ::PostQuitMessage(0);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        ::HWND focus = ::GetFocus();
        if (focus && ::IsChild(hwnd, focus)) StateOf(form).lastFocus = focus;
      } else if (::HWND last = StateOf(form).lastFocus; last && ::IsWindow(last) && ::IsWindowVisible(last)) {
        ::SetFocus(last);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      // The window itself takes no keys: its control does.
      if (::HWND last = StateOf(form).lastFocus; last && ::IsWindow(last) && ::IsWindowVisible(last)) {
        ::SetFocus(last);
      } else {
        form->FirstShow();
      }
      return 0;
    case WM_SHOWWINDOW:
      if (wParam && !StateOf(form).shown) {
        StateOf(form).shown = true;
        if (form->FormProps().Position == poDesktopCenter) CenterOnDesktop(hwnd);
      }
      break;
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(hwnd, FormProc, kFormId);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

// The keys the form decides, before the focused control sees them: Tab and
// Shift+Tab walk the controls; a plain Enter goes to the buttons first.
bool FormKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  TControl* control = win32::ControlOf(msg.hwnd);
  TForm* form = control ? control->Form() : nullptr;
  if (!form) return false;
  const bool ctrl = KeyHeld(VK_CONTROL), alt = KeyHeld(VK_MENU), shift = KeyHeld(VK_SHIFT);
  if (msg.wParam == VK_TAB && !ctrl && !alt) {
    // An open drop-down list closes first, as the dialog manager does.
    if (auto* combo = dynamic_cast<TComboBox*>(form->ActiveControl())) {
      ::SendMessageW(win32::Hwnd(combo), CB_SHOWDROPDOWN, FALSE, 0);
    }
    if (TWinControl* next = form->FindNextControl(!shift)) FocusByKeyboard(next);
    return true;
  }
  if (msg.wParam == VK_TAB && ctrl && !alt) return form->CtrlTabKey(!shift);
  if (auto* pages = dynamic_cast<TPageControl*>(control); pages && !ctrl && !alt && !shift) {
    // The arrows on the focused strip choose the page beside, as a click would.
    switch (msg.wParam) {
      case VK_LEFT:
      case VK_UP:
        pages->SelectNextPage(false, false);
        return true;
      case VK_RIGHT:
      case VK_DOWN:
        pages->SelectNextPage(true, false);
        return true;
      default:
        break;
    }
  }
  if (msg.wParam == VK_RETURN && !ctrl && !alt && !shift) {
    if (auto* combo = dynamic_cast<TComboBox*>(form->ActiveControl());
        combo && ::SendMessageW(win32::Hwnd(combo), CB_GETDROPPEDSTATE, 0, 0)) {
      return false;  // Enter chooses from the open list
    }
    return form->EnterKey(form->ActiveControl());
  }
  return false;
}

void HandleMessage(const MSG& msg) {
  if (win32::RepeatsBusyTask(msg) || FormKey(msg)) return;
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
}

}  // namespace

TForm::TForm(TComponent* /*Owner*/) : TWinControl(nullptr, false) {
  ::HWND hwnd =
      ::CreateWindowExW(WS_EX_CONTROLPARENT, win32::PanelClass(), L"", WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN,
                        CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, win32::Instance(), nullptr);
  ::SetPropW(hwnd, win32::kControlProp, this);
  native_.reset(new TNativeControl{hwnd});
  win32::RouteChildMessages(hwnd);
  ::SetWindowSubclass(hwnd, FormProc, kFormId, reinterpret_cast<DWORD_PTR>(this));
}

TForm::~TForm() {
  ::RemoveWindowSubclass(native_->hwnd, FormProc, kFormId);
  DestroyComponents();  // the skin and the controls, while the form is whole
  FormStates().erase(this);
}

void TForm::NativeInitForm() {
  ::HWND hwnd = native_->hwnd;
  LONG_PTR style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (props_.BorderIcons & biSystemMenu) style |= WS_SYSMENU;
  if (props_.BorderIcons & biMinimize) style |= WS_MINIMIZEBOX;
  if (props_.BorderStyle == bsSizeable) {
    style |= WS_THICKFRAME;
    if (props_.BorderIcons & biMaximize) style |= WS_MAXIMIZEBOX;
  }
  ::SetWindowLongPtrW(hwnd, GWL_STYLE, style);
  // The windows show the application's icon; they have none of their own.
  if (::HICON icon = ::LoadIconW(win32::Instance(), L"MAINICON")) {
    ::SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    ::SendMessageW(
        hwnd, WM_SETICON, ICON_SMALL,
        reinterpret_cast<LPARAM>(::LoadImageW(win32::Instance(), L"MAINICON", IMAGE_ICON,
                                              ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0)));
  }
  ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  if (props_.Font) {
    native_->font = win32::CreateFontFor(*props_.Font);
    ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native_->font), FALSE);
  }
}

String TForm::Caption() const { return win32::WindowText(native_->hwnd); }

void TForm::SetCaption(const String& caption) { ::SetWindowTextW(native_->hwnd, win32::Wide(caption)); }

HWND TForm::Handle() const { return reinterpret_cast<HWND>(native_->hwnd); }

void TForm::Show() {
  ::ShowWindow(native_->hwnd, SW_SHOWNORMAL);
  ::UpdateWindow(native_->hwnd);
  FirstShow();
}

void TForm::Close() { ::SendMessageW(native_->hwnd, WM_CLOSE, 0, 0); }

TWinControl* TForm::ActiveControl() const {
  ::HWND focus = ::GetFocus();
  if (!focus || !::IsChild(native_->hwnd, focus)) return nullptr;
  return dynamic_cast<TWinControl*>(win32::ControlOf(focus));
}

struct TApplication::TNativeApplication {};

TApplication::TApplication(int&, char**) : native_(std::make_unique<TNativeApplication>()) {
  Application = this;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&controls);
  Scintilla_RegisterClasses(win32::Instance());
}

TApplication::~TApplication() {
  forms_.clear();  // forms go before the classes their windows belong to
  Scintilla_ReleaseResources();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {}

// Windows knows a program by its file; it has no desktop entry to name.
void TApplication::SetAppId(const String&) {}

void TApplication::ProcessMessages() {
  // What waits now, not what the handling posts meanwhile (Scintilla posts
  // itself its background work, wrapping a long text in idle time): a marker
  // goes to the end of the queue, and the handling stops there.
  constexpr UINT kQueueEnd = WM_APP + 0x3F0;
  ::PostThreadMessageW(::GetCurrentThreadId(), kQueueEnd, 0, 0);
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.hwnd == nullptr && msg.message == kQueueEnd) return;
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that waits for it
      return;
    }
    HandleMessage(msg);
  }
}

int TApplication::Run() {
  TForm* main = MainForm();
  if (!main) return 0;
  main->Show();
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) HandleMessage(msg);
  return static_cast<int>(msg.wParam);
}

}  // namespace vcl
