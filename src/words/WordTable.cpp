/*
 * Builds an open-addressing hash table from tab-separated rows (word, frequency, class,
 * space-separated reading, optional "sure"). Every word and every prefix of a word gets one
 * three-word node. Side arrays speed up lookups: bmp maps a one-unit key to its slot plus one,
 * singles packs one-unit weights, flags and classes, and pairs marks the first two units of longer
 * words. Readings are stored as 16-bit syllable ids, and the syllable texts are kept in
 * syllableUnits. find probes linearly from a hashed start, and usualReadingSure and usualReading
 * are built on it; a_ holds raw pointers into the shared Storage.
 */
#include "WordTable.h"

#include "Utf.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_set>

// A node is three 32-bit words (all 0 in an empty slot: no key is empty):
//   0  key offset (24 bits) | key length in code units (8 bits)
//   1  reading offset into `readings` (24 bits) | word class (8 bits)
//   2  weight (16 bits, two's complement) | flags (8 bits) | hash tag (8 bits)
// The hash tag (bits 56..63 of the key's hash) spares most key comparisons.
namespace quorravel::words {
namespace {

// The flags sit in bits 16..23 of node word 2; kUsualSure is set only when a row's trailing text
// is exactly "sure".
constexpr std::uint32_t kIsWord = 1, kIsPrefix = 2, kHasReading = 4, kUsualSure = 8;

// Returns the text up to the next tab and moves line past it, or takes all of it when there is no
// tab, so a missing field comes back empty: "a\tb" yields "a", then "b", then "".
std::string_view Field(std::string_view& line) {
  const std::size_t tab = line.find('\t');
  const std::string_view field = line.substr(0, tab);
  line = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
  return field;
}

// The top byte of the hash becomes the tag kept in bits 24..31 of word 2.
std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 56); }

// The hash, mixed once more (FNV-1a leaves the high bits of short keys
// clustered), scaled to the slot count: no power of two needed.
std::size_t FirstSlot(std::uint64_t hash, std::uint32_t slots) {
  hash ^= hash >> 31;
  hash *= 0xbf58476d1ce4e5b9ull;
  hash ^= hash >> 29;
  // Multiplying the low 32 bits by the slot count and keeping the high half maps the value onto
  // 0..slots-1: a low half of 0x80000000 with 10 slots gives slot 5.
  return static_cast<std::size_t>(((hash & 0xFFFFFFFFu) * slots) >> 32);
}

// Keys are short: a plain loop beats a call to memcmp.
bool SameUnits(std::u16string_view text, const char16_t* key) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != key[i]) return false;
  return true;
}

}  // namespace

struct WordTable::Storage {
  std::u16string keys;
  std::vector<std::uint32_t> nodes, slots, table, bmp, singles, pairs, syllableStarts;
  std::vector<std::uint16_t> readings;
  std::u16string syllableUnits;
};

WordTable::WordTable(std::string_view text) : storage_(std::make_shared<Storage>()) {
  Storage& s = *storage_;
  struct Row {
    std::size_t keyAt, keyLength;
    double frequency;
    char wordClass;
    std::vector<std::uint16_t> reading;
    bool usualSure;
  };
  std::vector<Row> rows;
  std::map<std::u16string, std::uint16_t> syllableIds;
  std::vector<std::u16string> syllables;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const std::string_view word = Field(line), frequency = Field(line), wordClass = Field(line), reading = Field(line);
    // keyAt is where this row's key will start in s.keys, since the decoded word is appended right
    // after.
    Row row{s.keys.size(), 0, 0, wordClass.empty() ? '\0' : wordClass.front(), {}, line == "sure"};
    if (DecodeUtf8(word, false, s.keys).invalid) throw std::invalid_argument("word table: invalid UTF-8");
    row.keyLength = s.keys.size() - row.keyAt;
    // An empty frequency stays 0 and is rejected just below, as are keys over 255 units, which
    // would not fit the 8-bit length.
    for (const char digit : frequency) {
      if (digit < '0' || digit > '9') throw std::invalid_argument("word table: a frequency is no number");
      row.frequency = row.frequency * 10 + (digit - '0');
    }
    if (row.keyLength == 0 || row.keyLength > 255 || row.frequency < 1)
      throw std::invalid_argument("word table: a word empty, too long or without frequency");
    // Syllables get ids in order of first appearance across the whole table, so a reading "x y x"
    // with both syllables new gives ids 0, 1, 0.
    for (std::string_view rest = reading; !rest.empty();) {
      const std::size_t space = rest.find(' ');
      const std::u16string syllable = FromUtf8(rest.substr(0, space));
      rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
      auto [it, added] = syllableIds.try_emplace(syllable, static_cast<std::uint16_t>(syllables.size()));
      if (added) syllables.push_back(syllable);
      row.reading.push_back(it->second);
    }
    rows.push_back(std::move(row));
  }
  double total = 0;
  for (const Row& row : rows) total += row.frequency;
  if (rows.empty()) throw std::invalid_argument("word table without words");
  const double logTotal = std::log(total);
  // With weight = 1000·(ln f − ln total), the unknown weight equals that of frequency 1; for a
  // total of 1000 it is −6908, and frequency 10 gets −4605.
  a_.unknownWeight = static_cast<std::int32_t>(std::lround(-1000 * logTotal));
  a_.maxWordUnits = 1;

  // Nodes: every word and every start of a word, once.
  // Three fifths full: a failed probe ends within a cache line or two.
  std::unordered_set<std::u16string_view> keysAndStarts;
  for (const Row& row : rows)
    for (std::size_t length = 1; length <= row.keyLength; ++length)
      keysAndStarts.insert(std::u16string_view(s.keys.data() + row.keyAt, length));
  // Five thirds of the distinct keys plus one, so 3000 keys get 5001 slots; at least one slot
  // stays empty, which lets every probe stop.
  const std::size_t capacity = keysAndStarts.size() * 5 / 3 + 1;
  s.slots.assign(capacity, 0);
  s.bmp.assign(0x10000, 0);
  s.pairs.assign(kPairBits / 32, 0);
  a_.slotCount = static_cast<std::uint32_t>(capacity);
  for (const Row& row : rows) {
    a_.maxWordUnits = std::max<std::uint32_t>(a_.maxWordUnits, static_cast<std::uint32_t>(row.keyLength));
    if (row.keyLength >= 2) {
      // Marks the first two code units of every word of two or more units in the kPairBits-bit
      // set.
      const std::uint32_t bit = PairBit(s.keys[row.keyAt], s.keys[row.keyAt + 1]);
      s.pairs[bit >> 5] |= 1u << (bit & 31);
    }
    // The hash grows one unit at a time, so each prefix's hash comes from the previous one.
    std::uint64_t hash = kHashStart;
    for (std::size_t length = 1; length <= row.keyLength; ++length) {
      hash = ExtendHash(hash, s.keys[row.keyAt + length - 1]);
      const std::u16string_view key(s.keys.data() + row.keyAt, length);
      std::size_t at = FirstSlot(hash, a_.slotCount);
      // Slots hold a node index plus one, so 0 means empty; probing wraps at the end and stops at
      // an empty slot or at the same key.
      for (; s.slots[at]; at = at + 1 == capacity ? 0 : at + 1) {
        const std::uint32_t* n = &s.nodes[(s.slots[at] - 1) * 3];
        if (std::u16string_view(s.keys.data() + (n[0] >> 8), n[0] & 0xFF) == key) break;
      }
      if (!s.slots[at]) {
        // A new node points at the first row that reaches this key; later rows sharing the prefix
        // reuse it.
        s.nodes.insert(s.nodes.end(), {static_cast<std::uint32_t>(row.keyAt << 8 | length), 0, TagOf(hash) << 24});
        s.slots[at] = static_cast<std::uint32_t>(s.nodes.size() / 3);
        if (length == 1) s.bmp[key[0]] = static_cast<std::uint32_t>(at + 1);
      }
      std::uint32_t* n = &s.nodes[(s.slots[at] - 1) * 3];
      if (length < row.keyLength) {
        // A key can be both a prefix and a word; the prefix flag is only ever ORed in.
        n[2] |= kIsPrefix << 16;
        continue;
      }
      const auto weight = static_cast<std::int32_t>(std::lround(1000 * (std::log(row.frequency) - logTotal)));
      // Weights are never positive because no frequency exceeds the total; below −32768 they would
      // not fit the 16 bits.
      if (weight < -32768) throw std::invalid_argument("word table: a weight below 16 bits");
      n[1] = static_cast<std::uint32_t>(s.readings.size() << 8) | static_cast<unsigned char>(row.wordClass);
      // The tag and any earlier flags are kept, and the weight goes into the low 16 bits; a word
      // given twice takes the later row's weight, class and reading offset, while its flags
      // combine both rows.
      n[2] =
          (n[2] & 0xFF000000u) |
          ((n[2] >> 16 & 0xFF) | kIsWord | (row.reading.empty() ? 0 : kHasReading) | (row.usualSure ? kUsualSure : 0))
              << 16 |
          (static_cast<std::uint32_t>(weight) & 0xFFFF);
      s.readings.insert(s.readings.end(), row.reading.begin(), row.reading.end());
    }
  }
  if (s.keys.size() >= (1u << 24) || s.readings.size() >= (1u << 24))
    throw std::invalid_argument("word table: too large for 24-bit offsets");
  // The one-unit keys' weights and flags, straight from the code unit: most probes are theirs.
  s.singles.assign(0x10000, 0);
  for (std::size_t unit = 0; unit < 0x10000; ++unit)
    if (s.bmp[unit]) {
      const std::uint32_t* n = &s.nodes[(s.slots[s.bmp[unit] - 1] - 1) * 3];
      // A singles entry is the weight (bits 0..15), flags (16..23) and class (24..31), with the
      // tag dropped.
      s.singles[unit] = (n[2] & 0x00FFFFFFu) | (n[1] & 0xFF) << 24;
    }
  // Syllable i spans syllableStarts[i] to syllableStarts[i+1] in syllableUnits.
  s.syllableStarts.push_back(0);
  for (const std::u16string& syllable : syllables) {
    s.syllableUnits += syllable;
    s.syllableStarts.push_back(static_cast<std::uint32_t>(s.syllableUnits.size()));
  }
  a_.keyUnitCount = static_cast<std::uint32_t>(s.keys.size());
  a_.readingCount = static_cast<std::uint32_t>(s.readings.size());
  s.keys.push_back(0);  // no array is empty
  s.readings.push_back(0);
  s.syllableUnits.push_back(0);
  a_.keys = s.keys.data();
  // Each node into its slot.
  s.table.assign(s.slots.size() * 3, 0);
  for (std::size_t at = 0; at < s.slots.size(); ++at)
    if (s.slots[at]) std::copy_n(&s.nodes[(s.slots[at] - 1) * 3], 3, &s.table[at * 3]);
  // What only building needed goes: the table holds every node now.
  std::vector<std::uint32_t>().swap(s.nodes);
  std::vector<std::uint32_t>().swap(s.slots);
  a_.slots = s.table.data();
  a_.bmp = s.bmp.data();
  a_.pairs = s.pairs.data();
  a_.singles = s.singles.data();
  a_.readings = s.readings.data();
  a_.syllableUnits = s.syllableUnits.data();
  a_.syllableStarts = s.syllableStarts.data();
  a_.syllableCount = static_cast<std::uint32_t>(syllables.size());
}

// Returns whether the text is a word and whether it is a prefix, and for a word its weight, class
// and reading. A one-unit text is answered from singles, unless it has a reading, whose offset
// only the node holds.
WordTable::Found WordTable::find(std::u16string_view text, std::uint64_t hash) const {
  std::uint32_t index = 0;
  if (text.size() == 1) {
    const std::uint32_t single = a_.singles[text[0]];
    const std::uint32_t flags = single >> 16 & 0xFF;
    if (!(flags & kHasReading)) {  // everything is in `singles`
      Found found{(flags & kIsWord) != 0, (flags & kIsPrefix) != 0, {}};
      if (found.isWord)
        found.word = {static_cast<std::int16_t>(single & 0xFFFF), static_cast<char>(single >> 24), nullptr};
      return found;
    }
    index = a_.bmp[text[0]];
  } else {
    const std::uint32_t tag = TagOf(hash);
    // The tag is compared first, so most mismatches skip the length and unit comparison; index is
    // the slot plus one.
    for (std::size_t at = FirstSlot(hash, a_.slotCount);; at = at + 1 == a_.slotCount ? 0 : at + 1) {
      const std::uint32_t* n = a_.slots + at * 3;
      if ((n[0] & 0xFF) == 0) return {};
      if (n[2] >> 24 == tag && (n[0] & 0xFF) == text.size() && SameUnits(text, a_.keys + (n[0] >> 8))) {
        index = static_cast<std::uint32_t>(at + 1);
        break;
      }
    }
  }
  if (!index) return {};
  const std::uint32_t* n = a_.slots + (index - 1) * 3;
  const std::uint32_t flags = n[2] >> 16 & 0xFF;
  Found found{(flags & kIsWord) != 0, (flags & kIsPrefix) != 0, {}};
  if (found.isWord)
    found.word = {static_cast<std::int16_t>(n[2] & 0xFFFF), static_cast<char>(n[1] & 0xFF),
                  flags & kHasReading ? a_.readings + (n[1] >> 8) : nullptr};
  return found;
}

bool WordTable::usualReadingSure(std::u16string_view character) const {
  std::uint32_t flags = 0;
  if (character.size() == 1) {
    flags = a_.singles[character[0]] >> 16 & 0xFF;
  } else if (const Found found = find(character); found.isWord) {
    const std::uint64_t hash = HashOf(character);
    for (std::size_t at = FirstSlot(hash, a_.slotCount);; at = at + 1 == a_.slotCount ? 0 : at + 1) {
      const std::uint32_t* n = a_.slots + at * 3;
      if ((n[0] & 0xFF) == 0) break;
      if ((n[0] & 0xFF) == character.size() && SameUnits(character, a_.keys + (n[0] >> 8))) {
        flags = n[2] >> 16 & 0xFF;
        break;
      }
    }
  }
  return (flags & kUsualSure) != 0;
}

std::u16string_view WordTable::usualReading(std::u16string_view character) const {
  const Found found = find(character);
  // Gives the first syllable of the word's reading, or an empty view when the text is no word or
  // has no reading.
  return found.isWord && found.word.reading ? syllable(found.word.reading[0]) : std::u16string_view{};
}

}  // namespace quorravel::words
