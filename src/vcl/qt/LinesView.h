// A multi-line text box that lays out only the lines it shows. The text is
// one string with an index of where each line starts, so a result of
// millions of lines is taken, scrolled, selected and copied at once; only
// the dozen lines on screen are ever shaped, and their layouts are kept
// until the text, the width or the font changes. When wrapping, a very long
// line is laid out in pieces of a few thousand characters (each ending at
// a space where one is near), so a key on a line of a million characters
// shapes only the pieces on screen. The vertical scroll bar counts lines, as
// the toolkit's plain text box does; the wheel, the keys and drags scroll by
// screen line, so a wrapped line taller than the box is read through.
#pragma once

#include "TextEditState.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include <QElapsedTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QTextLayout;

namespace vcl {

class LinesView : public QAbstractScrollArea, protected TextEditState {
  Q_OBJECT

 public:
  explicit LinesView(QWidget* parent);
  ~LinesView() override;

  QString toPlainText() const { return Text(); }
  void setPlainText(const QString& text) { SetText(text); }
  void selectAll() { SelectAll(); }
  void copy() const { Copy(); }
  QString selectedText() const { return SelectedText(); }

  // Lines as the text holds them: line i runs up to the i-th line break; a
  // text ending in a break has an empty last line.
  qsizetype LineCount() const { return static_cast<qsizetype>(starts_.size()); }
  QStringView Line(qsizetype index) const;
  void AppendText(const QString& text) { Append(text); }

  // Wrapping at the box's width, else one screen line per line and a
  // horizontal scroll bar.
  bool WordWrap() const { return wrap_; }
  void SetWordWrap(bool wrap);
  // Tab moves the focus on unless the box wants tabs as characters.
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool want) { wantTabs_ = want; }
  bool ReadOnly() const { return false; }
  qreal tabStopDistance() const { return tabStop_; }
  void setTabStopDistance(qreal distance);
  // The first line shown (its first screen lines may be scrolled off).
  qsizetype TopLine() const;
  // The text, caret and selection, for the box's accessible interface.
  TextEditState* EditState() { return this; }

 signals:
  // The text changed: [pos, pos + removed) became inserted characters.
  void contentsChange(qsizetype pos, qsizetype removed, qsizetype inserted);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void scrollContentsBy(int dx, int dy) override;
  bool focusNextPrevChild(bool next) override;
  void wheelEvent(QWheelEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  void TextReplaced(qsizetype pos, qsizetype removed, qsizetype inserted) override;
  void StateChanged() override;
  QString Normalize(const QString& text) const override;
  qsizetype ParagraphStart(qsizetype pos) const override { return LineStart(LineOf(pos)); }
  qsizetype ParagraphEnd(qsizetype pos) const override { return LineEnd(LineOf(pos)); }
  QRect CharacterRect(qsizetype pos) const override;
  qsizetype CharacterAt(const QPoint& point) const override;
  boundaries::TextSpan ScreenLineAt(qsizetype pos) const override;

 private:
  // A piece of a line: the unit of layout (the whole line unless it is very long and wrapped).
  struct Piece {
    qsizetype line = 0;
    qsizetype index = 0;
    auto operator<=>(const Piece&) const = default;
  };
  // A screen line: a row of a piece's layout.
  struct Row {
    Piece piece;
    int row = 0;
    auto operator<=>(const Row&) const = default;
  };
  struct CachedLayout {
    Piece piece;
    std::unique_ptr<QTextLayout> layout;
    std::uint64_t used = 0;
  };

  qsizetype LineStart(qsizetype line) const { return starts_[static_cast<std::size_t>(line)]; }
  qsizetype LineEnd(qsizetype line) const { return LineStart(line) + Line(line).size(); }
  qsizetype LineOf(qsizetype pos) const;
  qsizetype PieceCount(qsizetype line) const;
  qsizetype PieceStart(Piece piece) const;
  qsizetype PieceEnd(Piece piece) const;
  Piece PieceOf(qsizetype pos) const;
  bool NextPiece(Piece& piece) const;
  bool PrevPiece(Piece& piece) const;
  bool NextRow(Row& row) const;
  bool PrevRow(Row& row) const;
  // A piece laid out at the box's width, with the input method's pending
  // text if the caret is in it; kept until the text, width or font changes.
  const QTextLayout& Layout(Piece piece) const;
  void DropLayouts();
  // The caret's position within its piece's layout (past any pending text).
  int CaretInPiece(Piece piece) const;
  qreal TextWidth() const;
  qreal TopOffset() const;
  // Calls visit(piece, layout, y) for each piece shown, top down, while it returns true.
  template <class Visit>
  void ForEachShownPiece(Visit visit, qreal bottom) const;
  Row TopRow() const;
  void SetTopRow(Row row);
  // The last top row: the one from which the text's end fills the view.
  Row LastTopRow() const;
  void ScrollRows(int rows);
  void UpdateScrollRange();
  void EnsureCursorVisible();
  // The text position under a point of the viewport.
  qsizetype PositionAt(const QPoint& point) const;
  // The caret's rectangle at a text position in viewport coordinates (null if not shown).
  QRect CaretRectAt(qsizetype pos, int extra) const;
  QRect CursorRect() const;
  void MoveVertically(int screenLines, bool keepAnchor);
  int PageRows() const;
  void RestartBlink();
  void DragScroll();

  std::vector<qsizetype> starts_{0};
  bool wrap_ = true;
  bool wantTabs_ = false;
  qreal tabStop_ = 80;
  bool caretOn_ = false;
  bool dragging_ = false;
  Preedit preedit_;
  qreal widest_ = 0;  // the widest line shown so far, for the horizontal scroll bar
  QBasicTimer blink_;
  // The top line's first screen lines scrolled off, as piece and row.
  qsizetype topPiece_ = 0;
  int topRow_ = 0;
  bool settingTop_ = false;
  mutable std::vector<CachedLayout> layouts_;
  mutable std::uint64_t layoutUse_ = 0;
  QBasicTimer dragScroll_;  // scrolls while a drag holds the pointer past the edge
  int dragScrollMs_ = 0;
  std::optional<qreal> goalX_;  // the column Up and Down keep, till the caret moves otherwise
  QPoint dragPoint_;
  QElapsedTimer sinceDoubleClick_;  // a press soon after a double click is a triple click
  QPoint doubleClickPoint_;
  qsizetype dropCursor_ = -1;
  std::optional<QPoint> dragFrom_;  // pressed inside the selection, here
  int wheelRest_ = 0;               // a high-resolution wheel's part of a step
};

}  // namespace vcl
