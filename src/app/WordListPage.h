// The word list of the 生字表 page: the items of a text exactly as
// quorravel-lookup's word-list formats make them (the same WordList, orders,
// tone styles and writers), for the window to show row by row, copy and save.
// No toolkit here: the window unit turns the rows into a list view.
#pragma once

#include "CharacterLookup.h"
#include "Columns.h"
#include "ItemWriter.h"
#include "Pages.h"
#include "Pinyin.h"
#include "Report.h"
#include "WordList.h"
#include "WordListOptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel::app {

// The page's options.
struct WordListChoices {
  bool unique = true;  // each character once, with its count
  words::SortOrder sort = words::SortOrder::Strokes;
  ToneStyle tone = ToneStyle::Marks;
  bool radicals = false;  // 更多列: 音序, 部首, 部外笔画, 结构, 组词 and 笔顺 as well
  // 只列这些字: only these characters, in this order (empty: all); and never
  // those of the file of known characters. Either makes each character come once.
  std::u32string only, known;

  bool operator==(const WordListChoices&) const = default;
  bool eachOnce() const { return unique || !only.empty() || !known.empty(); }
};

// The list's columns in order: the character, its strokes, its reading in
// the text and all its readings; its count when each character comes once;
// with the radicals, its 音序, its radical, the strokes besides it, its
// structure, its words and its stroke order.
std::vector<words::Column> ListColumns(const WordListChoices& choices);

// What quorravel-lookup is given to write the same list in `format`:
// --unique --count when each character comes once, --sort, --tone, --only
// and --known-file (html takes only --tone: the page shows the text as it
// runs). tsv and csv take
// the list's own columns in its order under their Chinese headers, as the
// list shows them (json always holds them all).
words::WordListOptions OptionsFor(const WordListChoices& choices, words::Format format);

class WordListTable {
 public:
  // Looks the text up at once; `lookup` must outlive the table.
  WordListTable(std::u16string text, const WordListChoices& choices, const CharacterLookup& lookup);
  WordListTable(const WordListTable&) = delete;
  WordListTable& operator=(const WordListTable&) = delete;

  std::size_t rowCount() const { return items_.size(); }
  // ListColumns of its choices.
  const std::vector<words::Column>& columns() const { return options_.columns; }
  // A cell of the list, as tsv writes it.
  std::u16string cell(std::size_t row, std::size_t column) const;

  // The Chinese characters of the text (quorravel-lookup --report's 汉字), the
  // distinct ones, and the distinct ones the table does not know, in order:
  // the same on every platform, whatever the line ends and spaces.
  std::uint64_t characters() const { return report_.chineseCharacters(); }
  std::size_t distinct() const { return report_.distinctChinese(); }
  const std::vector<char32_t>& notFound() const { return report_.chineseNotFound(); }

  // The list as `format` writes it, byte for byte what quorravel-lookup writes
  // with OptionsFor(choices, format) (and --bom when asked, for csv); html is
  // the pinyin page of the whole text.
  std::string write(words::Format format, bool bom = false) const;
  // A page to print, as quorravel-lookup --format=html --page=... writes it:
  // the text page of the whole text; the 生字表 and 字帖 of each character
  // once in the list's order (the 生字表 with the list's columns).
  void writePage(words::Output& out, const pages::PageOptions& page) const;
  // The characters of the text, white space included (what the text page's limit counts).
  std::uint64_t textCharacters() const { return report_.charactersRead(); }

  const WordListChoices& choices() const { return choices_; }
  // Whether the table is the list of this text with these choices.
  bool madeFrom(std::u16string_view text, const WordListChoices& choices) const {
    return text == text_ && choices == choices_;
  }

 private:
  const std::u16string text_;
  const WordListChoices choices_;
  const words::WordListOptions options_;  // the list's; list_ keeps a reference to it
  const CharacterLookup& lookup_;
  mutable words::WordList list_;
  words::Report report_;
  std::vector<words::Item> items_;  // point into list_
  mutable words::CellTexts cells_;
};

// The page's summary line: "共 12 个汉字，不同的字 10 个，查不到 2 个：𠀀 𠀁".
std::u16string SummaryText(const WordListTable& table);

}  // namespace quorravel::app
