#include "Output.h"

#include "Platform.h"
#include "Utf.h"

#include <cstdlib>

namespace quorravel::cli {

void Output::appendUtf16(std::u16string_view text) {
  AppendUtf8(text, buffer_);
  if (buffer_.size() >= kFlushAt) flush();
}

void Output::flush() {
  if (buffer_.empty()) return;
  if (target_) {
    *target_ += buffer_;
    buffer_.clear();
    return;
  }
  std::string error;
  if (!WriteStandardOutput(buffer_, error)) {
    ReportError("cannot write output: " + error);
    std::exit(1);
  }
  buffer_.clear();
}

void ReportError(std::string_view message) {
  WriteStandardError("quorravel-lookup: " + std::string(message) + "\n");
}

}  // namespace quorravel::cli
