// 字帖: for each character one block that no page end splits: its reading in
// a 四线三格 pinyin grid and its stroke order (each stroke black on the
// strokes before it in grey), then a row of 田字格 (or 米字格) cells: the
// model, `trace` cells with the character in light grey to write over, and
// empty cells to the row's end. Each character's strokes are written once
// and drawn wherever needed by reference (<use>), so the page stays small.
// A character without outlines is drawn from the font, without stroke order.
#include "PageHtml.h"
#include "Pages.h"
#include "StrokeOutlines.h"

#include "Han.h"
#include "Utf.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace quorravel::pages {
namespace {

constexpr unsigned kCellsPerRow = 12;  // 15 mm each: the width of the page

constexpr std::string_view kStyle = R"(.r { break-inside: avoid; margin-bottom: 1.5mm; }
.top { display: flex; align-items: flex-end; min-height: 7mm; }
.top svg.l { width: 15mm; height: 7mm; flex: none; }
.o { display: flex; flex-wrap: wrap; margin-left: 2mm; }
.o svg { width: 6.5mm; height: 6.5mm; margin: 0 0.5mm 0.5mm 0; }
.w { display: flex; }
.w svg { width: 15mm; height: 15mm; flex: none; display: block; }
.defs { position: absolute; width: 0; height: 0; }
)";

// The grids, drawn once: the frame, then the dashed guides.
constexpr std::string_view kGrids = R"(<svg class="defs" aria-hidden="true"><defs>
<g id="tian" fill="none" stroke="#555"><rect x="1" y="1" width="254" height="254" stroke-width="2.5"/><path d="M128 0V256M0 128H256" stroke-width="1.2" stroke-dasharray="6 5"/></g>
<g id="mi" fill="none" stroke="#555"><use href="#tian"/><path d="M0 0L256 256M256 0L0 256" stroke-width="1.2" stroke-dasharray="6 5"/></g>
<g id="line" stroke="#555" stroke-width="1"><path d="M0 5H150M0 25H150M0 45H150M0 65H150"/></g>
</defs></svg>
)";

class PracticePage : public PageWriter {
 public:
  PracticePage(words::Output& out, const words::WordListOptions& list, const PageOptions& options)
      : out_(out),
        title_(options.title.empty() ? "字帖" : options.title),
        grid_(options.grid == Grid::Mi ? "#mi" : "#tian"),
        trace_(std::min(options.trace, kMaxTrace)),
        placed_(list.tone, list.ascii) {}

  void begin() override {
    BeginPage(out_, title_, kStyle);
    out_.append(kGrids);
  }

  void item(const words::Item& item) override {
    if (!words::IsHan(item.character.codePoint)) return;
    ++rows_;
    std::string character;
    AppendUtf8(item.character.units, character);
    character = Escaped(character);
    const std::vector<std::string> strokes = BuiltinStrokeOutlines().of(item.character.codePoint);
    if (strokes.empty()) withoutOutlines_ += item.character.codePoint;
    std::string id = std::to_string(rows_);
    id.insert(id.begin(), 'k');
    std::string block = "<div class=\"r\">";
    if (!strokes.empty()) {  // the strokes, once
      block += "<svg class=\"defs\" aria-hidden=\"true\"><defs><g id=\"" + id + "\">";
      for (std::size_t s = 0; s < strokes.size(); ++s)
        block += "<path id=\"" + id + "s" + std::to_string(s) + "\" d=\"" + strokes[s] + "\"/>";
      block += "</g></defs></svg>";
    }
    // The reading in the pinyin grid: its x-height between the middle lines.
    block +=
        "<div class=\"top\"><svg class=\"l\" viewBox=\"0 0 150 70\"><use href=\"#line\"/>"
        "<text x=\"75\" y=\"45\" font-size=\"40\" text-anchor=\"middle\" class=\"py\">";
    AppendEscaped(PrintedReading(placed_(item)), block);
    block += "</text></svg>";
    if (!strokes.empty()) {
      block += "<div class=\"o\">";
      for (std::size_t s = 0; s < strokes.size(); ++s) {
        block += "<svg viewBox=\"0 0 256 256\"><use href=\"#tian\"/>";
        if (s) {
          block += "<g fill=\"#aaa\">";
          for (std::size_t before = 0; before < s; ++before)
            block += "<use href=\"#" + id + "s" + std::to_string(before) + "\"/>";
          block += "</g>";
        }
        block += "<use href=\"#" + id + "s" + std::to_string(s) + "\"/></svg>";
      }
      block += "</div>";
    }
    block += "</div><div class=\"w\">";
    for (unsigned cell = 0; cell < kCellsPerRow; ++cell) {
      block += "<svg viewBox=\"0 0 256 256\"><use href=\"" + std::string(grid_) + "\"/>";
      if (cell <= trace_) {
        const char* fill = cell == 0 ? "#000" : "#ccc";
        if (strokes.empty())
          block += std::string(
                       "<text x=\"128\" y=\"128\" font-size=\"220\" text-anchor=\"middle\" "
                       "dominant-baseline=\"central\" fill=\"") +
                   fill + "\">" + character + "</text>";
        else block += std::string("<use href=\"#") + id + "\" fill=\"" + fill + "\"/>";
      }
      block += "</svg>";
    }
    block += "</div></div>\n";
    out_.append(block);
  }

  void end() override { EndPage(out_, rows_ > 0); }

  const std::u32string& withoutOutlines() const override { return withoutOutlines_; }

 private:
  words::Output& out_;
  std::string title_;
  std::string_view grid_;
  unsigned trace_;
  words::PlacedReadingText placed_;
  std::uint64_t rows_ = 0;
  std::u32string withoutOutlines_;
};

}  // namespace

std::unique_ptr<PageWriter> MakePracticePage(words::Output& out, const words::WordListOptions& list,
                                             const PageOptions& options) {
  return std::make_unique<PracticePage>(out, list, options);
}

}  // namespace quorravel::pages
