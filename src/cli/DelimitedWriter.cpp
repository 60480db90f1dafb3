// tsv and csv: a header row, then one row per item: the character, its
// stroke count, its readings joined by commas, the usual one first (both
// empty when the table does not know it), the reading the text means there,
// and with --count how often it occurs.
//
// csv follows RFC 4180: CRLF line ends, and a field that holds a quotation
// mark, a comma or a line break is quoted with its quotation marks doubled.
// tsv quotes only a field that holds a quotation mark, the same way: an item
// is never white space or a control character and no reading holds a TAB, but
// the usual TSV readers (spreadsheets, Python's csv) take a field that starts
// with a quotation mark as quoted.
#include "ItemWriter.h"

#include "Utf.h"

#include <string>

namespace quorravel::cli {
namespace {

class DelimitedWriter : public ItemWriter {
 public:
  DelimitedWriter(Output& out, const Options& options)
      : out_(out), csv_(options.format == Format::Csv), bom_(options.bom), count_(options.count),
        readings_(options.tone, options.ascii), placed_(options.tone, options.ascii) {}

  void begin() override {
    if (bom_) out_.append("\xEF\xBB\xBF");
    field("character", false);
    field("strokes");
    field("readings");
    field("reading");
    if (count_) field("count");
    endRow();
  }

  void item(const Item& item) override {
    std::string& row = rendered_[item];
    if (row.empty()) render(item, row);
    out_.append(row);
    // A reading holds no separator, quotation mark or line break: never quoted.
    out_.append(csv_ ? "," : "\t");
    out_.append(placed_(item));
    if (count_) field(std::to_string(item.count));
    endRow();
  }

 private:
  // The row without its count and line end.
  void render(const Item& item, std::string& row) {
    std::string character;
    AppendUtf8(item.character.units, character);
    field(character, row, false);
    const auto& entry = item.result->entry;
    field(entry ? std::to_string(entry->strokes) : "", row);
    std::string readings;
    for (const std::string* reading : readings_.of(item)) (readings += readings.empty() ? "" : ",") += *reading;
    field(readings, row);
  }
  void field(std::string_view text, std::string& out, bool separated = true) const {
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
  void field(std::string_view text, bool separated = true) {
    std::string piece;
    field(text, piece, separated);
    out_.append(piece);
  }
  void endRow() { out_.append(csv_ ? "\r\n" : "\n"); }

  Output& out_;
  bool csv_, bom_, count_;
  ReadingText readings_;
  PlacedReadingText placed_;
  RenderedItems rendered_;
};

}  // namespace

std::unique_ptr<ItemWriter> MakeDelimitedWriter(Output& out, const Options& options) {
  return std::make_unique<DelimitedWriter>(out, options);
}

}  // namespace quorravel::cli
