// 生字表: the word list as a printed table, the character large, then the
// chosen columns under Chinese headers. The header row repeats on every
// page and no row is split by a page end. Only Chinese characters are rows.
#include "PageHtml.h"
#include "Pages.h"

#include "Han.h"
#include "Radicals.h"
#include "Utf.h"

#include <optional>
#include <string>
#include <vector>

namespace quorravel::pages {
namespace {

using words::Column;

constexpr std::string_view kStyle = R"(table { width: 100%; border-collapse: collapse; font-size: 12pt; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th, td { border: 0.75pt solid #000; padding: 0.8mm 2mm; text-align: left; vertical-align: middle; }
th { font-size: 11pt; font-weight: bold; white-space: nowrap; }
td.h { font-size: 28pt; text-align: center; width: 14mm; line-height: 1.1; }
td.n { text-align: right; white-space: nowrap; }
)";

std::vector<Column> ColumnsOf(const words::WordListOptions& list) {
  std::vector<Column> columns = list.columns;
  if (columns.empty()) {
    columns = {Column::Character, Column::Reading, Column::Strokes, Column::Readings};
    if (list.count) columns.push_back(Column::Count);
  }
  return columns;
}

std::string_view HeaderOf(Column column) {
  switch (column) {
    case Column::Character:
      return "汉字";
    case Column::CodePoint:
      return "码位";
    case Column::Strokes:
      return "笔画";
    case Column::Reading:
      return "读音";
    case Column::Readings:
      return "全部读音";
    case Column::Count:
      return "次数";
    case Column::Radical:
      return "部首";
    case Column::Residual:
      return "部外笔画";
    case Column::Words:
      return "组词";
  }
  return {};
}

class ListPage : public PageWriter {
 public:
  ListPage(words::Output& out, const words::WordListOptions& list, const PageOptions& options)
      : out_(out),
        title_(options.title.empty() ? "生字表" : options.title),
        columns_(ColumnsOf(list)),
        readings_(list.tone, list.ascii),
        placed_(list.tone, list.ascii),
        words_(list.tone, list.ascii, list.words) {}

  void begin() override {
    BeginPage(out_, title_, kStyle);
    std::string head = "<table>\n<thead><tr>";
    for (const Column column : columns_) head += "<th>" + std::string(HeaderOf(column)) + "</th>";
    head += "</tr></thead>\n<tbody>\n";
    out_.append(head);
  }

  void item(const words::Item& item) override {
    if (!words::IsHan(item.character.codePoint)) return;
    any_ = true;
    std::string row = "<tr>";
    for (const Column column : columns_) cell(column, item, row);
    row += "</tr>\n";
    out_.append(row);
  }

  void end() override {
    out_.append("</tbody>\n</table>\n");
    EndPage(out_, any_);
  }

 private:
  void cell(Column column, const words::Item& item, std::string& row) {
    const auto& entry = item.result->entry;
    std::string text;
    const char* kind = "";
    switch (column) {
      case Column::Character:
        AppendUtf8(item.character.units, text);
        kind = " class=\"h\"";
        break;
      case Column::CodePoint:
        text = CodePointLabel(item.character.codePoint);
        break;
      case Column::Strokes:
        if (entry) text = std::to_string(entry->strokes);
        kind = " class=\"n\"";
        break;
      case Column::Reading:
        text = PrintedReading(placed_(item));
        kind = " class=\"py\"";
        break;
      case Column::Readings: {
        const auto& all = readings_.of(item);
        for (std::size_t i = 0; i < all.size(); ++i) (text += i ? "、" : "") += PrintedReading(*all[i]);
        kind = " class=\"py\"";
        break;
      }
      case Column::Count:
        text = std::to_string(item.count);
        kind = " class=\"n\"";
        break;
      case Column::Radical:
      case Column::Residual:
        if (const auto radical = entry ? BuiltinRadicals().find(item.character.codePoint) : std::nullopt) {
          if (column == Column::Radical) AppendUtf8(radical->radical, text);
          else text = std::to_string(radical->residualStrokes);
        }
        if (column == Column::Residual) kind = " class=\"n\"";
        break;
      case Column::Words:
        if (entry) text = PrintedReading(words_.cell(item.character.codePoint));
        break;
    }
    row += "<td";
    row += kind;
    row += '>';
    AppendEscaped(text, row);
    row += "</td>";
  }

  words::Output& out_;
  std::string title_;
  std::vector<Column> columns_;
  words::ReadingText readings_;
  words::PlacedReadingText placed_;
  words::WordsText words_;
  bool any_ = false;
};

}  // namespace

std::unique_ptr<PageWriter> MakeListPage(words::Output& out, const words::WordListOptions& list,
                                         const PageOptions& options) {
  return std::make_unique<ListPage>(out, list, options);
}

}  // namespace quorravel::pages
