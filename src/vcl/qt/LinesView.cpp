/*
 * Edits a plain text as a scrolling view that indexes where each line starts (starts_) and lays
 * text out lazily. With wrapping, a line is cut into pieces of about kPiece code units, so a huge
 * line only lays out the pieces on screen. Each piece's QTextLayout is cached, and when the cache
 * is full the least recently used layout goes. The view's top is a Row, a piece plus a screen line
 * in its layout: the vertical scroll bar counts document lines, and topPiece_ and topRow_ say
 * where inside that line the view starts. Edits end in TextReplaced; caret, selection and
 * input-method changes end in StateChanged.
 */
#include "LinesView.h"

#include "TextAccessible.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace vcl {

namespace {

// TextWidth takes this off both sides, and painting shifts the text right by it.
constexpr qreal kMargin = 4;  // between the frame and the text, as the toolkit's text boxes keep
// A wrapped line longer than this is laid out in pieces; a piece ends after
// a space found within the slack before the mark.
constexpr qsizetype kPiece = 4096;
// Only this many units before each mark are searched for a space to break after.
constexpr qsizetype kPieceSlack = 256;
// Layouts kept: a screenful of lines and the rows the keys and wheel walk past.
constexpr std::size_t kCachedLayouts = 256;

// The wait between lines scrolled while a drag holds the pointer distance
// pixels past the edge: shorter the farther, as the toolkit's text boxes
// scroll (about 20 lines a second at 10 px, 300 at 40, as fast as it can at 70).
int DragScrollMs(int distance) {
  // Distances under 7 px count as 7, so the longest wait is 4900/49 = 100 ms; 10 px gives 49 ms,
  // 40 px gives 3 ms, and from 70 px on the integer division gives 1 ms or 0.
  const int d = std::max(distance, 7);
  return 4900 / (d * d);
}

// Used by double-click word selection: anything but white space, a double quote or punctuation.
bool IsWordChar(QChar c) { return !c.isSpace() && c != u'"' && !c.isPunct(); }

}  // namespace

LinesView::LinesView(QWidget* parent) : QAbstractScrollArea(parent) {
  setAttribute(Qt::WA_InputMethodEnabled);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // The vertical bar's value is a document line index (see TopLine), so one step is one line.
  verticalScrollBar()->setSingleStep(1);
  viewport()->setAcceptDrops(true);
  accessible::Install();
  SetAccessibleOwner(this);
}

LinesView::~LinesView() = default;

// A line ends one unit before the next line's start, which leaves out its '\n'; the last line ends
// at the end of the text.
QStringView LinesView::Line(qsizetype index) const {
  const qsizetype start = LineStart(index);
  const qsizetype end = index + 1 < LineCount() ? LineStart(index + 1) - 1 : Text().size();
  return QStringView(Text()).mid(start, end - start);
}

// Pieces and rows mean something else once wrapping changes, so every layout goes and the top goes
// back to the start of its line; widest_ is counted afresh from what is laid out next.
void LinesView::SetWordWrap(bool wrap) {
  wrap_ = wrap;
  DropLayouts();
  topPiece_ = topRow_ = 0;
  widest_ = 0;
  UpdateScrollRange();
  viewport()->update();
}

// The tab width changes every layout, so all are dropped and the scroll range is counted again.
void LinesView::setTabStopDistance(qreal distance) {
  tabStop_ = distance;
  DropLayouts();
  UpdateScrollRange();
  viewport()->update();
}

// The bar's value, held to the last line; with no lines this is -1, which TopRow lifts to 0.
qsizetype LinesView::TopLine() const { return std::min<qsizetype>(verticalScrollBar()->value(), LineCount() - 1); }

qsizetype LinesView::LineOf(qsizetype pos) const {
  return static_cast<qsizetype>(std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin()) - 1;
}

qsizetype LinesView::PieceCount(qsizetype line) const {
  if (!wrap_) return 1;
  // The count rounds up: 4096 units make one piece, 4097 make two, and an empty line still has
  // one.
  return std::max<qsizetype>(1, (Line(line).size() + kPiece - 1) / kPiece);
}

qsizetype LinesView::PieceStart(Piece piece) const {
  const qsizetype lineStart = LineStart(piece.line);
  if (piece.index == 0) return lineStart;
  // Near each multiple of kPiece, after a space if there is one close
  // before it, else off the middle of a character.
  const QString& text = Text();
  const qsizetype mark = lineStart + piece.index * kPiece;
  // Looks back from the mark for a unit that follows a space, over at most kPieceSlack units; the
  // piece then starts just after that space.
  for (qsizetype at = mark; at > mark - kPieceSlack; --at) {
    if (text.at(at - 1).isSpace()) return at;
  }
  // With no space near the mark, it steps back off low surrogates and combining marks, so a
  // surrogate pair or a base and its marks stay in one piece.
  qsizetype at = mark;
  while (at > mark - kPieceSlack && (text.at(at).isLowSurrogate() || text.at(at).isMark())) --at;
  return at;
}

qsizetype LinesView::PieceEnd(Piece piece) const {
  // Only a line's last piece ends at the line end; every other piece ends where the next one
  // starts.
  return piece.index + 1 < PieceCount(piece.line) ? PieceStart({piece.line, piece.index + 1}) : LineEnd(piece.line);
}

LinesView::Piece LinesView::PieceOf(qsizetype pos) const {
  Piece piece{LineOf(pos), 0};
  const qsizetype count = PieceCount(piece.line);
  // First guess from the offset alone: 5000 units into a line gives 5000 / 4096 = 1, held to the
  // last piece.
  piece.index = std::min((pos - LineStart(piece.line)) / kPiece, count - 1);
  // A piece may start up to kPieceSlack units before its mark, so these checks move the guess to
  // the piece whose range holds pos.
  if (piece.index > 0 && pos < PieceStart(piece)) --piece.index;
  if (piece.index + 1 < count && pos >= PieceStart({piece.line, piece.index + 1})) ++piece.index;
  return piece;
}

// Goes through pieces in document order across lines; at the last piece it returns false and
// leaves piece as it was.
bool LinesView::NextPiece(Piece& piece) const {
  if (piece.index + 1 < PieceCount(piece.line)) {
    ++piece.index;
  } else if (piece.line + 1 < LineCount()) {
    piece = {piece.line + 1, 0};
  } else {
    return false;
  }
  return true;
}

// Stepping back into the line before lands on that line's last piece.
bool LinesView::PrevPiece(Piece& piece) const {
  if (piece.index > 0) {
    --piece.index;
  } else if (piece.line > 0) {
    piece = {piece.line - 1, PieceCount(piece.line - 1) - 1};
  } else {
    return false;
  }
  return true;
}

bool LinesView::NextRow(Row& row) const {
  // A Row is one screen line of a piece's layout; going past its last row moves to row 0 of the
  // next piece.
  if (row.row + 1 < Layout(row.piece).lineCount()) {
    ++row.row;
    return true;
  }
  Piece piece = row.piece;
  if (!NextPiece(piece)) return false;
  row = {piece, 0};
  return true;
}

bool LinesView::PrevRow(Row& row) const {
  if (row.row > 0) {
    --row.row;
    return true;
  }
  Piece piece = row.piece;
  if (!PrevPiece(piece)) return false;
  // The previous piece's last row needs its layout, which may be built here.
  row = {piece, Layout(piece).lineCount() - 1};
  return true;
}

// CRLF is replaced before lone CR; doing it the other way round would turn each CRLF into two line
// breaks. Only '\n' then separates lines, as TextReplaced expects.
QString LinesView::Normalize(const QString& text) const {
  if (!text.contains(u'\r')) return text;
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(u'\r', u'\n');
  return lines;
}

// Runs after Text() already holds the change: removed units at pos were replaced by inserted
// units.
void LinesView::TextReplaced(qsizetype pos, qsizetype removed, qsizetype inserted) {
  const QStringView text(Text());
  if (pos == 0 && inserted == text.size()) {
    // The whole text is new: index it afresh, releasing a far larger index.
    if (starts_.capacity() > 2 * starts_.size() + 1024) std::vector<qsizetype>().swap(starts_);
    starts_.reserve(static_cast<std::size_t>(text.count(u'\n')) + 1);
    starts_.assign(1, 0);
    // Each '\n' at a position starts a line one unit later, so a text ending in '\n' gets a final
    // empty line.
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) starts_.push_back(at + 1);
  } else {
    // Starts after a removed line break go; later starts shift; inserted breaks add starts.
    const auto first = std::upper_bound(starts_.begin(), starts_.end(), pos);
    // With starts {0, 4, 9}, pos 2 and 4 removed units, the break at 3 goes: first finds 4, last
    // finds 9, 4 is erased, and 9 shifts by inserted minus 4. A start equal to pos belongs to a
    // break before pos and is kept.
    const auto last = std::upper_bound(first, starts_.end(), pos + removed);
    const auto next = starts_.erase(first, last);
    for (auto it = next; it != starts_.end(); ++it) *it += inserted - removed;
    std::vector<qsizetype> added;
    // Only the inserted range of the new text is scanned; its starts go in before the shifted
    // ones, which keeps starts_ sorted.
    for (qsizetype at = text.indexOf(u'\n', pos); at >= 0 && at < pos + inserted; at = text.indexOf(u'\n', at + 1)) {
      added.push_back(at + 1);
    }
    starts_.insert(next, added.begin(), added.end());
  }
  DropLayouts();
  // If the top line now has fewer pieces, the view goes back to the line's first piece.
  if (topPiece_ >= PieceCount(TopLine())) topPiece_ = topRow_ = 0;
  UpdateScrollRange();
  // Emitted last, once the line index and scroll range match the new text.
  emit contentsChange(pos, removed, inserted);
}

void LinesView::StateChanged() {
  // A remembered column only lasts through vertical moves, which set goalX_ again after their own
  // cursor move.
  goalX_.reset();
  EnsureCursorVisible();
  RestartBlink();
  viewport()->update();
}

// Never below 1, so even a zero-width viewport can be laid out.
qreal LinesView::TextWidth() const { return std::max<qreal>(1, viewport()->width() - 2 * kMargin); }

void LinesView::DropLayouts() { layouts_.clear(); }

int LinesView::CaretInPiece(Piece piece) const {
  // The caret's piece lays out the pending input-method text at the caret, so the caret sits after
  // that text.
  return static_cast<int>(Cursor() - PieceStart(piece) + preedit_.text.size());
}

const QTextLayout& LinesView::Layout(Piece piece) const {
  // A linear search over at most kCachedLayouts entries; a hit gets a fresh use stamp, which keeps
  // it from being evicted next.
  for (CachedLayout& cached : layouts_) {
    if (cached.piece == piece) {
      cached.used = ++layoutUse_;
      return *cached.layout;
    }
  }
  const qsizetype start = PieceStart(piece);
  const qsizetype end = PieceEnd(piece);
  // The layout gets its own copy of the piece's text, in the widget's font, measured for the
  // viewport.
  auto layout = std::make_unique<QTextLayout>(Text().mid(start, end - start), font(), viewport());
  QTextOption option;
  option.setWrapMode(wrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option.setTabStopDistance(tabStop_);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  // Pending input-method text shows only in the caret's piece, as a preedit area at the caret; its
  // formats count from the preedit, so they are moved by the caret's offset.
  if (!preedit_.text.isEmpty() && PieceOf(Cursor()) == piece) {
    const int at = static_cast<int>(Cursor() - start);
    layout->setPreeditArea(at, preedit_.text);
    QList<QTextLayout::FormatRange> formats = preedit_.formats;
    for (QTextLayout::FormatRange& range : formats) range.start += at;
    layout->setFormats(formats);
  }
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine screenLine = layout->createLine(); screenLine.isValid(); screenLine = layout->createLine()) {
    if (wrap_) screenLine.setLineWidth(TextWidth());
    // Screen lines stack down from y 0, so row positions are relative to the piece's top.
    screenLine.setPosition(QPointF(0, y));
    y += screenLine.height();
  }
  layout->endLayout();
  // When the cache is full, the layout with the oldest use stamp goes before the new one is added.
  if (layouts_.size() >= kCachedLayouts) {
    const auto oldest = std::min_element(layouts_.begin(), layouts_.end(),
                                         [](const CachedLayout& a, const CachedLayout& b) { return a.used < b.used; });
    layouts_.erase(oldest);
  }
  // Layouts are held by unique_ptr, so a returned reference stays valid while the vector grows,
  // but only until that layout is evicted or dropped.
  layouts_.push_back({piece, std::move(layout), ++layoutUse_});
  return *layouts_.back().layout;
}

LinesView::Row LinesView::TopRow() const {
  const qsizetype line = std::max<qsizetype>(0, TopLine());
  // Piece and row are held to what exists, so a topPiece_ or topRow_ left over from an edit or a
  // relayout still names a real row.
  Row row{{line, std::min(topPiece_, PieceCount(line) - 1)}, 0};
  row.row = std::min(topRow_, Layout(row.piece).lineCount() - 1);
  return row;
}

void LinesView::SetTopRow(Row row) {
  topPiece_ = row.piece.index;
  topRow_ = row.row;
  // settingTop_ tells scrollContentsBy that this scroll comes from here, so it keeps topPiece_ and
  // topRow_ and does not reset them.
  settingTop_ = true;
  verticalScrollBar()->setValue(static_cast<int>(row.piece.line));
  settingTop_ = false;
  viewport()->update();
}

qreal LinesView::TopOffset() const {
  const Row top = TopRow();
  // How far the top row lies below its piece's top; painting starts the piece that far above the
  // viewport.
  return Layout(top.piece).lineAt(top.row).y();
}

template <class Visit>
void LinesView::ForEachShownPiece(Visit visit, qreal bottom) const {
  // Visits pieces from the top row's piece down, passing each piece's top in viewport coordinates;
  // it stops when visit returns false, when y reaches bottom, or when the pieces run out.
  if (LineCount() == 0) return;
  Piece piece = TopRow().piece;
  qreal y = -TopOffset();
  do {
    const QTextLayout& layout = Layout(piece);
    if (!visit(piece, layout, y)) return;
    y += layout.boundingRect().height();
  } while (y < bottom && NextPiece(piece));
}

LinesView::Row LinesView::LastTopRow() const {
  // Up from the last screen line, as many as fit.
  const qsizetype lastLine = LineCount() - 1;
  const Piece lastPiece{lastLine, PieceCount(lastLine) - 1};
  Row row{lastPiece, Layout(lastPiece).lineCount() - 1};
  // The last screen line always counts, so a final line taller than the view still gives a valid
  // row.
  qreal used = Layout(row.piece).lineAt(row.row).height();
  for (Row above = row; PrevRow(above);) {
    used += Layout(above.piece).lineAt(above.row).height();
    // The row that would overflow ends the walk, so every row from the result down fits in the
    // view.
    if (used > viewport()->height()) break;
    row = above;
  }
  return row;
}

void LinesView::ScrollRows(int rows) {
  Row top = TopRow();
  if (rows > 0) {
    const Row last = LastTopRow();
    // Scrolling down stops at LastTopRow, so the last screen line never rises above the bottom of
    // the view.
    for (; rows > 0 && top < last && NextRow(top); --rows) {
    }
  } else {
    for (; rows < 0 && PrevRow(top); ++rows) {
    }
  }
  // The top is set only when it changes, which avoids a needless repaint and scroll-bar move.
  if (top != TopRow()) SetTopRow(top);
}

void LinesView::UpdateScrollRange() {
  // The last page: the lines from the last top row on.
  const qsizetype fit = LineCount() - LastTopRow().piece.line;
  QScrollBar* bar = verticalScrollBar();
  // setRange may clamp the value and scroll, and that scroll must not reset topPiece_ and topRow_.
  settingTop_ = true;
  bar->setRange(0, static_cast<int>(std::max<qsizetype>(0, LineCount() - fit)));
  bar->setPageStep(static_cast<int>(std::max<qsizetype>(1, fit - 1)));
  settingTop_ = false;
  if (!wrap_) {
    QScrollBar* h = horizontalScrollBar();
    // The widest piece seen so far, plus both margins, less the viewport width: 900 + 8 - 500
    // gives a range of 408. widest_ only grows from pieces painted or reached by the caret.
    h->setRange(0, static_cast<int>(std::max<qreal>(0, widest_ + 2 * kMargin - viewport()->width())));
    h->setPageStep(viewport()->width());
    h->setSingleStep(QFontMetrics(font()).averageCharWidth() * 2);
  }
}

void LinesView::EnsureCursorVisible() {
  const Piece piece = PieceOf(Cursor());
  const QTextLayout& layout = Layout(piece);
  const QTextLine caretLine = layout.lineForTextPosition(CaretInPiece(piece));
  const Row caret{piece, caretLine.isValid() ? caretLine.lineNumber() : 0};
  const Row top = TopRow();
  // A caret above the top becomes the new top row.
  if (caret < top) {
    SetTopRow(caret);
  } else {
    // The caret's screen line must end within the view: count back from it.
    Row first = caret;
    qreal used = layout.lineAt(caret.row).height();
    // Walks up from the caret, never past the current top, and keeps the highest row from which
    // the caret row still fits; the view scrolls down only if that row is below the top.
    for (Row above = caret; PrevRow(above) && !(above < top);) {
      used += Layout(above.piece).lineAt(above.row).height();
      if (used > viewport()->height()) break;
      first = above;
    }
    if (top < first) SetTopRow(first);
  }
  if (!wrap_) {
    const qreal x = layout.lineAt(0).cursorToX(CaretInPiece(piece));
    QScrollBar* h = horizontalScrollBar();
    // widest_ learns the caret piece's width before the range is counted, so the bar can reach the
    // caret.
    widest_ = std::max(widest_, layout.maximumWidth());
    UpdateScrollRange();
    // The caret's screen x is kMargin + x minus the scroll value, so it is visible while x + 2 *
    // kMargin fits in value + width; otherwise the view scrolls just enough.
    if (x < h->value()) h->setValue(static_cast<int>(x));
    if (x + 2 * kMargin > h->value() + viewport()->width())
      h->setValue(static_cast<int>(x + 2 * kMargin - viewport()->width()));
  }
}

void LinesView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  painter.setClipRect(dirty);
  // Text starts kMargin in; without wrapping it also shifts left by the horizontal scroll.
  const qreal dx = kMargin - (wrap_ ? 0 : horizontalScrollBar()->value());
  QTextCharFormat selected;
  selected.setBackground(palette().brush(QPalette::Highlight));
  selected.setForeground(palette().brush(QPalette::HighlightedText));
  painter.setPen(palette().color(QPalette::Text));
  const Piece caretPiece = PieceOf(Cursor());
  qreal widest = widest_;
  ForEachShownPiece(
      [&](Piece piece, const QTextLayout& layout, qreal y) {
        const QRectF bounds = layout.boundingRect().translated(dx, y);
        // Pieces outside the dirty area are skipped but still visited, so y keeps running for the
        // pieces below.
        if (bounds.bottom() < dirty.top() || bounds.top() > dirty.bottom()) return true;
        const qsizetype start = PieceStart(piece);
        const qsizetype end = PieceEnd(piece);
        const bool lineEnd = piece.index + 1 == PieceCount(piece.line);
        QList<QTextLayout::FormatRange> selections;
        const qsizetype from = std::max(SelectionStart(), start);
        // A selected line break shows as a selected space at the line's end.
        const qsizetype to = std::min(SelectionEnd(), end + (lineEnd ? 1 : 0));
        if (HasSelection() && from < to) {
          // In the caret's piece the layout holds the pending text at the caret, so a selection
          // after the caret moves right by its length: with 2 pending units and the caret at 10, a
          // selection from 12 is drawn from 14.
          const int preedit = piece == caretPiece && Cursor() < from ? static_cast<int>(preedit_.text.size()) : 0;
          selections.append({static_cast<int>(from - start) + preedit, static_cast<int>(to - from), selected});
        }
        layout.draw(&painter, QPointF(dx, y), selections);
        // The caret is drawn only in the blink's on phase and while the view has the focus.
        if (piece == caretPiece && caretOn_ && hasFocus())
          layout.drawCursor(&painter, QPointF(dx, y), CaretInPiece(piece), 1);
        // On a boundary between pieces, PieceOf gives the later piece, so the drop caret is drawn
        // once; the range test spares a PieceOf call for most pieces.
        if (dropCursor_ >= start && dropCursor_ <= end && PieceOf(dropCursor_) == piece) {
          layout.drawCursor(&painter, QPointF(dx, y), static_cast<int>(dropCursor_ - start), 1);
        }
        widest = std::max(widest, layout.maximumWidth());
        return true;
      },
      viewport()->height());
  // Painting may find wider pieces; the scroll range is counted again after this paint event
  // rather than inside it.
  if (!wrap_ && widest > widest_) {
    widest_ = widest;
    QMetaObject::invokeMethod(
        this, [this] { UpdateScrollRange(); }, Qt::QueuedConnection);
  }
}

qsizetype LinesView::PositionAt(const QPoint& point) const {
  const qreal dx = kMargin - (wrap_ ? 0 : horizontalScrollBar()->value());
  // Above the view, the row before the top is used; at the text's start PrevRow leaves the top
  // row.
  if (point.y() < 0) {
    // Above the view: the screen line before the first shown.
    Row row = TopRow();
    PrevRow(row);
    return PieceStart(row.piece) + Layout(row.piece).lineAt(row.row).xToCursor(point.x() - dx);
  }
  // With no pieces to visit, the point falls at the end of the text.
  qsizetype found = Text().size();
  ForEachShownPiece(
      [&](Piece piece, const QTextLayout& layout, qreal y) {
        const bool last = piece.line + 1 == LineCount() && piece.index + 1 == PieceCount(piece.line);
        // A point below a piece goes on to the next piece, except at the very last piece, which
        // takes every point below it.
        if (point.y() >= y + layout.boundingRect().height() && !last) return true;
        for (int i = 0; i < layout.lineCount(); ++i) {
          const QTextLine screenLine = layout.lineAt(i);
          // Inside the piece, the first screen line whose bottom is below the point takes it, or
          // else the last screen line.
          if (point.y() < y + screenLine.y() + screenLine.height() || i + 1 == layout.lineCount()) {
            found = PieceStart(piece) + screenLine.xToCursor(point.x() - dx);
            break;
          }
        }
        return false;
      },
      std::numeric_limits<qreal>::max());
  return found;
}

// extra is added to the offset inside the layout (the caller passes the pending text's length for
// the caret). Only shown pieces are searched, so a position above or below the view gives a null
// rect.
QRect LinesView::CaretRectAt(qsizetype pos, int extra) const {
  const Piece target = PieceOf(pos);
  const qreal dx = kMargin - (wrap_ ? 0 : horizontalScrollBar()->value());
  QRect rect;
  ForEachShownPiece(
      [&](Piece piece, const QTextLayout& layout, qreal y) {
        if (piece < target) return true;
        if (piece == target) {
          const int at = static_cast<int>(pos - PieceStart(piece)) + extra;
          const QTextLine screenLine = layout.lineForTextPosition(at);
          if (screenLine.isValid()) {
            rect = QRectF(dx + screenLine.cursorToX(at), y + screenLine.y(), 1, screenLine.height()).toAlignedRect();
          }
        }
        return false;
      },
      viewport()->height());
  return rect;
}

QRect LinesView::CursorRect() const { return CaretRectAt(Cursor(), static_cast<int>(preedit_.text.size())); }

QRect LinesView::CharacterRect(qsizetype pos) const {
  if (pos < 0 || pos >= Text().size()) return {};
  const QRect start = CaretRectAt(pos, 0);
  if (start.isNull()) return {};
  const QRect end = CaretRectAt(NextChar(pos), 0);
  // The width runs to the next character's caret when that is on the same screen line; otherwise,
  // or when it is not shown, it is the average character width.
  const int right =
      end.isNull() || end.y() != start.y() ? start.x() + QFontMetrics(font()).averageCharWidth() : end.x();
  // Viewport coordinates are moved into the widget's coordinates, the same space CharacterAt
  // takes.
  return QRect(start.topLeft(), QPoint(std::max(start.x(), right - 1), start.bottom())).translated(viewport()->pos());
}

qsizetype LinesView::CharacterAt(const QPoint& point) const {
  // Takes widget coordinates; a point outside the viewport gives -1.
  const QPoint inViewport = point - viewport()->pos();
  if (!viewport()->rect().contains(inViewport)) return -1;
  return std::min(PositionAt(inViewport), Text().size());
}

boundaries::TextSpan LinesView::ScreenLineAt(qsizetype pos) const {
  pos = std::clamp<qsizetype>(pos, 0, Text().size());
  if (!wrap_) return ParagraphAt(pos);
  // Only the piece that holds pos is laid out. The input method's pending
  // text is left out of the count: it is no part of the text read.
  const Piece piece = PieceOf(pos);
  const qsizetype start = PieceStart(piece);
  const qsizetype end = PieceEnd(piece);
  const QTextLine screenLine = Layout(piece).lineForTextPosition(static_cast<int>(pos - start));
  if (!screenLine.isValid()) return {start, end};
  // The caret's piece also lays out the pending text, so layout offsets may run past the piece;
  // the clamps keep the span within start and end.
  const qsizetype lineStart = std::clamp<qsizetype>(start + screenLine.textStart(), start, end);
  return {lineStart, std::clamp<qsizetype>(lineStart + screenLine.textLength(), lineStart, end)};
}

int LinesView::PageRows() const {
  // The screen lines a page holds, so a line taller than the box is paged through too.
  return std::max(1, static_cast<int>(viewport()->height() / QFontMetricsF(font()).lineSpacing()));
}

void LinesView::MoveVertically(int screenLines, bool keepAnchor) {
  Piece piece = PieceOf(Cursor());
  const QTextLayout* layout = &Layout(piece);
  const int pos = static_cast<int>(Cursor() - PieceStart(piece));
  QTextLine current = layout->lineForTextPosition(pos);
  // The column the caret came from, kept across shorter lines.
  const qreal x = goalX_ ? *goalX_ : current.isValid() ? current.cursorToX(pos) : 0;
  Row row{piece, current.isValid() ? current.lineNumber() : 0};
  // Moves row by row and stops at the first or last row of the text.
  for (int step = 0; step < std::abs(screenLines); ++step) {
    if (!(screenLines < 0 ? PrevRow(row) : NextRow(row))) break;
  }
  // The layout is fetched again, because walking rows may lay out other pieces and evict the first
  // one.
  layout = &Layout(row.piece);
  MoveCursor(PieceStart(row.piece) + layout->lineAt(row.row).xToCursor(x), keepAnchor);
  goalX_ = x;  // after the move: any other one forgets the column
}

void LinesView::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  switch (event->key()) {
    case Qt::Key_Up:
      MoveVertically(-1, shift);
      break;
    case Qt::Key_Down:
      MoveVertically(1, shift);
      break;
    case Qt::Key_PageUp:
      MoveVertically(-PageRows(), shift);
      break;
    case Qt::Key_PageDown:
      MoveVertically(PageRows(), shift);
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
      const Piece piece = PieceOf(Cursor());
      const QTextLayout& layout = Layout(piece);
      const QTextLine screenLine = layout.lineForTextPosition(static_cast<int>(Cursor() - PieceStart(piece)));
      qsizetype target = PieceStart(piece) + screenLine.textStart();
      if (!home) {
        target += screenLine.textLength();
        const bool lastRow =
            screenLine.lineNumber() + 1 == layout.lineCount() && piece.index + 1 == PieceCount(piece.line);
        // On a wrapped row covering 0 to 40, End gives 40, which shows at the next row's start, so
        // the caret moves back to 39.
        if (!lastRow) target = PrevChar(target);
      }
      MoveCursor(target, shift);
      break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      InsertText(QStringLiteral("\n"));
      break;
    case Qt::Key_Tab:
      // Without WantTabs the key is ignored, so focus moves on; with WantTabs, focusNextPrevChild
      // refuses the focus move so the key reaches this handler.
      if (!wantTabs_) {
        event->ignore();
        return;
      }
      InsertText(QStringLiteral("\t"));
      break;
    default:
      // Keys HandleEditKey does not take are ignored, so shortcuts and parent widgets still see
      // them.
      if (!HandleEditKey(*event)) {
        event->ignore();
        return;
      }
  }
  OfferSelection();
  event->accept();
}

bool LinesView::focusNextPrevChild(bool next) {
  // With WantTabs the focus move is refused, so Tab comes to keyPressEvent as a key.
  return wantTabs_ ? false : QAbstractScrollArea::focusNextPrevChild(next);
}

void LinesView::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::MiddleButton) {
    // The middle button pastes at the pointer without moving the caret first.
    PasteSelection(PositionAt(point));
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // A press within the double-click interval and the drag distance of the last double click counts
  // as a triple click.
  const bool tripleClick = sinceDoubleClick_.isValid() &&
                           sinceDoubleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
                           (point - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance();
  // Any press clears the timer, so a fourth click starts over as a single click.
  sinceDoubleClick_.invalidate();
  if (tripleClick) {
    // The whole line, with its line break, as the toolkit's text boxes select it.
    const qsizetype line = LineOf(PositionAt(point));
    MoveCursor(LineStart(line), false);
    // The line break is taken too, except on the last line, which has none.
    MoveCursor(line + 1 < LineCount() ? LineStart(line + 1) : LineEnd(line), true);
    OfferSelection();
    return;
  }
  const qsizetype pos = PositionAt(point);
  // A plain press inside the selection waits: a move past the drag distance drags the selection,
  // and a release places the caret.
  if (!(event->modifiers() & Qt::ShiftModifier) && InSelection(pos)) {
    dragFrom_ = point;  // the selection may be dragged away
    return;
  }
  dragging_ = true;
  MoveCursor(pos, event->modifiers() & Qt::ShiftModifier);
}

void LinesView::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_) {
    // The drag starts only once the pointer is the drag distance away from the press.
    if ((event->position().toPoint() - *dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
      dragFrom_.reset();
      DragSelection(this);
    }
    return;
  }
  if (!dragging_) return;
  dragPoint_ = event->position().toPoint();
  // past is the pixels above the top or below the bottom; inside the view it is 0 or less.
  const int past = dragPoint_.y() < 0 ? -dragPoint_.y() : dragPoint_.y() - viewport()->height();
  const bool outside = past > 0;
  // The timer restarts only when it is off or its wait changes, so small moves do not hold it
  // back; the first step runs at once.
  if (outside && (!dragScroll_.isActive() || DragScrollMs(past) != dragScrollMs_)) {
    if (!dragScroll_.isActive()) DragScroll();
    dragScrollMs_ = DragScrollMs(past);
    dragScroll_.start(dragScrollMs_, this);
  } else if (!outside) {
    dragScroll_.stop();
    MoveCursor(PositionAt(dragPoint_), true);
  }
}

void LinesView::DragScroll() {
  // Past the edge, the view scrolls one screen line at a time while the selection follows.
  if (dragPoint_.y() < 0) {
    ScrollRows(-1);
    // The selection ends on the edge row the view just scrolled to, at the pointer's x.
    MoveCursor(PositionAt(QPoint(dragPoint_.x(), 0)), true);
  } else {
    ScrollRows(1);
    MoveCursor(PositionAt(QPoint(dragPoint_.x(), viewport()->height() - 1)), true);
  }
}

void LinesView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (dragFrom_) {
    // Pressed in the selection and let go without a drag: a plain click.
    dragFrom_.reset();
    MoveCursor(PositionAt(event->position().toPoint()), false);
    return;
  }
  // Ends a drag-select: the mouse no longer moves the caret and the auto-scroll timer stops.
  dragging_ = false;
  dragScroll_.stop();
  OfferSelection();
}

void LinesView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The time and place are kept for the triple-click test in mousePressEvent.
  sinceDoubleClick_.start();
  doubleClickPoint_ = event->position().toPoint();
  // The word under the pointer.
  const qsizetype pos = PositionAt(event->position().toPoint());
  const QString& text = Text();
  qsizetype start = pos;
  qsizetype end = pos;
  // On a space, end stays and start goes back over the word before it: in "ab cd", a double click
  // on the space selects "ab".
  if (pos < text.size() && !text.at(pos).isSpace() && !IsWordChar(text.at(pos))) {
    end = NextCluster(pos);  // on punctuation, the mark itself, as the toolkit's boxes select it
  } else {
    while (start > 0 && IsWordChar(text.at(start - 1))) --start;
    while (end < text.size() && IsWordChar(text.at(end))) ++end;
  }
  MoveCursor(start, false);
  MoveCursor(end, true);
  OfferSelection();
}

void LinesView::wheelEvent(QWheelEvent* event) {
  // Ctrl or Shift with the wheel, and purely horizontal wheels, get the default handling.
  if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier) || event->angleDelta().y() == 0) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  // Screen lines, as many per notch as the desktop says.
  wheelRest_ += event->angleDelta().y() * QApplication::wheelScrollLines();
  const int rows = wheelRest_ / 120;
  wheelRest_ -= rows * 120;
  // A positive delta turns the wheel away from the user and scrolls up, hence the minus sign.
  ScrollRows(-rows);
  event->accept();
}

void LinesView::dragEnterEvent(QDragEnterEvent* event) {
  if (HasDroppableText(*event->mimeData())) event->acceptProposedAction();
}

void LinesView::dragMoveEvent(QDragMoveEvent* event) {
  if (!HasDroppableText(*event->mimeData())) return;
  event->acceptProposedAction();
  // The drop caret follows the pointer and is drawn by paintEvent.
  dropCursor_ = PositionAt(event->position().toPoint());
  viewport()->update();
}

void LinesView::dragLeaveEvent(QDragLeaveEvent*) {
  // -1 means no drop caret is shown.
  dropCursor_ = -1;
  viewport()->update();
}

void LinesView::dropEvent(QDropEvent* event) {
  dropCursor_ = -1;
  setFocus(Qt::MouseFocusReason);
  // DropText learns whether the text comes from this same view and whether the drop is a copy.
  const bool fromHere = event->source() == this;
  if (DropText(PositionAt(event->position().toPoint()), *event->mimeData(), fromHere,
               event->proposedAction() == Qt::CopyAction)) {
    event->acceptProposedAction();
  }
  viewport()->update();
}

// The context menu is given the read-only state of the view.
void LinesView::contextMenuEvent(QContextMenuEvent* event) { ExecContextMenu(this, event->globalPos(), ReadOnly()); }

void LinesView::focusInEvent(QFocusEvent* event) {
  // The caret shows at once when the focus comes in.
  RestartBlink();
  QAbstractScrollArea::focusInEvent(event);
}

void LinesView::focusOutEvent(QFocusEvent* event) {
  // Without the focus, the blink stops with the caret hidden.
  blink_.stop();
  caretOn_ = false;
  viewport()->update();
  QAbstractScrollArea::focusOutEvent(event);
}

void LinesView::RestartBlink() {
  caretOn_ = true;
  // One toggle every half of the flash time; a flash time of 0 or 1 gives interval 0 and a steady
  // caret.
  const int interval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
  if (hasFocus() && interval > 0) {
    blink_.start(interval, this);
  } else {
    blink_.stop();
  }
}

void LinesView::timerEvent(QTimerEvent* event) {
  // Both the drag-scroll timer and the blink timer arrive here, told apart by their ids.
  if (event->timerId() == dragScroll_.timerId()) {
    DragScroll();
    return;
  }
  if (event->timerId() != blink_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  caretOn_ = !caretOn_;
  // Only the caret is drawn again, from the layouts kept.
  const QRect caret = CursorRect();
  // The repaint area reaches 2 px past the caret on each side and 1 px above and below.
  if (!caret.isNull()) viewport()->update(caret.adjusted(-2, -1, 2, 1));
}

void LinesView::inputMethodEvent(QInputMethodEvent* event) {
  const Preedit before = preedit_;
  HandleInputMethod(*event, preedit_);
  // Only a change in the pending text drops the layouts, since the caret's piece lays that text
  // out.
  if (!(preedit_ == before)) {
    DropLayouts();
    StateChanged();
  }
  event->accept();
}

QVariant LinesView::inputMethodQuery(Qt::InputMethodQuery query) const {
  // The surrounding text is the caret's piece of its line, never a whole book.
  const Piece piece = PieceOf(Cursor());
  const qsizetype start = PieceStart(piece);
  const qsizetype end = PieceEnd(piece);
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return CursorRect().translated(viewport()->pos());
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      // Positions count from the piece's start to match the surrounding text; the anchor may lie
      // outside the piece, so it is clamped into it.
      return static_cast<int>(Cursor() - start);
    case Qt::ImAnchorPosition:
      return static_cast<int>(std::clamp(Anchor() - start, qsizetype(0), end - start));
    case Qt::ImSurroundingText:
      return Text().mid(start, end - start);
    case Qt::ImCurrentSelection:
      // At most 1000 units of the selection are passed on.
      return SelectedText().left(1000);
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

void LinesView::scrollContentsBy(int, int) {
  // The scroll bar moved by itself (dragged, clicked): the top line shows from its start.
  if (!settingTop_) topPiece_ = topRow_ = 0;
  // Replacing the default pixel scroll, the view paints afresh from the new top row.
  viewport()->update();
}

void LinesView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Only a width change alters the wrapping, so only then are the layouts dropped and the top
  // reset to its line's start.
  if (event->size().width() != event->oldSize().width()) {
    DropLayouts();
    topPiece_ = topRow_ = 0;
  }
  UpdateScrollRange();
}

void LinesView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // A new font or style changes every measure, so the layouts, the top row and the scroll range
  // are all done afresh.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    DropLayouts();
    topPiece_ = topRow_ = 0;
    UpdateScrollRange();
  }
}

}  // namespace vcl
