// A one-line text field that lays out only the part of its text it shows,
// so that a pasted book is taken at once and typing in it stays quick. It
// keeps one level of undo, so the texts it held are not kept. It draws no
// frame or background of its own: it is the text part of a control that
// draws those (the editable combo box). Line breaks in the text show as spaces.
#pragma once

#include "TextEditState.h"

#include <QBasicTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QTextLayout;

namespace vcl {

class LongLineEdit : public QWidget, protected TextEditState {
  Q_OBJECT

 public:
  explicit LongLineEdit(QWidget* parent);

  const QString& text() const { return Text(); }
  // The caret goes to the end, as after typing the text.
  void setText(const QString& text) {
    SetText(text);
    MoveCursor(text.size(), false);
  }
  void selectAll() { SelectAll(); }
  // Empties the field as one change that undo takes back.
  void clear() {
    SelectAll();
    InsertText(QString());
  }
  QString selectedText() const { return SelectedText(); }
  int cursorPosition() const { return static_cast<int>(Cursor()); }
  // The text, caret and selection, for the field's accessible interface.
  TextEditState* EditState() { return this; }

  // Handles a key as the field does; the event stays ignored if the field
  // has no use for it. The control it belongs to passes its keys on here.
  void HandleKey(QKeyEvent* event);
  void HandleInputMethod(QInputMethodEvent* event);
  QVariant HandleInputMethodQuery(Qt::InputMethodQuery query) const;
  // The caret shows while the control that owns the field has the focus.
  void SetFocused(bool focused);

 signals:
  void textEdited();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  void TextReplaced(qsizetype pos, qsizetype removed, qsizetype inserted) override;
  void StateChanged() override;
  QRect CharacterRect(qsizetype pos) const override;
  qsizetype CharacterAt(const QPoint& point) const override;

 private:
  // Lays out the shown part: the text from `from`, as much as fills the
  // field and a little more, with the input method's pending text.
  std::unique_ptr<QTextLayout> Layout(qsizetype from) const;
  qsizetype ShownLength() const;
  void EnsureCursorVisible();
  qsizetype PositionAt(qreal x) const;
  QRect CursorRect() const;
  // The caret's rectangle at pos (the drop caret's too).
  QRect CaretRectAt(qsizetype pos) const;

  qsizetype first_ = 0;
  bool focused_ = false;
  bool caretOn_ = false;
  bool dragging_ = false;
  qsizetype dropCursor_ = -1;
  std::optional<QPoint>
      dragFrom_;  // pressed inside the selection, here  // where dragged text would go, while it is over the field
  Preedit preedit_;
  QBasicTimer blink_;
};

}  // namespace vcl
