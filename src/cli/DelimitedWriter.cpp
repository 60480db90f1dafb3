// tsv and csv: a header row, then one row per item. By default the columns are
// the character, its stroke count, its readings joined by commas (both empty
// when the table does not know it), and with --count how often it occurs;
// --columns chooses others (code point, radical, residual strokes, words) and
// their order.
//
// tsv needs no quoting: an item is never white space or a control character,
// and no reading holds a TAB. csv follows RFC 4180: CRLF line ends, and a
// field that holds a quotation mark, a comma or a line break is quoted with
// its quotation marks doubled.
#include "ItemWriter.h"

#include "Radicals.h"
#include "Utf.h"

#include <string>

namespace quorravel::cli {
namespace {

std::vector<Column> ColumnsOf(const Options& options) {
  if (!options.columns.empty()) return options.columns;
  std::vector<Column> columns{Column::Character, Column::Strokes, Column::Readings};
  if (options.count) columns.push_back(Column::Count);
  return columns;
}

std::string_view HeaderOf(Column column) {
  switch (column) {
    case Column::Character: return "character";
    case Column::CodePoint: return "code point";
    case Column::Strokes: return "strokes";
    case Column::Readings: return "readings";
    case Column::Count: return "count";
    case Column::Radical: return "radical";
    case Column::Residual: return "residual strokes";
    case Column::Words: return "words";
  }
  return {};
}

class DelimitedWriter : public ItemWriter {
 public:
  DelimitedWriter(Output& out, const Options& options)
      : out_(out), csv_(options.format == Format::Csv), bom_(options.bom), columns_(ColumnsOf(options)),
        readings_(options.tone, options.ascii), words_(options.tone, options.ascii, options.words) {
    for (std::size_t i = 0; i < columns_.size(); ++i)
      if (columns_[i] == Column::Count) countAt_ = i;
  }

  void begin() override {
    if (bom_) out_.append("\xEF\xBB\xBF");
    std::string header;
    for (std::size_t i = 0; i < columns_.size(); ++i) field(HeaderOf(columns_[i]), header, i > 0);
    out_.append(header);
    endRow();
  }

  // The cells before the count column are kept with the item, and so are those
  // after it: only the count differs between two items of one character.
  void item(const Item& item) override {
    std::string& before = before_[item];
    if (before.empty()) render(item, before, after_[item]);
    out_.append(before);
    if (countAt_ < columns_.size()) {
      std::string count;
      field(std::to_string(item.count), count, countAt_ > 0);
      out_.append(count);
      out_.append(after_[item]);
    }
    endRow();
  }

 private:
  void render(const Item& item, std::string& before, std::string& after) {
    const auto& entry = item.result->entry;
    std::optional<RadicalEntry> radical;
    if (entry) radical = BuiltinRadicals().find(item.character.codePoint);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      std::string& out = i < countAt_ ? before : after;
      std::string text;
      switch (columns_[i]) {
        case Column::Character: AppendUtf8(item.character.units, text); break;
        case Column::CodePoint: text = CodePointLabel(item.character.codePoint); break;
        case Column::Strokes: if (entry) text = std::to_string(entry->strokes); break;
        case Column::Readings:
          if (entry)
            for (std::size_t r = 0; r < entry->readings.size(); ++r) (text += r ? "," : "") += readings_(entry->readings[r]);
          break;
        case Column::Count: continue;  // written per item
        case Column::Radical: if (radical) AppendUtf8(radical->radical, text); break;
        case Column::Residual: if (radical) text = std::to_string(radical->residualStrokes); break;
        case Column::Words: if (entry) text = words_.cell(item.character.codePoint); break;
      }
      field(text, out, i > 0);
    }
  }
  void field(std::string_view text, std::string& out, bool separated) const {
    if (separated) out += csv_ ? ',' : '\t';
    if (!csv_ || text.find_first_of("\",\r\n") == std::string_view::npos) {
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
  void endRow() { out_.append(csv_ ? "\r\n" : "\n"); }

  Output& out_;
  bool csv_, bom_;
  std::vector<Column> columns_;
  std::size_t countAt_ = static_cast<std::size_t>(-1);  // none
  ReadingText readings_;
  WordsText words_;
  RenderedItems before_, after_;
};

}  // namespace

std::unique_ptr<ItemWriter> MakeDelimitedWriter(Output& out, const Options& options) {
  return std::make_unique<DelimitedWriter>(out, options);
}

}  // namespace quorravel::cli
