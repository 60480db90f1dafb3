// The word table of data/words.txt (tools/gen_words.py describes it): every
// word with its weight (from its frequency), its word class and, where the
// program needs it, its reading. It is an open-addressing hash of the words
// and of every start of a word, so the segmentation asks "is there a word
// here, and can a longer one follow?" in one probe per character. The nodes
// stand in the slots themselves: a probe reads one place, not two.
//
// The build compiles data/words.txt into these arrays once (embed_words), so
// the programs carry them ready to use and nothing is parsed at start. The
// weights are integers: the same text segments the same way on every
// platform.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel::words {

struct WordInfo {
  std::int32_t weight = 0;                 // 1000 × ln(frequency / the sum of all frequencies), rounded
  char wordClass = 0;                      // first letter of jieba's tag: 'v', 'n', 'r'...; 0 when unknown
  const std::uint16_t* reading = nullptr;  // one syllable number per character; null: none
};

// The arrays, as embed_words writes them.
struct WordTableArrays {
  const char16_t* keys;        // every word's code units back to back
  const std::uint32_t* slots;  // 3 words a slot: a key's node (see WordTable.cpp), or 0s
  std::uint32_t slotCount;
  const std::uint32_t* bmp;       // slot + 1 of each one-unit key, 0x10000 entries
  const std::uint32_t* singles;   // of each one-unit key, its node's word 2 (weight, flags), class in the tag's place
  const std::uint32_t* pairs;     // kPairBits bits: set for the first two units of every longer key
  const std::uint16_t* readings;  // syllable numbers
  const char16_t* syllableUnits;  // every syllable's code units back to back
  const std::uint32_t* syllableStarts;  // where syllable n starts; n + 1 where it ends
  std::uint32_t syllableCount;
  std::int32_t unknownWeight;  // the weight of a character that is no word
  std::uint32_t maxWordUnits;
  std::uint32_t keyUnitCount;  // the sizes of keys and readings
  std::uint32_t readingCount;
};

class WordTable {
 public:
  // Parses and compiles a table's text (the format of data/words.txt).
  explicit WordTable(std::string_view text);
  explicit WordTable(const WordTableArrays& arrays) : a_(arrays) {}
  WordTable(const WordTable&) = delete;
  WordTable& operator=(const WordTable&) = delete;
  // The table built into the program.
  static const WordTable& BuiltIn();
  const WordTableArrays& arrays() const { return a_; }

  struct Found {
    bool isWord = false;           // the text is a word of the table
    bool longerMayFollow = false;  // some longer word starts with the text
    WordInfo word;                 // when it is a word
  };
  Found find(std::u16string_view text) const { return find(text, HashOf(text)); }
  // The same with the text's hash, which a caller extends one code unit at a time.
  Found find(std::u16string_view text, std::uint64_t hash) const;
  static constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ull;  // FNV-1a over code units
  static constexpr std::uint64_t ExtendHash(std::uint64_t hash, char16_t unit) {
    return (hash ^ unit) * 0x100000001b3ull;
  }
  static std::uint64_t HashOf(std::u16string_view text) {
    std::uint64_t hash = kHashStart;
    for (const char16_t unit : text) hash = ExtendHash(hash, unit);
    return hash;
  }

  // False when no key of two or more code units starts with these two: a
  // cheap test that spares most probes for words that are not there.
  static constexpr std::uint32_t kPairBits = 1u << 20;
  static constexpr std::uint32_t PairBit(char16_t first, char16_t second) {
    return ((std::uint32_t{first} << 16 | second) * 2654435761u) >> 12;
  }
  bool mayStartWith(char16_t first, char16_t second) const {
    const std::uint32_t bit = PairBit(first, second);
    return a_.pairs[bit >> 5] >> (bit & 31) & 1;
  }

  // Syllable n of a reading.
  std::u16string_view syllable(std::uint16_t n) const {
    return {a_.syllableUnits + a_.syllableStarts[n], a_.syllableStarts[n + 1] - a_.syllableStarts[n]};
  }
  // The usual reading of a character the table gives more than one reading, else empty.
  std::u16string_view usualReading(std::u16string_view character) const;
  // Whether that usual reading is so much the usual one that taking it, with
  // nothing in the context to decide, is seldom wrong (的 de, 了 le).
  bool usualReadingSure(std::u16string_view character) const;
  std::int32_t unknownWeight() const { return a_.unknownWeight; }
  std::size_t maxWordUnits() const { return a_.maxWordUnits; }

 private:
  WordTableArrays a_{};
  struct Storage;
  std::shared_ptr<Storage> storage_;  // the arrays of a table compiled at run time
};

}  // namespace quorravel::words
