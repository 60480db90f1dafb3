#include "WordList.h"

#include "ItemOrder.h"

namespace quorravel::cli {

WordList::Known& WordList::known(const TextCharacter& c) {
  const auto [it, added] = known_.try_emplace(c.codePoint);
  Known& k = it->second;
  if (added) {  // in place: the result's views point into the node, which never moves
    k.units = std::u16string(c.units);
    k.result = lookup_.resultFor(k.units);
    if (k.result.found()) k.result.query = k.result.entry->key;
  }
  return k;
}

void WordList::add(std::u16string_view chunk) {
  if (!options_.unique) {
    text_ += chunk;
    return;
  }
  for (std::size_t i = 0; i < chunk.size();) {
    const TextCharacter c = CharacterAt(chunk, i);
    i += c.units.size();
    if (IsWhiteSpaceOrControl(c.codePoint)) continue;
    Known& k = known(c);
    if (k.count++ == 0) firstSeen_.push_back(c.codePoint);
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
    if (options_.unique) {
      items.reserve(firstSeen_.size());
      for (const char32_t c : firstSeen_) {
        const Known& k = known_.at(c);
        items.push_back({{c, k.units}, &k.result, k.count});
      }
    } else {
      for (std::size_t i = 0; i < text_.size();) {
        const TextCharacter c = CharacterAt(text_, i);
        i += c.units.size();
        if (!IsWhiteSpaceOrControl(c.codePoint)) items.push_back({c, &known(c).result, 1});
      }
    }
    SortItems(items, options_.sort);
    for (const Item& item : items) writeItem(writer, report, item);
  } else {
    for (std::size_t i = 0; i < text_.size();) {
      const TextCharacter c = CharacterAt(text_, i);
      i += c.units.size();
      if (IsWhiteSpaceOrControl(c.codePoint)) writer.between(c);
      else writeItem(writer, report, {c, &known(c).result, 1});
    }
  }
  writer.end();
}

}  // namespace quorravel::cli
