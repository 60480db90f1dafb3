// --sort: the orders a word list can take.
//   strokes    stroke count, then the usual reading (dictionary order), then code point
//   pinyin     the reading at each place in dictionary order, then stroke count, then code point
//   codepoint  code point
// With strokes and pinyin, items the table does not know come after the
// others, by code point; with pinyin, found characters without a reading
// come between, by stroke count. Equal items keep their order (stable).
#pragma once

#include "ItemWriter.h"
#include "Options.h"

#include <vector>

namespace quorravel::cli {

void SortItems(std::vector<Item>& items, SortOrder order);

}  // namespace quorravel::cli
