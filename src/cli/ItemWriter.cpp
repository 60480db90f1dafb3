#include "ItemWriter.h"

#include "Utf.h"

#include <algorithm>

namespace quorravel::cli {

const std::string& ReadingText::operator()(std::u16string_view reading) {
  const auto [it, added] = cache_.try_emplace(reading.data());
  if (added) it->second = ToUtf8(FormatReading(reading, style_, ascii_));
  return it->second;
}

const std::string& PlacedReadingText::operator()(const Item& item) {
  if (item.id >= last_.size()) last_.resize(item.id + 1, {nullptr, nullptr});
  auto& [reading, text] = last_[item.id];
  if (text && reading == item.reading.data()) return *text;
  const std::u16string_view placed = ReadingOf(item);
  reading = item.reading.data();
  text = placed.empty() ? &empty_ : &texts_(placed);
  return *text;
}

std::vector<std::u16string_view> ReadingsOf(const Item& item) {
  std::vector<std::u16string_view> readings;
  const auto& entry = item.result->entry;
  if (!entry) return readings;
  const std::u16string_view usual = words::WordTable::BuiltIn().usualReading(item.character.units);
  if (!usual.empty())
    for (const auto reading : entry->readings)
      if (reading == usual) readings.push_back(reading);
  for (const auto reading : entry->readings)
    if (readings.empty() || reading != readings.front()) readings.push_back(reading);
  return readings;
}

std::u16string_view ReadingOf(const Item& item) {
  if (!item.reading.empty()) return item.reading;
  const auto& entry = item.result->entry;
  if (!entry || entry->readings.empty()) return {};
  const std::u16string_view usual = words::WordTable::BuiltIn().usualReading(item.character.units);
  for (const auto reading : entry->readings)
    if (reading == usual) return reading;
  return entry->readings.front();
}

bool ReadingOnlyUsual(const Item& item) {
  const auto& entry = item.result->entry;
  const bool several = entry && entry->readings.size() > 1;
  return several && (item.readingSource == words::ReadingSource::Usual ||
                     item.readingSource == words::ReadingSource::None);
}

const std::vector<const std::string*>& ReadingText::of(const Item& item) {
  distinct_.clear();
  for (const auto reading : ReadingsOf(item)) {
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
