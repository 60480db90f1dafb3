// Where quorravel-lookup's output and messages go: standard output and error.
#pragma once

#include <string_view>

namespace quorravel::cli {

// The sink of the program's Output: writes to standard output. A failed write
// ends the program with status 1 and a message; a closed pipe ends it quietly
// (Platform.h).
void WriteToStandardOutput(std::string_view bytes);

// Writes "quorravel-lookup: message" to standard error.
void ReportError(std::string_view message);

}  // namespace quorravel::cli
