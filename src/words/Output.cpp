/*
 * Converts UTF-16 into the buffer and sends the buffered bytes to one destination: the collecting
 * string if set, else the stream, else the sink.
 */
#include "Output.h"

#include "Utf.h"

namespace quorravel::words {

void Output::appendUtf16(std::u16string_view text) {
  AppendUtf8(text, buffer_);
  if (buffer_.size() >= kFlushAt) flush();
}

void Output::flush() {
  // An empty buffer never reaches the sink, so the destructor's flush after an explicit one writes
  // nothing.
  if (buffer_.empty()) return;
  if (target_) {
    *target_ += buffer_;
    buffer_.clear();
    return;
  }
  if (stream_) {
    stream_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    return;
  }
  sink_(buffer_);
  buffer_.clear();
}

}  // namespace quorravel::words
