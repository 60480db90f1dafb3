/*
 * Keeps one table of every column and turns an item into the text of each column's cell.
 * AllColumns, InfoOf and HeaderOf only read kColumns. CellTexts holds three reading formatters
 * built once from the options. Each call picks the column's case and fills a UTF-8 string from the
 * item's character, its table entry, and the built-in radical, structure and stroke-order tables.
 * The Initial column goes through InitialOf.
 */
#include "Columns.h"

#include "Radicals.h"
#include "StrokeOrder.h"
#include "Structures.h"
#include "Utf.h"

#include <algorithm>
#include <array>

namespace quorravel::words {
namespace {

// clang-format off
constexpr std::array kColumns{
    ColumnInfo{Column::Character, "character", "character",        "汉字",     "character",       48},
    ColumnInfo{Column::CodePoint, "codepoint", "code point",       "码位",     "codePoint",       70},
    ColumnInfo{Column::Strokes,   "strokes",   "strokes",          "笔画",     "strokes",         48},
    ColumnInfo{Column::Reading,   "reading",   "reading",          "读音",     "reading",         80},
    ColumnInfo{Column::Readings,  "readings",  "readings",         "全部读音", "readings",        126},
    ColumnInfo{Column::Count,     "count",     "count",            "次数",     "count",           50},
    ColumnInfo{Column::Radical,   "radical",   "radical",          "部首",     "radical",         48},
    ColumnInfo{Column::Residual,  "residual",  "residual strokes", "部外笔画", "residualStrokes", 80},
    // 组词 runs long: the window's list scrolls sideways for it.
    ColumnInfo{Column::Words,     "words",     "words",            "组词",     "words",           480},
    ColumnInfo{Column::Initial,   "initial",   "initial",          "音序",     "initial",         40},
    ColumnInfo{Column::Structure, "structure", "structure",        "结构",     "structure",       100},
    ColumnInfo{Column::Certain,   "certain",   "certain",          "读音确定", "certain",         64},
    // 笔顺: one CJK Strokes character a stroke, up to 30 or so.
    ColumnInfo{Column::Order,     "order",     "order",            "笔顺",     "strokeOrder",     320},
};
// clang-format on

}  // namespace

// Only the first reading counts: the text is cut at its first space before it is split into
// syllables, so "zhōng chóng" files under "Z".
std::string InitialOf(std::u16string_view reading) {
  const auto syllables = SplitSyllables(reading.substr(0, reading.find(u' ')));
  if (syllables.empty() || syllables.front().letters.empty()) return {};
  // The first letter of the first syllable decides the initial; an empty reading or syllable gives
  // an empty string above.
  const char16_t first = syllables.front().letters.front();
  // ê, the only first letter outside ASCII, files under E.
  if (first == u'ê' || first == u'Ê') return "E";
  // Lower-case ASCII is shifted to a capital ('z' - 'a' + 'A' gives 'Z'); a letter outside both
  // ranges falls through to an empty result.
  if (first >= u'a' && first <= u'z') return std::string(1, static_cast<char>(first - u'a' + 'A'));
  if (first >= u'A' && first <= u'Z') return std::string(1, static_cast<char>(first));
  return {};
}

std::span<const ColumnInfo> AllColumns() { return kColumns; }

const ColumnInfo& InfoOf(Column column) {
  // The column must have a row in kColumns, since the found row is dereferenced unchecked; the
  // search is linear over the table.
  return *std::find_if(kColumns.begin(), kColumns.end(), [&](const ColumnInfo& c) { return c.column == column; });
}

// Header::None, and any value the switch does not name, gives an empty view.
std::string_view HeaderOf(Column column, Header header) {
  switch (header) {
    case Header::English:
      return InfoOf(column).english;
    case Header::Chinese:
      return InfoOf(column).chinese;
    case Header::None:
      break;
  }
  return {};
}

CellTexts::CellTexts(const WordListOptions& options)
    : readings_(options.tone, options.ascii),
      placed_(options.tone, options.ascii),
      words_(options.tone, options.ascii, options.words) {}

// A case leaves the text empty where the item has no table entry or a built-in table knows nothing
// of the character.
std::string CellTexts::operator()(Column column, const Item& item) {
  const auto& entry = item.result->entry;
  const char32_t c = item.character.codePoint;
  std::string text;
  switch (column) {
    case Column::Character:
      AppendUtf8(item.character.units, text);
      break;
    case Column::CodePoint:
      text = CodePointLabel(c);
      break;
    case Column::Strokes:
      if (entry) text = std::to_string(entry->strokes);
      break;
    case Column::Reading:
      text = placed_(item);
      break;
    case Column::Readings: {
      const auto& shown = readings_.of(item);
      // The readings are joined by commas with no space: "hǎo" and "hào" give "hǎo,hào".
      for (std::size_t r = 0; r < shown.size(); ++r) (text += r ? "," : "") += *shown[r];
      break;
    }
    case Column::Count:
      text = std::to_string(item.count);
      break;
    case Column::Radical:
    case Column::Residual: {
      // The radical and the residual strokes come from the same lookup, which is made only for
      // characters that have an entry.
      const auto radical = entry ? BuiltinRadicals().find(c) : std::nullopt;
      if (!radical) break;
      if (column == Column::Radical) AppendUtf8(radical->radical, text);
      else text = std::to_string(radical->residualStrokes);
      break;
    }
    case Column::Words:
      if (entry) text = words_.cell(c, item.readingsInText);
      break;
    case Column::Initial:
      text = InitialOf(ReadingOf(item));
      break;
    case Column::Structure:
      AppendUtf8(BuiltinStructures().find(c), text);
      break;
    case Column::Certain:
      // Written only when a placed reading exists, so a character without one gets an empty cell
      // rather than "false".
      if (!placed_(item).empty()) text = ReadingCertain(item) ? "true" : "false";
      break;
    case Column::Order: {
      std::u16string scratch;
      // Each stroke form appends its own cell, and one scratch string serves every stroke of the
      // character.
      for (const StrokeForm* form : BuiltinStrokeOrder().find(c)) AppendUtf8(StrokeCell(*form, scratch), text);
      break;
    }
  }
  return text;
}

}  // namespace quorravel::words
