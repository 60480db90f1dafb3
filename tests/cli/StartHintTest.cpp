/*
 * Checks ShowsStartHint with a number of arguments and a ConsoleAtStartup value. In the six cases,
 * the hint appears only with no arguments and the console value {true, 1}. Every other argument
 * count or console value suppresses it.
 */
#include "StartHint.h"

#include <gtest/gtest.h>

namespace quorravel::cli {
namespace {

TEST(StartHint, ShownOnlyWhenStartedAloneInAConsoleWithNothingToDo) {
  struct Case {
    const char* how;
    std::size_t arguments;
    ConsoleAtStartup console;
    bool shown;
  } cases[] = {
      {"double-clicked: a console of its own", 0, {true, 1}, true},
      {"typed into cmd, which shares the console", 0, {true, 2}, false},
      {"an argument says what to do", 1, {true, 1}, false},
      {"input redirected from a file or a pipe", 0, {false, 1}, false},
      {"no console at all", 0, {false, 0}, false},
      {"a console that lists no program", 0, {true, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ShowsStartHint(c.arguments, c.console), c.shown) << c.how;
}

}  // namespace
}  // namespace quorravel::cli
