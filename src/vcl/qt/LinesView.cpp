#include "LinesView.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>

namespace vcl {

namespace {

constexpr qreal kMargin = 4;  // between the frame and the text, as the toolkit's text boxes keep

bool IsWordChar(QChar c) { return !c.isSpace() && c != u'"' && !c.isPunct(); }

}  // namespace

LinesView::LinesView(QWidget* parent) : QAbstractScrollArea(parent) {
  setAttribute(Qt::WA_InputMethodEnabled);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(1);
}

LinesView::~LinesView() = default;

QStringView LinesView::Line(qsizetype index) const {
  const qsizetype start = LineStart(index);
  const qsizetype end = index + 1 < LineCount() ? LineStart(index + 1) - 1 : Text().size();
  return QStringView(Text()).mid(start, end - start);
}

void LinesView::SetWordWrap(bool wrap) {
  wrap_ = wrap;
  widest_ = 0;
  UpdateScrollRange();
  viewport()->update();
}

void LinesView::setTabStopDistance(qreal distance) {
  tabStop_ = distance;
  UpdateScrollRange();
  viewport()->update();
}

qsizetype LinesView::TopLine() const { return std::min<qsizetype>(verticalScrollBar()->value(), LineCount() - 1); }

qsizetype LinesView::LineOf(qsizetype pos) const {
  return static_cast<qsizetype>(std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin()) - 1;
}

QString LinesView::Normalize(const QString& text) const {
  if (!text.contains(u'\r')) return text;
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(u'\r', u'\n');
  return lines;
}

void LinesView::TextReplaced(qsizetype pos, qsizetype removed, qsizetype inserted) {
  const QStringView text(Text());
  if (pos == 0 && inserted == text.size()) {
    // The whole text is new: index it afresh, releasing a far larger index.
    if (starts_.capacity() > 2 * starts_.size() + 1024) std::vector<qsizetype>().swap(starts_);
    starts_.reserve(static_cast<std::size_t>(text.count(u'\n')) + 1);
    starts_.assign(1, 0);
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) starts_.push_back(at + 1);
  } else {
    // Starts after a removed line break go; later starts shift; inserted breaks add starts.
    const auto first = std::upper_bound(starts_.begin(), starts_.end(), pos);
    const auto last = std::upper_bound(first, starts_.end(), pos + removed);
    const auto next = starts_.erase(first, last);
    for (auto it = next; it != starts_.end(); ++it) *it += inserted - removed;
    std::vector<qsizetype> added;
    for (qsizetype at = text.indexOf(u'\n', pos); at >= 0 && at < pos + inserted; at = text.indexOf(u'\n', at + 1)) {
      added.push_back(at + 1);
    }
    starts_.insert(next, added.begin(), added.end());
  }
  UpdateScrollRange();
  emit contentsChange(pos, removed, inserted);
}

void LinesView::StateChanged() {
  EnsureCursorVisible();
  RestartBlink();
  viewport()->update();
}

qreal LinesView::TextWidth() const { return std::max<qreal>(1, viewport()->width() - 2 * kMargin); }

std::unique_ptr<QTextLayout> LinesView::Layout(qsizetype line) const {
  auto layout = std::make_unique<QTextLayout>(Line(line).toString(), font(), viewport());
  QTextOption option;
  option.setWrapMode(wrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option.setTabStopDistance(tabStop_);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  if (!preedit_.isEmpty() && LineOf(Cursor()) == line) {
    layout->setPreeditArea(static_cast<int>(Cursor() - LineStart(line)), preedit_);
  }
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine screenLine = layout->createLine(); screenLine.isValid(); screenLine = layout->createLine()) {
    if (wrap_) screenLine.setLineWidth(TextWidth());
    screenLine.setPosition(QPointF(0, y));
    y += screenLine.height();
  }
  layout->endLayout();
  return layout;
}

qreal LinesView::LineHeight(qsizetype line) const { return Layout(line)->boundingRect().height(); }

void LinesView::UpdateScrollRange() {
  // The last page: as many whole lines from the end as fit.
  const qreal height = viewport()->height();
  qsizetype fit = 0;
  qreal used = 0;
  for (qsizetype line = LineCount() - 1; line >= 0; --line) {
    used += LineHeight(line);
    if (used > height) break;
    ++fit;
  }
  fit = std::max<qsizetype>(fit, 1);
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, static_cast<int>(std::max<qsizetype>(0, LineCount() - fit)));
  bar->setPageStep(static_cast<int>(fit));
  if (!wrap_) {
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, static_cast<int>(std::max<qreal>(0, widest_ + 2 * kMargin - viewport()->width())));
    h->setPageStep(viewport()->width());
    h->setSingleStep(QFontMetrics(font()).averageCharWidth() * 2);
  }
}

void LinesView::EnsureCursorVisible() {
  const qsizetype line = LineOf(Cursor());
  QScrollBar* bar = verticalScrollBar();
  if (line < bar->value()) {
    bar->setValue(static_cast<int>(line));
  } else {
    // The caret's line must end within the view: count back from it.
    qreal used = 0;
    qsizetype top = line;
    for (; top >= 0; --top) {
      used += LineHeight(top);
      if (used > viewport()->height()) break;
    }
    top = std::min(line, top + 1);
    if (top > bar->value()) bar->setValue(static_cast<int>(top));
  }
  if (!wrap_) {
    const auto layout = Layout(line);
    const qreal x = layout->lineAt(0).cursorToX(static_cast<int>(Cursor() - LineStart(line)));
    QScrollBar* h = horizontalScrollBar();
    widest_ = std::max(widest_, layout->maximumWidth());
    UpdateScrollRange();
    if (x < h->value()) h->setValue(static_cast<int>(x));
    if (x + 2 * kMargin > h->value() + viewport()->width()) h->setValue(static_cast<int>(x + 2 * kMargin - viewport()->width()));
  }
}

void LinesView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const qreal height = viewport()->height();
  const qreal dx = kMargin - (wrap_ ? 0 : horizontalScrollBar()->value());
  QTextCharFormat selected;
  selected.setBackground(palette().brush(QPalette::Highlight));
  selected.setForeground(palette().brush(QPalette::HighlightedText));
  painter.setPen(palette().color(QPalette::Text));
  const qsizetype cursorLine = LineOf(Cursor());
  qreal y = 0;
  qreal widest = widest_;
  for (qsizetype line = TopLine(); line >= 0 && line < LineCount() && y < height; ++line) {
    const auto layout = Layout(line);
    const qsizetype start = LineStart(line);
    const qsizetype length = Line(line).size();
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max(SelectionStart(), start);
    // A selected line break shows as a selected space at the line's end.
    const qsizetype to = std::min(SelectionEnd(), start + length + 1);
    if (HasSelection() && from < to) {
      const int preedit = line == cursorLine && Cursor() < from ? static_cast<int>(preedit_.size()) : 0;
      selections.append({static_cast<int>(from - start) + preedit, static_cast<int>(to - from), selected});
    }
    layout->draw(&painter, QPointF(dx, y), selections);
    if (line == cursorLine && caretOn_ && hasFocus()) {
      layout->drawCursor(&painter, QPointF(dx, y), static_cast<int>(Cursor() - start + preedit_.size()), 1);
    }
    widest = std::max(widest, layout->maximumWidth());
    y += layout->boundingRect().height();
  }
  if (!wrap_ && widest > widest_) {
    widest_ = widest;
    QMetaObject::invokeMethod(this, [this] { UpdateScrollRange(); }, Qt::QueuedConnection);
  }
}

qsizetype LinesView::PositionAt(const QPoint& point) const {
  const qreal dx = kMargin - (wrap_ ? 0 : horizontalScrollBar()->value());
  qreal y = 0;
  if (point.y() < 0) {
    // Above the view: the line before the first shown.
    const qsizetype line = std::max<qsizetype>(0, TopLine() - 1);
    const auto layout = Layout(line);
    return LineStart(line) + layout->lineAt(0).xToCursor(point.x() - dx);
  }
  for (qsizetype line = TopLine(); line >= 0 && line < LineCount(); ++line) {
    const auto layout = Layout(line);
    const qreal h = layout->boundingRect().height();
    if (point.y() < y + h || line + 1 == LineCount()) {
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine screenLine = layout->lineAt(i);
        if (point.y() < y + screenLine.y() + screenLine.height() || i + 1 == layout->lineCount()) {
          return LineStart(line) + screenLine.xToCursor(point.x() - dx);
        }
      }
    }
    y += h;
  }
  return Text().size();
}

QRect LinesView::CursorRect() const {
  const qsizetype cursorLine = LineOf(Cursor());
  const qreal dx = kMargin - (wrap_ ? 0 : horizontalScrollBar()->value());
  qreal y = 0;
  for (qsizetype line = TopLine(); line >= 0 && line < LineCount() && y < viewport()->height(); ++line) {
    const auto layout = Layout(line);
    if (line == cursorLine) {
      const int pos = static_cast<int>(Cursor() - LineStart(line) + preedit_.size());
      const QTextLine screenLine = layout->lineForTextPosition(pos);
      if (!screenLine.isValid()) break;
      return QRectF(dx + screenLine.cursorToX(pos), y + screenLine.y(), 1, screenLine.height()).toAlignedRect();
    }
    y += layout->boundingRect().height();
  }
  return {};
}

void LinesView::MoveVertically(int screenLines, bool keepAnchor) {
  qsizetype line = LineOf(Cursor());
  auto layout = Layout(line);
  int pos = static_cast<int>(Cursor() - LineStart(line));
  QTextLine current = layout->lineForTextPosition(pos);
  const qreal x = current.isValid() ? current.cursorToX(pos) : 0;
  int index = current.isValid() ? current.lineNumber() : 0;
  for (int step = 0; step < std::abs(screenLines); ++step) {
    if (screenLines < 0) {
      if (index > 0) {
        --index;
      } else if (line > 0) {
        layout = Layout(--line);
        index = layout->lineCount() - 1;
      } else {
        break;
      }
    } else {
      if (index + 1 < layout->lineCount()) {
        ++index;
      } else if (line + 1 < LineCount()) {
        layout = Layout(++line);
        index = 0;
      } else {
        break;
      }
    }
  }
  MoveCursor(LineStart(line) + layout->lineAt(index).xToCursor(x), keepAnchor);
}

void LinesView::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const qsizetype line = LineOf(Cursor());
  switch (event->key()) {
    case Qt::Key_Up:
      MoveVertically(-1, shift);
      break;
    case Qt::Key_Down:
      MoveVertically(1, shift);
      break;
    case Qt::Key_PageUp:
      MoveVertically(-verticalScrollBar()->pageStep(), shift);
      break;
    case Qt::Key_PageDown:
      MoveVertically(verticalScrollBar()->pageStep(), shift);
      break;
    case Qt::Key_Home:
    case Qt::Key_End: {
      const bool home = event->key() == Qt::Key_Home;
      if (event->modifiers() & Qt::ControlModifier) {
        MoveCursor(home ? 0 : Text().size(), shift);
        break;
      }
      // The start or end of the screen line; the end of a wrapped screen
      // line is the start of the next, so the caret stays before it.
      const auto layout = Layout(line);
      const QTextLine screenLine = layout->lineForTextPosition(static_cast<int>(Cursor() - LineStart(line)));
      qsizetype target = LineStart(line) + screenLine.textStart();
      if (!home) {
        target += screenLine.textLength();
        if (screenLine.lineNumber() + 1 < layout->lineCount()) target = PrevChar(target);
      }
      MoveCursor(target, shift);
      break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      InsertText(QStringLiteral("\n"));
      break;
    case Qt::Key_Tab:
      if (!wantTabs_) {
        event->ignore();
        return;
      }
      InsertText(QStringLiteral("\t"));
      break;
    default:
      if (!HandleEditKey(*event)) {
        event->ignore();
        return;
      }
  }
  event->accept();
}

bool LinesView::focusNextPrevChild(bool next) {
  return wantTabs_ ? false : QAbstractScrollArea::focusNextPrevChild(next);
}

void LinesView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  MoveCursor(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void LinesView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPoint point = event->position().toPoint();
  if (point.y() > viewport()->height()) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  MoveCursor(PositionAt(point), true);
}

void LinesView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  OfferSelection();
}

void LinesView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The word under the pointer.
  const qsizetype pos = PositionAt(event->position().toPoint());
  const QString& text = Text();
  qsizetype start = pos;
  qsizetype end = pos;
  while (start > 0 && IsWordChar(text.at(start - 1))) --start;
  while (end < text.size() && IsWordChar(text.at(end))) ++end;
  MoveCursor(start, false);
  MoveCursor(end, true);
}

void LinesView::contextMenuEvent(QContextMenuEvent* event) { ExecContextMenu(this, event->globalPos(), ReadOnly()); }

void LinesView::focusInEvent(QFocusEvent* event) {
  RestartBlink();
  QAbstractScrollArea::focusInEvent(event);
}

void LinesView::focusOutEvent(QFocusEvent* event) {
  blink_.stop();
  caretOn_ = false;
  viewport()->update();
  QAbstractScrollArea::focusOutEvent(event);
}

void LinesView::RestartBlink() {
  caretOn_ = true;
  const int interval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
  if (hasFocus() && interval > 0) {
    blink_.start(interval, this);
  } else {
    blink_.stop();
  }
}

void LinesView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  caretOn_ = !caretOn_;
  viewport()->update();
}

void LinesView::inputMethodEvent(QInputMethodEvent* event) {
  HandleInputMethod(*event, preedit_);
  event->accept();
}

QVariant LinesView::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return CursorRect().translated(viewport()->pos());
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return static_cast<int>(Cursor() - LineStart(LineOf(Cursor())));
    case Qt::ImAnchorPosition:
      return static_cast<int>(std::clamp(Anchor() - LineStart(LineOf(Cursor())), qsizetype(0), Line(LineOf(Cursor())).size()));
    case Qt::ImSurroundingText:
      return Line(LineOf(Cursor())).toString();
    case Qt::ImCurrentSelection:
      return SelectedText().left(1000);
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

void LinesView::scrollContentsBy(int, int) { viewport()->update(); }

void LinesView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
}

void LinesView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) UpdateScrollRange();
}

}  // namespace vcl
