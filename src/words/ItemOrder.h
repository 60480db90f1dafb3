// --sort: the orders a word list can take.
//   strokes    stroke count, then the usual reading (dictionary order), then code point
//   pinyin     the reading at each place in dictionary order, then stroke count, then code point
//   codepoint  code point
//   radical    the radical, in the order of the radical table, then the strokes
//              besides it, then the usual reading, then code point; found
//              characters without a radical, then those not found, come after,
//              by code point
// With strokes and pinyin, items the table does not know come after the
// others, by code point; with pinyin, found characters without a reading
// come between, by stroke count. Equal items keep their order (stable).
#pragma once

#include "ItemWriter.h"
#include "WordListOptions.h"

#include <cstddef>
#include <vector>

namespace quorravel::words {

void SortItems(std::vector<Item>& items, SortOrder order);
// The same order as the items' places, for a caller that keeps its items
// elsewhere.
std::vector<std::size_t> SortedPlaces(const std::vector<Item>& items, SortOrder order);
// Whether two items sort alike (neither comes before the other).
bool SortAlike(const Item& a, const Item& b, SortOrder order);

}  // namespace quorravel::words
