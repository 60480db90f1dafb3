// tsv and csv: a header row, then one row per item. By default the columns are
// the character, its stroke count, its readings joined by commas, the usual
// one first (both empty when the table does not know it), the reading the text
// means there, and with --count how often it occurs; --columns chooses others
// (code point, radical, residual strokes, words, the
// stroke order as CJK Strokes characters) and their order.
//
// csv follows RFC 4180: CRLF line ends, and a field that holds a quotation
// mark, a comma or a line break is quoted with its quotation marks doubled.
// tsv quotes only a field that holds a quotation mark, the same way: an item
// is never white space or a control character and no reading holds a TAB, but
// the usual TSV readers (spreadsheets, Python's csv) take a field that starts
// with a quotation mark as quoted.
#include "ItemWriter.h"

#include "Radicals.h"
#include "StrokeOrder.h"
#include "Utf.h"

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

std::string_view HeaderOf(Column column) {
  switch (column) {
    case Column::Character:
      return "character";
    case Column::CodePoint:
      return "code point";
    case Column::Strokes:
      return "strokes";
    case Column::Reading:
      return "reading";
    case Column::Readings:
      return "readings";
    case Column::Count:
      return "count";
    case Column::Radical:
      return "radical";
    case Column::Residual:
      return "residual strokes";
    case Column::Words:
      return "words";
    case Column::Order:
      return "order";
  }
  return {};
}

// Whether a column can differ between two items of one character.
bool PerItem(Column column) { return column == Column::Reading || column == Column::Count; }

class DelimitedWriter : public ItemWriter {
 public:
  DelimitedWriter(Output& out, const WordListOptions& options)
      : out_(out),
        csv_(options.format == Format::Csv),
        bom_(options.bom),
        columns_(ColumnsOf(options)),
        readings_(options.tone, options.ascii),
        placed_(options.tone, options.ascii),
        words_(options.tone, options.ascii, options.words),
        counted_(std::find(columns_.begin(), columns_.end(), Column::Count) != columns_.end()) {}

  void begin() override {
    if (bom_) out_.append("\xEF\xBB\xBF");
    std::string header;
    for (std::size_t i = 0; i < columns_.size(); ++i) field(HeaderOf(columns_[i]), header, i > 0);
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
    last.reading = &reading;
    if (sameReading && !counted_) {
      out_.append(last.row);
      return;
    }
    compose(item, reading, last.row);
    out_.append(last.row);
  }

 private:
  struct LastRow {
    const std::string* reading = nullptr;
    std::string row;
  };

  void compose(const Item& item, const std::string& reading, std::string& row) {
    std::string& kept = rendered_[item];
    if (kept.empty()) render(item, kept);
    row.clear();
    std::size_t at = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (PerItem(columns_[i])) {
        field(columns_[i] == Column::Count ? std::to_string(item.count) : reading, row, i > 0);
        continue;
      }
      const std::size_t end = kept.find('\0', at);
      row.append(kept, at, end - at);
      at = end + 1;
    }
    row += lineEnd();
  }
  void render(const Item& item, std::string& kept) {
    const auto& entry = item.result->entry;
    std::optional<RadicalEntry> radical;
    if (entry) radical = BuiltinRadicals().find(item.character.codePoint);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      std::string text;
      switch (columns_[i]) {
        case Column::Character:
          AppendUtf8(item.character.units, text);
          break;
        case Column::CodePoint:
          text = CodePointLabel(item.character.codePoint);
          break;
        case Column::Strokes:
          if (entry) text = std::to_string(entry->strokes);
          break;
        case Column::Readings: {
          const auto& shown = readings_.of(item);
          for (std::size_t r = 0; r < shown.size(); ++r) (text += r ? "," : "") += *shown[r];
          break;
        }
        case Column::Reading:
        case Column::Count:
          continue;  // written per item
        case Column::Radical:
          if (radical) AppendUtf8(radical->radical, text);
          break;
        case Column::Residual:
          if (radical) text = std::to_string(radical->residualStrokes);
          break;
        case Column::Words:
          if (entry) text = words_.cell(item.character.codePoint);
          break;
        case Column::Order: {
          std::u16string scratch;
          for (const StrokeForm* form : BuiltinStrokeOrder().find(item.character.codePoint))
            AppendUtf8(StrokeCell(*form, scratch), text);
          break;
        }
      }
      field(text, kept, i > 0);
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
  std::vector<Column> columns_;
  ReadingText readings_;
  PlacedReadingText placed_;
  WordsText words_;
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
