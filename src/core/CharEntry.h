// A table line split into its fields, for the outputs that read values
// rather than the raw line (quorravel-lookup's tables, lists and ruby pages).
// Every field is a view into the line itself: nothing of the table is copied.
//
//   "中"<TAB>4<TAB>"zhòng,zhōng"  ->  key 中, strokes 4, readings {zhòng, zhōng}
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quorravel {

struct CharEntry {
  std::u16string_view key;
  unsigned strokes = 0;
  // The readings field split at its commas, in stored order. An empty
  // reading ("shī,,mē") stays an empty view; an empty field gives none.
  std::vector<std::u16string_view> readings;
};

// Splits a line of the form "KEY"<TAB>STROKES<TAB>"READINGS"; nullopt when
// the line does not have that form.
std::optional<CharEntry> SplitTableLine(std::u16string_view line);

// What the lookup gave for one queried text: the entry of its line, or
// nothing, in which case `query` is what was not found.
struct CharResult {
  std::u16string_view query;
  std::optional<CharEntry> entry;
  bool found() const noexcept { return entry.has_value(); }
};

}  // namespace quorravel
