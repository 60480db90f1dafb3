// tsv and csv: a header row, then one row per item. By default the columns are
// the character, its stroke count, its readings joined by commas, the usual
// one first (both empty when the table does not know it), the reading the text
// means there, and with --count how often it occurs; --columns chooses others
// (code point, radical, residual strokes, words) and their order.
//
// csv follows RFC 4180: CRLF line ends, and a field that holds a quotation
// mark, a comma or a line break is quoted with its quotation marks doubled.
// tsv quotes only a field that holds a quotation mark, the same way: an item
// is never white space or a control character and no reading holds a TAB, but
// the usual TSV readers (spreadsheets, Python's csv) take a field that starts
// with a quotation mark as quoted.
#include "ItemWriter.h"

#include "Columns.h"

#include <algorithm>
#include <string>

namespace quorravel::words {
namespace {

std::vector<Column> ColumnsOf(const WordListOptions& options) {
  if (!options.columns.empty()) return options.columns;
  std::vector<Column> columns{Column::Character, Column::Strokes, Column::Readings, Column::Reading};
  if (options.count) columns.push_back(Column::Count);
  return columns;
}

class DelimitedWriter : public ItemWriter {
 public:
  DelimitedWriter(Output& out, const WordListOptions& options)
      : out_(out),
        csv_(options.format == Format::Csv),
        bom_(options.bom),
        header_(options.header),
        columns_(ColumnsOf(options)),
        placed_(options.tone, options.ascii),
        cells_(options),
        counted_(std::find(columns_.begin(), columns_.end(), Column::Count) != columns_.end()) {}

  void begin() override {
    if (bom_) out_.append("\xEF\xBB\xBF");
    if (header_ == Header::None) return;
    std::string header;
    for (std::size_t i = 0; i < columns_.size(); ++i) field(HeaderOf(columns_[i], header_), header, i > 0);
    out_.append(header);
    endRow();
  }

  // The cells that are the same for every item of a character are kept with
  // it, each ended by a NUL (no cell holds one); the reading and the count
  // are written per item. The whole row, line end included, is kept too for
  // the reading it was made with: most characters keep theirs through a text,
  // so most items are one append.
  void item(const Item& item) override {
    const std::string& reading = placed_(item);
    LastRow& last = rows_[item];
    // The same text may come from another source (a word's syllable, a rule)
    // and so another string: compared by its bytes before the row is made again.
    const bool sameReading = last.reading == &reading || (last.reading && *last.reading == reading);
    const bool certain = ReadingCertain(item);
    const bool sameCertainty = last.certain == certain;
    last.reading = &reading;
    last.certain = certain;
    if (sameReading && sameCertainty && !counted_) {
      out_.append(last.row);
      return;
    }
    compose(item, reading, last.row);
    out_.append(last.row);
  }

 private:
  struct LastRow {
    const std::string* reading = nullptr;
    bool certain = true;
    std::string row;
  };

  void compose(const Item& item, const std::string& reading, std::string& row) {
    std::string& kept = rendered_[item];
    if (kept.empty()) render(item, kept);
    row.clear();
    std::size_t at = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (PerItem(columns_[i])) {
        field(columns_[i] == Column::Reading ? reading : cells_(columns_[i], item), row, i > 0);
        continue;
      }
      const std::size_t end = kept.find('\0', at);
      row.append(kept, at, end - at);
      at = end + 1;
    }
    row += lineEnd();
  }
  void render(const Item& item, std::string& kept) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (PerItem(columns_[i])) continue;  // written per item
      field(cells_(columns_[i], item), kept, i > 0);
      kept += '\0';
    }
    if (kept.empty()) kept += '\0';  // only per-item columns: still kept
  }
  void field(std::string_view text, std::string& out, bool separated) const {
    if (separated) out += csv_ ? ',' : '\t';
    if (text.find_first_of(csv_ ? "\",\r\n" : "\"") == std::string_view::npos) {
      out += text;
      return;
    }
    out += '"';
    for (const char c : text) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  std::string_view lineEnd() const { return csv_ ? "\r\n" : "\n"; }
  void endRow() { out_.append(lineEnd()); }

  Output& out_;
  bool csv_, bom_;
  Header header_;
  std::vector<Column> columns_;
  PlacedReadingText placed_;
  CellTexts cells_;
  bool counted_;  // a count column: rows differ by more than the reading
  RenderedItems rendered_;
  // Indexed by item id, like RenderedItems.
  ItemSlots<LastRow> rows_;
};

}  // namespace

std::unique_ptr<ItemWriter> MakeDelimitedWriter(Output& out, const WordListOptions& options) {
  return std::make_unique<DelimitedWriter>(out, options);
}

}  // namespace quorravel::words
