#include "CharTable.h"

#include "CharTableData.h"

#include <utility>

namespace quorravel {

CharTable::CharTable(std::vector<std::u16string_view> lines) : lines_(std::move(lines)) {}

CharTable LoadBuiltinCharTable() {
  using namespace detail;
  std::vector<std::u16string_view> lines;
  lines.reserve(kCharTableLineCount);
  for (std::size_t i = 0; i < kCharTableLineCount; ++i) {
    const std::uint32_t begin = kCharTableLineStarts[i];
    lines.emplace_back(kCharTableText + begin, kCharTableLineStarts[i + 1] - begin);
  }
  return CharTable(std::move(lines));
}

const CharTable& BuiltinCharTable() {
  static const CharTable table = LoadBuiltinCharTable();
  return table;
}

}  // namespace quorravel
