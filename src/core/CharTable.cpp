/*
 * Turns an embedded table, one text buffer plus an array of line offsets, into views over that
 * buffer, and keeps the built-in character table, built once on first use. The views borrow the
 * embedded text, so no line's characters are copied.
 */
#include "CharTable.h"

#include "CharTableData.h"

#include <utility>

namespace quorravel {

CharTable::CharTable(std::vector<std::u16string_view> lines) : lines_(std::move(lines)) {}

namespace detail {

std::vector<std::u16string_view> EmbeddedLines(const EmbeddedTable& embedded) {
  std::vector<std::u16string_view> lines;
  lines.reserve(embedded.lineCount);
  for (std::size_t i = 0; i < embedded.lineCount; ++i)
    lines.emplace_back(embedded.text + embedded.lineStarts[i], embedded.lineStarts[i + 1] - embedded.lineStarts[i]);
  return lines;
}

CharTable LoadEmbeddedTable(const EmbeddedTable& embedded) {
  // Locals, so the compiler need not reload them after every store into the vector.
  const char16_t* const text = embedded.text;
  const std::uint32_t* const starts = embedded.lineStarts;
  const std::size_t count = embedded.lineCount;
  std::vector<std::u16string_view> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) lines.emplace_back(text + starts[i], starts[i + 1] - starts[i]);
  return CharTable(std::move(lines));
}

}  // namespace detail

CharTable LoadBuiltinCharTable() { return detail::LoadEmbeddedTable(detail::kMainTable); }

const CharTable& BuiltinCharTable() {
  // A function-local static is built on the first call and the language makes that initialisation
  // thread-safe; its views point into static data, so they stay valid for the whole run.
  static const CharTable table = LoadBuiltinCharTable();
  return table;
}

}  // namespace quorravel
