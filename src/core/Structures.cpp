/*
 * Maps each Basic Multilingual Plane character to its structure name. A 65536-entry byte table
 * holds, for each code unit, an index into a list of distinct names. The built-in instance is
 * built once, on the first call.
 */
#include "Structures.h"

#include "CharTableData.h"

#include <algorithm>

namespace quorravel {

Structures::Structures(const std::vector<std::u16string_view>& lines) : nameOf_(0x10000, 0) {
  for (const auto line : lines) {
    // This skips lines too short to hold a character, a tab and a name. It also skips lines whose
    // first unit is a surrogate, meaning a character above U+FFFF.
    if (line.size() < 3 || line[1] != u'\t' || (line[0] >= 0xD800 && line[0] <= 0xDFFF)) continue;
    const std::u16string_view name = line.substr(2);
    // The linear search stores each name once, so every character with that structure shares one
    // entry.
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) it = names_.insert(names_.end(), name);
    nameOf_[line[0]] = static_cast<std::uint8_t>(it - names_.begin() + 1);
    ++characterCount_;
  }
}

std::u16string_view Structures::find(char32_t codePoint) const {
  // Code points at or above 0x10000 lie outside nameOf_ and give an empty view.
  if (codePoint >= nameOf_.size() || nameOf_[codePoint] == 0) return {};
  return names_[nameOf_[codePoint] - 1];
}

const Structures& BuiltinStructures() {
  static const Structures structures(detail::EmbeddedLines(detail::kStructures));
  return structures;
}

}  // namespace quorravel
