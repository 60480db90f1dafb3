#include "WordList.h"

#include "Han.h"
#include "ItemOrder.h"

#include <algorithm>
#include <unordered_set>

namespace quorravel::words {

WordList::Known& WordList::known(const TextCharacter& c) {
  std::uint32_t& slot =
      c.codePoint < 0x10000 ? bmpIndex_[c.codePoint] : otherIndex_.try_emplace(c.codePoint, kNone).first->second;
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

namespace {

// Whether a reading has no tone: the neutral tone (ma, lɑi).
bool Toneless(std::u16string_view reading) {
  const auto syllables = SplitSyllables(reading);
  return std::all_of(syllables.begin(), syllables.end(), [](const PinyinSyllable& s) { return s.tone == 5; });
}

}  // namespace

// A character listed once, with the readings the text gives it: most used
// first; of two used as often, a full tone before the neutral one (法 in 说法
// is fa, in 法律 fǎ: fǎ is the character's), else the one met first.
Item WordList::uniqueItem(Known& k) {
  Item item{CharacterAt(k.units, 0), &k.result, k.count, k.id};
  // Ordered once: the window writes one list several times, its rows keep `used`.
  if (k.used.size() != k.readings.size()) {
    std::stable_sort(k.readings.begin(), k.readings.end(), [](const PlacedCount& a, const PlacedCount& b) {
      if (a.count != b.count) return a.count > b.count;
      return !Toneless(a.reading) && Toneless(b.reading);
    });
    k.used.clear();
    for (const PlacedCount& r : k.readings) k.used.push_back(r.reading);
  }
  if (!k.used.empty()) {
    item.reading = k.used.front();
    item.readingSource = k.readings.size() == 1 ? k.readings.front().source : words::ReadingSource::Word;
    item.readingsInText = k.used;
  }
  return item;
}

// The items of a list of each character once, in order of first occurrence
// or in the order of --only, less those known.
std::vector<Item> WordList::chosenItems() {
  std::vector<Item> items;
  if (options_.only) {
    for (const char32_t c : *options_.only) {
      const std::u16string units = UnitsOf(c);
      items.push_back(uniqueItem(known({c, units})));
    }
  } else {
    items.reserve(known_.size());
    for (Known& k : known_) items.push_back(uniqueItem(k));
  }
  if (!options_.known.empty()) {
    const std::unordered_set<char32_t> known(options_.known.begin(), options_.known.end());
    std::erase_if(items, [&](const Item& item) { return known.contains(item.character.codePoint); });
  }
  return items;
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
  // Each character once lists the Chinese characters, unless asked for all.
  const bool chineseOnly = options_.unique && !options_.allCharacters;
  for (const CharacterInText& c : CharactersOf(piece.text)) {
    const words::PlacedReading& placed = piece.readings[c.offset];
    if (ShowsNothing(c.codePoint) || (chineseOnly && !IsHan(c.codePoint))) continue;
    Known& k = known(c);
    ++k.count;
    if (!options_.unique) {
      place(k, placed);
      continue;
    }
    // Where nothing in context decided, the reading is the usual one, as the
    // writers give it in text order: counted the same.
    const std::u16string_view reading =
        placed.reading.empty() ? ReadingOf({CharacterAt(k.units, 0), &k.result, 1, k.id}) : placed.reading;
    if (reading.empty()) continue;
    auto it = std::find_if(k.readings.begin(), k.readings.end(), [&](const auto& r) { return r.reading == reading; });
    if (it == k.readings.end()) k.readings.push_back({reading, 1, placed.source});
    else ++it->count;
  }
}

// Notes the reading of an occurrence just counted. A character has only a few
// readings, each a view into a table, so their addresses tell them apart.
void WordList::place(Known& k, const words::PlacedReading& placed) {
  const auto same = [&](const words::PlacedReading& p) {
    return p.reading.data() == placed.reading.data() && p.reading.size() == placed.reading.size() &&
           p.source == placed.source;
  };
  const auto it = std::find_if(k.placings.begin(), k.placings.end(), same);
  const auto index = static_cast<std::uint16_t>(it - k.placings.begin());
  if (it == k.placings.end()) k.placings.push_back(placed);
  if (index == 0 && k.placingOf.empty()) return;  // still one placing for every occurrence so far
  if (k.placingOf.empty()) k.placingOf.assign(k.count - 1, 0);
  k.placingOf.push_back(index);
}

void WordList::writeItem(ItemWriter& writer, Report& report, const Item& item) {
  writer.item(item);
  if (item.result->found()) report.foundCharacter(item.character.codePoint);
  else report.notFound(item.character.codePoint);
}

void WordList::write(ItemWriter& writer, Report& report) {
  writer.begin();
  if (options_.unique) {
    readings_.finish();
    countPiece();
    std::vector<Item> items = chosenItems();
    SortItems(items, options_.sort);
    for (const Item& item : items) writeItem(writer, report, item);
  } else if (options_.sort != SortOrder::Text) {
    readings_.finish();
    countPiece();
    writeSorted(writer, report);
  } else {
    readings_.reset();  // written again (the window writes one list in several formats): read afresh
    writeText(text_, writer, report);
    finishText(writer, report);
  }
  writer.end();
}

// Every occurrence, sorted as SortItems sorts them: the occurrences of a
// character that sort alike (all of them, or with --sort=pinyin those whose
// readings file alike) stand together in text order, each with its reading.
void WordList::writeSorted(ItemWriter& writer, Report& report) {
  struct Group {
    const Known* known;
    std::uint16_t group;  // of the known's placings
  };
  std::vector<Group> groups;
  std::vector<Item> firsts;                                        // the first occurrence of each group, for sorting
  std::vector<std::vector<std::uint16_t>> groupOf(known_.size());  // per known, of each placing
  const auto itemWith = [](const Known& k, const words::PlacedReading& placed) {
    Item item{CharacterAt(k.units, 0), &k.result, 1, k.id};
    item.reading = placed.reading;
    item.readingSource = placed.source;
    return item;
  };
  for (const Known& k : known_) {
    std::vector<std::uint16_t>& of = groupOf[k.id];
    const std::size_t firstGroup = groups.size();
    for (std::uint16_t p = 0; p < k.placings.size(); ++p) {
      const Item item = itemWith(k, k.placings[p]);
      std::size_t g = firstGroup;
      if (options_.sort == SortOrder::Pinyin)  // elsewhere a character sorts by its first occurrence alone
        while (g < groups.size() && !SortAlike(firsts[g], item, options_.sort)) ++g;
      if (g == groups.size()) {
        groups.push_back({&k, static_cast<std::uint16_t>(g - firstGroup)});
        firsts.push_back(item);
      }
      of.push_back(static_cast<std::uint16_t>(g - firstGroup));
    }
  }
  for (const std::size_t g : SortedPlaces(firsts, options_.sort)) {
    const Known& k = *groups[g].known;
    const std::vector<std::uint16_t>& of = groupOf[k.id];
    if (k.placingOf.empty()) {  // one placing, one group
      for (std::uint64_t n = 0; n < k.count; ++n) writeItem(writer, report, firsts[g]);
      continue;
    }
    for (const std::uint16_t p : k.placingOf)
      if (of[p] == groups[g].group) writeItem(writer, report, itemWith(k, k.placings[p]));
  }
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
  for (const CharacterInText& c : CharactersOf(piece.text)) {
    const words::PlacedReading& placed = piece.readings[c.offset];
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

}  // namespace quorravel::words
