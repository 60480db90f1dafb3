// The word table of data/words.txt (tools/gen_words.py describes it): every
// word with its frequency, its word class and, where the program needs it,
// its reading. Built into the program; parsed once, on first use, into an
// open-addressing hash of the words and of every start of a word, so the
// segmentation asks "is there a word here, and can a longer one follow?"
// in one probe per character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel::words {

struct WordInfo {
  float logProbability = 0;   // ln(frequency / the sum of all frequencies)
  char wordClass = 0;         // first letter of jieba's tag: 'v', 'n', 'r'...; 0 when unknown
  std::u16string_view reading;  // syllables separated by spaces, one per character; empty: none
};

class WordTable {
 public:
  // Parses the table's text (the format of data/words.txt).
  explicit WordTable(std::string_view text);
  // The table built into the program.
  static const WordTable& BuiltIn();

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
  // The usual reading of a character the table gives more than one reading, else empty.
  std::u16string_view usualReading(std::u16string_view character) const;
  // What a character that is no word of the table counts as.
  float unknownLogProbability() const { return unknownLogProbability_; }
  std::size_t maxWordUnits() const { return maxWordUnits_; }
  std::size_t size() const { return words_; }

 private:
  struct Node {
    std::uint64_t hash;
    std::uint32_t keyOffset;
    std::uint32_t readingOffset;
    float logProbability;
    std::uint8_t keyLength;
    std::uint8_t readingLength;
    char wordClass;
    bool isWord : 1;
    bool isPrefix : 1;
  };
  std::uint64_t* slotFor(std::u16string_view key, std::uint64_t hash);
  const Node* lookup(std::u16string_view key, std::uint64_t hash) const;
  Found foundOf(const Node* node) const;

  std::u16string pool_;  // keys and readings, UTF-16
  std::vector<Node> nodes_;
  std::vector<std::uint64_t> slots_;  // the hash's high half, then node index + 1; 0 is empty
  std::vector<std::uint32_t> bmp_;    // the same for each one-unit key, found directly
  std::size_t mask_ = 0;
  std::size_t words_ = 0;
  std::size_t maxWordUnits_ = 1;
  float unknownLogProbability_ = 0;
};

}  // namespace quorravel::words
