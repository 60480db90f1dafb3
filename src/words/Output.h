// Standard output through a buffer: the writers append small pieces, and the
// bytes go out in large writes. A failed write ends the program with status 1
// and a message; a closed pipe ends it quietly (Platform.h). The window uses
// the same writers with an Output that collects the bytes in a string.
#pragma once

#include <string>
#include <string_view>

namespace quorravel::cli {

class Output {
 public:
  Output() { buffer_.reserve(kFlushAt + 4096); }
  // Collects everything in `target` instead; flush() moves the rest there.
  explicit Output(std::string& target) : target_(&target) { buffer_.reserve(kFlushAt + 4096); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() = default;  // call flush() at the end: a failure must be reported

  void append(std::string_view bytes) {
    buffer_ += bytes;
    if (buffer_.size() >= kFlushAt) flush();
  }
  void append(char c) {
    buffer_ += c;
    if (buffer_.size() >= kFlushAt) flush();
  }
  // Appends UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
  void appendUtf16(std::u16string_view text);
  void flush();

 private:
  static constexpr std::size_t kFlushAt = 64 * 1024;
  std::string buffer_;
  std::string* target_ = nullptr;
};

// Writes "quorravel-lookup: message" to standard error.
void ReportError(std::string_view message);

}  // namespace quorravel::cli
