// The hourglass on Win32. Input that arrived during a long task stays in the
// queue and is handled in order afterwards; the message loops ask
// win32::RepeatsBusyTask which of it to drop, by the time the system stamped
// on each message.
#include "BusyCursor.h"

#include "Win32Backend.h"

namespace vcl {

namespace {

constexpr auto kMoment = std::chrono::milliseconds(100);

// The last long task: when it ran (the system's tick count) and its control.
struct BusySpan {
  bool set = false;
  DWORD start = 0;
  DWORD end = 0;
  ::HWND again = nullptr;
};
BusySpan lastSpan;

bool During(DWORD time, const BusySpan& span) {
  // Tick counts wrap round; compared as distances from the start.
  return time - span.start <= span.end - span.start;
}

}  // namespace

TBusyCursor::TBusyCursor(bool show, const TControl* again)
    : shown_(show), again_(again), start_(std::chrono::steady_clock::now()) {
  if (shown_) ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
}

TBusyCursor::~TBusyCursor() {
  const auto took = std::chrono::steady_clock::now() - start_;
  if (took > kMoment) {
    lastSpan.set = true;
    lastSpan.end = ::GetTickCount();
    lastSpan.start =
        lastSpan.end - static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
    lastSpan.again = win32::Hwnd(again_);
  }
  if (shown_) ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
}

namespace win32 {

bool RepeatsBusyTask(const MSG& msg) {
  if (!lastSpan.set || !During(msg.time, lastSpan)) return false;
  const bool onAgain = lastSpan.again && (msg.hwnd == lastSpan.again || ::IsChild(lastSpan.again, msg.hwnd));
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      return msg.wParam == VK_RETURN || (msg.wParam == VK_SPACE && onAgain);
    case WM_CHAR:
      return msg.wParam == L'\r' || (msg.wParam == L' ' && onAgain);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      return onAgain;
    default:
      return false;
  }
}

}  // namespace win32
}  // namespace vcl
