// The writers' output through a buffer: they append small pieces, and the
// bytes go out in large writes to a sink (quorravel-lookup's writes standard
// output), or are collected in a string, or go to a stream (the window's
// pages, written to their file as they are made).
#pragma once

#include <ostream>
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
  // Writes to `stream`, whose state tells whether the writes failed.
  explicit Output(std::ostream& stream) : stream_(&stream) { buffer_.reserve(kFlushAt + 4096); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() = default;  // call flush() at the end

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
  std::ostream* stream_ = nullptr;
  Sink sink_ = nullptr;
};

}  // namespace quorravel::words
