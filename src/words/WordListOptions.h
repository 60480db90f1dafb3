// What a word list is asked for: its format, which items, in which order, and
// how the readings are spelled. quorravel-lookup's command line fills it in
// (src/cli/Options.h), and so does the window's 生字表 page.
#pragma once

#include "Pinyin.h"

#include <vector>

namespace quorravel::words {

enum class Format { Lines, Tsv, Csv, Json, Html };
enum class SortOrder { Text, Strokes, Pinyin, CodePoint, Radical };
// The columns tsv and csv can have (Columns.h says what each is).
enum class Column { Character, CodePoint, Strokes, Reading, Readings, Count, Radical, Residual, Words, Certain, Order };
// The header row of tsv and csv: the columns' English names, their Chinese
// names (the window's), or none.
enum class Header { English, Chinese, None };

struct WordListOptions {
  Format format = Format::Lines;
  bool unique = false;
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
};

}  // namespace quorravel::words
