// The hourglass for a long task on the window's thread: while it lives the
// pointer shows that the window is busy. What the user typed, clicked or
// pressed meanwhile (Alt+F4 too) is handled in order once the task ends;
// only a further Enter, or a press of the control that started the task
// (`again`), is dropped, since it would run the same task again.
#pragma once

#include <chrono>

namespace vcl {

class TControl;

class TBusyCursor {
 public:
  // Shows the hourglass at once when `show`; a short task need not.
  explicit TBusyCursor(bool show, const TControl* again = nullptr);  // backend
  ~TBusyCursor();                                                    // backend
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  bool shown_;
  const TControl* again_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace vcl
