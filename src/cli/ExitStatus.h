// quorravel-lookup's exit statuses, as its --help lists them, in one place.
#pragma once

namespace quorravel::cli {

enum class ExitStatus : int {
  Done = 0,
  Failure = 1,   // a file could not be read, or the output could not be written
  Usage = 2,     // a usage error, or a text that is not valid UTF-8
  NotFound = 3,  // --strict, when anything was not found
  // A closed output pipe: what a POSIX shell reports for a filter that
  // SIGPIPE ended (128 + 13), on Windows too.
  ClosedPipe = 141,
};

// The status as the operating system takes it.
constexpr int ExitCode(ExitStatus status) noexcept { return static_cast<int>(status); }

}  // namespace quorravel::cli
