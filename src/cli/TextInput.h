// Where quorravel-lookup's text comes from: the TEXT arguments, the --file
// paths in order (- for standard input), or standard input alone. All of it
// is UTF-8; it is decoded to UTF-16 chunk by chunk, so memory stays flat.
#pragma once

#include "Options.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorravel::cli {

// Reading stopped: a file could not be read (exit status 1) or the text is
// not valid UTF-8 (exit status 2, the message names the byte offset).
struct InputError : std::runtime_error {
  InputError(int status, const std::string& message) : std::runtime_error(message), exitStatus(status) {}
  int exitStatus;
};

// Hands the text to `sink` in order, in chunks that never split a character.
// Every TEXT argument is checked before the first goes to the sink. On an
// InputError, all the text before the fault has gone to the sink first.
void ReadText(const Options& options, const std::function<void(std::u16string_view)>& sink);

}  // namespace quorravel::cli
