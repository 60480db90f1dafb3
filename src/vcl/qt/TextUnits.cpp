/*
 * Finds the span of a character, word, sentence, screen line or paragraph at, before or after a
 * position in a text box's text. Each function first clamps the position into 0 to the text's
 * size. UnitBefore and UnitAfter both work through UnitAt, asking it again one place before the
 * found span's start or at its end.
 */
#include "TextUnits.h"

#include <algorithm>

namespace vcl::accessible {

TextSpan UnitAt(const TextEditState& state, qsizetype pos, QAccessible::TextBoundaryType unit) {
  const QString& text = state.Text();
  pos = std::clamp<qsizetype>(pos, 0, text.size());
  switch (unit) {
    case QAccessible::CharBoundary:
      return {pos, boundaries::NextGrapheme(text, pos)};
    case QAccessible::WordBoundary: {
      const TextSpan paragraph = state.ParagraphAt(pos);
      return boundaries::WordAt(text, pos, paragraph.start, paragraph.end);
    }
    case QAccessible::SentenceBoundary: {
      const TextSpan paragraph = state.ParagraphAt(pos);
      return boundaries::SentenceAt(text, pos, paragraph.start, paragraph.end);
    }
    case QAccessible::LineBoundary:
      return state.ScreenLineAt(pos);
    case QAccessible::ParagraphBoundary:
      return state.ParagraphAt(pos);
    case QAccessible::NoBoundary:
      break;
  }
  // NoBoundary, and any unit not listed, takes the whole text as one span.
  return {0, text.size()};
}

TextSpan UnitBefore(const TextEditState& state, qsizetype pos, QAccessible::TextBoundaryType unit) {
  const QString& text = state.Text();
  pos = std::clamp<qsizetype>(pos, 0, text.size());
  if (unit == QAccessible::CharBoundary) return {boundaries::PrevGrapheme(text, pos), pos};
  const TextSpan at = UnitAt(state, pos, unit);
  // A span starting at 0 has nothing before it, so the empty span at 0 is the answer.
  if (at.start == 0 || unit == QAccessible::NoBoundary) return {0, 0};
  // One place before the current span's start lies in the span before it. For example, with the
  // span at {3, 5} this asks UnitAt at 2.
  return UnitAt(state, at.start - 1, unit);
}

TextSpan UnitAfter(const TextEditState& state, qsizetype pos, QAccessible::TextBoundaryType unit) {
  const QString& text = state.Text();
  pos = std::clamp<qsizetype>(pos, 0, text.size());
  const TextSpan none{text.size(), text.size()};
  if (unit == QAccessible::NoBoundary) return none;
  if (unit == QAccessible::WordBoundary) {
    const qsizetype next = boundaries::NextWordStart(text, pos);
    // A negative next means no word starts after pos, so the empty span at the end is returned.
    return next < 0 ? none : UnitAt(state, next, unit);
  }
  // Taking the maximum with pos keeps the search from stepping backwards when UnitAt returns a
  // span that ends before pos.
  qsizetype next = std::max(UnitAt(state, pos, unit).end, pos);
  // A line break ends the unit before it without being one of its own.
  if (unit != QAccessible::CharBoundary && next < text.size() && next == state.ParagraphAt(next).end) ++next;
  if (next >= text.size()) return none;
  return UnitAt(state, next, unit);
}

}  // namespace vcl::accessible
