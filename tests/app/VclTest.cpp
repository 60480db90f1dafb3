// The component layer's Qt backend, with small fixtures: what the text box
// shows of its lines, the characters a Qt key press types, the combo box's
// key presses, length and list, the skin, and the desktop's open request.
#include "TestSupport.h"

#include "BusyCursor.h"

#include "LinesView.h"
#include "LongLineEdit.h"

#include "ShellApi.h"
#include "SkinData.h"
#include "StdCtrls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextDocument>
#include <QThread>

#include <memory>

using namespace vcl;

namespace {

QStringList LinesOf(const TStrings& lines) {
  QStringList out;
  for (int i = 0; i < lines.Count(); ++i) out << Q(lines.Strings(i));
  return out;
}

LinesView* Edit(const TMemo& memo) { return Widget<LinesView>(&memo); }
QComboBox* Combo(const TComboBox& box) { return Widget<QComboBox>(&box); }

}  // namespace

class VclTest : public QObject {
  Q_OBJECT

 private slots:
  void memoShowsOnlyTheDocumentsLines_data();
  void memoShowsOnlyTheDocumentsLines();
  void memoUpdateFillsTheBoxOnce();
  void memoAddAfterTypedText();
  void keyPressChars_data();
  void keyPressChars();
  void comboBoxKeyPress();
  void comboBoxInputMethod_data();
  void comboBoxInputMethod();
  void comboBoxNoLimitNoInsert();
  void comboBoxDblClickAndClear();
  void comboBoxArrowDropsDownTheEmptyList();
  void busyCursorKeepsInputMadeMeanwhile_data();
  void busyCursorKeepsInputMadeMeanwhile();
  void skinMissing_data();
  void skinMissing();
  void skinApplied_data();
  void skinApplied();
  void shellExecute();
};

// The lines' rules themselves are checked on every backend (tests/vcl);
// here, what the toolkit's view shows of them.
void VclTest::memoShowsOnlyTheDocumentsLines_data() {
  QTest::addColumn<int>("store");
  QTest::newRow("view over the document") << int(TMemo::lsDocument);
  QTest::newRow("plain list") << int(TMemo::lsList);
}

void VclTest::memoShowsOnlyTheDocumentsLines() {
  QFETCH(int, store);
  FixtureForm form;
  // Held as an int in the data table and cast back to TMemo::TLinesStore here, so each row builds
  // the same memo over a different store.
  TMemo memo(&form, {.Name = "Memo", .Width = 200, .Height = 100}, {.Store = TMemo::TLinesStore(store)});
  TStrings& lines = *memo.Lines;
  // A table-shaped line with quotes, tabs and non-ASCII letters, to check that one Add keeps it as
  // one line, unsplit and unescaped.
  lines.Add(u"\"中\"\t4\t\"zhòng,zhōng\"");
  // An empty String() still counts as a line; it shows as the blank between the first line and
  // "b".
  lines.Add(String());
  // AddText splits at breaks; the trailing "\n" only ends "c" and adds no empty line, so this
  // gives two lines, not three.
  lines.AddText(u"b\nc\n");
  lines.AddText(u"d");  // the break after the last line is implied
  QCOMPARE(LinesOf(lines), QStringList({QStringLiteral("\"中\"\t4\t\"zhòng,zhōng\""), QString(), "b", "c", "d"}));
  // The document store mirrors the lines with a break after each one, so five lines give text
  // ending in "d\n"; the plain list store is never shown, so its view stays empty.
  QCOMPARE(Edit(memo)->toPlainText(),
           store == TMemo::lsDocument ? QStringLiteral("\"中\"\t4\t\"zhòng,zhōng\"\n\nb\nc\nd\n") : QString());
  // Clear must empty the view too, whichever store is used.
  lines.Clear();
  QCOMPARE(Edit(memo)->toPlainText(), QString());
}

void VclTest::memoUpdateFillsTheBoxOnce() {
  FixtureForm form;
  TMemo memo(&form, {.Name = "Memo", .Width = 200, .Height = 100}, {});
  Edit(memo)->setPlainText(QStringLiteral("old"));
  // Each contentsChange carries position, removed count and added count; the added count at index
  // 2 is read further down.
  QSignalSpy changes(Edit(memo), &LinesView::contentsChange);

  // The outer BeginUpdate holds back every change to the view until its matching EndUpdate; the
  // inner pair below only checks that nesting is counted.
  memo.Lines->BeginUpdate();
  memo.Lines->Clear();
  QString batch;
  // The batch is "0\n1\n…999\n": a thousand lines, each one ended by a break.
  for (int i = 0; i < 1000; ++i) batch += QString::number(i) + u'\n';
  memo.Lines->AddText(batch.toStdU16String());
  memo.Lines->BeginUpdate();  // nested: nothing happens at the inner end
  memo.Lines->EndUpdate();
  // With the outer update still open, nothing has reached the widget: no signal so far, and "old"
  // is still shown.
  QCOMPARE(changes.count(), 0);
  QCOMPARE(Edit(memo)->toPlainText(), QStringLiteral("old"));
  memo.Lines->EndUpdate();

  int inserts = 0;  // the old text goes, then the new comes in one piece
  // Only changes that added characters are counted; exactly one means the thousand lines arrived
  // in a single insert rather than one per line.
  for (const QList<QVariant>& change : changes) inserts += change.at(2).toInt() > 0;
  QCOMPARE(inserts, 1);
  QCOMPARE(Edit(memo)->toPlainText(), batch);
  QCOMPARE(memo.Lines->Count(), 1000);
  QCOMPARE(Q(memo.Lines->Strings(999)), QStringLiteral("999"));
}

void VclTest::memoAddAfterTypedText() {
  FixtureForm form;
  TMemo memo(&form, {.Name = "Memo", .Width = 200, .Height = 100}, {});
  // Text set straight on the widget, as a user would type it, is read back as one line, and Add
  // must start a new line rather than extend "typed".
  Edit(memo)->setPlainText(QStringLiteral("typed"));  // no break at the end, as a user leaves it
  QCOMPARE(memo.Lines->Count(), 1);
  memo.Lines->Add(u"added");
  QCOMPARE(LinesOf(*memo.Lines), QStringList({"typed", "added"}));
}

void VclTest::keyPressChars_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  // Columns: the Qt key, its modifiers, the text Qt reports with it, and the characters the
  // component layer is expected to type from it.
  QTest::addColumn<QString>("expected");
  // clang-format off
  QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << "a" << "a";
  // With Key_unknown the characters come from the event's text, not from the key code.
  QTest::newRow("CJK from the keyboard") << int(Qt::Key_unknown) << int(Qt::NoModifier) << "中" << "中";
  // One code point above U+FFFF is a surrogate pair, so both UTF-16 units are expected, in order.
  QTest::newRow("outside the BMP: two units") << int(Qt::Key_unknown) << int(Qt::NoModifier)
                                              << QString::fromUcs4(U"\U00020000") << QString::fromUcs4(U"\U00020000");
  QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r" << "\r";
  // Qt gives keypad Enter no text here, yet it still types a carriage return.
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << "\r";
  QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "\r" << "\r";
  // Ctrl+Enter types a line feed rather than a carriage return.
  QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "" << "\n";
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "" << "\b";
  QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b" << "\x1b";
  // Ctrl with a letter types its control character: V is the 22nd letter, so 0x16, and Shift
  // changes nothing.
  QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "v" << "\x16";
  QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier) << "V" << "\x16";
  // Alt combinations type nothing, even though Qt reports "f" as their text.
  QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << "f" << "";
  QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << "" << "";
  // Tab and Delete carry text in Qt but type nothing through KeyPressChars.
  QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "\t" << "";
  QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "\x7f" << "";
  // clang-format on
}

void VclTest::keyPressChars() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(QString, expected);
  // A bare event with no target widget, handed straight to KeyPressChars; the result is UTF-16 and
  // is converted only to be compared.
  const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  QCOMPARE(QString::fromStdU16String(vcl::qt::KeyPressChars(event)), expected);
}

void VclTest::comboBoxKeyPress() {
  FixtureForm form;
  TComboBox box(&form, {.Name = "Box", .Width = 200, .Height = 27});
  QString seen;
  // Key is passed by reference, so what the handler leaves in it is what the box types.
  box.OnKeyPress = [&](TObject* Sender, WideChar& Key) {
    QCOMPARE(Sender, static_cast<TObject*>(&box));
    seen += QChar(Key);
    if (Key == u'a') Key = u'b';  // a handler may change the character...
    if (Key == u'z') Key = 0;     // ...or swallow it
  };
  // "seen" records each character before the handler changes it; "a" becomes "b" and "z" is
  // dropped.
  QTest::keyClicks(Combo(box), "xaz");
  QTest::keyClick(Combo(box), Qt::Key_Backspace);
  QTest::keyClick(Combo(box), Qt::Key_Left);  // types nothing
  QCOMPARE(seen, QStringLiteral("xaz\b"));
  // "x" typed, "a" turned into "b", "z" swallowed, and Backspace removes the "b", which leaves
  // "x".
  QCOMPARE(Q(box.Text()), QStringLiteral("x"));
}

void VclTest::comboBoxInputMethod_data() {
  QTest::addColumn<QString>("commit");
  QTest::addColumn<bool>("swallow");
  QTest::addColumn<QString>("expectedText");
  QTest::newRow("two characters") << "中国" << false << "中国";
  // A surrogate pair reaches the handler as two key presses, one per unit.
  QTest::newRow("outside the BMP") << QString::fromUcs4(U"\U00020000") << false << QString::fromUcs4(U"\U00020000");
  QTest::newRow("swallowed by the handler") << "中国" << true << "";
}

void VclTest::comboBoxInputMethod() {
  QFETCH(QString, commit);
  QFETCH(bool, swallow);
  QFETCH(QString, expectedText);
  FixtureForm form;
  TComboBox box(&form, {.Name = "Box", .Width = 200, .Height = 27});
  QString seen;
  box.OnKeyPress = [&](TObject*, WideChar& Key) {
    seen += QChar(Key);
    // Zeroing every unit of the commit keeps all of it out of the text.
    if (swallow) Key = 0;
  };
  QInputMethodEvent event;
  event.setCommitString(commit);
  // Sent, not posted, so the commit is handled before the comparisons below run.
  QApplication::sendEvent(Combo(box), &event);
  QCOMPARE(seen, commit);  // one key press per UTF-16 code unit
  QCOMPARE(Q(box.Text()), expectedText);
}

void VclTest::comboBoxNoLimitNoInsert() {
  FixtureForm form;
  TComboBox box(&form, {.Name = "Box", .Width = 200, .Height = 27});
  // 100000 characters, well past QLineEdit's default limit of 32767, must be kept whole.
  box.SetText(std::u16string(100000, u'字'));
  QCOMPARE(box.Text().Length(), 100000);
  // End moves the cursor after the last character, so "a" is appended: 100000 + 1 = 100001.
  QTest::keyClick(Combo(box), Qt::Key_End);
  QTest::keyClick(Combo(box), Qt::Key_A);
  QCOMPARE(box.Text().Length(), 100001);
  // An editable QComboBox can add its text to the list on Enter; neither Enter key may add an item
  // here or change the text.
  QTest::keyClick(Combo(box), Qt::Key_Return);
  QTest::keyClick(Combo(box), Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(box.ItemCount(), 0);
  QCOMPARE(box.Text().Length(), 100001);
}

void VclTest::comboBoxDblClickAndClear() {
  FixtureForm form;
  TComboBox box(&form, {.Name = "Box", .Width = 200, .Height = 27, .Caption = u"中国"});
  // One item and a text are set, so that Clear has both to remove.
  Combo(box)->addItem(QStringLiteral("item"));
  box.SetText(u"中国");
  int clicks = 0;
  box.OnDblClick = [&](TObject* Sender) {
    QCOMPARE(Sender, static_cast<TObject*>(&box));
    ++clicks;
  };
  // The double click goes to the line edit inside the combo, which is where a user's double click
  // lands.
  QTest::mouseDClick(Combo(box)->findChild<LongLineEdit*>(), Qt::LeftButton);
  QCOMPARE(clicks, 1);
  box.Clear();
  QCOMPARE(box.ItemCount(), 0);
  QCOMPARE(Q(box.Text()), QString());
}

void VclTest::comboBoxArrowDropsDownTheEmptyList() {
  FixtureForm form;
  TComboBox box(&form, {.Name = "Box", .Width = 200, .Height = 27});
  Widget(&form)->show();
  // Shown and exposed, so the click hits real geometry and the popup can open.
  QVERIFY(QTest::qWaitForWindowExposed(Widget(&form)));
  QCOMPARE(box.ItemCount(), 0);
  QComboBox* combo = Combo(box);
  // x = width − 6 falls on the arrow at the right edge; with the box 200 wide that is x 194, at
  // half the height.
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));  // the arrow
  QListView* list = nullptr;
  // The popup opens through the event loop, so the check is retried until the list is found by
  // name and is visible.
  QTRY_VERIFY((list = combo->findChild<QListView*>(QStringLiteral("BoxList"))) && list->isVisible());
  QCOMPARE(list->width(), combo->width());
  // The list's top is at or below the box's bottom edge: it drops down, not up.
  QVERIFY(list->mapToGlobal(QPoint()).y() >= combo->mapToGlobal(QPoint(0, combo->height())).y());
  combo->hidePopup();
  QVERIFY(!list->isVisible());
}

void VclTest::busyCursorKeepsInputMadeMeanwhile_data() {
  QTest::addColumn<int>("workMs");
  // Tokens are space-separated: a lowercase letter is typed into the edit, Enter posts a Return
  // press and release, and "again" or "other" clicks that button.
  QTest::addColumn<QString>("during");    // what the user did while the work ran
  QTest::addColumn<QString>("expected");  // in the box once it has been handled
  QTest::addColumn<int>("againClicks");   // clicks the task's own button took
  QTest::addColumn<int>("otherClicks");
  // workMs 0 is a busy period too short to count; the 300 ms rows expect typed keys and clicks on
  // the other button to survive, while Enter and clicks on the task's own button are dropped.
  QTest::newRow("a moment: keys and clicks count") << 0 << "x Enter again other"
                                                   << "x" << 1 << 1;
  QTest::newRow("longer: typed keys kept in order") << 300 << "x y z"
                                                    << "xyz" << 0 << 0;
  QTest::newRow("longer: a repeated Enter dropped") << 300 << "x Enter y"
                                                    << "xy" << 0 << 0;
  QTest::newRow("longer: a click on the task's button dropped, others kept") << 300 << "again x other"
                                                                             << "x" << 0 << 1;
}

void VclTest::busyCursorKeepsInputMadeMeanwhile() {
  QFETCH(int, workMs);
  QFETCH(QString, during);
  QFETCH(QString, expected);
  QFETCH(int, againClicks);
  QFETCH(int, otherClicks);
  FixtureForm form;
  TEdit edit(&form, {.Name = "Edit", .Width = 100, .Height = 27});
  TButton again(&form, {.Name = "Again", .Top = 30, .Width = 75, .Height = 25});
  TButton other(&form, {.Name = "Other", .Top = 60, .Width = 75, .Height = 25});
  int againCount = 0, otherCount = 0;
  // Clicks are counted from QAbstractButton::clicked directly, so nothing else in the component
  // layer is needed to see them.
  QObject::connect(Widget<QAbstractButton>(&again), &QAbstractButton::clicked, [&] { ++againCount; });
  QObject::connect(Widget<QAbstractButton>(&other), &QAbstractButton::clicked, [&] { ++otherCount; });
  QVERIFY(ShowActive(&form));
  Widget(&edit)->setFocus();
  // An Enter in the edit would click the default button, as a query's Enter does.
  again.SetDefault(true);
  // Posted, not sent: the events wait in the queue while the busy cursor lives, as real input that
  // arrives during the work would.
  auto post = [](QWidget* target, QEvent::Type type, Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(target, new QKeyEvent(type, key, Qt::NoModifier, text));
  };
  // A press with the left button held, then a release with no button held, both at the button's
  // centre, matching what Qt reports for a real click.
  auto click = [](QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QCoreApplication::postEvent(
          target, new QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
  };
  {
    // The wait cursor lasts for this scope; the second argument names the task's own button, whose
    // clicks the rows expect to be dropped after a long period.
    const TBusyCursor busy(true, &again);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // What the user did while the work ran, waiting in the queue.
    for (const QString& step : during.split(u' ')) {
      if (step == "again") {
        click(Widget(&again));
      } else if (step == "other") {
        click(Widget(&other));
      } else if (step == "Enter") {
        post(Widget(&edit), QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
        post(Widget(&edit), QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
      } else {
        // Only the first character is used, mapped to its key by its distance from Key_A; "y"
        // gives Key_A + 24, which is Key_Y.
        post(Widget(&edit), QEvent::KeyPress, Qt::Key(Qt::Key_A + (step[0].unicode() - u'a')), step);
      }
    }
    // Sleeping blocks the event loop, so all the posted input stays queued; workMs decides how
    // long the busy period lasts.
    QThread::msleep(static_cast<unsigned long>(workMs));
  }
  QVERIFY(!QApplication::overrideCursor());
  // The queued input is delivered only now, after TBusyCursor's destructor has run, so the checks
  // see what it let through.
  QCoreApplication::processEvents();
  QCOMPARE(Q(edit.Text()), expected);
  QCOMPARE(againCount, againClicks);
  QCOMPARE(otherCount, otherClicks);
}

void VclTest::skinMissing_data() {
  QTest::addColumn<QString>("source");
  // Sources that cannot give a sheet: a missing resource, an empty name, a file of zero bytes and
  // a directory; the last two are replaced with real paths below.
  QTest::newRow("no such resource") << ":/skin/none.qss";
  QTest::newRow("no name") << "";
  QTest::newRow("empty file") << "empty";
  QTest::newRow("a directory") << "directory";
}

void VclTest::skinMissing() {
  QFETCH(QString, source);
  QTemporaryFile empty;
  // Opening creates the temporary file on disk, empty; both it and the directory stay until the
  // test returns.
  QVERIFY(empty.open());
  QTemporaryDir directory;
  if (source == "empty") source = empty.fileName();
  if (source == "directory") source = directory.path();

  // Any warning fails the test, so an unusable skin must be turned down without logging.
  QTest::failOnWarning(QRegularExpression(".*"));  // silently
  FixtureForm form;
  TButton button(&form, {.Name = "Button", .Width = 75, .Height = 25});
  QWidget* native = Widget(&button);
  // Read before the skin is set, to be compared after polishing.
  const QColor systemText = native->palette().color(QPalette::ButtonText);
  TSkinData skin(&form);
  skin.SkinFile = vcl::qt::FromQString(source);
  skin.SetActive(true);
  // Asking for an unusable skin leaves it inactive, with no application sheet and the button's
  // palette untouched.
  QVERIFY(!skin.Active());
  QCOMPARE(qApp->styleSheet(), QString());
  native->ensurePolished();
  QCOMPARE(native->palette().color(QPalette::ButtonText), systemText);
}

void VclTest::skinApplied_data() {
  QTest::addColumn<bool>("tagged");
  QTest::newRow("no control carries the disable tag") << false;
  QTest::newRow("one control carries it") << true;
}

void VclTest::skinApplied() {
  QFETCH(bool, tagged);
  QTemporaryFile file;
  QVERIFY(file.open());
  // A single rule that turns push button text #123456; close flushes it, and the file stays on
  // disk until the QTemporaryFile is destroyed.
  file.write("QPushButton { color: #123456; }");
  file.close();

  FixtureForm form;
  TButton skinned(&form, {.Name = "Skinned", .Width = 75, .Height = 25});
  // Tag 99 makes System the control that carries the skin's disable tag in the tagged row.
  TButton system(&form, {.Name = "System", .Left = 100, .Width = 75, .Height = 25, .Tag = tagged ? 99 : 0});
  {
    // The skin lives only in this scope, so the checks after it see what its destruction undoes.
    TSkinData skin(&form);
    skin.SkinFile = vcl::qt::FromQString(file.fileName());
    skin.SetActive(true);
    QVERIFY(skin.Active());
    QCOMPARE(qApp->styleSheet().isEmpty(), tagged);  // a tagged control keeps the sheet off the application
    // Polishing applies the sheet now, so the palettes below reflect it.
    Widget(&skinned)->ensurePolished();
    Widget(&system)->ensurePolished();
    QCOMPARE(Widget(&skinned)->palette().color(QPalette::ButtonText), QColor(0x12, 0x34, 0x56));
    // The untagged System button takes the colour too; the tagged one keeps its own.
    QCOMPARE(Widget(&system)->palette().color(QPalette::ButtonText) == QColor(0x12, 0x34, 0x56), !tagged);
  }
  // Gone with the component.
  QCOMPARE(qApp->styleSheet(), QString());
  QCOMPARE(Widget(&skinned)->styleSheet(), QString());
  // Both the widget's own sheet and its colour are gone with the component.
  QVERIFY(Widget(&skinned)->palette().color(QPalette::ButtonText) != QColor(0x12, 0x34, 0x56));
}

void VclTest::shellExecute() {
  std::vector<TShellRequest> requests;
  bool accept = true;
  // The recorder replaces the desktop opener, keeps every request, and accepts or refuses
  // according to accept.
  SetShellOpener([&](const TShellRequest& request) {
    requests.push_back(request);
    return accept ? kShellDone : SE_ERR_NOASSOC;
  });
  const HWND owner = 77;
  // A result above 32 means success, as with the Windows function of the same name.
  QVERIFY(ShellExecuteW(owner, nullptr, u"http://hanzi.example/?qq=a", nullptr, nullptr, SW_SHOWNORMAL) > 32);
  accept = false;
  // The refused request still reaches the opener and is recorded; only the result reports failure.
  QVERIFY(ShellExecuteW(owner, u"open", u"http://hanzi.example/data/?qq=b", u"", nullptr, SW_SHOWNORMAL) <= 32);
  // An empty opener gives the desktop opener back, and the checks at the end of the test go to it.
  SetShellOpener({});

  QCOMPARE(requests.size(), 2u);
  QCOMPARE(requests[0].Owner, owner);
  QCOMPARE(Q(requests[0].Operation), QString());
  QCOMPARE(Q(requests[0].File), QStringLiteral("http://hanzi.example/?qq=a"));
  // Null arguments arrive as empty strings.
  QCOMPARE(Q(requests[0].Parameters), QString());
  QCOMPARE(Q(requests[0].Directory), QString());
  QCOMPARE(requests[0].ShowCmd, SW_SHOWNORMAL);
  QCOMPARE(Q(requests[1].Operation), QStringLiteral("open"));
  QCOMPARE(Q(requests[1].File), QStringLiteral("http://hanzi.example/data/?qq=b"));

  // The desktop opener takes the default action on an address, nothing else.
  QVERIFY(ShellExecuteW(owner, u"print", u"http://hanzi.example/", nullptr, nullptr, SW_SHOWNORMAL) <= 32);
  // Parameters are turned down, as is a request with no file at all.
  QVERIFY(ShellExecuteW(owner, nullptr, u"http://hanzi.example/", u"--flag", nullptr, SW_SHOWNORMAL) <= 32);
  QVERIFY(ShellExecuteW(owner, nullptr, nullptr, nullptr, nullptr, SW_SHOWNORMAL) <= 32);
}

// QTEST_MAIN creates the QApplication the widgets need, then runs each private slot in turn.
QTEST_MAIN(VclTest)
#include "VclTest.moc"
