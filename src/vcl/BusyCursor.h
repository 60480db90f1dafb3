// The hourglass for a long task on the window's thread: while it lives the
// pointer shows that the window is busy. Keys and clicks made meanwhile are
// dropped when it ends, as nothing could answer them then (an Enter pressed
// during a long query must not run it again); requests to close the window
// still arrive.
#pragma once

#include <chrono>

namespace vcl {

class TBusyCursor {
 public:
  // Shows the hourglass at once when `show`; a short task need not.
  explicit TBusyCursor(bool show);
  ~TBusyCursor();
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  bool shown_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace vcl
