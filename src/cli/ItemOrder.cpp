#include "ItemOrder.h"

#include "Pinyin.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace quorravel::cli {
namespace {

struct SortKey {
  int group;  // 0 found with a reading, 1 found without one, 2 not found
  unsigned strokes;
  std::u16string pinyin;  // of the first reading
  char32_t codePoint;
};

SortKey KeyOf(const Item& item) {
  SortKey key{2, 0, {}, item.character.codePoint};
  if (const auto& entry = item.result->entry) {
    key.strokes = entry->strokes;
    const bool hasReading = !entry->readings.empty() && !entry->readings.front().empty();
    key.group = hasReading ? 0 : 1;
    if (hasReading) key.pinyin = PinyinSortKey(entry->readings.front());
  }
  return key;
}

bool Before(const SortKey& a, const SortKey& b, SortOrder order) {
  if (order == SortOrder::CodePoint) return a.codePoint < b.codePoint;
  if (order == SortOrder::Strokes) {
    const int groupA = a.group == 2 ? 1 : 0, groupB = b.group == 2 ? 1 : 0;  // found, then not found
    return std::tie(groupA, a.strokes, a.group, a.pinyin, a.codePoint) <
           std::tie(groupB, b.strokes, b.group, b.pinyin, b.codePoint);
  }
  return std::tie(a.group, a.pinyin, a.strokes, a.codePoint) < std::tie(b.group, b.pinyin, b.strokes, b.codePoint);
}

}  // namespace

void SortItems(std::vector<Item>& items, SortOrder order) {
  if (order == SortOrder::Text) return;
  // One key per distinct character, then a rank per item: a long text
  // repeats the same few thousand characters.
  std::unordered_map<char32_t, std::size_t> index;
  std::vector<SortKey> keys;
  for (const Item& item : items)
    if (index.try_emplace(item.character.codePoint, keys.size()).second) keys.push_back(KeyOf(item));
  std::vector<std::size_t> byKey(keys.size());
  for (std::size_t i = 0; i < byKey.size(); ++i) byKey[i] = i;
  std::sort(byKey.begin(), byKey.end(), [&](std::size_t a, std::size_t b) { return Before(keys[a], keys[b], order); });
  std::vector<std::size_t> rank(keys.size());
  for (std::size_t r = 0; r < byKey.size(); ++r) rank[byKey[r]] = r;
  // Distinct characters have distinct ranks: a counting sort, stable.
  std::vector<std::size_t> itemRank(items.size()), start(keys.size() + 1, 0);
  for (std::size_t i = 0; i < items.size(); ++i) ++start[(itemRank[i] = rank[index[items[i].character.codePoint]]) + 1];
  for (std::size_t r = 0; r < keys.size(); ++r) start[r + 1] += start[r];
  std::vector<Item> sorted(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) sorted[start[itemRank[i]]++] = items[i];
  items = std::move(sorted);
}

}  // namespace quorravel::cli
