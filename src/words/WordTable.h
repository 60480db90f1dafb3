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
    const WordInfo* word = nullptr;  // the word, when the text is one
    bool longerMayFollow = false;    // some longer word starts with the text
  };
  Found find(std::u16string_view text) const;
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
    std::uint16_t keyLength;
    bool isWord;
    bool isPrefix;
    WordInfo info;
  };
  std::uint32_t* slotFor(std::u16string_view key, std::uint64_t hash);
  const Node* lookup(std::u16string_view key) const;

  std::u16string pool_;  // keys and readings, UTF-16
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> slots_;  // node index + 1; 0 is empty
  std::size_t mask_ = 0;
  std::size_t words_ = 0;
  std::size_t maxWordUnits_ = 1;
  float unknownLogProbability_ = 0;
};

}  // namespace quorravel::words
