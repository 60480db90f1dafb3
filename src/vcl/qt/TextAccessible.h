// The text boxes as screen readers see them: each an editable text with its
// text, caret and selection (the result box a multi-line one, the query box
// a single-line text inside its combo box), told of every change.
#pragma once

#include <QString>

class QObject;

namespace vcl::accessible {

// Makes the toolkit's accessibility ask us for the boxes' interfaces; once.
void Install();

// Whether anyone listens for owner's changes (a screen reader is on).
bool Active(const QObject* owner);
// [pos, pos + removed.size()) of owner's text became inserted. The event
// carries at most the first kToldChars of each: a bus takes no message over
// 128 MiB, and a screen reader asks for more text when it wants it.
constexpr qsizetype kToldChars = 4096;
void TextReplaced(QObject* owner, qsizetype pos, QStringView removed, QStringView inserted);
// The caret is at cursor; moved and selectionChanged say what to tell.
void CaretMoved(QObject* owner, qsizetype cursor, bool moved, bool selectionChanged);

}  // namespace vcl::accessible
