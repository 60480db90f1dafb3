// Each character's radical (部首) as mainland dictionaries print it, and its
// strokes besides the radical (部外笔画), built into the program from
// data/radicals.txt and data/radical-table.txt (tools/gen_radicals.py).
// Characters of the Basic Multilingual Plane only; one without a radical in
// Unihan (a symbol of the table) has none here either.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorravel {

struct RadicalEntry {
  std::u16string_view radical;  // 氵, 讠, 口...
  unsigned radicalStrokes;      // of the radical as printed
  unsigned residualStrokes;
  // The radical's place in the radical table (Kangxi order, side and simplified
  // forms after their main form): the order of a dictionary's index.
  unsigned order;
};

class RadicalIndex {
 public:
  // radicalTable: one "RADICAL<TAB>STROKES" line per radical, in order;
  // characters: "CHARACTER<TAB>RADICAL<TAB>RESIDUAL" lines. Lines that do not
  // fit (a character above U+FFFF, a radical not in the table, a count that is
  // no number) are skipped.
  RadicalIndex(const std::vector<std::u16string_view>& radicalTable,
               const std::vector<std::u16string_view>& characters);

  std::optional<RadicalEntry> find(char32_t codePoint) const;
  std::size_t radicalCount() const { return radicals_.size(); }
  std::size_t characterCount() const { return characterCount_; }

 private:
  static constexpr std::uint16_t kNone = 0xFFFF;
  std::vector<std::u16string_view> radicals_;
  std::vector<std::uint8_t> radicalStrokes_;
  std::vector<std::uint16_t> radicalOf_;  // by code unit: index into radicals_, or kNone
  std::vector<std::uint8_t> residualOf_;
  std::size_t characterCount_ = 0;
};

// The built-in data, read once on first use.
const RadicalIndex& BuiltinRadicals();

}  // namespace quorravel
