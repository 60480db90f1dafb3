#include "CharTable.h"

#include "CharTableData.h"

#include <utility>

namespace quorravel {

CharTable::CharTable(std::vector<std::u16string_view> lines) : lines_(std::move(lines)) {}

namespace detail {

CharTable LoadEmbeddedTable(const EmbeddedTable& embedded) {
  std::vector<std::u16string_view> lines;
  lines.reserve(embedded.lineCount);
  for (std::size_t i = 0; i < embedded.lineCount; ++i) {
    const std::uint32_t begin = embedded.lineStarts[i];
    lines.emplace_back(embedded.text + begin, embedded.lineStarts[i + 1] - begin);
  }
  return CharTable(std::move(lines));
}

}  // namespace detail

CharTable LoadBuiltinCharTable() { return detail::LoadEmbeddedTable(detail::kMainTable); }

const CharTable& BuiltinCharTable() {
  static const CharTable table = LoadBuiltinCharTable();
  return table;
}

}  // namespace quorravel
