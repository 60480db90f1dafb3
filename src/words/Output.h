// The writers' output through a buffer: they append small pieces, and the
// bytes go out in large writes to a sink (quorravel-lookup's writes standard
// output), or are collected in a string (the window's).
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quorravel::words {

class Output {
 public:
  // Whole UTF-8 sequences, in order; it handles its own failures.
  using Sink = void (*)(std::string_view bytes);
  explicit Output(Sink sink) : sink_(sink) { buffer_.reserve(kFlushAt + 4096); }
  // Collects everything in `target` instead; flush() moves the rest there.
  explicit Output(std::string& target) : target_(&target) { buffer_.reserve(kFlushAt + 4096); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  // What is left goes out at the end, unless an exception is on its way: a
  // run that fails decides itself what of its output to keep (by flush()).
  ~Output() {
    if (std::uncaught_exceptions() == uncaught_) flush();
  }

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
  Sink sink_ = nullptr;
  const int uncaught_ = std::uncaught_exceptions();
};

}  // namespace quorravel::words
