/*
 * A single-line edit field that shows a window of its text starting at first_, laying out only
 * about ShownLength() characters from there, so a very long text costs only what fits on screen.
 * Painting, hit testing and caret rectangles each build a fresh one-line QTextLayout from first_,
 * with the input method's pending text inserted at the caret when the caret falls in that window.
 * Edits and moves go through the TextEditState base, whose TextReplaced and StateChanged callbacks
 * reset or re-scroll first_ and restart the blink. Mouse, drag-and-drop and input-method handlers
 * map an x coordinate to a text position through the same layout.
 */
#include "LongLineEdit.h"

#include "TextAccessible.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>

namespace vcl {

namespace {

// The gap in pixels at the left edge; layouts are drawn and hit tested offset by it.
constexpr qreal kMargin = 1;

// What shows of the text: line breaks and other controls as spaces.
QString Shown(QStringView text) {
  // Each character is replaced by exactly one, so offsets such as Cursor() - first_ still point at
  // the same character: "a\nb" shows as "a b", still three long.
  QString shown = text.toString();
  for (QChar& c : shown) {
    if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
  }
  return shown;
}

}  // namespace

LongLineEdit::LongLineEdit(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::IBeamCursor);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAcceptDrops(true);
  accessible::Install();
  SetAccessibleOwner(this);
}

// A field 200 pixels wide lays out 108 characters from first_.
qsizetype LongLineEdit::ShownLength() const {
  // No character is narrower than a couple of pixels: this many fill the field.
  return width() / 2 + 8;
}

// Takes fewer than ShownLength() characters near the text's end, so from must not pass
// Text().size(). The input method's format ranges are relative to the pending text, so they are
// shifted by the caret's offset. Only one line is created, so nothing wraps and callers read
// lineAt(0).
std::unique_ptr<QTextLayout> LongLineEdit::Layout(qsizetype from) const {
  const qsizetype length = std::min(ShownLength(), Text().size() - from);
  auto layout = std::make_unique<QTextLayout>(Shown(QStringView(Text()).mid(from, length)), font(), this);
  if (!preedit_.text.isEmpty() && Cursor() >= from && Cursor() <= from + length) {
    const int at = static_cast<int>(Cursor() - from);
    layout->setPreeditArea(at, preedit_.text);
    QList<QTextLayout::FormatRange> formats = preedit_.formats;
    for (QTextLayout::FormatRange& range : formats) range.start += at;
    layout->setFormats(formats);
  }
  layout->setCacheEnabled(true);
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return layout;
}

void LongLineEdit::EnsureCursorVisible() {
  // The usable width, less both margins and a pixel for the caret itself.
  const qreal room = width() - 2 * kMargin - 1;
  // The text may have shrunk below first_.
  first_ = std::min(first_, Text().size());
  if (Cursor() < first_) {
    first_ = Cursor();
    return;
  }
  // Keep first_ if the caret, measured past any pending text, still lands within the room.
  if (Cursor() - first_ <= ShownLength()) {
    const auto layout = Layout(first_);
    if (layout->lineAt(0).cursorToX(static_cast<int>(Cursor() - first_ + preedit_.text.size())) <= room) return;
  }
  // Start as far left as still shows the caret at the right edge.
  const qsizetype from = std::max<qsizetype>(0, Cursor() - ShownLength());
  const auto layout = Layout(from);
  const QTextLine line = layout->lineAt(0);
  const qreal end = line.cursorToX(static_cast<int>(Cursor() - from + preedit_.text.size()));
  // Finds the character room pixels left of the caret. If it starts left of that limit it would be
  // cut off, so the next one starts instead: caret at x 500 with room 198 puts the limit at 302,
  // and a character starting at 296 is skipped.
  qsizetype start = from + line.xToCursor(end - room, QTextLine::CursorOnCharacter);
  if (start < Cursor() && line.cursorToX(static_cast<int>(start - from)) < end - room) start = NextChar(start);
  first_ = std::clamp(start, qsizetype(0), Cursor());
  // Never start on the low half of a surrogate pair; step past the whole pair instead.
  if (first_ > 0 && first_ < Text().size() && Text().at(first_).isLowSurrogate()) first_ = NextChar(first_ - 1);
}

void LongLineEdit::TextReplaced(qsizetype pos, qsizetype, qsizetype) {
  // An edit at the start resets the view; first_ is otherwise kept and clamped by
  // EnsureCursorVisible.
  if (pos == 0) first_ = 0;
  emit textEdited();
}

void LongLineEdit::StateChanged() {
  EnsureCursorVisible();
  // The caret shows at once after any move and the blink restarts, so it is never hidden while
  // moving; each toggle takes half the flash time, at least 1 ms.
  caretOn_ = true;
  if (focused_) blink_.start(std::max(1, QGuiApplication::styleHints()->cursorFlashTime() / 2), this);
  update();
}

void LongLineEdit::SetFocused(bool focused) {
  focused_ = focused;
  caretOn_ = focused;
  if (focused) {
    blink_.start(std::max(1, QGuiApplication::styleHints()->cursorFlashTime() / 2), this);
  } else {
    blink_.stop();
  }
  update();
}

void LongLineEdit::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  caretOn_ = !caretOn_;
  update();
}

// The line is centred vertically in the field.
void LongLineEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  const auto layout = Layout(first_);
  const qreal y = (height() - layout->lineAt(0).height()) / 2;
  QList<QTextLayout::FormatRange> selections;
  const qsizetype from = std::max(SelectionStart(), first_);
  const qsizetype to = SelectionEnd();
  if (focused_ && HasSelection() && from < to) {  // as the system's fields, only while focused
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    // In layout offsets the pending text sits at the caret, so a selection after the caret is
    // shifted by its length.
    const int preedit = Cursor() < from ? static_cast<int>(preedit_.text.size()) : 0;
    // The selection is clipped to first_ and its length capped just past what the layout holds.
    selections.append({static_cast<int>(from - first_) + preedit,
                       static_cast<int>(std::min(to - from, ShownLength() + 1)), selected});
  }
  layout->draw(&painter, QPointF(kMargin, y), selections);
  if (focused_ && caretOn_ && Cursor() >= first_) {
    layout->drawCursor(&painter, QPointF(kMargin, y), static_cast<int>(Cursor() - first_ + preedit_.text.size()), 1);
  }
  // The drop cursor shows where a hovering drag would insert.
  if (dropCursor_ >= first_)
    layout->drawCursor(&painter, QPointF(kMargin, y), static_cast<int>(dropCursor_ - first_), 1);
}

qsizetype LongLineEdit::PositionAt(qreal x) const {
  const auto layout = Layout(first_);
  return first_ + layout->lineAt(0).xToCursor(x - kMargin);
}

QRect LongLineEdit::CursorRect() const { return CaretRectAt(Cursor() + preedit_.text.size()); }

QRect LongLineEdit::CaretRectAt(qsizetype pos) const {
  const auto layout = Layout(first_);
  const QTextLine line = layout->lineAt(0);
  const qreal x = kMargin + line.cursorToX(static_cast<int>(pos - first_));
  const qreal y = (height() - line.height()) / 2;
  return QRectF(x, y, 1, line.height()).toAlignedRect();
}

QRect LongLineEdit::CharacterRect(qsizetype pos) const {
  // Empty for characters outside the laid-out window, past the end, or laid out but right of the
  // field.
  if (pos < first_ || pos >= first_ + ShownLength() || pos >= Text().size()) return {};
  const QRect start = CaretRectAt(pos);
  const QRect end = CaretRectAt(NextChar(pos));
  if (start.x() > width()) return {};
  // Spans to the next character's caret less a pixel, never narrower than one pixel.
  return QRect(start.topLeft(), QPoint(std::max(start.x(), end.x() - 1), start.bottom()));
}

qsizetype LongLineEdit::CharacterAt(const QPoint& point) const {
  if (!rect().contains(point)) return -1;
  // The layout may include pending text, so the position is capped at the text's end.
  return std::min(PositionAt(point.x()), Text().size());
}

// Home and End go to the ends of the whole text, Shift extending the selection; keys HandleEditKey
// refuses are ignored so the parent gets them.
void LongLineEdit::HandleKey(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  event->accept();
  if (event->key() == Qt::Key_Home) {
    MoveCursor(0, shift);
  } else if (event->key() == Qt::Key_End) {
    MoveCursor(Text().size(), shift);
  } else if (!HandleEditKey(*event)) {
    event->ignore();
  }
  if (event->isAccepted()) OfferSelection();
}

void LongLineEdit::HandleInputMethod(QInputMethodEvent* event) {
  TextEditState::HandleInputMethod(*event, preedit_);
  event->accept();
}

QVariant LongLineEdit::HandleInputMethodQuery(Qt::InputMethodQuery query) const {
  // The surrounding text is the shown part, which is what an input method can use.
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return CursorRect();
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      // Positions are relative to first_; the anchor is clamped into the shown window, and the
      // selection is capped at 1000 characters.
      return static_cast<int>(Cursor() - first_);
    case Qt::ImAnchorPosition:
      return static_cast<int>(std::clamp(Anchor() - first_, qsizetype(0), ShownLength()));
    case Qt::ImSurroundingText:
      return QStringView(Text()).mid(first_, ShownLength()).toString();
    case Qt::ImCurrentSelection:
      return SelectedText().left(1000);
    case Qt::ImHints:
      return int(Qt::ImhNone);
    default:
      return {};
  }
}

void LongLineEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    PasteSelection(PositionAt(event->position().x()));
    return;
  }
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const qsizetype pos = PositionAt(event->position().x());
  // A press inside the selection waits: a move past the drag distance drags it, a release is a
  // click.
  if (!(event->modifiers() & Qt::ShiftModifier) && InSelection(pos)) {
    dragFrom_ = event->position().toPoint();  // the selection may be dragged away
    return;
  }
  dragging_ = true;
  MoveCursor(pos, event->modifiers() & Qt::ShiftModifier);
}

void LongLineEdit::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_) {
    if ((event->position().toPoint() - *dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
      dragFrom_.reset();
      DragSelection(this);
    }
    return;
  }
  if (!dragging_) return;
  const qreal x = event->position().x();
  // Past either edge each move event steps the caret one character, scrolling the view.
  if (x > width()) {
    MoveCursor(NextChar(Cursor()), true);  // drags past the edge scroll on
  } else if (x < 0) {
    MoveCursor(PrevChar(Cursor()), true);
  } else {
    MoveCursor(PositionAt(x), true);
  }
}

void LongLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (dragFrom_) {
    // Pressed in the selection and let go without a drag: a plain click.
    dragFrom_.reset();
    MoveCursor(PositionAt(event->position().x()), false);
    return;
  }
  dragging_ = false;
  OfferSelection();
}

void LongLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void LongLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The focus proxy takes focus first so the menu acts on the owning control.
  if (QWidget* owner = focusProxy()) owner->setFocus(Qt::PopupFocusReason);
  ExecContextMenu(this, event->globalPos(), false);
}

void LongLineEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (HasDroppableText(*event->mimeData())) event->acceptProposedAction();
}

void LongLineEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (!HasDroppableText(*event->mimeData())) return;
  event->acceptProposedAction();
  dropCursor_ = PositionAt(event->position().x());
  update();
}

void LongLineEdit::dragLeaveEvent(QDragLeaveEvent*) {
  dropCursor_ = -1;
  update();
}

void LongLineEdit::dropEvent(QDropEvent* event) {
  dropCursor_ = -1;
  if (QWidget* owner = focusProxy()) owner->setFocus(Qt::MouseFocusReason);
  // A drop from this field lets DropText move the text rather than copy it, unless a copy was
  // proposed.
  const bool fromHere = event->source() == this;
  if (DropText(PositionAt(event->position().x()), *event->mimeData(), fromHere,
               event->proposedAction() == Qt::CopyAction)) {
    event->acceptProposedAction();
  }
  update();
}

void LongLineEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // EnsureCursorVisible only moves first_ when the caret is hidden, so resetting it lets a widened
  // field show text that was scrolled off.
  first_ = 0;  // as far left as still shows the caret
  EnsureCursorVisible();
}

}  // namespace vcl
