// Common words (组词) for each character, with their readings, built into the
// program from data/char-words.txt (tools/gen_char_words.py): most frequent
// first, the most frequent word of each common reading of a polyphone ahead.
// Characters of the Basic Multilingual Plane only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorravel {

struct CharWord {
  std::u16string_view word;     // 银行
  std::u16string_view reading;  // "yín háng": one syllable per character, as the table writes them
};

class CharWords {
 public:
  // lines: "CHARACTER<TAB>WORD READING<TAB>WORD READING..."; a line of a
  // character above U+FFFF is skipped.
  explicit CharWords(std::vector<std::u16string_view> lines);

  // Up to `limit` words of the character, in order; none for a character without any.
  std::vector<CharWord> find(char32_t codePoint, std::size_t limit) const;

 private:
  std::vector<std::u16string_view> lines_;
  std::vector<std::uint32_t> lineOf_;  // by code unit: index into lines_ + 1, or 0
};

// The built-in data, read once on first use.
const CharWords& BuiltinCharWords();

}  // namespace quorravel
