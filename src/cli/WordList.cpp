/*
 * Collects the text and turns each non-blank character into an Item for an ItemWriter. Without
 * --unique, add() keeps the whole text in text_. With --unique, each chunk goes through readings_
 * and is counted at once, so only the distinct characters stay in known_. write() makes one of two
 * passes. The first collects every item, sorts them and writes them. The second streams text_
 * through writeText() and finishText(), which callers may also feed chunk by chunk; finishText()
 * must come last so the rest of the text is written. known() looks each distinct character up only
 * once.
 */
#include "WordList.h"

#include "ItemOrder.h"

#include <algorithm>

namespace quorravel::cli {

WordList::Known& WordList::known(const TextCharacter& c) {
  // For the BMP the slot is the direct-index entry; above it, try_emplace adds kNone on a first
  // sight, so in both cases writing `slot` records the new index (first 'A': bmpIndex_[0x41] goes
  // from kNone to known_.size()).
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
  if (!options_.unique) {
    text_ += chunk;
    return;
  }
  // With --unique nothing of the text is kept: the stream holds only what it has not yet settled,
  // and countPiece consumes the rest.
  readings_.append(chunk);
  countPiece();
}

// Counts each character of the settled text, and the reading it has there.
void WordList::countPiece() {
  // The readings are indexed by UTF-16 offset, so readings[i] belongs to the character whose first
  // unit is at i.
  const words::ReadingStream::Piece piece = readings_.take();
  for (std::size_t i = 0; i < piece.text.size();) {
    const TextCharacter c = CharacterAt(piece.text, i);
    const words::PlacedReading& placed = piece.readings[i];
    i += c.units.size();
    if (IsWhiteSpaceOrControl(c.codePoint)) continue;
    Known& k = known(c);
    ++k.count;
    if (placed.reading.empty()) continue;
    auto it = std::find_if(k.readings.begin(), k.readings.end(), [&](const auto& r) { return r.first == placed.reading; });
    if (it == k.readings.end()) {
      k.readings.emplace_back(placed.reading, 1);
      // The source is kept only for the first distinct reading; write() uses it only when that
      // stays the sole reading.
      if (k.readings.size() == 1) k.source = placed.source;
    } else {
      ++it->second;
    }
  }
}

void WordList::writeItem(ItemWriter& writer, Report& report, const Item& item) {
  writer.item(item);
  if (item.result->found()) report.found();
  else report.notFound(item.character.codePoint);
}

void WordList::write(ItemWriter& writer, Report& report) {
  writer.begin();
  // Unique or sorted output needs every item before the first can be written; plain text order can
  // stream.
  if (options_.unique || options_.sort != SortOrder::Text) {
    std::vector<Item> items;
    if (options_.unique) {
      // Flushes what the stream still held back, so the last characters are counted too.
      readings_.finish();
      countPiece();
      items.reserve(known_.size());  // in order of first occurrence
      for (Known& k : known_) {
        Item item{CharacterAt(k.units, 0), &k.result, k.count, k.id};
        // The reading used most; on a tie, the one met first.
        const auto most = std::max_element(k.readings.begin(), k.readings.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        if (most != k.readings.end()) {
          item.reading = most->first;
          // With two or more distinct readings, no single source fits, so Word is reported.
          item.readingSource = k.readings.size() == 1 ? k.source : words::ReadingSource::Word;
        }
        items.push_back(item);
      }
    } else {
      // The readings come from the whole text at once, indexed by unit offset as in the loop.
      const std::vector<words::PlacedReading> readings = words::ReadInContext(text_);
      for (std::size_t i = 0; i < text_.size();) {
        const TextCharacter c = CharacterAt(text_, i);
        if (!IsWhiteSpaceOrControl(c.codePoint)) {
          Item item = itemOf(c);
          item.reading = readings[i].reading;
          item.readingSource = readings[i].source;
          items.push_back(item);
        }
        i += c.units.size();
      }
    }
    SortItems(items, options_.sort);
    for (const Item& item : items) writeItem(writer, report, item);
  } else {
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
    if (IsWhiteSpaceOrControl(c.codePoint)) {
      // Blanks are not items, but the writer still sees them as separators.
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
