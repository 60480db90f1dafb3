// What the text boxes of this layer share beneath their drawing: the text,
// the caret and the selection, one level of undo (as the system's edit
// controls keep: the last change only, so a box never hoards the texts it
// held), the clipboard commands and the standard context menu.
//
// The boxes lay out only the part of the text they show, so that a text of
// millions of characters is taken, shown and copied at once.
#pragma once

#include <QPoint>
#include <QString>

#include <algorithm>

class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QWidget;

namespace vcl {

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

  // The position one character to the left or right of pos, a surrogate pair counting as one.
  qsizetype PrevChar(qsizetype pos) const;
  qsizetype NextChar(qsizetype pos) const;

  // The keys every text box answers alike: select all, copy, cut, paste,
  // undo, Left and Right (with Shift to select), Backspace, Delete and typed
  // characters. Returns whether the key was one of them.
  bool HandleEditKey(const QKeyEvent& event);
  // An input method's event: its pending text goes to preedit, what it
  // commits replaces the selection (or the units it names around the caret).
  void HandleInputMethod(const QInputMethodEvent& event, QString& preedit);
  // Offers the selection to the desktop's primary selection, where it has one.
  void OfferSelection() const;

  // The standard edit menu (undo, cut, copy, paste, delete, select all) in
  // the toolkit's own words, so that it speaks the language of the
  // translations loaded; shown at globalPos, acting on this state.
  void ExecContextMenu(QWidget* owner, const QPoint& globalPos, bool readOnly);

 protected:
  // Line breaks a box cannot hold are made into something it can (the
  // one-line field keeps them: they show as spaces).
  virtual QString Normalize(const QString& text) const { return text; }
  // Called after every change of the text: [pos, pos + removed) became
  // inserted characters.
  virtual void TextReplaced(qsizetype pos, qsizetype removed, qsizetype inserted) = 0;
  // Called after the caret or the selection moved, or the text changed.
  virtual void StateChanged() = 0;

 private:
  void Replace(qsizetype pos, qsizetype length, const QString& text, bool undoable);

  struct UndoRecord {
    bool valid = false;
    qsizetype pos = 0;
    qsizetype length = 0;  // of the text that replaced `removed`
    QString removed;
  };

  QString text_;
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  UndoRecord undo_;
};

}  // namespace vcl
