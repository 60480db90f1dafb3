// Where quorravel-lookup's text comes from: the TEXT arguments, the --file
// paths in order (- for standard input), or standard input alone. All of it
// is UTF-8; it is decoded to UTF-16 chunk by chunk, so memory stays flat.
#pragma once

#include "ExitStatus.h"
#include "Options.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorravel::cli {

// Reading stopped: a file could not be read (ExitStatus::Failure) or the text
// is not valid UTF-8 (ExitStatus::Usage, the message names the byte offset).
struct InputError : std::runtime_error {
  InputError(ExitStatus status, const std::string& message) : std::runtime_error(message), exitStatus(status) {}
  ExitStatus exitStatus;
};

using TextSink = std::function<void(std::u16string_view)>;

class TextReader {
 public:
  explicit TextReader(const Options& options);

  // Whether read() gives the same text a second time: the arguments, regular
  // files, and standard input when it is a regular file (not a pipe).
  bool canReadAgain() const noexcept { return canReadAgain_; }

  // Hands the text to `sink` in order, in chunks that never split a
  // character; with `files`, only that many of the --file paths. Every TEXT
  // argument is checked before the first goes to the sink. On an InputError,
  // all the text before the fault has gone to the sink first.
  void read(const TextSink& sink, std::size_t files = SIZE_MAX);
  // How many --file paths the last read() finished.
  std::size_t filesRead() const noexcept { return filesRead_; }

 private:
  const Options& options_;
  bool canReadAgain_ = false;
  std::optional<std::uint64_t> inputStart_;  // where standard input started
  int reads_ = 0;
  std::size_t filesRead_ = 0;
};

}  // namespace quorravel::cli
