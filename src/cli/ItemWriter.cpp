#include "ItemWriter.h"

#include "Utf.h"

#include <algorithm>

namespace quorravel::cli {

const std::string& ReadingText::operator()(std::u16string_view reading) {
  const auto [it, added] = cache_.try_emplace(reading.data());
  if (added) it->second = ToUtf8(FormatReading(reading, style_, ascii_));
  return it->second;
}

const std::vector<const std::string*>& ReadingText::of(const CharEntry& entry) {
  distinct_.clear();
  for (const auto reading : entry.readings) {
    const std::string* text = &(*this)(reading);
    if (std::none_of(distinct_.begin(), distinct_.end(), [&](const std::string* seen) { return *seen == *text; }))
      distinct_.push_back(text);
  }
  return distinct_;
}

std::unique_ptr<ItemWriter> MakeItemWriter(Output& out, const Options& options) {
  switch (options.format) {
    case Format::Json: return MakeJsonWriter(out, options);
    case Format::Html: return MakeHtmlWriter(out, options);
    default: return MakeDelimitedWriter(out, options);
  }
}

}  // namespace quorravel::cli
