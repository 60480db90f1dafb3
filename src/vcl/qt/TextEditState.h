// What the text boxes of this layer share beneath their drawing: the text,
// the caret and the selection, one level of undo (as the system's edit
// controls keep: the last change only, so a box never hoards the texts it
// held), the clipboard commands and the standard context menu.
//
// The boxes lay out only the part of the text they show, so that a text of
// millions of characters is taken, shown and copied at once.
#pragma once

#include "TextBoundaries.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <algorithm>

class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMimeData;
class QWidget;

namespace vcl {

// An input method's pending text, with the look it asks for (underlined,
// as a rule), which the box shows at the caret until it is committed.
struct Preedit {
  QString text;
  QList<QTextLayout::FormatRange> formats;  // positions within text

  bool operator==(const Preedit& other) const { return text == other.text && formats == other.formats; }
};

class TextEditState {
 public:
  virtual ~TextEditState() = default;

  const QString& Text() const { return text_; }
  qsizetype Cursor() const { return cursor_; }
  qsizetype Anchor() const { return anchor_; }
  bool HasSelection() const { return cursor_ != anchor_; }
  qsizetype SelectionStart() const { return std::min(cursor_, anchor_); }
  qsizetype SelectionEnd() const { return std::max(cursor_, anchor_); }
  QString SelectedText() const;

  // Replaces the whole text; the caret goes to the start, the undo is gone.
  void SetText(QString text);
  // Moves the caret to pos (kept inside the text and off the middle of a
  // surrogate pair); with keepAnchor the selection stretches to it.
  void MoveCursor(qsizetype pos, bool keepAnchor);
  void SelectAll();
  // Adds text at the end without touching the caret, the selection or the undo.
  void Append(const QString& text);
  // Replaces the selection with text (typing, pasting); undoable.
  void InsertText(const QString& text);
  // Removes the selection, or else the character before (backward) or after the caret.
  void DeleteChar(bool backward);
  void Undo();
  bool CanUndo() const { return undo_.valid; }

  void Copy() const;
  void Cut();
  void Paste();

  // The position one code point to the left or right of pos, a surrogate pair counting as one.
  qsizetype PrevChar(qsizetype pos) const;
  qsizetype NextChar(qsizetype pos) const;
  // The caret's steps: one grapheme cluster, or one word (Ctrl+arrows).
  qsizetype PrevCluster(qsizetype pos) const;
  qsizetype NextCluster(qsizetype pos) const;
  qsizetype PrevWord(qsizetype pos) const;
  qsizetype NextWord(qsizetype pos) const;

  // The keys every text box answers alike: select all, copy, cut, paste,
  // undo, Left and Right by character or word (with Shift to select),
  // Backspace and Delete by character or word, and typed characters.
  // Returns whether the key was one of them.
  bool HandleEditKey(const QKeyEvent& event);
  // An input method's event: its pending text goes to preedit, what it
  // commits replaces the selection (or the units it names around the caret).
  void HandleInputMethod(const QInputMethodEvent& event, Preedit& preedit);
  // Offers the selection to the desktop's primary selection, where it has
  // one; a selection offered already is not offered again.
  void OfferSelection();
  // The middle button's paste: the primary selection goes in at pos.
  void PasteSelection(qsizetype pos);
  // Text dropped at pos; returns whether it was text. Dragged from this
  // box's own selection (fromHere) without copying, the selection moves there
  // as one change, which one undo takes back whole.
  bool DropText(qsizetype pos, const QMimeData& data, bool fromHere, bool copy);
  static bool HasDroppableText(const QMimeData& data);
  // Drags the selection out of source as text; moved elsewhere, it leaves this box.
  void DragSelection(QWidget* source);
  // Whether pos lies inside the selection, where a press starts a drag.
  bool InSelection(qsizetype pos) const { return HasSelection() && pos >= SelectionStart() && pos < SelectionEnd(); }

  // The standard edit menu (undo, cut, copy, paste, delete, select all) in
  // the toolkit's own words, so that it speaks the language of the
  // translations loaded; shown at globalPos, acting on this state.
  void ExecContextMenu(QWidget* owner, const QPoint& globalPos, bool readOnly);

  // Where the text shows, for screen readers and magnifiers: the rectangle
  // of the character at pos in the box's coordinates (null when it is not
  // shown), and the character under a point (-1 for none).
  virtual QRect CharacterRect(qsizetype pos) const = 0;
  virtual qsizetype CharacterAt(const QPoint& point) const = 0;
  // The line of the text around pos (up to its line break), and the line
  // of the screen that holds pos, the same where the box does not wrap.
  boundaries::TextSpan ParagraphAt(qsizetype pos) const { return {ParagraphStart(pos), ParagraphEnd(pos)}; }
  virtual boundaries::TextSpan ScreenLineAt(qsizetype pos) const { return ParagraphAt(pos); }

 protected:
  // Line breaks a box cannot hold are made into something it can (the
  // one-line field keeps them: they show as spaces).
  virtual QString Normalize(const QString& text) const { return text; }
  // Called after every change of the text: [pos, pos + removed) became
  // inserted characters.
  virtual void TextReplaced(qsizetype pos, qsizetype removed, qsizetype inserted) = 0;
  // Called after the caret or the selection moved, or the text changed.
  virtual void StateChanged() = 0;
  // The line around pos that word steps keep to, as the toolkit's text boxes
  // step from a line's end to the next line's start (the field has one line).
  virtual qsizetype ParagraphStart(qsizetype) const { return 0; }
  virtual qsizetype ParagraphEnd(qsizetype) const { return text_.size(); }
  // The widget that screen readers know the text by; it is told of every change.
  void SetAccessibleOwner(QObject* owner) { accessibleOwner_ = owner; }

 private:
  void Replace(qsizetype pos, qsizetype length, const QString& text, bool undoable);

  struct UndoRecord {
    bool valid = false;
    qsizetype pos = 0;
    qsizetype length = 0;  // of the text that replaced `removed`
    QString removed;
  };

  void NotifyCaret(qsizetype oldCursor, qsizetype oldAnchor) const;

  QString text_;
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  UndoRecord undo_;
  QObject* accessibleOwner_ = nullptr;
  // The range last offered as the primary selection.
  // Forgotten whenever the text changes or the selection goes, so that the
  // same range selected again is offered again.
  mutable qsizetype offeredStart_ = -1;
  mutable qsizetype offeredEnd_ = -1;
  unsigned offeredAt_ = 0;  // the selection's changes of hands when it was offered
};

}  // namespace vcl
