// The window's own text boxes next to the toolkit's: the same keys on the
// same text in the query box's field and a QLineEdit, and in the result box
// and a QPlainTextEdit, must leave the same text and caret. Then what keys
// cannot show: the primary selection and the middle button, drops, triple
// clicks, the wheel on a line taller than the box, the input method's
// pending text, very long lines, the Menu key and the accessible text.
#include "TestSupport.h"

#include "LinesView.h"
#include "LongLineEdit.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

using namespace vcl;

namespace {

// A form with a query box above a result box of the given size.
struct Boxes {
  explicit Boxes(int width = 280, int height = 100)
      : box(&form, {.Name = "Query", .Left = 4, .Top = 4, .Width = 280, .Height = 24}, {}),
        memo(&form, {.Name = "Result", .Left = 4, .Top = 40, .Width = width, .Height = height},
             {.ScrollBars = ssVertical}) {}
  LongLineEdit* Field() { return Widget(&box)->findChild<LongLineEdit*>(); }
  LinesView* View() { return Widget<LinesView>(&memo); }

  FixtureForm form;
  TComboBox box;
  TMemo memo;
};

QString Family() { return QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467"); }

// The caret as QLineEdit and QPlainTextEdit tell it.
int CaretOf(QPlainTextEdit& edit) { return edit.textCursor().position(); }

bool ClipboardHasSelection() { return QGuiApplication::clipboard()->supportsSelection(); }

// Ends the test program, naming what it waited for, if a call does not
// return in time: a screen reader's request that never returns hangs the window.
class Watchdog {
 public:
  explicit Watchdog(QByteArray what) : what_(std::move(what)), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    if (!wake_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
      std::fprintf(stderr, "FAIL! no answer in 10 s: %s\n", what_.constData());
      std::_Exit(1);
    }
  }

  QByteArray what_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

// One answer of a text interface: the text and where it lies.
struct Unit {
  QString text;
  int start = 0;
  int end = 0;
  bool operator==(const Unit&) const = default;
};

enum class Ask { At, Before, After };

Unit AskText(QAccessibleTextInterface* text, Ask ask, int offset, QAccessible::TextBoundaryType type) {
  const Watchdog watchdog(QStringLiteral("%1 unit %2 at offset %3 of \"%4\"")
                              .arg(int(ask))
                              .arg(int(type))
                              .arg(offset)
                              .arg(text->text(0, 40))
                              .toUtf8());
  Unit unit;
  if (ask == Ask::At) unit.text = text->textAtOffset(offset, type, &unit.start, &unit.end);
  if (ask == Ask::Before) unit.text = text->textBeforeOffset(offset, type, &unit.start, &unit.end);
  if (ask == Ask::After) unit.text = text->textAfterOffset(offset, type, &unit.start, &unit.end);
  return unit;
}

}  // namespace

class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void keysAsTheToolkitsBoxes_data();
  void keysAsTheToolkitsBoxes();
  void keyboardSelectionIsOfferedAndMiddleClickPastes();
  void dropInsertsText();
  void selectionMovedWithinTheBox_data();
  void selectionMovedWithinTheBox();
  void tripleClickSelectsTheLine();
  void doubleClickOnPunctuationSelectsIt();
  void upAndDownKeepTheColumn();
  void wheelScrollsThroughATallLine();
  void pageDownPagesThroughATallLine();
  void dragPastTheEdgeScrolls();
  void clickFindsTheCaretAcrossPiecesOfALongLine();
  void typingInAVeryLongLineKeepsTheText();
  void preeditIsUnderlined_data();
  void preeditIsUnderlined();
  void menuKeyOpensTheQueryBoxMenu();
  void accessibleText();
  void accessibleTextUnits_data();
  void accessibleTextUnits();
  void accessibleTextUnitsWalkTheText();
  void lineRequestsAnswerByScreenLine();
  void screenReadersAreToldOfChanges();
};

void TextBoxTest::keysAsTheToolkitsBoxes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QTestEventList>("keys");
  // What both must show; caret -1: whatever the toolkit's box does.
  QTest::addColumn<QString>("wantText");
  QTest::addColumn<int>("wantCaret");

  const QString words = QStringLiteral("abc def 中国人 你好 xyz");
  auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
    QTestEventList events;
    events.addKeyClick(Qt::Key_Home);
    for (const auto& [key, modifiers] : list) events.addKeyClick(key, modifiers);
    return events;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers shiftCtrl = Qt::ControlModifier | Qt::ShiftModifier;

  QTest::newRow("Ctrl+Right twice stops before the Chinese word")
      << words << keys({{Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}}) << words << 8;
  QTest::newRow("Ctrl+Left from the end") << words << keys({{Qt::Key_End, none}, {Qt::Key_Left, ctrl}}) << words << 15;
  QTest::newRow("Ctrl+Left three times from the end")
      << words << keys({{Qt::Key_End, none}, {Qt::Key_Left, ctrl}, {Qt::Key_Left, ctrl}, {Qt::Key_Left, ctrl}}) << words
      << 8;
  QTest::newRow("Ctrl+Backspace deletes the last word")
      << words << keys({{Qt::Key_End, none}, {Qt::Key_Backspace, ctrl}}) << QStringLiteral("abc def 中国人 你好 ")
      << 15;
  QTest::newRow("Ctrl+Delete deletes the first word and its space")
      << words << keys({{Qt::Key_Delete, ctrl}}) << QStringLiteral("def 中国人 你好 xyz") << 0;
  QTest::newRow("Ctrl+Shift+Right selects a word, typing replaces it")
      << QStringLiteral("abc def") << keys({{Qt::Key_Right, shiftCtrl}, {Qt::Key_Q, none}}) << QStringLiteral("qdef")
      << 1;
  QTest::newRow("Chinese run and punctuation")
      << QStringLiteral("中国人abc, foo.bar")
      << keys({{Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}})
      << QStringLiteral("中国人abc, foo.bar") << -1;
  QTest::newRow("Right over e and a combining accent")
      << QStringLiteral("e\u0301x") << keys({{Qt::Key_Right, none}}) << QStringLiteral("e\u0301x") << 2;
  QTest::newRow("Right over a heart and its variation selector")
      << QStringLiteral("\u2764\uFE0Fa") << keys({{Qt::Key_Right, none}}) << QStringLiteral("\u2764\uFE0Fa") << 2;
  QTest::newRow("Right over a family of joined emoji")
      << Family() + u'b' << keys({{Qt::Key_Right, none}}) << Family() + u'b' << 8;
  QTest::newRow("Left back over the family")
      << u'a' + Family() << keys({{Qt::Key_End, none}, {Qt::Key_Left, none}}) << u'a' + Family() << 1;
  QTest::newRow("Backspace takes the accent alone")
      << QStringLiteral("e\u0301x") << keys({{Qt::Key_Right, none}, {Qt::Key_Backspace, none}}) << QStringLiteral("ex")
      << 1;
  QTest::newRow("Delete takes the whole cluster")
      << QStringLiteral("e\u0301x") << keys({{Qt::Key_Delete, none}}) << QStringLiteral("x") << 0;
  QTest::newRow("Shift+Right selects the cluster, typing replaces it")
      << Family() + u'b' << keys({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_A, none}}) << QStringLiteral("ab") << 1;
  QTest::newRow("Undo a run of typing")
      << QStringLiteral("abc") << keys({{Qt::Key_End, none}, {Qt::Key_D, none}, {Qt::Key_E, none}, {Qt::Key_Z, ctrl}})
      << QStringLiteral("abc") << 3;
}

void TextBoxTest::keysAsTheToolkitsBoxes() {
  QFETCH(QString, text);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, wantText);
  QFETCH(int, wantCaret);

  Boxes boxes;
  QVERIFY(ShowActive(&boxes.form));
  auto* field = boxes.Field();
  auto* view = boxes.View();

  QLineEdit lineEdit(text);
  QPlainTextEdit plainEdit(text);
  keys.simulate(&lineEdit);
  keys.simulate(&plainEdit);

  boxes.box.SetText(qt::FromQString(text));
  Widget(&boxes.box)->setFocus();
  keys.simulate(Widget(&boxes.box));
  view->setPlainText(text);
  view->setFocus();
  keys.simulate(view);

  // The query box's field against QLineEdit; the result box against QPlainTextEdit.
  QCOMPARE(field->text(), lineEdit.text());
  QCOMPARE(field->cursorPosition(), lineEdit.cursorPosition());
  QCOMPARE(view->toPlainText(), plainEdit.toPlainText());
  QCOMPARE(view->EditState()->Cursor(), CaretOf(plainEdit));
  QCOMPARE(field->text(), wantText);
  if (wantCaret >= 0) QCOMPARE(field->cursorPosition(), wantCaret);
}

void TextBoxTest::keyboardSelectionIsOfferedAndMiddleClickPastes() {
  if (!ClipboardHasSelection()) QSKIP("this platform has no primary selection");
  Boxes boxes;
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  view->setPlainText(QStringLiteral("first line\nsecond"));
  view->setFocus();
  QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
  QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("first line"));

  boxes.box.SetText(u"中文");
  Widget(&boxes.box)->setFocus();
  QTest::keyClick(Widget(&boxes.box), Qt::Key_A, Qt::ControlModifier);
  QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("中文"));

  // The middle button pastes the primary selection where it is pressed: at the result box's end.
  QTest::mouseClick(view->viewport(), Qt::MiddleButton, {},
                    QPoint(view->viewport()->width() - 5, view->viewport()->height() - 5));
  QCOMPARE(view->toPlainText(), QStringLiteral("first line\nsecond中文"));
  // The clipboard proper is untouched.
  QVERIFY(QGuiApplication::clipboard()->text(QClipboard::Clipboard) != QStringLiteral("中文"));

  // A range selected again after another box took the primary selection is offered again.
  const auto selectFirstLine = [view] {
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
  };
  selectFirstLine();
  QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("first line"));
  Widget(&boxes.box)->setFocus();
  QTest::keyClick(Widget(&boxes.box), Qt::Key_A, Qt::ControlModifier);
  QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("中文"));
  selectFirstLine();
  QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("first line"));
}

void TextBoxTest::dropInsertsText() {
  Boxes boxes;
  QVERIFY(ShowActive(&boxes.form));
  auto* field = boxes.Field();
  auto* view = boxes.View();
  view->setPlainText(QStringLiteral("ab"));
  boxes.box.SetText(u"xy");

  struct Case {
    QWidget* target;
    QPoint at;
  };
  for (const Case& c : {Case{view->viewport(), QPoint(view->viewport()->width() - 5, 5)},
                        Case{field, QPoint(field->width() - 2, field->height() / 2)}}) {
    QMimeData data;
    data.setText(QStringLiteral("汉字"));
    QDragEnterEvent enter(c.at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(c.target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(c.at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(c.target, &drop);
    QVERIFY(drop.isAccepted());
  }
  QCOMPARE(view->toPlainText(), QStringLiteral("ab汉字"));
  QCOMPARE(field->text(), QStringLiteral("xy汉字"));

  // Something that is not text is refused.
  QMimeData image;
  image.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &image, Qt::LeftButton, {});
  QApplication::sendEvent(view->viewport(), &enter);
  QVERIFY(!enter.isAccepted());
}

void TextBoxTest::selectionMovedWithinTheBox_data() {
  QTest::addColumn<int>("dropAt");
  QTest::addColumn<bool>("copy");
  QTest::addColumn<QString>("want");
  QTest::addColumn<QString>("wantSelected");
  // "def" (4 to 7) of "abc def ghi" dragged.
  QTest::newRow("to the start") << 0 << false << QStringLiteral("defabc  ghi") << QStringLiteral("def");
  QTest::newRow("to the end") << 11 << false << QStringLiteral("abc  ghidef") << QStringLiteral("def");
  QTest::newRow("onto itself") << 5 << false << QStringLiteral("abc def ghi") << QStringLiteral("def");
  QTest::newRow("copied with Ctrl") << 0 << true << QStringLiteral("defabc def ghi") << QString();
}

void TextBoxTest::selectionMovedWithinTheBox() {
  QFETCH(int, dropAt);
  QFETCH(bool, copy);
  QFETCH(QString, want);
  QFETCH(QString, wantSelected);
  Boxes boxes;
  auto* view = boxes.View();
  const QString text = QStringLiteral("abc def ghi");
  view->setPlainText(text);
  TextEditState* state = view->EditState();
  state->MoveCursor(4, false);
  state->MoveCursor(7, true);
  QMimeData data;
  data.setText(state->SelectedText());
  QVERIFY(state->DropText(dropAt, data, true, copy));
  QCOMPARE(view->toPlainText(), want);
  QCOMPARE(state->SelectedText(), wantSelected);
  // One undo takes the whole move back: nothing is lost.
  state->Undo();
  QCOMPARE(view->toPlainText(), text);
}

void TextBoxTest::tripleClickSelectsTheLine() {
  Boxes boxes(280, 150);
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  view->setPlainText(QStringLiteral("one two\nthree four five\nsix"));
  QPlainTextEdit plain(view->toPlainText());
  plain.setFont(view->font());
  plain.resize(view->size());
  plain.show();
  QVERIFY(QTest::qWaitForWindowExposed(&plain));

  // The second line, clicked three times on its second word.
  const int y = view->fontMetrics().height() * 3 / 2 + 4;
  const QPoint at(QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("three fo")) + 4, y);
  for (QWidget* target : {view->viewport(), plain.viewport()}) {
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
  }
  QCOMPARE(view->selectedText(), QStringLiteral("three four five\n"));
  // QPlainTextEdit tells the line break as a paragraph separator.
  QCOMPARE(view->selectedText(), plain.textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
}

void TextBoxTest::doubleClickOnPunctuationSelectsIt() {
  Boxes boxes(280, 150);
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  view->setPlainText(QStringLiteral("ab, cd\n中国，你好"));
  QPlainTextEdit plain(view->toPlainText());
  plain.setFont(view->font());
  plain.resize(view->size());
  plain.show();
  QVERIFY(QTest::qWaitForWindowExposed(&plain));
  const QFontMetrics metrics(view->font());
  // On the comma's left half, in each line. QPlainTextEdit knows only ASCII
  // punctuation: it takes the whole Chinese line for a word.
  const int lineHeight = metrics.height();
  const QPoint comma(metrics.horizontalAdvance(QStringLiteral("ab")) + 4 + 1, lineHeight / 2 + 4);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, comma);
  QTest::mouseDClick(plain.viewport(), Qt::LeftButton, {}, comma);
  QCOMPARE(view->selectedText(), QStringLiteral(","));
  QCOMPARE(view->selectedText(), plain.textCursor().selectedText());
  QTest::qWait(QApplication::doubleClickInterval() + 50);  // no triple click
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                     QPoint(metrics.horizontalAdvance(QStringLiteral("中国")) + 4 + 2, lineHeight * 3 / 2 + 4));
  QCOMPARE(view->selectedText(), QStringLiteral("，"));
}

void TextBoxTest::upAndDownKeepTheColumn() {
  // Lines long, short, empty and long again, none wrapping.
  const QString text = QStringLiteral("abcdefghij\nabc\n\nabcdefghijkl\nab\nabcdefghij");
  Boxes boxes(400, 200);
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  view->setPlainText(text);
  view->setFocus();
  QPlainTextEdit plain(text);
  plain.setFont(view->font());
  plain.resize(view->size());
  plain.show();
  QVERIFY(QTest::qWaitForWindowExposed(&plain));
  QTestEventList keys;
  keys.addKeyClick(Qt::Key_Right);
  for (int i = 0; i < 7; ++i) keys.addKeyClick(Qt::Key_Right);  // column 8
  QList<int> ours;
  QList<int> theirs;
  const auto steps = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,
                      Qt::Key_Up,   Qt::Key_Up,   Qt::Key_Left, Qt::Key_Down, Qt::Key_Down};
  keys.simulate(view);
  keys.simulate(&plain);
  for (const Qt::Key key : steps) {
    QTest::keyClick(view, key);
    QTest::keyClick(&plain, key);
    ours << static_cast<int>(view->EditState()->Cursor());
    theirs << CaretOf(plain);
  }
  QCOMPARE(ours, theirs);
  QCOMPARE(ours.at(2), text.indexOf(QStringLiteral("abcdefghijkl")) + 8);  // back at column 8
}

void TextBoxTest::wheelScrollsThroughATallLine() {
  Boxes boxes(200, 60);
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  // One line many times the box's height, then a short one.
  view->setPlainText(QStringLiteral("word ").repeated(200) + QStringLiteral("\nlast"));
  const QPoint topLeft(2, 2);
  QCOMPARE(view->EditState()->CharacterAt(topLeft + view->viewport()->pos()), 0);

  QPoint global = view->viewport()->mapToGlobal(QPoint(20, 20));
  QWheelEvent down(QPointF(20, 20), QPointF(global), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &down);
  // Still in the tall line, a few screen lines on: neither at its start nor past it.
  QCOMPARE(view->TopLine(), 0);
  const qsizetype shown = view->EditState()->CharacterAt(topLeft + view->viewport()->pos());
  QVERIFY2(shown > 0 && shown < 1000, qPrintable(QString::number(shown)));

  // Scrolling on reaches the last line and stops with it in view.
  for (int i = 0; i < 200; ++i) QApplication::sendEvent(view->viewport(), &down);
  QCOMPARE(view->TopLine(), 0);
  const QRect last = view->EditState()->CharacterRect(view->toPlainText().size() - 1);
  QVERIFY(!last.isNull());
  QVERIFY(view->viewport()->geometry().contains(last.center()));
  QWheelEvent up(QPointF(20, 20), QPointF(global), QPoint(), QPoint(0, 120 * 100), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &up);
  QCOMPARE(view->EditState()->CharacterAt(topLeft + view->viewport()->pos()), 0);
}

void TextBoxTest::pageDownPagesThroughATallLine() {
  Boxes boxes(200, 80);
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  view->setPlainText(QStringLiteral("word ").repeated(400) + QStringLiteral("\nlast"));
  view->setFocus();
  // A page on is some screen lines into the tall line, and its first line has scrolled off.
  QTest::keyClick(view, Qt::Key_PageDown);
  const qsizetype caret = view->EditState()->Cursor();
  const qsizetype rowLength =
      view->viewport()->width() / QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("word "));
  QVERIFY2(caret > 2 * rowLength * 5 && caret < 2000, qPrintable(QString::number(caret)));
  QVERIFY(view->EditState()->CharacterAt(QPoint(2, 2) + view->viewport()->pos()) > 0);
  QTest::keyClick(view, Qt::Key_PageUp);
  QVERIFY(view->EditState()->Cursor() < rowLength * 5);
}

void TextBoxTest::dragPastTheEdgeScrolls() {
  Boxes boxes(200, 80);
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  QStringList lines;
  for (int i = 0; i < 100; ++i) lines << QStringLiteral("line %1").arg(i);
  view->setPlainText(lines.join(u'\n'));
  QWidget* viewport = view->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 5));
  // Held below the box, without moving on: the view scrolls and the selection follows.
  QMouseEvent below(QEvent::MouseMove, QPointF(5, viewport->height() + 20),
                    viewport->mapToGlobal(QPointF(5, viewport->height() + 20)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &below);
  QTRY_VERIFY(view->TopLine() >= 5);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(5, viewport->height() + 20));
  const int top = static_cast<int>(view->TopLine());
  QTest::qWait(200);
  QCOMPARE(view->TopLine(), top);  // released: no more scrolling
  QVERIFY(view->selectedText().startsWith(QStringLiteral("line 0\nline 1\n")));
  QVERIFY(view->selectedText().count(u'\n') >= top);
  // And above the box, back up (a click first lets go of the selection,
  // where a press would start dragging the selected text away).
  QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(view->selectedText().isEmpty());
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 5));
  QMouseEvent above(QEvent::MouseMove, QPointF(5, -20), viewport->mapToGlobal(QPointF(5, -20)), Qt::NoButton,
                    Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &above);
  QTRY_COMPARE(view->TopLine(), 0);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(5, -20));
}

void TextBoxTest::clickFindsTheCaretAcrossPiecesOfALongLine() {
  Boxes boxes(280, 150);
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  // Long enough to be laid out in several pieces; a word straddles each mark.
  QString line;
  for (int i = 0; line.size() < 20000; ++i) line += QStringLiteral("汉字%1 ").arg(i);
  view->setPlainText(QStringLiteral("head\n") + line + QStringLiteral("\ntail"));
  view->setFocus();
  for (qsizetype pos :
       {qsizetype(5), qsizetype(4096), qsizetype(4100), qsizetype(8191), qsizetype(12290), line.size() + 4}) {
    view->EditState()->MoveCursor(pos, false);
    const QRect caret = static_cast<QWidget*>(view)->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(view->viewport()->geometry().contains(caret.center()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, caret.center() - view->viewport()->pos() + QPoint(1, 0));
    QVERIFY2(std::abs(view->EditState()->Cursor() - pos) <= 1,
             qPrintable(QStringLiteral("%1 -> %2").arg(pos).arg(view->EditState()->Cursor())));
  }
  // Down from the line's last screen line goes to the next line.
  view->EditState()->MoveCursor(line.size() + 4, false);
  QTest::keyClick(view, Qt::Key_Down);
  QVERIFY(view->EditState()->Cursor() >= line.size() + 6);
}

void TextBoxTest::typingInAVeryLongLineKeepsTheText() {
  Boxes boxes(280, 150);
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  const QString line = QStringLiteral("中文 text ").repeated(20000);
  view->setPlainText(line);
  view->setFocus();
  QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(view, QStringLiteral("ok"));
  QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Delete);
  QCOMPARE(view->toPlainText(), line.mid(1) + QStringLiteral("ok"));
  QCOMPARE(view->LineCount(), 1);
}

void TextBoxTest::preeditIsUnderlined_data() {
  QTest::addColumn<bool>("query");
  QTest::newRow("result box") << false;
  QTest::newRow("query box") << true;
}

void TextBoxTest::preeditIsUnderlined() {
  QFETCH(bool, query);
  Boxes boxes(280, 60);
  QVERIFY(ShowActive(&boxes.form));
  QWidget* target = query ? static_cast<QWidget*>(Widget(&boxes.box)) : boxes.View();
  QWidget* drawn = query ? static_cast<QWidget*>(boxes.Field()) : boxes.View()->viewport();
  boxes.View()->clearFocus();  // no caret in either picture
  // The same letters, once pending (without a look named) and once committed.
  QInputMethodEvent pending(QStringLiteral("zhong"), {});
  QApplication::sendEvent(target, &pending);
  const QImage underlined = drawn->grab().toImage();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("zhong"));
  QApplication::sendEvent(target, &commit);
  const QImage plain = drawn->grab().toImage();
  QCOMPARE(query ? Q(boxes.box.Text()) : boxes.View()->toPlainText(), QStringLiteral("zhong"));
  // They differ only below the letters' baseline: the underline.
  const QFontMetrics metrics(drawn->font());
  const int baseline = (query ? (drawn->height() - metrics.height()) / 2 : 0) + metrics.ascent();
  int differing = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (underlined.pixel(x, y) == plain.pixel(x, y)) continue;
      ++differing;
      QVERIFY2(y >= baseline - 1, qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
    }
  }
  QVERIFY(differing > metrics.horizontalAdvance(QStringLiteral("zhong")) / 2);
}

void TextBoxTest::menuKeyOpensTheQueryBoxMenu() {
  Boxes boxes;
  QVERIFY(ShowActive(&boxes.form));
  boxes.box.SetText(u"中文");
  Widget(&boxes.box)->setFocus();
  QString menuName;
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      menuName = popup->objectName();
      popup->close();
    }
  });
  // What the Menu key makes: a keyboard context menu event for the focused box.
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), Widget(&boxes.box)->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(Widget(&boxes.box), &event);
  QCOMPARE(menuName, QStringLiteral("EditMenu"));
}

void TextBoxTest::accessibleText() {
  QAccessible::setActive(true);
  Boxes boxes;
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  view->setPlainText(QStringLiteral("中 4 zhōng\n国 8 guó"));
  view->EditState()->MoveCursor(2, false);
  view->EditState()->MoveCursor(4, true);
  boxes.box.SetText(u"中国");

  QAccessibleInterface* result = QAccessible::queryAccessibleInterface(view);
  QVERIFY(result);
  QCOMPARE(result->role(), QAccessible::EditableText);
  QVERIFY(result->state().multiLine);
  QAccessibleTextInterface* text = result->textInterface();
  QVERIFY(text);
  QCOMPARE(text->text(0, text->characterCount()), view->toPlainText());
  QCOMPARE(text->cursorPosition(), 4);
  int start = -1, end = -1;
  QCOMPARE(text->selectionCount(), 1);
  text->selection(0, &start, &end);
  QCOMPARE(std::pair(start, end), std::pair(2, 4));
  // The character under the first character's rectangle is that character.
  const QRect first = text->characterRect(0);
  QVERIFY(!first.isEmpty());
  QCOMPARE(text->offsetAtPoint(first.center()), 0);
  QVERIFY(result->editableTextInterface());
  result->editableTextInterface()->insertText(0, QStringLiteral(">"));
  QCOMPARE(view->toPlainText().left(2), QStringLiteral(">中"));

  // The query box: a combo box whose child is the editable text.
  QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(Widget(&boxes.box));
  QCOMPARE(combo->role(), QAccessible::ComboBox);
  QAccessibleInterface* field = combo->child(0);
  QVERIFY(field);
  QCOMPARE(field->role(), QAccessible::EditableText);
  QVERIFY(!field->state().multiLine);
  QCOMPARE(field->text(QAccessible::Value), QStringLiteral("中国"));
  QCOMPARE(field->textInterface()->cursorPosition(), 2);
  QCOMPARE(combo->indexOfChild(field), 0);
  QCOMPARE(field->parent()->object(), Widget(&boxes.box));
}

void TextBoxTest::accessibleTextUnits_data() {
  QTest::addColumn<bool>("query");  // the query box's field, else the result box
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("unit");
  QTest::addColumn<int>("offset");    // -1: the end
  QTest::addColumn<QString>("want");  // null: as QPlainTextEdit answers

  const QString result = QStringLiteral("\"中\"\t4\t\"zhòng,zhōng\"\n\"国\"\t8\t\"guó\"");
  const QString han = QStringLiteral("中国人民");
  const QString ending = QStringLiteral("我们学习中文。");
  const QString latin = QStringLiteral("hello world, good day.");
  const QString query = QStringLiteral("钓鱼岛是中国的领土和主权");
  const int character = QAccessible::CharBoundary;
  const int word = QAccessible::WordBoundary;
  const int sentence = QAccessible::SentenceBoundary;
  const int line = QAccessible::LineBoundary;
  const QString same;
  // A result starts with a quote, where no word starts.
  QTest::newRow("result, character at 0") << false << result << character << 0 << same;
  QTest::newRow("result, word at 0") << false << result << word << 0 << same;
  QTest::newRow("result, word in the middle") << false << result << word << 13 << same;
  QTest::newRow("result, sentence at 0") << false << result << sentence << 0 << same;
  QTest::newRow("result, sentence at the end") << false << result << sentence << -1 << same;
  QTest::newRow("result, line at 0") << false << result << line << 0 << same;
  QTest::newRow("result, line in the middle") << false << result << line << 22 << same;
  QTest::newRow("result, line at the end") << false << result << line << -1 << same;
  // The toolkit's box takes a run of ideographs for one word; each is one, as Ctrl+arrows step.
  QTest::newRow("Han, character at 0") << false << han << character << 0 << same;
  QTest::newRow("Han, character at the end") << false << han << character << -1 << same;
  QTest::newRow("Han, word at 0") << false << han << word << 0 << QStringLiteral("中");
  QTest::newRow("Han, word in the middle") << false << han << word << 2 << QStringLiteral("人");
  QTest::newRow("Han, word at the end") << false << han << word << -1 << QStringLiteral("民");
  QTest::newRow("Han, sentence in the middle") << false << han << sentence << 2 << same;
  QTest::newRow("Han, line at the end") << false << han << line << -1 << same;
  QTest::newRow("。 at the end, sentence at the end") << false << ending << sentence << -1 << same;
  QTest::newRow("。 at the end, sentence at 0") << false << ending << sentence << 0 << same;
  QTest::newRow("。 at the end, word at the end") << false << ending << word << -1 << QStringLiteral("。");
  QTest::newRow("。 at the end, character before the end") << false << ending << character << 6 << same;
  QTest::newRow("Latin, word at 0") << false << latin << word << 0 << same;
  QTest::newRow("Latin, word in the middle") << false << latin << word << 8 << same;
  QTest::newRow("Latin, word on a space") << false << latin << word << 5 << same;
  // The toolkit's box has no word at the end; the last one is read.
  QTest::newRow("Latin, word at the end") << false << latin << word << -1 << QStringLiteral(".");
  QTest::newRow("Latin, sentence in the middle") << false << latin << sentence << 8 << same;
  // The query box's default text: Home there hangs the toolkit's line edit.
  QTest::newRow("query, word at 0") << true << query << word << 0 << QStringLiteral("钓");
  QTest::newRow("query, character at 0") << true << query << character << 0 << same;
  QTest::newRow("query, sentence at the end") << true << query << sentence << -1 << same;
  QTest::newRow("query, line in the middle") << true << query << line << 5 << same;
  QTest::newRow("query, word at the end of a result") << true << result << word << -1 << QStringLiteral("\"");
}

// Each request answers (under a watchdog) what QPlainTextEdit answers, where
// its answer is sane, or the table's answer; the units before and after lie
// before and after it.
void TextBoxTest::accessibleTextUnits() {
  QFETCH(bool, query);
  QFETCH(QString, text);
  QFETCH(int, unit);
  QFETCH(int, offset);
  QFETCH(QString, want);
  QAccessible::setActive(true);
  Boxes boxes(600);
  QVERIFY(ShowActive(&boxes.form));
  QPlainTextEdit reference;
  reference.setLineWrapMode(QPlainTextEdit::NoWrap);
  reference.setPlainText(text);
  QAccessibleTextInterface* oracle = QAccessible::queryAccessibleInterface(&reference)->textInterface();
  if (query) {
    boxes.box.SetText(text.toStdU16String());
  } else {
    boxes.View()->setPlainText(text);
  }
  QObject* box = query ? static_cast<QObject*>(boxes.Field()) : boxes.View();
  QAccessibleTextInterface* ours = QAccessible::queryAccessibleInterface(box)->textInterface();
  QVERIFY(ours);
  if (offset < 0) offset = static_cast<int>(text.size());
  const auto type = static_cast<QAccessible::TextBoundaryType>(unit);

  const Unit at = AskText(ours, Ask::At, offset, type);
  if (want.isNull()) {
    QCOMPARE(at, AskText(oracle, Ask::At, offset, type));
  } else {
    QCOMPARE(at.text, want);
  }
  QCOMPARE(at.text, text.mid(at.start, at.end - at.start));
  QVERIFY(at.start <= offset && (offset <= at.end || offset == text.size()));
  const Unit before = AskText(ours, Ask::Before, offset, type);
  const Unit after = AskText(ours, Ask::After, offset, type);
  QVERIFY2(before.end <= at.start || (at.start == 0 && before.end == 0), qPrintable(before.text));
  QVERIFY2(after.start >= at.end, qPrintable(after.text));
  QCOMPARE(after.text, text.mid(after.start, after.end - after.start));
}

// What a screen reader's reading of everything does: unit after unit to the
// end, and back to the start; each step moves on, on a text of a million
// characters too.
void TextBoxTest::accessibleTextUnitsWalkTheText() {
  QAccessible::setActive(true);
  Boxes boxes(300);
  QVERIFY(ShowActive(&boxes.form));
  const QString poem = QStringLiteral("\"床前明月光，疑是地上霜。\" Look up,  see the moon!\n\n");
  QString book;
  while (book.size() < 1'000'000) book += poem;
  boxes.View()->setPlainText(book);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(boxes.View())->textInterface();
  const int size = text->characterCount();
  for (const auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                          QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
    // Forward through the first lines and the last ones.
    for (const int from : {0, size - 3 * int(poem.size())}) {
      QString read;
      for (Unit unit = AskText(text, Ask::At, from, type); unit.start < from + 3 * poem.size();) {
        read += unit.text;
        const Unit next = AskText(text, Ask::After, unit.start, type);
        if (next.start == size) break;
        QVERIFY2(next.start >= unit.end && next.start > unit.start, qPrintable(next.text));
        if (next.start == next.end) QVERIFY(book.at(next.start) == u'\n');  // an empty line
        unit = next;
      }
      // Every character but spaces and breaks between words is read.
      read.remove(u' ').remove(u'\n');
      QVERIFY2(read.startsWith(QString(book.mid(from, 2 * poem.size())).remove(u' ').remove(u'\n').left(40)),
               qPrintable(QStringLiteral("%1: %2").arg(type).arg(read.left(60))));
    }
    // Back from the end.
    Unit unit = AskText(text, Ask::At, size, type);
    for (int step = 0; step < 40 && unit.start > 0; ++step) {
      const Unit before = AskText(text, Ask::Before, unit.start, type);
      QVERIFY2(before.end <= unit.start && before.start < unit.start, qPrintable(before.text));
      unit = before;
    }
  }
}

// A wrapped line is read a screen line at a time, as QPlainTextEdit reads it,
// on a line of a million characters too.
void TextBoxTest::lineRequestsAnswerByScreenLine() {
  QAccessible::setActive(true);
  Boxes boxes(200, 100);
  QVERIFY(ShowActive(&boxes.form));
  QString line;
  while (line.size() < 1'000'000) line += QStringLiteral("床前明月光 look up ");
  boxes.View()->setPlainText(QStringLiteral("short\n") + line);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(boxes.View())->textInterface();
  for (const int offset : {6, 10, 500'000}) {
    boxes.View()->EditState()->MoveCursor(offset, false);  // shown, so that its rectangles are known
    const Unit unit = AskText(text, Ask::At, offset, QAccessible::LineBoundary);
    QVERIFY2(unit.start <= offset && offset < unit.end && unit.end - unit.start < 100, qPrintable(unit.text));
    // Its first and last characters on one screen line, the next one below.
    const int top = text->characterRect(unit.start).top();
    QCOMPARE(text->characterRect(unit.end - 1).top(), top);
    QVERIFY(text->characterRect(unit.end).top() > top);
    const Unit next = AskText(text, Ask::After, offset, QAccessible::LineBoundary);
    QCOMPARE(next.start, unit.end);
  }
  QCOMPARE(AskText(text, Ask::At, 2, QAccessible::LineBoundary).text, QStringLiteral("short"));
}

namespace {

// What the boxes tell screen readers, as (event type, object) pairs.
QList<std::pair<QAccessible::Event, QObject*>> toldEvents;

// The longest text a change event carried.
qsizetype longestTold = 0;

void RecordEvent(QAccessibleEvent* event) {
  toldEvents.append({event->type(), event->object()});
  qsizetype told = 0;
  if (event->type() == QAccessible::TextInserted)
    told = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted().size();
  if (event->type() == QAccessible::TextRemoved)
    told = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved().size();
  if (event->type() == QAccessible::TextUpdated) {
    const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    told = std::max(update->textInserted().size(), update->textRemoved().size());
  }
  longestTold = std::max(longestTold, told);
}

}  // namespace

void TextBoxTest::screenReadersAreToldOfChanges() {
  // Only where a screen reader could listen (the accessibility bus is on).
  if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
    QSKIP("no accessibility bus: run on a session bus with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
  Boxes boxes;
  QVERIFY(ShowActive(&boxes.form));
  auto* view = boxes.View();
  view->setFocus();
  boxes.box.SetText(u"中");
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordEvent);
  struct Step {
    const char* what;
    std::function<void()> act;
    QAccessible::Event want;
  };
  const Step steps[] = {
      {"typing", [&] { QTest::keyClicks(view, QStringLiteral("ab")); }, QAccessible::TextInserted},
      {"Left", [&] { QTest::keyClick(view, Qt::Key_Left); }, QAccessible::TextCaretMoved},
      {"Shift+Home", [&] { QTest::keyClick(view, Qt::Key_Home, Qt::ShiftModifier); },
       QAccessible::TextSelectionChanged},
      {"Delete", [&] { QTest::keyClick(view, Qt::Key_Delete); }, QAccessible::TextRemoved},
      {"undo", [&] { QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier); }, QAccessible::TextInserted},
      {"typing over a selection",
       [&] {
         QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(view, Qt::Key_X);
       },
       QAccessible::TextUpdated},
      {"the query box's text", [&] { boxes.box.SetText(u"国"); }, QAccessible::TextUpdated},
  };
  for (const Step& step : steps) {
    toldEvents.clear();
    step.act();
    QObject* owner = QString(step.what).contains(QStringLiteral("query")) ? static_cast<QObject*>(boxes.Field()) : view;
    QVERIFY2(toldEvents.contains(std::pair(step.want, owner)), step.what);
  }
  // A book taken, removed and brought back is told in part: a bus takes no
  // message over 128 MiB, whatever the book's size.
  const QString book(2'000'000, u'书');
  longestTold = 0;
  view->setPlainText(book);
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Delete);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(view->toPlainText().size(), book.size());
  QVERIFY2(longestTold > 0 && longestTold <= 65536, qPrintable(QString::number(longestTold)));
  QAccessible::installUpdateHandler(previous);
}

QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
