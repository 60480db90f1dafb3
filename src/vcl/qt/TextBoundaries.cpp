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

QTextBoundaryFinder GraphemeFinder(QStringView text, qsizetype from, qsizetype to) {
  return QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
}

}  // namespace

qsizetype NextGrapheme(QStringView text, qsizetype pos) {
  if (pos >= text.size()) return text.size();
  const qsizetype from = OffSurrogate(text, std::max<qsizetype>(0, pos - kWindow));
  const qsizetype to = OffSurrogate(text, std::min(text.size(), pos + kWindow));
  QTextBoundaryFinder finder = GraphemeFinder(text, from, to);
  finder.setPosition(pos - from);
  const qsizetype next = finder.toNextBoundary();
  return next < 0 ? to : from + next;
}

qsizetype PrevGrapheme(QStringView text, qsizetype pos) {
  if (pos <= 0) return 0;
  const qsizetype from = OffSurrogate(text, std::max<qsizetype>(0, pos - kWindow));
  const qsizetype to = OffSurrogate(text, std::min(text.size(), pos + kWindow));
  QTextBoundaryFinder finder = GraphemeFinder(text, from, to);
  finder.setPosition(pos - from);
  const qsizetype prev = finder.toPreviousBoundary();
  return prev < 0 ? from : from + prev;
}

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

}  // namespace vcl::boundaries
