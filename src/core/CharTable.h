// The character table: the ordered, read-only list of table lines that every
// lookup reads. Each line is UTF-16 text exactly as stored, e.g.
//   "中"<TAB>4<TAB>"zhòng,zhōng"
// Lines are indexed from 0. The built-in table lives in static storage, so the
// views it hands out stay valid for the whole run.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quorravel {

class CharTable {
 public:
  // A table over lines owned by the caller (tests use small fixtures).
  explicit CharTable(std::vector<std::u16string_view> lines);

  std::size_t lineCount() const noexcept { return lines_.size(); }
  // Throws std::out_of_range for an index outside [0, lineCount()).
  std::u16string_view line(std::size_t index) const { return lines_.at(index); }
  const std::vector<std::u16string_view>& lines() const noexcept { return lines_; }

 private:
  std::vector<std::u16string_view> lines_;
};

// The table built into the program from data/chartable.txt.
const CharTable& BuiltinCharTable();

// Builds a fresh table over the built-in lines; BuiltinCharTable() does this once.
CharTable LoadBuiltinCharTable();

}  // namespace quorravel
