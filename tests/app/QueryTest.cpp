// The batch query and the web buttons of the main window: what a query
// lists, how Enter and the query box's key presses decide when it runs,
// clearing by double click, a long paste, and the addresses the web
// buttons hand to the desktop.
#include "TestSupport.h"
#include "Unit1.h"

#include "CharTable.h"
#include "ShellApi.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTestEventList>

#include <unordered_map>

namespace {

// The table line whose key is unit, found in the table by its key alone.
QString LineOf(char16_t unit) {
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
  return it == byKey.end() ? QString() : it->second;
}

// What Memo_Info holds after a query yielding these lines.
QString Shown(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + u'\n';
  return text;
}

QStringList LinesOf(const TMemo* memo) {
  QStringList lines;
  for (int i = 0; i < memo->Lines->Count(); ++i) lines << Q(memo->Lines->Strings(i));
  return lines;
}

QPlainTextEdit* Edit(const TMemo* memo) { return Widget<QPlainTextEdit>(memo); }
QComboBox* Combo(const TComboBox* box) { return Widget<QComboBox>(box); }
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
  void webButtons_data();
  void webButtons();
};

void QueryTest::query_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("expected");
  QStringList fishing;
  for (QChar c : QStringLiteral("钓鱼岛是中国的领土和主权")) fishing << LineOf(c.unicode());
  QTest::newRow("the default query: twelve lines") << "钓鱼岛是中国的领土和主权" << fishing;
  QTest::newRow("中国") << "中国"
                        << QStringList{QStringLiteral("\"中\"\t4\t\"zhòng,zhōng\""), QStringLiteral("\"国\"\t8\t\"guó\"")};
  QTest::newRow("牙: its own line") << "牙" << QStringList{QStringLiteral("\"牙\"\t4\t\"yá\"")};
  QTest::newRow("合: its own line") << "合" << QStringList{QStringLiteral("\"合\"\t6\t\"gě,hé\"")};
  QTest::newRow("a space between the second and third")
      << "中国 人" << QStringList{LineOf(u'中'), LineOf(u'国'), QString(), LineOf(u'人')};
  QTest::newRow("above U+FFFF: two empty lines") << QString::fromUcs4(U"\U00020000") << QStringList{QString(), QString()};
  QTest::newRow("repeated and unknown characters")
      << "中x中" << QStringList{LineOf(u'中'), QStringLiteral("\"x\""), LineOf(u'中')};
  QTest::newRow("empty box") << "" << QStringList{};
}

void QueryTest::query() {
  QFETCH(QString, text);
  QFETCH(QStringList, expected);
  for (const QString& line : expected) QVERIFY(line.isEmpty() || line.startsWith(u'"'));
  TForm1 form;
  Edit(form.Memo_Info)->setPlainText(QStringLiteral("left from before"));
  form.ComboBox1->SetText(S(text));
  form.Button_Search->Click();
  QCOMPARE(LinesOf(form.Memo_Info), expected);
  QCOMPARE(Edit(form.Memo_Info)->toPlainText(), Shown(expected));
  QCOMPARE(Q(form.ComboBox1->Text()), text);
}

void QueryTest::lookupChar() {
  TForm1 form;
  QCOMPARE(Form1, &form);
  QCOMPARE(Q(LookupChar(u"中")), LineOf(u'中'));
  QCOMPARE(Q(LookupChar(u"牙合")), QStringLiteral("\"牙合\"\t10\t\"hē\""));
  QCOMPARE(Q(LookupChar(u" ")), QString());
}

void QueryTest::enterSequences_data() {
  QTest::addColumn<QString>("text");       // in ComboBox1 before the keys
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

  const QString zhongguo = Shown({LineOf(u'中'), LineOf(u'国')});
  QTest::newRow("fresh box, first Enter: no search") << "中国" << "" << false << 0 << "ComboBox1" << enter << "";
  QTest::newRow("fresh box, second Enter searches") << "中国" << "" << false << 0 << "ComboBox1" << twice << zhongguo;
  QTest::newRow("after a typed character") << "中" << "" << false << 0 << "ComboBox1" << typed
                                           << Shown({LineOf(u'中'), QStringLiteral("\"x\"")});
  QTest::newRow("after Backspace") << "中国" << "" << false << 0 << "ComboBox1" << backspace << Shown({LineOf(u'中')});
  QTest::newRow("after Ctrl+V") << "中" << "国" << false << 0 << "ComboBox1" << paste << zhongguo;
  QTest::newRow("in Memo_Info: a line break") << "中国" << "" << true << 0 << "Memo_Info" << enter << "\n";
  QTest::newRow("on the strip, query tab shown") << "中国" << "" << true << 0 << "PageControl1" << enter << zhongguo;
  QTest::newRow("on the strip, About tab shown") << "中国" << "" << true << 1 << "PageControl1" << enter << "";
  QTest::newRow("on Button4: clicks Button4 only") << "中国" << "" << true << 0 << "Button4" << enter << "";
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);  // types nothing
    QVERIFY(!form.Button_Search->Default());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(form.Button_Search->Default());
    QCOMPARE(Edit(form.Memo_Info)->toPlainText(), QString());
  }
  form.PageControl1->SetActivePage(form.PageControl1->Pages(page));
  Widget(&form)->findChild<QWidget*>(focus)->setFocus();
  QCOMPARE(FocusedControl(), focus);

  keys.simulate(QApplication::focusWidget());
  vcl::SetShellOpener({});

  QCOMPARE(Edit(form.Memo_Info)->toPlainText(), result);
  QCOMPARE(form.ComboBox1->ItemCount(), 0);  // Enter never adds to the list
  QVERIFY(Widget(&form)->isVisible());
  QCOMPARE(opened, focus == "Button4" ? 1 : 0);
  if (focus == "ComboBox1") QVERIFY(form.Button_Search->Default());
}

void QueryTest::inputMethodCommitMakesSearchDefault() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  form.ComboBox1->SetText(u"");
  Widget(form.ComboBox1)->setFocus();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("中国"));
  QApplication::sendEvent(QApplication::focusWidget(), &commit);
  QVERIFY(form.Button_Search->Default());
  QCOMPARE(Q(form.ComboBox1->Text()), QStringLiteral("中国"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(LinesOf(form.Memo_Info), QStringList({LineOf(u'中'), LineOf(u'国')}));
}

void QueryTest::doubleClickEmptiesTheBox() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  Combo(form.ComboBox1)->addItem(QStringLiteral("中"));  // even a list that somehow has items
  Edit(form.Memo_Info)->setPlainText(QStringLiteral("left from before"));
  QTest::mouseDClick(Combo(form.ComboBox1)->lineEdit(), Qt::LeftButton);
  QCOMPARE(Q(form.ComboBox1->Text()), QString());
  QCOMPARE(form.ComboBox1->ItemCount(), 0);
  form.Button_Search->Click();
  QCOMPARE(Edit(form.Memo_Info)->toPlainText(), QString());
}

void QueryTest::longPasteReachesTheResultWhole() {
  // 100,000 code units cycling through the table's keys, far beyond 32,767.
  const quorravel::CharTable& table = quorravel::BuiltinCharTable();
  QString text;
  QString expected;
  for (int i = 0; text.size() < 100000; ++i) {
    const std::u16string_view line = table.line(static_cast<std::size_t>(i * 7) % table.lineCount());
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
  QCOMPARE(form.ComboBox1->Text().Length(), 100000);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(form.Memo_Info->Lines->Count(), 100000);
  QVERIFY(Edit(form.Memo_Info)->toPlainText() == expected);
}

void QueryTest::webButtons_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("page");
  QTest::newRow("Button2: the update page") << "Button2" << "/?qq=";
  QTest::newRow("Button4: further lookups") << "Button4" << "/data/?qq=";
}

void QueryTest::webButtons() {
  QFETCH(QString, button);
  QFETCH(QString, page);
  std::vector<vcl::TShellRequest> requests;
  vcl::SetShellOpener([&](const vcl::TShellRequest& request) {
    requests.push_back(request);
    return vcl::SE_ERR_NOASSOC;  // a failure shows nothing and changes nothing
  });
  TForm1 form;
  QVERIFY(ShowActive(&form));
  TButton* target = button == "Button2" ? form.Button2 : form.Button4;
  QCOMPARE(QString::fromStdString(target->Name), button);
  target->Click();
  target->Click();  // each click opens the page again
  form.Edit_SoftVer->SetText(u"2.5.20240101");
  target->Click();
  vcl::SetShellOpener({});

  QCOMPARE(requests.size(), 3u);
  const QString address = Q(SiteAddress) + page + QStringLiteral("Brelvantis");
  QCOMPARE(Q(requests[0].File), address + QStringLiteral("1.0.20131129"));
  QVERIFY(Q(requests[0].File).endsWith(page + QStringLiteral("Brelvantis1.0.20131129")));
  QCOMPARE(Q(requests[1].File), Q(requests[0].File));
  QCOMPARE(Q(requests[2].File), address + QStringLiteral("2.5.20240101"));
  for (const vcl::TShellRequest& request : requests) {
    QCOMPARE(request.Owner, form.Handle());
    QCOMPARE(Q(request.Operation), QString());
    QCOMPARE(Q(request.Parameters), QString());
    QCOMPARE(Q(request.Directory), QString());
    QCOMPARE(request.ShowCmd, vcl::SW_SHOWNORMAL);
  }
  QVERIFY(Widget(&form)->isVisible());
}

QTEST_MAIN(QueryTest)
#include "QueryTest.moc"
