#include "WordList.h"

#include "ItemOrder.h"

namespace quorravel::cli {

WordList::Known& WordList::known(const TextCharacter& c) {
  std::uint32_t& slot = c.codePoint < 0x10000 ? bmpIndex_[c.codePoint]
                                              : otherIndex_.try_emplace(c.codePoint, kNone).first->second;
  if (slot != kNone) return known_[slot];
  slot = static_cast<std::uint32_t>(known_.size());
  Known& k = known_.emplace_back();
  k.id = slot;
  k.units = std::u16string(c.units);  // in place: the result's views point into it, and it never moves
  k.result = lookup_.resultFor(k.units);
  if (k.result.found()) k.result.query = k.result.entry->key;
  return k;
}

Item WordList::itemOf(const TextCharacter& c) {
  const Known& k = known(c);
  return {c, &k.result, 1, k.id};
}

void WordList::add(std::u16string_view chunk) {
  if (!options_.unique && options_.sort == SortOrder::Text) {
    text_ += chunk;
    return;
  }
  for (std::size_t i = 0; i < chunk.size();) {
    const TextCharacter c = CharacterAt(chunk, i);
    i += c.units.size();
    if (ShowsNothing(c.codePoint)) continue;
    ++known(c).count;
  }
}

void WordList::writeItem(ItemWriter& writer, Report& report, const Item& item) {
  writer.item(item);
  if (item.result->found()) report.found();
  else report.notFound(item.character.codePoint);
}

void WordList::write(ItemWriter& writer, Report& report) {
  writer.begin();
  if (options_.unique || options_.sort != SortOrder::Text) {
    std::vector<Item> items;
    items.reserve(known_.size());  // in order of first occurrence
    for (const Known& k : known_) items.push_back({CharacterAt(k.units, 0), &k.result, k.count, k.id});
    SortItems(items, options_.sort);
    for (Item& item : items) {
      if (options_.unique) {
        writeItem(writer, report, item);
        continue;
      }
      // Sorted, every occurrence of a character stands together.
      const std::uint64_t occurrences = item.count;
      item.count = 1;
      for (std::uint64_t n = 0; n < occurrences; ++n) writeItem(writer, report, item);
    }
  } else {
    writeText(text_, writer, report);
  }
  writer.end();
}

void WordList::writeText(std::u16string_view chunk, ItemWriter& writer, Report& report) {
  for (std::size_t i = 0; i < chunk.size();) {
    const TextCharacter c = CharacterAt(chunk, i);
    i += c.units.size();
    if (ShowsNothing(c.codePoint)) writer.between(c);
    else writeItem(writer, report, itemOf(c));
  }
}

}  // namespace quorravel::cli
