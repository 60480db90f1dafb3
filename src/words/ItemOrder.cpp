#include "ItemOrder.h"

#include "ItemWriter.h"
#include "Pinyin.h"
#include "Radicals.h"

#include <unordered_map>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace quorravel::words {
namespace {

struct SortKey {
  int group;  // 0 found with a reading, 1 found without one, 2 not found
  unsigned strokes;
  std::u16string pinyin;  // of the reading at this place
  char32_t codePoint;
  unsigned radical = 0, residual = 0;  // with --sort=radical
  int radicalGroup = 2;                // 0 with a radical, 1 found without one, 2 not found
};

// By pinyin, the reading at this place; otherwise the character's usual
// reading, the same for all its occurrences.
SortKey KeyOf(const Item& item, SortOrder order) {
  SortKey key{2, 0, {}, item.character.codePoint};
  if (const auto& entry = item.result->entry) {
    key.strokes = entry->strokes;
    const bool hasReading = !entry->readings.empty() && !entry->readings.front().empty();
    key.group = hasReading ? 0 : 1;
    if (hasReading) key.pinyin = PinyinSortKey(order == SortOrder::Pinyin ? ReadingOf(item) : ReadingsOf(item).front());
    key.radicalGroup = 1;
    if (order == SortOrder::Radical)
      if (const auto radical = BuiltinRadicals().find(item.character.codePoint)) {
        key.radicalGroup = 0;
        key.radical = radical->order;
        key.residual = radical->residualStrokes;
      }
  }
  return key;
}

bool Before(const SortKey& a, const SortKey& b, SortOrder order) {
  if (order == SortOrder::CodePoint) return a.codePoint < b.codePoint;
  if (order == SortOrder::Radical) {
    if (a.radicalGroup != 0 || b.radicalGroup != 0)
      return std::tie(a.radicalGroup, a.codePoint) < std::tie(b.radicalGroup, b.codePoint);
    return std::tie(a.radical, a.residual, a.pinyin, a.codePoint) <
           std::tie(b.radical, b.residual, b.pinyin, b.codePoint);
  }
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
  const std::vector<std::size_t> places = SortedPlaces(items, order);
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const std::size_t i : places) sorted.push_back(items[i]);
  items = std::move(sorted);
}

bool SortAlike(const Item& a, const Item& b, SortOrder order) {
  const SortKey keyA = KeyOf(a, order), keyB = KeyOf(b, order);
  return !Before(keyA, keyB, order) && !Before(keyB, keyA, order);
}

std::vector<std::size_t> SortedPlaces(const std::vector<Item>& items, SortOrder order) {
  std::vector<std::size_t> places(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) places[i] = i;
  if (order == SortOrder::Text) return places;
  if (order == SortOrder::Pinyin) {
    // By the reading at each place: occurrences of one character may differ.
    // One key per character and reading.
    std::unordered_map<const char16_t*, std::vector<std::pair<std::uint32_t, std::size_t>>> seen;
    std::vector<SortKey> keys;
    std::vector<std::size_t> keyOf(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto& same = seen[ReadingOf(items[i]).data()];
      auto it = std::find_if(same.begin(), same.end(), [&](const auto& s) { return s.first == items[i].id; });
      if (it == same.end()) {
        keys.push_back(KeyOf(items[i], order));
        it = same.insert(same.end(), {items[i].id, keys.size() - 1});
      }
      keyOf[i] = it->second;
    }
    std::stable_sort(places.begin(), places.end(),
                     [&](std::size_t a, std::size_t b) { return Before(keys[keyOf[a]], keys[keyOf[b]], order); });
    return places;
  }
  // One key per distinct character (items of one character share an id),
  // then a counting sort by each key's rank: stable, and linear in the items.
  std::uint32_t ids = 0;
  for (const Item& item : items) ids = std::max(ids, item.id + 1);
  std::vector<std::optional<SortKey>> keys(ids);
  for (const Item& item : items)
    if (!keys[item.id]) keys[item.id] = KeyOf(item, order);
  std::vector<std::uint32_t> byKey;
  for (std::uint32_t id = 0; id < ids; ++id)
    if (keys[id]) byKey.push_back(id);
  std::sort(byKey.begin(), byKey.end(),
            [&](std::uint32_t a, std::uint32_t b) { return Before(*keys[a], *keys[b], order); });
  std::vector<std::size_t> start(ids + 1, 0);
  for (const Item& item : items) ++start[item.id + 1];
  // Turn the counts into each id's first place, in key order.
  std::size_t place = 0;
  std::vector<std::size_t> first(ids, 0);
  for (const std::uint32_t id : byKey) {
    first[id] = place;
    place += start[id + 1];
  }
  for (std::size_t i = 0; i < items.size(); ++i) places[first[items[i].id]++] = i;
  return places;
}

}  // namespace quorravel::words
