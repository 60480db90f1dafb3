// The address message on Win32: a popup window of our own with the owner's
// font, run modally (the owner disabled) with the dialog manager's keys.
#include "AddressMessage.h"

#include "Win32Backend.h"

#include <algorithm>
#include <string>

namespace vcl {

namespace {

constexpr int kMargin = 12;  // round the contents, at 96 dpi
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Bounds on the text column's width, before scaling; an address wider than the maximum widens the
// column past it (see textWidth).
constexpr int kMinTextWidth = 240;
constexpr int kMaxTextWidth = 480;
// MessageProc finds the address field by kFieldId to give it a field's colours.
constexpr int kIconId = 100, kTextId = 101, kFieldId = 102;

// Shared by the modal loop and MessageProc through GWLP_USERDATA. Closing with OK, Cancel or the
// close box only sets closed, and the loop stops on it.
struct MessageState {
  bool closed = false;
};

LRESULT CALLBACK MessageProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages sent while CreateWindowExW runs arrive before the user data is set, so state can be
  // null here.
  auto* state = reinterpret_cast<MessageState*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        // Only marking closed, not destroying: ShowAddressMessage hides and destroys the window
        // after its loop ends.
        if (state) state->closed = true;
        return 0;
      }
      break;
    case WM_CLOSE:
      if (state) state->closed = true;
      return 0;
    case WM_CTLCOLORSTATIC:
      // The read-only field keeps the face of a field, not of the window.
      if (reinterpret_cast<::HWND>(lParam) == ::GetDlgItem(hwnd, kFieldId)) {
        ::SetBkColor(reinterpret_cast<::HDC>(wParam), ::GetSysColor(COLOR_WINDOW));
        // The returned brush paints the read-only field's background in the window colour.
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    default:
      break;
  }
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

const wchar_t* MessageClass() {
  // The class is registered once, on the first call, through the static's initialiser.
  static const wchar_t* name = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = MessageProc;
    windowClass.hInstance = win32::Instance();
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // A system colour plus one as the brush is the Win32 convention for a class background.
    windowClass.hbrBackground = reinterpret_cast<::HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"QuorravelMessage";
    ::RegisterClassExW(&windowClass);
    return L"QuorravelMessage";
  }();
  return name;
}

// With wrapWidth 0 it measures the text on one line; with a positive width it wraps at words
// within that width and returns the height that needs.
SIZE TextSize(::HWND hwnd, ::HFONT font, const std::wstring& text, int wrapWidth) {
  ::HDC dc = ::GetDC(hwnd);
  ::HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
  RECT rect{0, 0, wrapWidth, 0};
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
  // The DC's own font is put back before the DC is released.
  if (old) ::SelectObject(dc, old);
  ::ReleaseDC(hwnd, dc);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

::HWND Child(::HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle, int id,
             ::HFONT font) {
  ::HWND child =
      ::CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                        reinterpret_cast<::HMENU>(static_cast<INT_PTR>(id)), win32::Instance(), nullptr);
  // No redraw here (FALSE): the window is shown only after every child has been placed.
  if (font) ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

}  // namespace

void ShowAddressMessage(const TForm* Owner, const String& Caption, const String& Text, const String& Address) {
  using win32::Scale;
  ::HWND owner = win32::Hwnd(Owner);
  // Without an owner font the measuring uses the DC's font and the children keep their default.
  const ::HFONT font = Owner && Owner->Native() ? Owner->Native()->font : nullptr;
  // Built from the length, so the whole of Text is taken and not only the part before a
  // terminator.
  const std::wstring text(win32::Wide(Text), Text.Length());
  const std::wstring address(win32::Wide(Address), Address.Length());

  ::HWND window =
      ::CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, MessageClass(), win32::Wide(Caption),
                        WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, owner, nullptr, win32::Instance(), nullptr);
  // Lives on this frame through the whole loop, and the window is destroyed before the function
  // returns.
  MessageState state;
  ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));

  // The text wraps within a width that holds the whole address on one line.
  const SIZE addressSize = TextSize(window, font, address, 0);
  const int fieldPadding = Scale(16);
  // At 96 dpi an address 300 wide gives 316, between 240 and 480. One 100 wide gives 240. One 600
  // wide gives 616, because the upper bound grows to fit it.
  const int textWidth = std::clamp<int>(addressSize.cx + fieldPadding, Scale(kMinTextWidth),
                                        std::max<int>(Scale(kMaxTextWidth), addressSize.cx + fieldPadding));
  const SIZE textSize = TextSize(window, font, text, textWidth);
  const int margin = Scale(kMargin), icon = Scale(kIconSize);
  const int left = margin + icon + margin;
  // The field sits below the text, or below half the icon's height when the text is shorter.
  const int fieldTop = margin + std::max<int>(textSize.cy, icon / 2) + Scale(6);
  const int fieldHeight = addressSize.cy + Scale(8);
  const int buttonTop = fieldTop + fieldHeight + margin;
  const int clientWidth = left + textWidth + margin;
  const int clientHeight = buttonTop + Scale(kButtonHeight) + margin;

  ::HWND iconWindow = Child(window, L"STATIC", L"", SS_ICON, 0, kIconId, nullptr);
  ::SendMessageW(iconWindow, STM_SETICON,
                 reinterpret_cast<WPARAM>(::LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_WARNING))), 0);
  ::MoveWindow(iconWindow, margin, margin, icon, icon, FALSE);
  ::MoveWindow(Child(window, L"STATIC", text, SS_LEFT | SS_NOPREFIX, 0, kTextId, font), left, margin, textWidth,
               textSize.cy, FALSE);
  ::HWND field =
      Child(window, L"EDIT", address, ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, kFieldId, font);
  ::MoveWindow(field, left, fieldTop, textWidth, fieldHeight, FALSE);
  ::HWND ok = Child(window, L"BUTTON", L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, IDOK, font);
  ::MoveWindow(ok, clientWidth - margin - Scale(kButtonWidth), buttonTop, Scale(kButtonWidth), Scale(kButtonHeight),
               FALSE);

  // The frame round the client area, centred over the owner.
  RECT frame{0, 0, clientWidth, clientHeight};
  ::AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT over{};
  if (owner) ::GetWindowRect(owner, &over);
  ::SetWindowPos(window, nullptr, over.left + (over.right - over.left - width) / 2,
                 over.top + (over.bottom - over.top - height) / 2, width, height, SWP_NOZORDER);

  // Disabling the owner makes the popup modal: the owner takes no input until the loop ends.
  if (owner) ::EnableWindow(owner, FALSE);
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::SetFocus(field);
  ::SendMessageW(field, EM_SETSEL, 0, -1);
  MSG msg;
  while (!state.closed) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // GetMessageW returns 0 for WM_QUIT and a negative value on error; either ends this loop.
      if (got == 0) ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that waits for it
      break;
    }
    // Enter and Esc close it whatever has the focus (the read-only field
    // would keep Enter from the dialog manager on some systems).
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) &&
        (msg.hwnd == window || ::IsChild(window, msg.hwnd))) {
      state.closed = true;
      break;
    }
    // IsDialogMessageW gives the popup the dialog keys, such as Tab between the field and the
    // button.
    if (::IsDialogMessageW(window, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  // The owner is enabled first, so that it is what becomes active when the
  // message goes.
  if (owner) ::EnableWindow(owner, TRUE);
  ::ShowWindow(window, SW_HIDE);
  ::DestroyWindow(window);
}

}  // namespace vcl
