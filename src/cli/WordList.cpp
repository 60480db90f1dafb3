#include "WordList.h"

#include "ItemOrder.h"

#include <algorithm>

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
  // The character's own copy: the text it was met in may be gone when the item is used.
  return {{c.codePoint, k.units}, &k.result, 1, k.id};
}

void WordList::add(std::u16string_view chunk) {
  if (!options_.unique && options_.sort == SortOrder::Text) {
    text_ += chunk;
    return;
  }
  readings_.append(chunk);
  countPiece();
}

// Counts each character of the settled text, and the reading it has there.
void WordList::countPiece() {
  const words::ReadingStream::Piece piece = readings_.take();
  for (std::size_t i = 0; i < piece.text.size();) {
    const TextCharacter c = CharacterAt(piece.text, i);
    const words::PlacedReading& placed = piece.readings[i];
    i += c.units.size();
    if (ShowsNothing(c.codePoint)) continue;
    Known& k = known(c);
    ++k.count;
    if (placed.reading.empty()) continue;
    auto it = std::find_if(k.readings.begin(), k.readings.end(), [&](const auto& r) { return r.reading == placed.reading; });
    if (it == k.readings.end()) k.readings.push_back({placed.reading, 1, placed.source});
    else ++it->count;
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
    readings_.finish();
    countPiece();
    items.reserve(known_.size());  // in order of first occurrence
    for (const Known& k : known_) {
      Item item{CharacterAt(k.units, 0), &k.result, k.count, k.id};
      if (options_.unique) {
        // The reading used most; on a tie, the one met first.
        const auto most = std::max_element(k.readings.begin(), k.readings.end(),
                                           [](const auto& a, const auto& b) { return a.count < b.count; });
        if (most != k.readings.end()) {
          item.reading = most->reading;
          item.readingSource = k.readings.size() == 1 ? most->source : words::ReadingSource::Word;
        }
        items.push_back(item);
        continue;
      }
      // Every occurrence: one item for each reading the character has in the text, with its count.
      std::uint64_t placed = 0;
      for (const PlacedCount& r : k.readings) {
        items.push_back({item.character, item.result, r.count, item.id, r.reading, r.source});
        placed += r.count;
      }
      if (k.count > placed) items.push_back({item.character, item.result, k.count - placed, item.id});
    }
    SortItems(items, options_.sort);
    for (Item& item : items) {
      if (options_.unique) {
        writeItem(writer, report, item);
        continue;
      }
      // Sorted, every occurrence of a character (with one reading) stands together.
      const std::uint64_t occurrences = item.count;
      item.count = 1;
      for (std::uint64_t n = 0; n < occurrences; ++n) writeItem(writer, report, item);
    }
  } else {
    readings_.reset();  // written again (the window writes one list in several formats): read afresh
    writeText(text_, writer, report);
    finishText(writer, report);
  }
  writer.end();
}

void WordList::writeText(std::u16string_view chunk, ItemWriter& writer, Report& report) {
  readings_.append(chunk);
  writePiece(writer, report);
}

void WordList::finishText(ItemWriter& writer, Report& report) {
  readings_.finish();
  writePiece(writer, report);
}

void WordList::writePiece(ItemWriter& writer, Report& report) {
  const words::ReadingStream::Piece piece = readings_.take();
  for (std::size_t i = 0; i < piece.text.size();) {
    const TextCharacter c = CharacterAt(piece.text, i);
    const words::PlacedReading& placed = piece.readings[i];
    i += c.units.size();
    if (ShowsNothing(c.codePoint)) {
      writer.between(c);
    } else {
      Item item = itemOf(c);
      item.reading = placed.reading;
      item.readingSource = placed.source;
      writeItem(writer, report, item);
    }
  }
}

}  // namespace quorravel::cli
