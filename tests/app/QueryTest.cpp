// The batch query and the web buttons of the main window: what a query
// lists, how Enter and the query box's key presses decide when it runs,
// clearing by double click, a long paste, and the addresses the web
// buttons hand to the desktop.
#include "TestSupport.h"
#include "Unit1.h"

#include "CharLookup.h"
#include "CharTable.h"
#include "LinesView.h"
#include "LongLineEdit.h"
#include "ShellApi.h"
#include "Translations.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTestEventList>
#include <QTimer>

#include <unordered_map>

namespace {

// The table line whose key is unit, found in the table by its key alone.
QString LineOf(char16_t unit) {
  // Built once on first call: it keeps only lines that start with a quoted one-unit key, such as a
  // line starting "中" with quotes at index 0 and 2. A two-unit key like "牙合" has no quote at index
  // 2, so it is skipped. A later line with the same unit replaces an earlier one.
  static const auto byKey = [] {
    std::unordered_map<char16_t, QString> map;
    for (std::u16string_view line : quorravel::BuiltinCharTable().lines()) {
      if (line.size() > 3 && line[0] == u'"' && line[2] == u'"') {
        map[line[1]] = QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size()));
      }
    }
    return map;
  }();
  const auto it = byKey.find(unit);
  // A unit with no such line gives an empty QString, which the query tests use where they expect a
  // blank line.
  return it == byKey.end() ? QString() : it->second;
}

// What Memo_Info holds after a query yielding these lines.
QString Shown(const QStringList& lines) {
  // Every line gets its own trailing newline, the last one too: {"a", "b"} gives "a\nb\n", and an
  // empty list gives an empty string.
  QString text;
  for (const QString& line : lines) text += line + u'\n';
  return text;
}

QStringList LinesOf(const TMemo* memo) {
  QStringList lines;
  // Reads the lines through the control's own Lines list rather than the widget's text, so the
  // tests can check both views and see that they agree.
  for (int i = 0; i < memo->Lines->Count(); ++i) lines << Q(memo->Lines->Strings(i));
  return lines;
}

vcl::LinesView* Edit(const TMemo* memo) { return Widget<vcl::LinesView>(memo); }
QComboBox* Combo(const TComboBox* box) { return Widget<QComboBox>(box); }
// The editable field is looked up as a LongLineEdit child of the combo box's widget; mouse and key
// events go to it rather than to the combo box.
vcl::LongLineEdit* Editor(const TComboBox* box) { return Widget(box)->findChild<vcl::LongLineEdit*>(); }
vcl::String S(const QString& text) { return vcl::qt::FromQString(text); }

}  // namespace

class QueryTest : public QObject {
  Q_OBJECT

 private slots:
  void query_data();
  void query();
  void lookupChar();
  void enterSequences_data();
  void enterSequences();
  void inputMethodCommitMakesSearchDefault();
  void doubleClickEmptiesTheBox();
  void longPasteReachesTheResultWhole();
  void inputDuringALongQueryIsKept();
  void closeDuringALongQueryClosesAfterIt();
  void copyAllRoundTripOnALargeResult();
  void repeatedQueriesGiveTheirMemoryBack();
  void contextMenusSpeakChinese_data();
  void contextMenusSpeakChinese();
  void webButtons_data();
  void webButtons();
  void webButtonFailureIsShown();
};

void QueryTest::query_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("expected");
  QStringList fishing;
  // Iterating QChar gives one code unit each, so the expected result is one table line for each
  // character of the query.
  for (QChar c : QStringLiteral("钓鱼岛是中国的领土和主权")) fishing << LineOf(c.unicode());
  QTest::newRow("the default query: twelve lines") << "钓鱼岛是中国的领土和主权" << fishing;
  QTest::newRow("中国") << "中国"
                        << QStringList{QStringLiteral("\"中\"\t4\t\"zhòng,zhōng\""),
                                       QStringLiteral("\"国\"\t8\t\"guó\"")};
  QTest::newRow("牙: its own line") << "牙" << QStringList{QStringLiteral("\"牙\"\t4\t\"yá\"")};
  QTest::newRow("合: its own line") << "合" << QStringList{QStringLiteral("\"合\"\t6\t\"gě,hé\"")};
  // The space is no key, and it shows as an empty line in its place between 国 and 人.
  QTest::newRow("a space between the second and third")
      << "中国 人" << QStringList{LineOf(u'中'), LineOf(u'国'), QString(), LineOf(u'人')};
  // U+20000 is a surrogate pair: two code units, and neither is a key, so the result is two empty
  // lines.
  QTest::newRow("above U+FFFF: two empty lines")
      << QString::fromUcs4(U"\U00020000") << QStringList{QString(), QString()};
  // An unknown character shows as its quoted key alone. A repeated character gets its line again
  // each time it occurs.
  QTest::newRow("repeated and unknown characters")
      << "中x中" << QStringList{LineOf(u'中'), QStringLiteral("\"x\""), LineOf(u'中')};
  QTest::newRow("empty box") << "" << QStringList{};
}

void QueryTest::query() {
  QFETCH(QString, text);
  QFETCH(QStringList, expected);
  // Checks the data rows themselves: an expected line is either empty or starts with a quoted key.
  for (const QString& line : expected) QVERIFY(line.isEmpty() || line.startsWith(u'"'));
  TForm1 form;
  // Text left in the result box must be replaced by the query, not added to.
  Edit(form.Memo_Info)->setPlainText(QStringLiteral("left from before"));
  form.ComboBox1->SetText(S(text));
  form.Button_Search->Click();
  QCOMPARE(LinesOf(form.Memo_Info), expected);
  QCOMPARE(Edit(form.Memo_Info)->toPlainText(), Shown(expected));
  // Running the query leaves the query box's text as it was.
  QCOMPARE(Q(form.ComboBox1->Text()), text);
}

void QueryTest::lookupChar() {
  TForm1 form;
  // Constructing the form is enough to make the global Form1 point to it.
  QCOMPARE(Form1, &form);
  QCOMPARE(Q(LookupChar(u"中")), LineOf(u'中'));
  // A two-unit key is looked up whole and gets its own line.
  QCOMPARE(Q(LookupChar(u"牙合")), QStringLiteral("\"牙合\"\t10\t\"hē\""));
  // A space is no key, so the lookup gives an empty string.
  QCOMPARE(Q(LookupChar(u" ")), QString());
}

void QueryTest::enterSequences_data() {
  QTest::addColumn<QString>("text");  // in ComboBox1 before the keys
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<bool>("defaultFirst");  // a key press in the box came before
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("result");  // Memo_Info afterwards

  QTestEventList enter;
  enter.addKeyClick(Qt::Key_Return);
  QTestEventList twice = enter;
  twice.addKeyClick(Qt::Key_Return);
  QTestEventList typed;
  typed.addKeyClick(Qt::Key_X);
  typed.addKeyClick(Qt::Key_Return);
  QTestEventList backspace;
  backspace.addKeyClick(Qt::Key_Backspace);
  backspace.addKeyClick(Qt::Key_Return);
  QTestEventList paste;
  paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
  paste.addKeyClick(Qt::Key_Return);

  // The result these rows expect for 中国: two lines, each ending in a newline.
  const QString zhongguo = Shown({LineOf(u'中'), LineOf(u'国')});
  // clang-format off
  QTest::newRow("fresh box, first Enter: no search") << "中国" << "" << false << 0 << "ComboBox1" << enter << "";
  QTest::newRow("fresh box, second Enter searches") << "中国" << "" << false << 0 << "ComboBox1" << twice << zhongguo;
  // The typed x is appended to 中 and becomes an unknown line, "x" in quotes.
  QTest::newRow("after a typed character") << "中" << "" << false << 0 << "ComboBox1" << typed
                                           << Shown({LineOf(u'中'), QStringLiteral("\"x\"")});
  QTest::newRow("after Backspace") << "中国" << "" << false << 0 << "ComboBox1" << backspace << Shown({LineOf(u'中')});
  QTest::newRow("after Ctrl+V") << "中" << "国" << false << 0 << "ComboBox1" << paste << zhongguo;
  // Enter in the result box types a newline, so the empty result becomes "\n" and no query runs.
  QTest::newRow("in Memo_Info: a line break") << "中国" << "" << true << 0 << "Memo_Info" << enter << "\n";
  // On the tab strip, Enter runs the default Search only while the query page is shown. The rows
  // for pages 1 and 2 leave the result empty.
  QTest::newRow("on the strip, query tab shown") << "中国" << "" << true << 0 << "PageControl1" << enter << zhongguo;
  QTest::newRow("on the strip, 生字表 tab shown") << "中国" << "" << true << 1 << "PageControl1" << enter << "";
  QTest::newRow("on the strip, About tab shown") << "中国" << "" << true << 2 << "PageControl1" << enter << "";
  // Enter on Button4 presses that button alone: the opener counts one request and no query runs.
  QTest::newRow("on Button4: clicks Button4 only") << "中国" << "" << true << 0 << "Button4" << enter << "";
  // clang-format on
}

void QueryTest::enterSequences() {
  QFETCH(QString, text);
  QFETCH(QString, clipboard);
  QFETCH(bool, defaultFirst);
  QFETCH(int, page);
  QFETCH(QString, focus);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, result);
  int opened = 0;
  // Requests are counted instead of opened, so nothing starts outside the test. Passing an empty
  // function at the end goes back to the default opener.
  vcl::SetShellOpener([&](const vcl::TShellRequest&) {
    ++opened;
    return vcl::kShellDone;
  });
  TForm1 form;
  QVERIFY(ShowActive(&form));
  form.ComboBox1->SetText(S(text));
  if (!clipboard.isEmpty()) QGuiApplication::clipboard()->setText(clipboard);
  if (defaultFirst) {
    Widget(form.ComboBox1)->setFocus();
    // End only moves the caret. The checks that follow show a key like this does not make Search
    // the default, but Enter does, without running the query.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);  // types nothing
    QVERIFY(!form.Button_Search->Default());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(form.Button_Search->Default());
    QCOMPARE(Edit(form.Memo_Info)->toPlainText(), QString());
  }
  // The page is switched after the default button is set up, so the page rows start with Search
  // already the default.
  form.PageControl1->SetActivePage(form.PageControl1->Pages(page));
  Widget(&form)->findChild<QWidget*>(focus)->setFocus();
  // Makes sure the named control really holds the focus before the keys are sent.
  QCOMPARE(FocusedControl(), focus);

  keys.simulate(QApplication::focusWidget());
  vcl::SetShellOpener({});

  QCOMPARE(Edit(form.Memo_Info)->toPlainText(), result);
  QCOMPARE(form.ComboBox1->ItemCount(), 0);  // Enter never adds to the list
  QVERIFY(Widget(&form)->isVisible());
  // Only the Button4 row may open a page: exactly one request.
  QCOMPARE(opened, focus == "Button4" ? 1 : 0);
  // Whatever the keys did, Search is still the default while the query box has the focus.
  if (focus == "ComboBox1") QVERIFY(form.Button_Search->Default());
}

void QueryTest::inputMethodCommitMakesSearchDefault() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  form.ComboBox1->SetText(u"");
  Widget(form.ComboBox1)->setFocus();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("中国"));
  // An input method's commit counts as typing, as a key press would: the Enter that follows runs
  // the query at once.
  QApplication::sendEvent(QApplication::focusWidget(), &commit);
  QVERIFY(form.Button_Search->Default());
  QCOMPARE(Q(form.ComboBox1->Text()), QStringLiteral("中国"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(LinesOf(form.Memo_Info), QStringList({LineOf(u'中'), LineOf(u'国')}));
}

void QueryTest::doubleClickEmptiesTheBox() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  // The double click must empty the drop-down list as well, even when the list has items.
  Combo(form.ComboBox1)->addItem(QStringLiteral("中"));  // even a list that somehow has items
  Edit(form.Memo_Info)->setPlainText(QStringLiteral("left from before"));
  QTest::mouseDClick(Editor(form.ComboBox1), Qt::LeftButton);
  QCOMPARE(Q(form.ComboBox1->Text()), QString());
  QCOMPARE(form.ComboBox1->ItemCount(), 0);
  // A search on the emptied box leaves the result empty, clearing the text that was there before.
  form.Button_Search->Click();
  QCOMPARE(Edit(form.Memo_Info)->toPlainText(), QString());
  // The emptying is one step that undo takes back, the caret at its place.
  Widget(form.ComboBox1)->setFocus();
  // The form starts with the default query in the box, and one undo brings it back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Q(form.ComboBox1->Text()), QStringLiteral("钓鱼岛是中国的领土和主权"));
  QTest::mouseDClick(Editor(form.ComboBox1), Qt::LeftButton);
  // Two double clicks on an already empty box must not add an undo step that would hide the
  // earlier text.
  QTest::mouseDClick(Editor(form.ComboBox1), Qt::LeftButton);  // an empty box emptied again keeps its undo
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Q(form.ComboBox1->Text()), QStringLiteral("钓鱼岛是中国的领土和主权"));
}

void QueryTest::longPasteReachesTheResultWhole() {
  // 100,000 code units cycling through the table's keys, far beyond 32,767.
  const quorravel::CharTable& table = quorravel::BuiltinCharTable();
  QString text;
  QString expected;
  for (int i = 0; text.size() < 100000; ++i) {
    // Stepping by 7 and wrapping at lineCount spreads the picks over the whole table. The loop
    // ends once 100,000 units have been added.
    const std::u16string_view line = table.line(static_cast<std::size_t>(i * 7) % table.lineCount());
    // Lines whose third unit is not a quote hold a key of two units. They are skipped so that each
    // unit added gives exactly one result line.
    if (line[2] != u'"') continue;  // the one two-unit key
    text += QChar(line[1]);
    expected += QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size())) + u'\n';
  }
  TForm1 form;
  QVERIFY(ShowActive(&form));
  QGuiApplication::clipboard()->setText(text);
  Widget(form.ComboBox1)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  // The paste must arrive whole, with no truncation along the way.
  QCOMPARE(form.ComboBox1->Text().Length(), 100000);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(form.Memo_Info->Lines->Count(), 100000);
  QVERIFY(Edit(form.Memo_Info)->toPlainText() == expected);
}

namespace {

// A text the hourglass shows for: 1,000,000 code units of the table's keys.
QString LongQuery() {
  const quorravel::CharTable& table = quorravel::BuiltinCharTable();
  QString text;
  // Reserving the full million units up front avoids regrowing the string while it is built.
  text.reserve(1000000);
  for (int i = 0; text.size() < 1000000; ++i) {
    // Only indexes below 20,000 are visited, stepping by 13. Keys of two units are skipped, so
    // each unit added is one key.
    const std::u16string_view line = table.line(static_cast<std::size_t>(i * 13) % 20000);
    if (line[2] == u'"') text += QChar(line[1]);
  }
  return text;
}

}  // namespace

void QueryTest::inputDuringALongQueryIsKept() {
  const QString query = LongQuery();
  const QString text = query + u'x';
  TForm1 form;
  QVERIFY(ShowActive(&form));
  form.ComboBox1->SetText(S(query));
  Editor(form.ComboBox1)->setFocus();
  QWidget* editor = QApplication::focusWidget();
  QTest::keyClick(editor, Qt::Key_End);
  // Typing x at the end adds x to the query and makes Search the default, so the first Enter will
  // run the query.
  QTest::keyClick(editor, Qt::Key_X);  // a key press in the box: Enter now queries
  // Typed while the query runs: they wait in the queue until it ends.
  auto type = [editor](Qt::Key key, const QString& chars) {
    // Posting, rather than sending, queues the events. They are handled only once control gets
    // back to the event loop, after the query started by the Enter at 409.
    QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, chars));
    QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, chars));
  };
  type(Qt::Key_A, QStringLiteral("a"));
  type(Qt::Key_Return, QStringLiteral("\r"));  // would run the query again: dropped
  type(Qt::Key_B, QStringLiteral("b"));
  type(Qt::Key_C, QStringLiteral("c"));
  QTest::keyClick(editor, Qt::Key_Return);
  // The query saw the text as it was when Enter was pressed: one line per unit, the x last, and
  // none of the queued letters.
  QCOMPARE(form.Memo_Info->Lines->Count(), text.size());
  QCOMPARE(Q(form.Memo_Info->Lines->Strings(text.size() - 1)), QStringLiteral("\"x\""));
  // The queued letters were typed into the box, but the queued Enter did not run the query again.
  QCOMPARE(Q(form.ComboBox1->Text()), text + QStringLiteral("abc"));
  // The next Enter, after the query, runs it on the typed text.
  QTest::keyClick(editor, Qt::Key_Return);
  // Now a, b and c are queried as well: three more unknown lines, the last one being "c" in
  // quotes.
  QCOMPARE(form.Memo_Info->Lines->Count(), text.size() + 3);
  QCOMPARE(Q(form.Memo_Info->Lines->Strings(text.size() + 2)), QStringLiteral("\"c\""));
}

void QueryTest::closeDuringALongQueryClosesAfterIt() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  form.ComboBox1->SetText(S(LongQuery()));
  // The timer fires once exec starts its loop, so the close event and the click run inside a live
  // event loop.
  QTimer::singleShot(0, Widget(&form), [&] {
    // The close box pressed while the query runs.
    QCoreApplication::postEvent(Widget(&form)->windowHandle(), new QCloseEvent);
    QTest::mouseClick(Widget(form.Button_Search), Qt::LeftButton);
    // Once the click returns, the query has finished and the posted close has been handled. The
    // window is hidden and the full result is there.
    QVERIFY(!Widget(&form)->isVisible());
    QCOMPARE(form.Memo_Info->Lines->Count(), 1000000);
  });
  // If the loop does not end within 20 s, exec returns 3 and the comparison below fails.
  QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(3); });  // a loop that does not end fails here
  // exec returns 0 once the last window closes.
  QCOMPARE(QApplication::exec(), 0);
}

void QueryTest::webButtons_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("page");
  // clang-format off
  QTest::newRow("Button2: the update page") << "Button2" << "/?qq=";
  QTest::newRow("Button4: further lookups") << "Button4" << "/data/?qq=";
  // clang-format on
}

void QueryTest::webButtons() {
  QFETCH(QString, button);
  QFETCH(QString, page);
  std::vector<vcl::TShellRequest> requests;
  vcl::SetShellOpener([&](const vcl::TShellRequest& request) {
    requests.push_back(request);
    return vcl::kShellDone;
  });
  TForm1 form;
  QVERIFY(ShowActive(&form));
  TButton* target = button == "Button2" ? form.Button2 : form.Button4;
  // Confirms the control picked matches the row's name.
  QCOMPARE(QString::fromStdString(target->Name), button);
  target->Click();
  target->Click();  // each click opens the page again
  // The address ends in the text of Edit_SoftVer, so the third click must carry the new text.
  form.Edit_SoftVer->SetText(u"2.5.20240101");
  target->Click();
  vcl::SetShellOpener({});

  QCOMPARE(requests.size(), 3u);
  // Expected address: the site, the row's path, the fixed word, then the version text. The first
  // two clicks use the version text the form starts with.
  const QString address = Q(SiteAddress) + page + QStringLiteral("Brelvantis");
  QCOMPARE(Q(requests[0].File), address + QStringLiteral("1.0.20131129"));
  QVERIFY(Q(requests[0].File).endsWith(page + QStringLiteral("Brelvantis1.0.20131129")));
  QCOMPARE(Q(requests[1].File), Q(requests[0].File));
  QCOMPARE(Q(requests[2].File), address + QStringLiteral("2.5.20240101"));
  for (const vcl::TShellRequest& request : requests) {
    // Every request is owned by the form's handle, has empty operation, parameters and directory,
    // and is shown normally.
    QCOMPARE(request.Owner, form.Handle());
    QCOMPARE(Q(request.Operation), QString());
    QCOMPARE(Q(request.Parameters), QString());
    QCOMPARE(Q(request.Directory), QString());
    QCOMPARE(request.ShowCmd, vcl::SW_SHOWNORMAL);
  }
  QVERIFY(Widget(&form)->isVisible());
}

void QueryTest::copyAllRoundTripOnALargeResult() {
  // 300,000 code units: table keys, spaces, letters and a pair above U+FFFF.
  const quorravel::CharTable& table = quorravel::BuiltinCharTable();
  QString text;
  for (int i = 0; text.size() < 300000; ++i) {
    // Each pick adds the first unit of its key. For the key of two units, that unit alone is
    // queried.
    const std::u16string_view line = table.line(static_cast<std::size_t>(i) * 13 % table.lineCount());
    text += QChar(line[1]);
    // Every 97th pick also adds a space, an x and a surrogate pair, giving empty lines and an
    // unknown line.
    if (i % 97 == 0) text += QStringLiteral(" x") + QString::fromUcs4(U"\U00020000");
  }
  std::u16string expected;
  // The expected text comes straight from the lookup the window uses, with no window involved.
  quorravel::CharLookup(table).appendBatch(text.toStdU16String(), expected);

  TForm1 form;
  QVERIFY(ShowActive(&form));
  QGuiApplication::clipboard()->setText(text);
  Widget(form.ComboBox1)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(form.Memo_Info->Lines->Count(), text.size());
  // Cleared so the check below sees only what the copy puts there.
  QGuiApplication::clipboard()->clear();

  vcl::LinesView* info = Edit(form.Memo_Info);
  info->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);  // scrolled to the end
  // After Ctrl+End the top line equals the scroll bar's maximum, so the scroll bar counts lines.
  QCOMPARE(info->TopLine(), info->verticalScrollBar()->maximum());
  // The last screen starts within 30 lines of the end.
  QVERIFY(info->TopLine() > text.size() - 30);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  QVERIFY(QGuiApplication::clipboard()->text().toStdU16String() == expected);

  // Still a text box: a click, typing and Enter change just that line.
  const QString first = Q(form.Memo_Info->Lines->Strings(0));
  info->verticalScrollBar()->setValue(0);
  // Clicks near the top left of the first line to put the caret at its start.
  QTest::mouseClick(info->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(Q(form.Memo_Info->Lines->Strings(0)), QStringLiteral("ab"));
  QCOMPARE(Q(form.Memo_Info->Lines->Strings(1)), first);
  QCOMPARE(form.Memo_Info->Lines->Count(), text.size() + 1);
}

namespace {

// The process's resident memory of its own in KiB, from /proc (Linux); 0
// elsewhere. Pages of mapped files (the fonts, whose glyphs are read as new
// characters show up) are not memory the program holds, so they do not count.
long ResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  // The line looks like "RssAnon:   1234 kB". mid(8) drops the 8-character label, and the first
  // token after trimming is the number of KiB.
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("RssAnon:")) return line.mid(8).trimmed().split(' ').first().toLong();
  }
  return 0;
}

}  // namespace

void QueryTest::repeatedQueriesGiveTheirMemoryBack() {
#if defined(__SANITIZE_ADDRESS__)
  // With that quarantine in place, comparing resident memory would be meaningless, so the test
  // stops here.
  QSKIP("AddressSanitizer keeps freed memory in quarantine: resident memory says nothing here");
#endif
  // 100 different 10,000-character texts pasted over each other and looked
  // up: neither box may keep what it held before (no growing undo history).
  // Like ordinary prose, the texts draw on a few hundred characters.
  const quorravel::CharTable& table = quorravel::BuiltinCharTable();
  QString common;
  // 500 characters drawn from spread-out lines: the pool each query picks from.
  for (std::size_t k = 0; k < 500; ++k) common += QChar(table.line(k * 37 % 20000)[1]);
  TForm1 form;
  QVERIFY(ShowActive(&form));
  Widget(form.ComboBox1)->setFocus();
  long afterFirst = 0;
  // A fixed seed makes the 100 texts the same on every run.
  std::uint32_t random = 12345;
  QString text;
  for (int query = 0; query < 100; ++query) {
    text.clear();
    for (int i = 0; i < 10000; ++i) {
      random = random * 1664525u + 1013904223u;
      // The bits above 8 are used because the lowest bits of this generator repeat with short
      // periods.
      text += common.at(static_cast<qsizetype>(random >> 8) % common.size());
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.Memo_Info->Lines->Count(), 10000);
    // Measured after the first query, so memory taken once (caches, fonts) is already counted in
    // the baseline.
    if (query == 0) afterFirst = ResidentKiB();
  }
  QGuiApplication::clipboard()->clear();
  const long afterAll = ResidentKiB();
  // Skipped here rather than earlier, so the queries still run where /proc is missing.
  if (afterFirst == 0) QSKIP("no /proc here");
  // At most 10% growth: a baseline of 200,000 KiB allows 220,000.
  QVERIFY2(afterAll <= afterFirst + afterFirst / 10,
           qPrintable(QStringLiteral("%1 KiB after the first query, %2 KiB after 100").arg(afterFirst).arg(afterAll)));

  // Emptied by a double click, the box's pasted book comes back with one undo.
  QTest::mouseDClick(Editor(form.ComboBox1), Qt::LeftButton);
  QCOMPARE(Q(form.ComboBox1->Text()), QString());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  // One undo after the double click brings back the last pasted text.
  QVERIFY(Q(form.ComboBox1->Text()) == text);
}

void QueryTest::contextMenusSpeakChinese_data() {
  QTest::addColumn<QString>("box");
  QTest::newRow("result box") << "Memo_Info";
  QTest::newRow("query box") << "ComboBox1";
}

void QueryTest::contextMenusSpeakChinese() {
  QFETCH(QString, box);
  // The translations are installed before the form is built, so its menus are created in Chinese.
  vcl::InstallToolkitTranslations(QStringLiteral("zh_CN"));  // as the program does at start
  TForm1 form;
  QVERIFY(ShowActive(&form));
  Edit(form.Memo_Info)->setPlainText(QStringLiteral("中国"));
  QWidget* target =
      box == "Memo_Info" ? Edit(form.Memo_Info)->viewport() : static_cast<QWidget*>(Editor(form.ComboBox1));
  QStringList entries;
  // sendEvent shows the context menu in its own event loop, where this zero timer fires. It
  // records each entry's text up to the tab that precedes the shortcut, then closes the menu so
  // sendEvent returns.
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) entries << action->text().section(u'\t', 0, 0);
      }
      menu->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(target, &event);
  // Separators were left out: exactly six actions remain.
  QCOMPARE(entries.size(), 6);  // undo, cut, copy, paste, delete, select all
  for (const QString& entry : entries) {
    // Each entry must contain at least one Han character.
    QVERIFY2(entry.contains(QRegularExpression(QStringLiteral("\\p{Han}"))), qPrintable(entries.join(u'|')));
  }
  QVERIFY2(entries.join(u'|').contains(QStringLiteral("复制")), qPrintable(entries.join(u'|')));
}

void QueryTest::webButtonFailureIsShown() {
  // No browser: the window says so in a message window in its own font, with
  // the program's title and the address selected in a read-only field.
  QString address;
  vcl::SetShellOpener([&](const vcl::TShellRequest& request) {
    address = Q(request.File);
    // The opener reports no associated program, which the window must handle by showing the
    // address.
    return vcl::SE_ERR_NOASSOC;
  });
  TForm1 form;
  QVERIFY(ShowActive(&form));
  QString title, text, shown, selected, focused;
  bool readOnly = false, sameFont = false, closedByEnter = false;
  // Click below opens a modal message and does not return until it closes. This timer, firing
  // every 10 ms, inspects the message and closes it from inside that loop.
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* message = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == "AddressMessage" && top->isVisible()) message = top;
    }
    if (!message) {
      // A message that never shows fails below; one of another kind is closed.
      if (waited.elapsed() > 5000 && QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    poll.stop();
    title = message->windowTitle();
    if (auto* label = message->findChild<QLabel*>(QStringLiteral("Text"))) text = label->text();
    if (auto* field = message->findChild<QLineEdit*>(QStringLiteral("Address"))) {
      shown = field->text();
      selected = field->selectedText();
      readOnly = field->isReadOnly();
      // The field counts as having the form's font when both family and pixel size match.
      sameFont = field->font().family() == Widget(&form)->font().family() &&
                 field->font().pixelSize() == Widget(&form)->font().pixelSize();
    }
    if (QApplication::focusWidget()) focused = QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : message,
                    Qt::Key_Return);  // Enter closes it
    closedByEnter = !message->isVisible();
    // If Enter did not close the message, the timer closes it so that Click can return.
    if (!closedByEnter) message->close();
  });
  poll.start(10);
  form.Button4->Click();
  vcl::SetShellOpener({});
  // The failed request used the site, the path of Button4 and the version text the form starts
  // with.
  QCOMPARE(address, Q(SiteAddress) + QStringLiteral("/data/?qq=Brelvantis1.0.20131129"));
  QCOMPARE(title, QStringLiteral("Quorravel"));
  QCOMPARE(text, QStringLiteral("无法打开网页。请将以下地址复制到浏览器中打开："));
  QCOMPARE(shown, address);
  QCOMPARE(selected, address);
  QCOMPARE(focused, QStringLiteral("Address"));
  QVERIFY(readOnly);
  QVERIFY(sameFont);
  QVERIFY(closedByEnter);
  QVERIFY(Widget(&form)->isVisible());
}

// QTEST_MAIN creates the application object and runs each private slot as a test, feeding it from
// its _data slot where there is one.
QTEST_MAIN(QueryTest)
#include "QueryTest.moc"
