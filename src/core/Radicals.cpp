/*
 * Builds a radical index per code unit from two line lists. The radical table gives each distinct
 * radical a dense index and a stroke count. Each character line then maps a BMP code unit to one
 * of those indices and a residual stroke count. find joins the two parallel per-unit arrays with
 * the radical's own data.
 */
#include "Radicals.h"

#include "CharTableData.h"

#include <algorithm>
#include <unordered_map>

namespace quorravel {
namespace {

// The text before the first TAB, and what follows it.
std::pair<std::u16string_view, std::u16string_view> SplitTab(std::u16string_view line) {
  const std::size_t tab = line.find(u'\t');
  if (tab == std::u16string_view::npos) return {line, {}};
  return {line.substr(0, tab), line.substr(tab + 1)};
}

std::optional<unsigned> Number(std::u16string_view digits) {
  // At most three digits keeps the value below 1000, so it cannot overflow; callers then reject
  // anything above 255 so it fits a byte.
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  unsigned value = 0;
  for (const char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

}  // namespace

RadicalIndex::RadicalIndex(const std::vector<std::u16string_view>& radicalTable,
                           const std::vector<std::u16string_view>& characters)
    : radicalOf_(0x10000, kNone), residualOf_(0x10000, 0) {
  std::unordered_map<std::u16string_view, std::uint16_t> indexOf;
  for (const auto line : radicalTable) {
    const auto [radical, strokesText] = SplitTab(line);
    const auto strokes = Number(strokesText);
    // A duplicate radical keeps its first line. The kNone cap keeps every stored index below the
    // 0xFFFF mark, so a real index is not mistaken for none.
    if (radical.empty() || !strokes || *strokes > 0xFF || indexOf.count(radical) || radicals_.size() >= kNone) continue;
    indexOf.emplace(radical, static_cast<std::uint16_t>(radicals_.size()));
    radicals_.push_back(radical);
    radicalStrokes_.push_back(static_cast<std::uint8_t>(*strokes));
  }
  for (const auto line : characters) {
    const auto [character, rest] = SplitTab(line);
    const auto [radical, residualText] = SplitTab(rest);
    const auto found = indexOf.find(radical);
    const auto residual = Number(residualText);
    // Only a one-unit character is taken, which drops characters above U+FFFF; a radical missing
    // from the table also skips the line.
    if (character.size() != 1 || found == indexOf.end() || !residual || *residual > 0xFF) continue;
    // A unit is counted only the first time it gets a radical; a repeated character line
    // overwrites the entry without counting again.
    characterCount_ += radicalOf_[character.front()] == kNone;
    radicalOf_[character.front()] = found->second;
    residualOf_[character.front()] = static_cast<std::uint8_t>(*residual);
  }
}

std::optional<RadicalEntry> RadicalIndex::find(char32_t codePoint) const {
  // Code points of U+10000 and above fall outside the 65,536-entry arrays and find nothing.
  if (codePoint >= radicalOf_.size() || radicalOf_[codePoint] == kNone) return std::nullopt;
  const unsigned index = radicalOf_[codePoint];
  return RadicalEntry{radicals_[index], radicalStrokes_[index], residualOf_[codePoint], index};
}

const RadicalIndex& BuiltinRadicals() {
  static const RadicalIndex index(detail::EmbeddedLines(detail::kRadicalTable),
                                  detail::EmbeddedLines(detail::kRadicals));
  return index;
}

}  // namespace quorravel
