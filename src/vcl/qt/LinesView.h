// A multi-line text box that lays out only the lines it shows. The text is
// one string with an index of where each line starts, so a result of
// millions of lines is taken, scrolled, selected and copied at once; only
// the dozen lines on screen are ever shaped. The vertical scroll bar counts
// lines (a wrapped line scrolls as one), as the toolkit's plain text box does.
#pragma once

#include "TextEditState.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include <memory>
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
  // The first line shown.
  qsizetype TopLine() const;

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

  void TextReplaced(qsizetype pos, qsizetype removed, qsizetype inserted) override;
  void StateChanged() override;
  QString Normalize(const QString& text) const override;

 private:
  qsizetype LineStart(qsizetype line) const { return starts_[static_cast<std::size_t>(line)]; }
  qsizetype LineOf(qsizetype pos) const;
  // Lays out one line at the box's width, with the input method's
  // pending text if the caret is in it.
  std::unique_ptr<QTextLayout> Layout(qsizetype line) const;
  qreal LineHeight(qsizetype line) const;
  qreal TextWidth() const;
  void UpdateScrollRange();
  void EnsureCursorVisible();
  // The text position under a point of the viewport.
  qsizetype PositionAt(const QPoint& point) const;
  // The caret's rectangle in viewport coordinates (empty if not shown).
  QRect CursorRect() const;
  void MoveVertically(int screenLines, bool keepAnchor);
  void RestartBlink();

  std::vector<qsizetype> starts_{0};
  bool wrap_ = true;
  bool wantTabs_ = false;
  qreal tabStop_ = 80;
  bool caretOn_ = false;
  bool dragging_ = false;
  QString preedit_;
  qreal widest_ = 0;  // the widest line shown so far, for the horizontal scroll bar
  QBasicTimer blink_;
};

}  // namespace vcl
