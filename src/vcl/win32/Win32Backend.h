// The Win32 backend of the component layer: the Windows API alone (windows.h,
// common controls 6) and Scintilla for the multi-line text box.
//
// Include this after every header of src/vcl: windows.h defines macros
// (SW_SHOWNORMAL, SE_ERR_NOASSOC...) and types (HWND, HINSTANCE, LPCWSTR)
// whose names src/vcl also uses, inside namespace vcl. Here the system's are
// always written ::HWND and so on.
#pragma once

#include "Controls.h"
#include "Graphics.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>

namespace vcl {

// Every control stands on one window; the window knows its control.
struct TNativeControl {
  ::HWND hwnd = nullptr;
  ::HFONT font = nullptr;  // owned: the font this control set
  // What the control makes of a WM_COMMAND or WM_NOTIFY it sends its parent
  // (a check box clicked, a list asking for a cell); true when handled.
  std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)> parentMessage;
  // A combo box's window holds its drop-down list too: the rows it shows.
  int dropDownRows = 0;
};

namespace win32 {

::HINSTANCE Instance();
inline ::HWND Hwnd(const TControl* control) { return control && control->Native() ? control->Native()->hwnd : nullptr; }
// The control a window belongs to: the window or its nearest ancestor that
// stands behind a control (the inner parts of a control are no controls).
TControl* ControlOf(::HWND hwnd);
// The window property that ties a window to its control.
inline constexpr const wchar_t* kControlProp = L"vcl.control";

inline const wchar_t* Wide(const String& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
String WindowText(::HWND hwnd);

// Pixels at 96 dpi to the screen's pixels, and back.
int Dpi();
int Scale(int pixels);
int Unscale(int pixels);

// Creates the window of a control inside its parent's window (hidden; Init
// shows it) and ties the two together.
::HWND CreateControl(TControl* control, const TWinControl* parent, const wchar_t* windowClass, const String& text,
                     DWORD style, DWORD exStyle = 0);
// The class of our own windows: the form and the containers (tab sheets).
const wchar_t* PanelClass();
// Routes what a window's children report (clicks, notifications, colours)
// to their controls; every window of ours that holds controls has it.
void RouteChildMessages(::HWND hwnd);

// The face to ask for: the face itself where it is installed, else its first
// installed substitute.
String InstalledFace(const String& face);
// A font of the description at the screen's dpi (the caller owns it).
::HFONT CreateFontFor(const TFont& font);

// Whether an input message repeats the last long task's start (an Enter or
// a press of its control made while it ran): the message loops drop it.
bool RepeatsBusyTask(const MSG& msg);

// The skin's colours, once the skin is on (clDefault where it gives none).
const TSkinColors& Skin();
void SetSkin(const TSkinColors& colors);
::COLORREF ColorRef(TColor color, int systemColor);
::HBRUSH SkinBrush(TColor color, int systemColor);
// Gives a Scintilla box the skin's face and selection colours, and this text colour.
void ColorScintilla(::HWND sci, ::COLORREF text);

}  // namespace win32
}  // namespace vcl
