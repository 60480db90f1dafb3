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

}  // namespace vcl::boundaries
