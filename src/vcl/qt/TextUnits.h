// The stretches of a text box's text a screen reader reads by: the
// character, word, sentence, screen line or paragraph at a position, and
// the one before or after it. Each answer looks only at the text near the
// position (a line asks the box's layout of that line's piece), so it costs
// the same in a book as in a word.
#pragma once

#include "TextEditState.h"

#include <QAccessible>

namespace vcl::accessible {

using boundaries::TextSpan;

TextSpan UnitAt(const TextEditState& state, qsizetype pos, QAccessible::TextBoundaryType unit);
// Empty at the text's start (before) or end (after): there is nothing more.
TextSpan UnitBefore(const TextEditState& state, qsizetype pos, QAccessible::TextBoundaryType unit);
TextSpan UnitAfter(const TextEditState& state, qsizetype pos, QAccessible::TextBoundaryType unit);

}  // namespace vcl::accessible
