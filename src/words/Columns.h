// The columns a character list can have, each once with everything that names
// or shows it: the --columns name, the tsv/csv headers in English and Chinese
// (the Chinese ones are the window's captions), the json key, the width of the
// window's list column, and the text of its cell. A new column is one row of
// the table and one case in CellTexts.
#pragma once

#include "ItemWriter.h"
#include "WordListOptions.h"

#include <span>
#include <string>
#include <string_view>

namespace quorravel::words {

struct ColumnInfo {
  Column column;
  std::string_view option;   // --columns=...
  std::string_view english;  // the header with --header=en
  std::string_view chinese;  // the header with --header=zh, and the window's caption (UTF-8)
  std::string_view json;     // the json key
  int listWidth;             // the window's list column, in pixels
};

// Every column, in the order --help lists them.
std::span<const ColumnInfo> AllColumns();
const ColumnInfo& InfoOf(Column column);
std::string_view HeaderOf(Column column, Header header);

// Whether a column can differ between two items of one character: those
// that follow the reading at the item's place, and the count.
constexpr bool PerItem(Column column) {
  return column == Column::Reading || column == Column::Count || column == Column::Initial || column == Column::Certain;
}

// 音序: the capital first letter of a reading, as a dictionary's index files
// it (zhōng under Z, with zh, ch and sh under Z, C and S); empty for none.
std::string InitialOf(std::u16string_view reading);

// The text of a cell as tsv and csv write it and the window shows it, as
// UTF-8; empty where the table knows nothing. Keeps the readings' texts
// worked out once per reading.
class CellTexts {
 public:
  explicit CellTexts(const WordListOptions& options);
  std::string operator()(Column column, const Item& item);

 private:
  ReadingText readings_;
  PlacedReadingText placed_;
  WordsText words_;
};

}  // namespace quorravel::words
