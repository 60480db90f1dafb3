// Where quorravel-lookup's output and messages go: standard output or the
// file of -o, and standard error.
#pragma once

#include "ExitStatus.h"
#include "WholeFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace quorravel::cli {

// The sink of the program's Output: writes to standard output. A failed write
// ends the program with status 1 and a message; a closed pipe ends it quietly
// (Platform.h).
void WriteToStandardOutput(std::string_view bytes);

// -o PATH: the output goes to a new file beside PATH, which takes PATH's
// name only when the program has done its work, so that a failure leaves the
// file that was there (a redirection would have emptied it). Opens it, or
// reports why not and gives nothing.
std::unique_ptr<WholeFile> OpenOutputFile(const std::string& utf8Path);
// Gives the file PATH's name when the program ends with `status` Done, else
// removes it; the status to end with (Failure when the file could not be
// written).
ExitStatus FinishOutputFile(std::unique_ptr<WholeFile> file, const std::string& utf8Path, ExitStatus status);

// Writes "quorravel-lookup: message" to standard error.
void ReportError(std::string_view message);

}  // namespace quorravel::cli
