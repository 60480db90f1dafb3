// What a word list is asked for: its format, which items, in which order, and
// how the readings are spelled. quorravel-lookup's command line fills it in
// (src/cli/Options.h), and so does the window's 生字表 page.
#pragma once

#include "Pinyin.h"

#include <optional>
#include <string>
#include <vector>

namespace quorravel::words {

enum class Format { Lines, Tsv, Csv, Json, Html };
enum class SortOrder { Text, Strokes, Pinyin, CodePoint, Radical };
// The columns tsv and csv can have (Columns.h says what each is).
enum class Column {
  Character,
  CodePoint,
  Strokes,
  Reading,
  Readings,
  Count,
  Radical,
  Residual,
  Words,
  Initial,
  Structure,
  Certain,
  Order
};
// The header row of tsv and csv: the columns' English names, their Chinese
// names (the window's), or none.
enum class Header { English, Chinese, None };

struct WordListOptions {
  Format format = Format::Lines;
  bool unique = false;
  // With unique: list the characters that are no Chinese characters too
  // (punctuation, digits, letters, symbols); else they are only counted.
  bool allCharacters = false;
  bool count = false;
  SortOrder sort = SortOrder::Text;
  ToneStyle tone = ToneStyle::Marks;
  bool ascii = false;
  bool bom = false;
  // tsv and csv: the columns, in order; empty for the default (character,
  // strokes, readings, reading, and count when counting).
  std::vector<Column> columns;
  Header header = Header::English;
  unsigned words = 3;  // how many words (组词) per character; 0 leaves them out
  // With unique: list only these characters, in this order (each once),
  // those the text lacks with a count of 0; and never those of `known`.
  // Counts, readings and words still come from the whole text.
  std::optional<std::u32string> only;
  std::u32string known;
};

}  // namespace quorravel::words
