/*
 * Parses one table line into a CharEntry whose fields are views into that line, rejecting any line
 * that departs from the quoted-key, tab, stroke-count, tab, quoted-readings layout.
 */
#include "CharEntry.h"

namespace quorravel {

std::optional<CharEntry> SplitTableLine(std::u16string_view line) {
  // "KEY"
  if (line.size() < 2 || line.front() != u'"') return std::nullopt;
  const std::size_t keyEnd = line.find(u'"', 1);
  if (keyEnd == std::u16string_view::npos || keyEnd == 1) return std::nullopt;
  CharEntry entry;
  entry.key = line.substr(1, keyEnd - 1);
  // <TAB>STROKES<TAB>
  std::size_t i = keyEnd + 1;
  if (i >= line.size() || line[i] != u'\t') return std::nullopt;
  ++i;
  const std::size_t digitsStart = i;
  // At most four digits are read; a fifth digit ends the loop and then fails the tab check, so
  // "12345" is rejected.
  while (i < line.size() && line[i] >= u'0' && line[i] <= u'9' && i - digitsStart < 4)
    entry.strokes = entry.strokes * 10 + static_cast<unsigned>(line[i++] - u'0');
  if (i == digitsStart || i >= line.size() || line[i] != u'\t') return std::nullopt;
  // "READINGS"
  const std::u16string_view quoted = line.substr(i + 1);
  if (quoted.size() < 2 || quoted.front() != u'"' || quoted.back() != u'"') return std::nullopt;
  std::u16string_view field = quoted.substr(1, quoted.size() - 2);
  if (field.find(u'"') != std::u16string_view::npos) return std::nullopt;
  // An empty quoted field ("") gives an entry with no readings at all.
  if (field.empty()) return entry;
  for (;;) {
    const std::size_t comma = field.find(u',');
    // With no comma left, substr takes the rest; "a,,b" gives a, an empty view, then b.
    entry.readings.push_back(field.substr(0, comma));
    if (comma == std::u16string_view::npos) break;
    field.remove_prefix(comma + 1);
  }
  return entry;
}

}  // namespace quorravel
