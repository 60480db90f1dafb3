// The hourglass on Win32; keys and clicks queued during a long task are
// dropped when it ends.
#include "BusyCursor.h"

#include "Win32Backend.h"

namespace vcl {

namespace {

constexpr auto kMoment = std::chrono::milliseconds(100);

}  // namespace

TBusyCursor::TBusyCursor(bool show) : shown_(show), start_(std::chrono::steady_clock::now()) {
  if (shown_) ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
}

TBusyCursor::~TBusyCursor() {
  if (std::chrono::steady_clock::now() - start_ > kMoment) {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (::PeekMessageW(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
  }
  if (shown_) ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
}

}  // namespace vcl
