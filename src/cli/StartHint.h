// quorravel-lookup double-clicked: Windows gives it a console of its own,
// which would wait blank for input and close the moment the program ends. So
// started with nothing to do in a console no shell shares, it says how it is
// used and waits for a key.
#pragma once

#include <cstddef>
#include <string>

namespace quorravel::cli {

// How the program's console stood at start (Platform.h's ConsoleAtStart).
struct ConsoleAtStartup {
  bool inputIsConsole = false;  // standard input not redirected
  unsigned programs = 0;        // programs attached to the console: 0 without one, 1 for this one alone
};

// Whether to show the hint instead of reading standard input.
bool ShowsStartHint(std::size_t arguments, const ConsoleAtStartup& console);

// The hint, Chinese then English, ending with the request for a key.
const std::string& StartHintText();

}  // namespace quorravel::cli
