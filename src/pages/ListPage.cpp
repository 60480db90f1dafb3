// 生字表: the word list as a printed table, the character large, then the
// chosen columns under Chinese headers. The header row repeats on every
// page and no row is split by a page end. Only Chinese characters are rows.
#include "PageHtml.h"
#include "Pages.h"

#include "Columns.h"
#include "Han.h"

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

// How a cell is set: the character large, numbers to the right, pinyin in its face.
const char* CellClass(Column column) {
  switch (column) {
    case Column::Character:
      return " class=\"h\"";
    case Column::Strokes:
    case Column::Count:
    case Column::Residual:
      return " class=\"n\"";
    case Column::Reading:
    case Column::Readings:
      return " class=\"py\"";
    default:
      return "";
  }
}

class ListPage : public PageWriter {
 public:
  ListPage(words::Output& out, const words::WordListOptions& list, const PageOptions& options)
      : out_(out), title_(options.title.empty() ? "生字表" : options.title), columns_(ColumnsOf(list)), cells_(list) {}

  void begin() override {
    BeginPage(out_, title_, kStyle);
    std::string head = "<table>\n<thead><tr>";
    for (const Column column : columns_)
      head += "<th>" + std::string(words::HeaderOf(column, words::Header::Chinese)) + "</th>";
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
    std::string text = cells_(column, item);
    // Several readings one after another, as a dictionary prints them.
    if (column == Column::Readings || column == Column::Reading)
      for (std::size_t at = text.find(','); at != std::string::npos; at = text.find(',', at)) text.replace(at, 1, "、");
    const char* kind = CellClass(column);
    row += "<td";
    row += kind;
    row += '>';
    AppendEscaped(text, row);
    row += "</td>";
  }

  words::Output& out_;
  std::string title_;
  std::vector<Column> columns_;
  words::CellTexts cells_;
  bool any_ = false;
};

}  // namespace

std::unique_ptr<PageWriter> MakeListPage(words::Output& out, const words::WordListOptions& list,
                                         const PageOptions& options) {
  return std::make_unique<ListPage>(out, list, options);
}

}  // namespace quorravel::pages
