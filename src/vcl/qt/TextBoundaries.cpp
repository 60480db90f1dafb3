#include "TextBoundaries.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace vcl::boundaries {

namespace {

// Context enough for any cluster or word met in practice; a longer one
// (hundreds of stacked accents) is stepped through in parts.
constexpr qsizetype kWindow = 256;

// A window's start or end off the middle of a surrogate pair.
qsizetype OffSurrogate(QStringView text, qsizetype pos) {
  if (pos > 0 && pos < text.size() && text.at(pos).isLowSurrogate() && text.at(pos - 1).isHighSurrogate()) --pos;
  return pos;
}

// The grapheme boundary after (forward) or before pos, found in a window around it.
qsizetype GraphemeStep(QStringView text, qsizetype pos, bool forward) {
  const qsizetype from = OffSurrogate(text, std::max<qsizetype>(0, pos - kWindow));
  const qsizetype to = OffSurrogate(text, std::min(text.size(), pos + kWindow));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
  finder.setPosition(pos - from);
  const qsizetype step = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
  if (step < 0) return forward ? to : from;
  return from + step;
}

// Sentences are looked for in a wider window than words.
constexpr qsizetype kSentenceWindow = 4096;

bool StartsWord(QStringView text, qsizetype at) { return at < text.size() && !text.at(at).isSpace(); }

}  // namespace

qsizetype NextGrapheme(QStringView text, qsizetype pos) {
  return pos >= text.size() ? text.size() : GraphemeStep(text, pos, true);
}

qsizetype PrevGrapheme(QStringView text, qsizetype pos) { return pos <= 0 ? 0 : GraphemeStep(text, pos, false); }

// Words follow the toolkit's text layout, whose cursor steps its line edit
// and text boxes take: over a word and the spaces after it.
qsizetype NextWord(QStringView text, qsizetype pos) {
  if (pos >= text.size()) return text.size();
  const qsizetype to = OffSurrogate(text, std::min(text.size(), pos + kWindow));
  const QTextLayout layout(text.mid(pos, to - pos).toString());
  return pos + layout.nextCursorPosition(0, QTextLayout::SkipWords);
}

qsizetype PrevWord(QStringView text, qsizetype pos) {
  if (pos <= 0) return 0;
  const qsizetype from = OffSurrogate(text, std::max<qsizetype>(0, pos - kWindow));
  const QTextLayout layout(text.mid(from, pos - from).toString());
  return from + layout.previousCursorPosition(static_cast<int>(pos - from), QTextLayout::SkipWords);
}

TextSpan WordAt(QStringView text, qsizetype pos, qsizetype from, qsizetype to) {
  const qsizetype lo = OffSurrogate(text, std::max(from, pos - kWindow));
  const qsizetype hi = OffSurrogate(text, std::min(to, pos + kWindow));
  if (lo >= hi) return {pos, pos};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.constData() + lo, hi - lo);
  finder.setPosition(pos - lo);
  qsizetype at = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
  while (at > 0 && !StartsWord(text, lo + at)) at = finder.toPreviousBoundary();
  const qsizetype start = lo + std::max<qsizetype>(at, 0);
  finder.setPosition(start - lo);
  const qsizetype end = finder.toNextBoundary();
  return {start, end < 0 ? hi : lo + end};
}

TextSpan SentenceAt(QStringView text, qsizetype pos, qsizetype from, qsizetype to) {
  const qsizetype lo = OffSurrogate(text, std::max(from, pos - kSentenceWindow));
  const qsizetype hi = OffSurrogate(text, std::min(to, pos + kSentenceWindow));
  if (lo >= hi) return {pos, pos};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text.constData() + lo, hi - lo);
  finder.setPosition(pos - lo);
  // At the paragraph's end, the last sentence.
  const qsizetype start = pos < hi && finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
  finder.setPosition(std::max<qsizetype>(start, 0));
  const qsizetype end = finder.toNextBoundary();
  return {lo + std::max<qsizetype>(start, 0), end < 0 ? hi : lo + end};
}

qsizetype NextWordStart(QStringView text, qsizetype pos) {
  const qsizetype lo = OffSurrogate(text, std::max<qsizetype>(0, pos - kWindow));
  const qsizetype hi = OffSurrogate(text, std::min(text.size(), pos + kWindow));
  if (pos >= hi) return -1;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.constData() + lo, hi - lo);
  finder.setPosition(pos - lo);
  for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
    if (StartsWord(text, lo + at)) return lo + at;
  }
  return -1;
}

}  // namespace vcl::boundaries
