// Where the caret may stop in a text, by the toolkit's own rules: grapheme
// clusters for Left and Right (so `e` with a combining accent, an emoji with
// its variation selector or a family of joined emoji is one step) and words
// for Ctrl+Left and Ctrl+Right, as its line edit and plain text box move.
//
// Only a window of text around the position is looked at, so a step costs
// the same on a line of a million characters as on a short one.
#pragma once

#include <QStringView>

namespace vcl::boundaries {

qsizetype NextGrapheme(QStringView text, qsizetype pos);
qsizetype PrevGrapheme(QStringView text, qsizetype pos);
qsizetype NextWord(QStringView text, qsizetype pos);
qsizetype PrevWord(QStringView text, qsizetype pos);

// A stretch [start, end) of a text.
struct TextSpan {
  qsizetype start = 0;
  qsizetype end = 0;
  bool operator==(const TextSpan&) const = default;
};

// The units a screen reader reads by, within the paragraph [from, to) that
// holds pos. A word runs from the last word start at or before pos (a break
// before anything but a space) to the next break: each ideograph and each
// punctuation mark is a word, as Ctrl+arrows step, and a position among
// spaces reads the word before them. A sentence follows the toolkit's
// sentence breaks. Only a window around pos is looked at.
TextSpan WordAt(QStringView text, qsizetype pos, qsizetype from, qsizetype to);
TextSpan SentenceAt(QStringView text, qsizetype pos, qsizetype from, qsizetype to);
// The first word start after pos, across line breaks; -1 if none is near.
qsizetype NextWordStart(QStringView text, qsizetype pos);

}  // namespace vcl::boundaries
