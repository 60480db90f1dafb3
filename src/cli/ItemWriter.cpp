#include "ItemWriter.h"

#include "Utf.h"

namespace quorravel::cli {

const std::string& ReadingText::operator()(std::u16string_view reading) {
  const auto [it, added] = cache_.try_emplace(reading.data());
  if (added) it->second = ToUtf8(FormatReading(reading, style_, ascii_));
  return it->second;
}

std::unique_ptr<ItemWriter> MakeItemWriter(Output& out, const Options& options) {
  switch (options.format) {
    case Format::Json: return MakeJsonWriter(out, options);
    case Format::Html: return MakeHtmlWriter(out, options);
    default: return MakeDelimitedWriter(out, options);
  }
}

}  // namespace quorravel::cli
