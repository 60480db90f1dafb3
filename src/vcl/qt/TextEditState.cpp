/*
 * Keeps the text, the caret and its anchor, and one undo record, and carries out every edit, key,
 * input-method event, clipboard command, drag and drop on them. Each change of the text goes
 * through Replace, SetText, Append or Undo. Each tells the screen-reader side while the old text
 * is still there, changes text_, then calls the box's TextReplaced and then StateChanged. Caret
 * moves go through MoveCursor or SelectAll, then NotifyCaret, then StateChanged. The box supplies
 * Normalize, the paragraph limits and the drawing hooks.
 */
#include "TextEditState.h"

#include "TextAccessible.h"
#include "TextBoundaries.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

namespace vcl {

namespace {

// A menu entry in the words of the toolkit's own line edit, which its
// translations carry, with the shortcut after a TAB as menus show it.
QString MenuText(const char* text, QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
  // With UnknownKey the sequence is empty and no TAB is added, as for Delete, which shows no
  // shortcut.
  QString shown = QCoreApplication::translate("QLineEdit", text);
  const QKeySequence sequence(key);
  if (!sequence.isEmpty()) shown += u'\t' + sequence.toString(QKeySequence::NativeText);
  return shown;
}

}  // namespace

QString TextEditState::SelectedText() const {
  if (!HasSelection()) return {};
  const qsizetype start = SelectionStart();
  return text_.mid(start, SelectionEnd() - start);
}

void TextEditState::SetText(QString text) {
  const qsizetype removed = text_.size();
  // The old text is kept only until screen readers have been told, then released before the box's
  // hooks run; removed was taken before the exchange.
  QString old = std::exchange(text_, std::move(text));
  cursor_ = anchor_ = 0;
  offeredStart_ = offeredEnd_ = -1;
  // Undo cannot reach across a whole new text, so the record is dropped.
  undo_ = {};
  accessible::TextReplaced(accessibleOwner_, 0, old, text_);
  old = QString();
  TextReplaced(0, removed, text_.size());
  StateChanged();
}

qsizetype TextEditState::PrevChar(qsizetype pos) const {
  if (pos <= 0) return 0;
  --pos;
  // A step back from just after a pair skips both halves: in "a😀", PrevChar(3) lands on the low
  // half at 2, whose left neighbour is a high half, so it gives 1.
  if (pos > 0 && text_.at(pos).isLowSurrogate() && text_.at(pos - 1).isHighSurrogate()) --pos;
  return pos;
}

qsizetype TextEditState::NextChar(qsizetype pos) const {
  if (pos >= text_.size()) return text_.size();
  ++pos;
  if (pos < text_.size() && text_.at(pos).isLowSurrogate() && text_.at(pos - 1).isHighSurrogate()) ++pos;
  return pos;
}

qsizetype TextEditState::PrevCluster(qsizetype pos) const { return boundaries::PrevGrapheme(text_, pos); }
qsizetype TextEditState::NextCluster(qsizetype pos) const { return boundaries::NextGrapheme(text_, pos); }
qsizetype TextEditState::PrevWord(qsizetype pos) const {
  const qsizetype start = ParagraphStart(pos);
  // At a paragraph's start the word step crosses the line break by one code point, to the end of
  // the line before.
  if (pos <= start) return PrevChar(pos);
  // Only the paragraph before pos is passed, so the word search cannot run into the previous line;
  // the result is shifted back by start.
  return start + boundaries::PrevWord(QStringView(text_).mid(start, pos - start), pos - start);
}

qsizetype TextEditState::NextWord(qsizetype pos) const {
  const qsizetype end = ParagraphEnd(pos);
  if (pos >= end) return NextChar(pos);
  // Cutting the text at the paragraph's end stops the step there, while positions stay absolute
  // because the start is not cut.
  return boundaries::NextWord(QStringView(text_).left(end), pos);
}

void TextEditState::MoveCursor(qsizetype pos, bool keepAnchor) {
  const qsizetype oldCursor = cursor_;
  const qsizetype oldAnchor = anchor_;
  pos = std::clamp<qsizetype>(pos, 0, text_.size());
  if (pos > 0 && pos < text_.size() && text_.at(pos).isLowSurrogate() && text_.at(pos - 1).isHighSurrogate()) --pos;
  cursor_ = pos;
  if (!keepAnchor) anchor_ = pos;
  NotifyCaret(oldCursor, oldAnchor);
  StateChanged();
}

void TextEditState::SelectAll() {
  const qsizetype oldCursor = cursor_;
  const qsizetype oldAnchor = anchor_;
  anchor_ = 0;
  cursor_ = text_.size();
  NotifyCaret(oldCursor, oldAnchor);
  StateChanged();
}

void TextEditState::NotifyCaret(qsizetype oldCursor, qsizetype oldAnchor) const {
  if (!HasSelection()) offeredStart_ = offeredEnd_ = -1;
  const bool selectionChanged =
      std::minmax(oldCursor, oldAnchor) != std::minmax(cursor_, anchor_) && (oldCursor != oldAnchor || HasSelection());
  accessible::CaretMoved(accessibleOwner_, cursor_, oldCursor != cursor_, selectionChanged);
}

void TextEditState::Replace(qsizetype pos, qsizetype length, const QString& text, bool undoable) {
  if (undoable) {
    // Typing continues a run when the last record removed nothing and this insert, with nothing
    // selected, starts where that insert ended. For example, "a" typed at 5 gives {5,1,""}, and
    // "b" typed at 6 makes the length 2. Any deletion starts a new record.
    const bool typingOn = undo_.valid && length == 0 && undo_.removed.isEmpty() && pos == undo_.pos + undo_.length;
    if (typingOn) {
      undo_.length += text.size();  // one run of typing is undone at once
    } else {
      undo_ = {true, pos, text.size(), text_.mid(pos, length)};
    }
  }
  // Screen readers are told before text_ changes because the event needs the removed characters;
  // when nobody listens, the slice is not taken.
  if (accessible::Active(accessibleOwner_)) {
    accessible::TextReplaced(accessibleOwner_, pos, QStringView(text_).mid(pos, length), text);
  }
  text_.replace(pos, length, text);
  // The caret lands after the inserted text, and any selection collapses there.
  cursor_ = anchor_ = pos + text.size();
  offeredStart_ = offeredEnd_ = -1;
  accessible::CaretMoved(accessibleOwner_, cursor_, true, false);
  TextReplaced(pos, length, text.size());
  StateChanged();
}

void TextEditState::Append(const QString& text) {
  if (text.isEmpty()) return;
  const qsizetype pos = text_.size();
  text_ += text;
  // Only screen readers and the box hear of it; the caret, the selection and the undo keep their
  // values.
  accessible::TextReplaced(accessibleOwner_, pos, QString(), text);
  TextReplaced(pos, 0, text.size());
  StateChanged();
}

void TextEditState::InsertText(const QString& text) {
  const QString normalized = Normalize(text);
  // Empty text over a selection still goes on, and deletes the selection.
  if (normalized.isEmpty() && !HasSelection()) return;
  Replace(SelectionStart(), SelectionEnd() - SelectionStart(), normalized, true);
}

void TextEditState::DeleteChar(bool backward) {
  qsizetype start = SelectionStart();
  qsizetype end = SelectionEnd();
  // As the toolkit's widgets: Backspace takes one code point (an accent
  // typed last goes alone), Delete the whole cluster after the caret.
  if (start == end) {
    if (backward) {
      start = PrevChar(cursor_);
    } else {
      end = NextCluster(cursor_);
    }
  }
  if (start < end) Replace(start, end - start, QString(), true);
}

void TextEditState::Undo() {
  if (!undo_.valid) return;
  // For example, "XY" typed at 1 into "abc" leaves {1,2,""}. Undo restores "abc" and leaves
  // {1,0,"XY"}. Undo again puts "XY" back, selected from 1 to 3, and leaves {1,2,""}.
  const UndoRecord undo = std::exchange(undo_, {});
  const QString redone = text_.mid(undo.pos, undo.length);
  accessible::TextReplaced(accessibleOwner_, undo.pos, redone, undo.removed);
  text_.replace(undo.pos, undo.length, undo.removed);
  offeredStart_ = offeredEnd_ = -1;
  // Undo again redoes, as in the system's edit controls.
  undo_ = {true, undo.pos, undo.removed.size(), redone};
  anchor_ = undo.pos;
  cursor_ = undo.pos + undo.removed.size();
  accessible::CaretMoved(accessibleOwner_, cursor_, true, HasSelection());
  TextReplaced(undo.pos, undo.length, undo.removed.size());
  StateChanged();
}

void TextEditState::Copy() const {
  if (!HasSelection()) return;
  // The clipboard gets a copy of its own: were it to share the box's text,
  // the first key typed afterwards would copy the whole text instead.
  const QString selected = SelectedText();
  QGuiApplication::clipboard()->setText(QString(selected.constData(), selected.size()));
}

void TextEditState::Cut() {
  if (!HasSelection()) return;
  Copy();
  // With a selection, DeleteChar removes exactly it, so the direction does not matter.
  DeleteChar(true);
}

void TextEditState::Paste() {
  const QString text = QGuiApplication::clipboard()->text();
  // An empty clipboard over a selection still deletes the selection.
  if (!text.isEmpty() || HasSelection()) InsertText(text);
}

bool TextEditState::HandleEditKey(const QKeyEvent& event) {
  // The standard sequences are tried before the bare keys, so Ctrl+Left is taken as a word step
  // before the Key_Left branch can see it.
  const bool shift = event.modifiers() & Qt::ShiftModifier;
  if (event.matches(QKeySequence::SelectAll)) {
    SelectAll();
  } else if (event.matches(QKeySequence::Copy)) {
    Copy();
  } else if (event.matches(QKeySequence::Cut)) {
    Cut();
  } else if (event.matches(QKeySequence::Paste)) {
    Paste();
  } else if (event.matches(QKeySequence::Undo)) {
    Undo();
  } else if (event.matches(QKeySequence::MoveToPreviousWord) || event.matches(QKeySequence::SelectPreviousWord)) {
    MoveCursor(PrevWord(cursor_), shift);
  } else if (event.matches(QKeySequence::MoveToNextWord) || event.matches(QKeySequence::SelectNextWord)) {
    MoveCursor(NextWord(cursor_), shift);
  } else if (event.matches(QKeySequence::DeleteStartOfWord)) {
    // Without a selection, the caret's span to the word's start is selected first, and DeleteChar
    // removes that span as one undoable change.
    if (!HasSelection()) MoveCursor(PrevWord(cursor_), true);
    DeleteChar(true);
  } else if (event.matches(QKeySequence::DeleteEndOfWord)) {
    if (!HasSelection()) MoveCursor(NextWord(cursor_), true);
    DeleteChar(false);
  } else if (event.key() == Qt::Key_Left) {
    // Without Shift, an existing selection collapses to its start instead of stepping.
    MoveCursor(!shift && HasSelection() ? SelectionStart() : PrevCluster(cursor_), shift);
  } else if (event.key() == Qt::Key_Right) {
    MoveCursor(!shift && HasSelection() ? SelectionEnd() : NextCluster(cursor_), shift);
  } else if (event.key() == Qt::Key_Backspace) {
    DeleteChar(true);
  } else if (event.key() == Qt::Key_Delete) {
    DeleteChar(false);
  } else {
    const QString text = event.text();
    const bool command = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Control characters and keys with command modifiers are left to the caller, which learns so
    // from the false result.
    if (text.isEmpty() || !text.at(0).isPrint() || command) return false;
    InsertText(text);
  }
  return true;
}

void TextEditState::HandleInputMethod(const QInputMethodEvent& event, Preedit& preedit) {
  // Each event replaces the pending text and its looks whole.
  preedit = {event.preeditString(), {}};
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type != QInputMethodEvent::TextFormat) continue;
    const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
    // Only character formats that cover at least one position are kept.
    if (format.isValid() && attribute.length > 0) preedit.formats.append({attribute.start, attribute.length, format});
  }
  if (preedit.formats.isEmpty() && !preedit.text.isEmpty()) {
    // An input method that names no look gets the usual one: pending text underlined.
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    preedit.formats.append({0, static_cast<int>(preedit.text.size()), underlined});
  }
  if (event.replacementLength() > 0) {
    // replacementStart counts from the caret. The range is clamped, then selected, so that the
    // commit below replaces it; an empty commit just deletes it.
    const qsizetype start = std::clamp<qsizetype>(cursor_ + event.replacementStart(), 0, text_.size());
    MoveCursor(start, false);
    MoveCursor(start + event.replacementLength(), true);
  }
  if (!event.commitString().isEmpty() || event.replacementLength() > 0) {
    InsertText(event.commitString());
  } else {
    StateChanged();  // the pending text shows
  }
}

namespace {

// How often the primary selection has changed hands in this process: a range
// offered before another box or program took the selection is offered again.
unsigned& SelectionChanges() {
  // The static initializer connects to the clipboard once, on the first call, so changes are
  // counted from then on.
  static unsigned changes = [] {
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::selectionChanged, [] { ++SelectionChanges(); });
    return 0u;
  }();
  return changes;
}

}  // namespace

void TextEditState::OfferSelection() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!HasSelection() || !clipboard->supportsSelection()) return;
  // Nothing is sent when the same range was offered and no one has taken the selection since.
  if (offeredStart_ == SelectionStart() && offeredEnd_ == SelectionEnd() && offeredAt_ == SelectionChanges()) return;
  offeredStart_ = SelectionStart();
  offeredEnd_ = SelectionEnd();
  // A copy of its own, as for the clipboard (see Copy).
  const QString selected = SelectedText();
  clipboard->setText(QString(selected.constData(), selected.size()), QClipboard::Selection);
  // Read after setText, so that a change this offer itself signals counts as already seen.
  offeredAt_ = SelectionChanges();
}

void TextEditState::PasteSelection(qsizetype pos) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) return;
  const QString text = clipboard->text(QClipboard::Selection);
  // The caret moves to pos and any selection goes, even when there is nothing to paste.
  MoveCursor(pos, false);
  if (!text.isEmpty()) InsertText(text);
}

bool TextEditState::HasDroppableText(const QMimeData& data) { return data.hasText() && !data.text().isEmpty(); }

bool TextEditState::DropText(qsizetype pos, const QMimeData& data, bool fromHere, bool copy) {
  if (!HasDroppableText(data)) return false;
  pos = std::clamp<qsizetype>(pos, 0, text_.size());
  if (fromHere && !copy && HasSelection()) {
    const qsizetype start = SelectionStart();
    const qsizetype end = SelectionEnd();
    // Dropping at either end of the selection counts as dropping onto it.
    if (pos >= start && pos <= end) return true;  // dropped onto itself: nothing moves
    // The span from the drop point to the selection, rearranged in one change.
    const QString moved = text_.mid(start, end - start);
    const qsizetype from = std::min(pos, start);
    const qsizetype to = std::max(pos, end);
    const QString between = pos < start ? text_.mid(pos, start - pos) : text_.mid(end, pos - end);
    // For example, with "bc" selected at 1..3 in "abcdef" and a drop at 5, from is 1, to is 5 and
    // between is "de". The span 1..5 becomes "debc", giving "adebcf", and movedStart is 5 - 2 = 3,
    // so "bc" at 3..5 stays selected.
    Replace(from, to - from, pos < start ? moved + between : between + moved, true);
    const qsizetype movedStart = pos < start ? from : to - moved.size();
    MoveCursor(movedStart, false);
    MoveCursor(movedStart + moved.size(), true);
    return true;
  }
  MoveCursor(pos, false);
  InsertText(data.text());
  return true;
}

void TextEditState::DragSelection(QWidget* source) {
  if (!HasSelection()) return;
  auto* data = new QMimeData;
  const QString selected = SelectedText();
  data->setText(QString(selected.constData(), selected.size()));
  // On the heap: a drop into another program reads the data after exec()
  // has returned, and the platform frees the drag once it has been read.
  QPointer<QDrag> drag = new QDrag(source);
  drag->setMimeData(data);
  // These are read before exec, because a drop into this same box changes the text while exec
  // runs.
  const qsizetype start = SelectionStart();
  const qsizetype end = SelectionEnd();
  const qsizetype size = text_.size();
  const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  if (!drag) return;  // the source went away meanwhile
  // A move into another box takes the text from here; one within this box moved it already.
  QObject* target = drag->target();
  // A drop on a child of the source also counts as here.
  const bool here = target && (target == source || source->isAncestorOf(qobject_cast<QWidget*>(target)));
  // Dropped in this program, or nowhere, the drag is done with; dropped in
  // another, it is the platform's until that program has read it.
  if (target || action == Qt::IgnoreAction) drag->deleteLater();
  // The size check keeps a move that already changed this text from deleting twice. The old range
  // is selected again and removed.
  if (action == Qt::MoveAction && !here && text_.size() == size) {
    MoveCursor(start, false);
    MoveCursor(end, true);
    DeleteChar(true);
  }
}

void TextEditState::ExecContextMenu(QWidget* owner, const QPoint& globalPos, bool readOnly) {
  QMenu menu(owner);
  const bool selected = HasSelection();
  // Readonly disables every entry that would change the text; Copy and Select All stay available.
  menu.addAction(MenuText("&Undo", QKeySequence::Undo), [this] { Undo(); })->setEnabled(!readOnly && CanUndo());
  menu.addSeparator();
  menu.addAction(MenuText("Cu&t", QKeySequence::Cut), [this] { Cut(); })->setEnabled(!readOnly && selected);
  menu.addAction(MenuText("&Copy", QKeySequence::Copy), [this] { Copy(); })->setEnabled(selected);
  menu.addAction(MenuText("&Paste", QKeySequence::Paste), [this] { Paste(); })
      ->setEnabled(!readOnly && !QGuiApplication::clipboard()->text().isEmpty());
  // Removes the selection alone; DeleteChar with a selection ignores its direction.
  menu.addAction(MenuText("Delete"), [this] { DeleteChar(true); })->setEnabled(!readOnly && selected);
  menu.addSeparator();
  menu.addAction(MenuText("Select All", QKeySequence::SelectAll),
                 [this] {
                   SelectAll();
                   // Unlike the Ctrl+A path, choosing Select All from the menu also offers the
                   // selection at once.
                   OfferSelection();
                 })
      ->setEnabled(!text_.isEmpty() && !(SelectionStart() == 0 && SelectionEnd() == text_.size()));
  menu.setObjectName(QStringLiteral("EditMenu"));
  menu.exec(globalPos);
}

}  // namespace vcl
