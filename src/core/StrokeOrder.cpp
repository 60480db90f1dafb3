/*
 * Loads stroke shapes and per-character stroke sequences, then returns a character's strokes as
 * pointers into the shape table. Each form line gives an ASCII code a glyph, a name and a
 * five-class digit from 1 to 5. Each order line pairs a character with a string of those codes.
 * Order lines that use an unknown code are dropped, and the rest are sorted by code point for
 * binary search. StrokeCell draws one stroke as its glyph or as its bracketed name.
 */
#include "StrokeOrder.h"

#include "CharTableData.h"

#include <algorithm>

namespace quorravel {
namespace {

std::vector<std::u16string_view> Fields(std::u16string_view line) {
  std::vector<std::u16string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find(u'\t', start);
    // Empty fields are kept, so "a\t\tb" yields three fields and the field-count checks below stay
    // exact.
    fields.push_back(line.substr(start, tab == std::u16string_view::npos ? line.npos : tab - start));
    if (tab == std::u16string_view::npos) return fields;
    start = tab + 1;
  }
}

// The code point a field of one character holds, or 0.
char32_t SingleCodePoint(std::u16string_view text) {
  if (text.size() == 1 && (text[0] < 0xD800 || text[0] > 0xDFFF)) return text[0];
  if (text.size() == 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF)
    return 0x10000 + ((char32_t(text[0]) - 0xD800) << 10) + (text[1] - 0xDC00);
  // 0 doubles as the failure mark, so a character field holding U+0000 is rejected as well.
  return 0;
}

}  // namespace

StrokeOrder::StrokeOrder(const std::vector<std::u16string_view>& forms,
                         const std::vector<std::u16string_view>& orders) {
  for (const auto line : forms) {
    const auto fields = Fields(line);
    // The code must be one ASCII unit and the class one character. A later line for the same code
    // replaces the earlier one.
    if (fields.size() != 4 || fields[0].size() != 1 || fields[0][0] >= 128 || fields[3].size() != 1) continue;
    const int fiveClass = fields[3][0] - u'0';
    if (fiveClass < 1 || fiveClass > 5) continue;
    forms_[fields[0][0]] = StrokeForm{fields[1], fields[2], fiveClass};
  }
  for (const auto line : orders) {
    const auto fields = Fields(line);
    if (fields.size() != 2) continue;
    const char32_t codePoint = SingleCodePoint(fields[0]);
    const bool known = std::all_of(fields[1].begin(), fields[1].end(),
                                   [this](char16_t c) { return c < 128 && forms_[c].fiveClass != 0; });
    if (codePoint != 0 && known) entries_.push_back({codePoint, fields[1]});
  }
  // The entries are sorted so find can binary-search them. For a code point listed twice,
  // lower_bound returns the first in sorted order, and std::sort does not keep the input order
  // among equal entries.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.codePoint < b.codePoint; });
}

std::vector<const StrokeForm*> StrokeOrder::find(char32_t codePoint) const {
  std::vector<const StrokeForm*> strokes;
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), codePoint,
                                   [](const Entry& e, char32_t c) { return e.codePoint < c; });
  if (it == entries_.end() || it->codePoint != codePoint) return strokes;
  strokes.reserve(it->codes.size());
  // The returned pointers stay valid only as long as this StrokeOrder lives.
  for (const char16_t code : it->codes) strokes.push_back(&forms_[code]);
  return strokes;
}

const StrokeOrder& BuiltinStrokeOrder() {
  static const StrokeOrder order(detail::EmbeddedLines(detail::kStrokeForms),
                                 detail::EmbeddedLines(detail::kStrokeOrder));
  return order;
}

std::u16string_view StrokeCell(const StrokeForm& form, std::u16string& scratch) {
  // When the form has no glyph, the name is built in the caller's scratch, so a name X gives
  // "[X]"; the returned view is valid only until scratch changes.
  if (!form.strokeChar.empty()) return form.strokeChar;
  scratch = u"[";
  scratch += form.name;
  scratch += u"]";
  return scratch;
}

}  // namespace quorravel
