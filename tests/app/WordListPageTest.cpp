// The 生字表 page: it lists the query box's text when shown and again when
// an option changes, and what it copies, saves and opens is byte for byte
// what quorravel-lookup writes with the matching options (the program is run
// for each case). Saves are read back; failed saves leave nothing behind.
#include "TestSupport.h"
#include "Unit1.h"

#include "CharacterLookup.h"
#include "ComCtrls.h"
#include "KnownCharacters.h"
#include "SaveFile.h"
#include "ShellApi.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <unistd.h>

namespace {

// A short lesson with what a real paste brings along: punctuation, a line
// break, a repeated character, a Latin letter and a character above U+FFFF.
const QString kLesson = QStringLiteral(
    "床前明月光，疑是地上霜。\n举头望明月，低头思故乡。\n"
    "小明说：“我会写乐字，也会读音乐的乐。” A \U00020000");

// What quorravel-lookup writes for text with these options.
QByteArray Lookup(const QStringList& options, const QString& text) {
  QProcess process;
  process.start(QStringLiteral(QUORRAVEL_LOOKUP), options + QStringList{QStringLiteral("--"), text});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    qWarning() << "quorravel-lookup" << options << "failed:" << process.readAllStandardError();
    return {};
  }
  return process.readAllStandardOutput();
}

const QStringList kSortNames{"text", "strokes", "pinyin", "codepoint", "radical"};
const QStringList kToneNames{"marks", "numbers", "none", "zhuyin"};

// The list's columns as --columns names them: the character, its strokes,
// its reading, all readings, the count when each character comes once and,
// with the radicals, the radical, the strokes besides it, the words and the stroke order.
QString ListColumns(bool unique, bool radicals) {
  QString columns = QStringLiteral("character,strokes,reading,readings");
  if (unique) columns += QStringLiteral(",count");
  if (radicals) columns += QStringLiteral(",initial,radical,residual,structure,words,order");
  return columns;
}

// The options that write the list as the window copies and saves it (tsv and
// csv: the list's columns under their Chinese headers).
QStringList OptionsFor(bool unique, int sort, int tone, bool radicals = false, bool delimited = true) {
  QStringList options{QStringLiteral("--sort=") + kSortNames[sort], QStringLiteral("--tone=") + kToneNames[tone]};
  if (unique) options << QStringLiteral("--unique") << QStringLiteral("--count");
  if (delimited)
    options << QStringLiteral("--columns=") + ListColumns(unique, radicals) << QStringLiteral("--header=zh");
  return options;
}

QAbstractItemModel* ListModel(const TForm1& form) { return Widget<QTableView>(form.ListView_Words)->model(); }

// The rows the list shows, one string of tab-separated cells each.
QStringList ShownRows(const TForm1& form) {
  QAbstractItemModel* model = ListModel(form);
  QStringList rows;
  for (int r = 0; r < model->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
    rows << cells.join(u'\t');
  }
  return rows;
}

// The list's captions, tab-separated.
QString ShownHeader(const TForm1& form) {
  QAbstractItemModel* model = ListModel(form);
  QStringList captions;
  for (int c = 0; c < model->columnCount(); ++c) captions << model->headerData(c, Qt::Horizontal).toString();
  return captions.join(u'\t');
}

// The rows of a tsv, without its header.
QStringList RowsOfTsv(const QByteArray& tsv) {
  QStringList lines = QString::fromUtf8(tsv).split(u'\n', Qt::SkipEmptyParts);
  if (!lines.isEmpty()) lines.removeFirst();
  return lines;
}

void ShowWordList(TForm1& form) { form.PageControl1->SetActivePage(form.TabSheet3); }

// Shows the window with the lesson in the query box, on the 生字表 page.
bool ShowLesson(TForm1& form) {
  if (!ShowActive(&form)) return false;
  form.ComboBox1->SetText(vcl::qt::FromQString(kLesson));
  ShowWordList(form);
  return true;
}

// Runs `act` once a modal window is up (`act` closes it), waiting at most
// five seconds for one.
void WhenModal(std::function<void(QWidget*)> act, int triesLeft = 250) {
  QTimer::singleShot(20, [act, triesLeft] {
    if (QWidget* modal = QApplication::activeModalWidget()) return act(modal);
    if (triesLeft > 0) WhenModal(act, triesLeft - 1);
  });
}

// Answers the save dialog with a file name and a type, from 1, and agrees
// to replace a file that is there.
void AnswerSaveDialog(const QString& file, int type) {
  WhenModal([file, type](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return (void)modal->close();
    // The type first: choosing one renames the file to its extension. Then
    // the whole path typed into the name box, as a user may.
    dialog->selectNameFilter(dialog->nameFilters().value(type - 1));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) return (void)modal->close();
    name->setText(file);
    if (QFileInfo(file).isFile()) {
      WhenModal([](QWidget* confirm) {
        if (auto* box = qobject_cast<QMessageBox*>(confirm); box && box->button(QMessageBox::Yes)) {
          box->button(QMessageBox::Yes)->click();
        }
      });
    }
    static_cast<QDialog*>(dialog)->accept();  // as the dialog's 保存 button does
  });
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class WordListPageTest : public QObject {
  Q_OBJECT

 private slots:
  void filledWhenShownWithTheDefaults();
  void optionsMatchTheCli_data();
  void optionsMatchTheCli();
  void altCCopiesTheTsv();
  void listByKeyboard();
  void optionAccessKeys_data();
  void optionAccessKeys();
  void onlyTheseCharacters_data();
  void onlyTheseCharacters();
  void knownCharactersFromAFile();
  void acceleratorsOnlyOnTheShownPage_data();
  void acceleratorsOnlyOnTheShownPage();
  void summaryCountsAsTheReport();
  void saveEachType_data();
  void saveEachType();
  void failedSaveLeavesNothing_data();
  void failedSaveLeavesNothing();
  void saveFileWhole_data();
  void saveFileWhole();
  void printedPageOpensInTheBrowser_data();
  void printedPageOpensInTheBrowser();
  void printedPageFailureIsShown_data();
  void printedPageFailureIsShown();
  void controlsFitThePage();
};

void WordListPageTest::filledWhenShownWithTheDefaults() {
  TForm1 form;
  form.ComboBox1->SetText(vcl::qt::FromQString(kLesson));
  QCOMPARE(ListModel(form)->rowCount(), 0);  // nothing is done before the page is shown
  ShowWordList(form);
  QVERIFY(form.CheckBox_Unique->Checked());
  QCOMPARE(Q(form.ComboBox_Sort->Items(form.ComboBox_Sort->ItemIndex())), QStringLiteral("笔画"));
  QCOMPARE(Q(form.ComboBox_Tone->Items(form.ComboBox_Tone->ItemIndex())), QStringLiteral("标调"));
  const QByteArray tsv = Lookup(QStringList{"--format=tsv"} + OptionsFor(true, 1, 0), kLesson);
  QVERIFY(!tsv.isEmpty());
  QCOMPARE(ShownRows(form), RowsOfTsv(tsv));
  // The list's captions are the header the list is copied with.
  QCOMPARE(ShownHeader(form), QStringLiteral("汉字\t笔画\t读音\t全部读音\t次数"));
  QVERIFY(tsv.startsWith(ShownHeader(form).toUtf8() + '\n'));

  // Another text: the page lists it when it comes to the front again.
  form.PageControl1->SetActivePage(form.TabSheet1);
  form.ComboBox1->SetText(u"中国中");
  ShowWordList(form);
  QCOMPARE(ShownRows(form), RowsOfTsv(Lookup(QStringList{"--format=tsv"} + OptionsFor(true, 1, 0), "中国中")));
  // 中 in 中国 and alone: zhōng both times, its usual reading listed first.
  QCOMPARE(ShownRows(form).front(), QStringLiteral("中\t4\tzhōng\tzhōng,zhòng\t2"));
}

void WordListPageTest::optionsMatchTheCli_data() {
  QTest::addColumn<bool>("unique");
  QTest::addColumn<int>("sort");
  QTest::addColumn<int>("tone");
  QTest::addColumn<bool>("radicals");
  QTest::newRow("defaults: once, strokes, marks") << true << 1 << 0 << false;
  QTest::newRow("every occurrence, text order") << false << 0 << 0 << false;
  QTest::newRow("every occurrence, by strokes") << false << 1 << 0 << false;
  QTest::newRow("once, text order") << true << 0 << 0 << false;
  QTest::newRow("once, pinyin, numbers") << true << 2 << 1 << false;
  QTest::newRow("once, code point, no tones") << true << 3 << 2 << false;
  QTest::newRow("once, strokes, zhuyin") << true << 1 << 3 << false;
  QTest::newRow("every occurrence, pinyin, zhuyin") << false << 2 << 3 << false;
  QTest::newRow("部首和组词: once, strokes, marks") << true << 1 << 0 << true;
  QTest::newRow("部首和组词: every occurrence, text order") << false << 0 << 0 << true;
  QTest::newRow("部首和组词: once, pinyin, numbers") << true << 2 << 1 << true;
  QTest::newRow("部首和组词: once, code point, zhuyin") << true << 3 << 3 << true;
  QTest::newRow("once, radical, marks") << true << 4 << 0 << false;
  QTest::newRow("部首和组词: every occurrence, radical, numbers") << false << 4 << 1 << true;
}

void WordListPageTest::optionsMatchTheCli() {
  QFETCH(bool, unique);
  QFETCH(int, sort);
  QFETCH(int, tone);
  QFETCH(bool, radicals);
  TForm1 form;
  QVERIFY(ShowLesson(form));
  QCOMPARE(ListModel(form)->columnCount(), 5);
  // As the user changes them: each change lists the text anew.
  if (!unique) QTest::mouseClick(Widget(form.CheckBox_Unique), Qt::LeftButton, {}, QPoint(8, 10));
  if (radicals) QTest::mouseClick(Widget(form.CheckBox_Radicals), Qt::LeftButton, {}, QPoint(8, 10));
  Widget<QComboBox>(form.ComboBox_Sort)->setCurrentIndex(sort);
  Widget<QComboBox>(form.ComboBox_Tone)->setCurrentIndex(tone);
  QTRY_COMPARE(form.CheckBox_Unique->Checked(), unique);  // Qt clicks as it shows the box pressed, a moment later
  QTRY_COMPARE(form.CheckBox_Radicals->Checked(), radicals);

  const QByteArray tsv = Lookup(QStringList{"--format=tsv"} + OptionsFor(unique, sort, tone, radicals), kLesson);
  QVERIFY(!tsv.isEmpty());
  QCOMPARE(ListModel(form)->columnCount(), (radicals ? 11 : 5) - (unique ? 0 : 1));
  const QStringList rows = ShownRows(form);
  QCOMPARE(rows, RowsOfTsv(tsv));
  QVERIFY(tsv.startsWith(ShownHeader(form).toUtf8() + '\n'));
  if (radicals) {
    // 乐 (yuè in 音乐, lè) has a radical and words; the CLI's own cells are the same.
    const auto le = std::find_if(rows.begin(), rows.end(), [](const QString& r) { return r.startsWith(u'乐'); });
    QVERIFY(le != rows.end());
    const QStringList cells = le->split(u'\t');
    const int initial = unique ? 5 : 4;  // after the count, when there is one
    QVERIFY2(cells[initial] == u"Y" || cells[initial] == u"L", qPrintable(*le));
    QVERIFY2(!cells[initial + 1].isEmpty() && !cells[initial + 2].isEmpty() && cells[initial + 3] == u"独体" &&
                 cells[initial + 4].contains(u'乐'),
             qPrintable(*le));
    QCOMPARE(cells[initial + 5], QStringLiteral("㇒㇗㇚㇒㇔"));  // 笔顺: 撇 竖折 竖钩 撇 点
  }
  QGuiApplication::clipboard()->clear();
  form.Button_Copy->Click();
  QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), tsv);
}

void WordListPageTest::altCCopiesTheTsv() {
  TForm1 form;
  QVERIFY(ShowLesson(form));
  Widget(form.ListView_Words)->setFocus();
  QGuiApplication::clipboard()->clear();
  // The button clicks as it shows itself pressed, a moment later.
  QTest::keyClick(Widget(&form)->windowHandle(), Qt::Key_C, Qt::AltModifier);
  QTRY_COMPARE(QGuiApplication::clipboard()->text().toUtf8(),
               Lookup(QStringList{"--format=tsv"} + OptionsFor(true, 1, 0), kLesson));
}

// Tab into the list shows its first row selected; Ctrl+C copies the selected
// rows, Ctrl+A selects them all.
void WordListPageTest::listByKeyboard() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  form.ComboBox1->SetText(vcl::qt::FromQString(kLesson));
  ShowWordList(form);
  const QStringList rows = ShownRows(form);
  QVERIFY(rows.size() > 3);
  Widget(form.Button_Known)->setFocus();  // the control before the list
  struct Step {
    QList<QKeyCombination> keys;
    QStringList copied;
  };
  const Step steps[] = {
      {{QKeyCombination(Qt::Key_Tab)}, rows.mid(0, 1)},
      {{QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::ShiftModifier, Qt::Key_Down)}, rows.mid(1, 2)},
      {{QKeyCombination(Qt::ControlModifier, Qt::Key_A)}, rows},
  };
  for (const Step& step : steps) {
    for (const QKeyCombination key : step.keys)
      QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    QCOMPARE(FocusedControl(), QStringLiteral("ListView_Words"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), step.copied.join(u'\n') + u'\n');
  }
}

// Each option's access key: a check box takes the focus and changes, a
// label's key focuses its list.
void WordListPageTest::optionAccessKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("focused");
  QTest::addColumn<bool>("unique");
  QTest::addColumn<bool>("radicals");
  QTest::newRow("Alt+U 每字一次") << int(Qt::Key_U) << "CheckBox_Unique" << false << false;
  QTest::newRow("Alt+O 排序") << int(Qt::Key_O) << "ComboBox_Sort" << true << false;
  QTest::newRow("Alt+T 拼音写法") << int(Qt::Key_T) << "ComboBox_Tone" << true << false;
  QTest::newRow("Alt+R 更多列") << int(Qt::Key_R) << "CheckBox_Radicals" << true << true;
}

void WordListPageTest::optionAccessKeys() {
  QFETCH(int, key);
  QFETCH(QString, focused);
  QFETCH(bool, unique);
  QFETCH(bool, radicals);
  TForm1 form;
  QVERIFY(ShowActive(&form));
  ShowWordList(form);
  Widget(form.Button_Copy)->setFocus();
  QTest::keyClick(Widget(&form)->windowHandle(), static_cast<Qt::Key>(key), Qt::AltModifier);
  QTRY_COMPARE(FocusedControl(), focused);
  QTRY_COMPARE(form.CheckBox_Unique->Checked(), unique);  // Qt clicks as it shows the box pressed, a moment later
  QTRY_COMPARE(form.CheckBox_Radicals->Checked(), radicals);
}

void WordListPageTest::onlyTheseCharacters_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("only");  // --only; empty: the whole list
  QTest::newRow("some of the lesson's") << "明月霜"
                                        << "明月霜";
  QTest::newRow("with spaces and punctuation between them") << " 明，月 "
                                                            << "明月";
  QTest::newRow("one the lesson lacks: count 0") << "天明"
                                                 << "天明";
  QTest::newRow("no Chinese character: the whole list") << "abc，"
                                                        << "";
  QTest::newRow("empty: the whole list") << ""
                                         << "";
}

void WordListPageTest::onlyTheseCharacters() {
  QFETCH(QString, typed);
  QFETCH(QString, only);
  TForm1 form;
  QVERIFY(ShowLesson(form));
  // Typed into the box (as an input method commits it): the list follows each change.
  auto* box = Widget<QLineEdit>(form.Edit_Only);
  box->insert(QStringLiteral("霜"));
  QCOMPARE(ListModel(form)->rowCount(), 1);
  box->clear();
  box->insert(typed);
  QStringList options = QStringList{"--format=tsv"} + OptionsFor(true, 1, 0);
  if (!only.isEmpty()) options << QStringLiteral("--only=") + only;
  const QByteArray tsv = Lookup(options, kLesson);
  QVERIFY(!tsv.isEmpty());
  QCOMPARE(ShownRows(form), RowsOfTsv(tsv));
  if (only == u"天明") QVERIFY2(ShownRows(form).contains(QStringLiteral("天\t4\ttiān\ttiān\t0")), qPrintable(tsv));
  // 复制 writes what the list shows, under its Chinese headers.
  QGuiApplication::clipboard()->clear();
  form.Button_Copy->Click();
  QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), tsv);
}

void WordListPageTest::knownCharactersFromAFile() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString known = dir.filePath(QStringLiteral("学过的字.txt"));
  QFile file(known);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("床前明月光，\n疑是地上霜。").toUtf8());
  file.close();
  const QString latin1 = dir.filePath(QStringLiteral("latin1.txt"));
  QFile bad(latin1);
  QVERIFY(bad.open(QIODevice::WriteOnly));
  bad.write("\xb4\xb2\xc7\xb0");  // 床前 in GBK: not UTF-8
  bad.close();
  // Answers the open dialog with a file, or cancels it.
  const auto choose = [](const QString& path) {
    WhenModal([path](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog || path.isEmpty()) return (void)modal->close();
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->done(QDialog::Accepted);  // as its 打开 button does, once the file is chosen
    });
  };
  TForm1 form;
  QVERIFY(ShowLesson(form));
  const QStringList all = ShownRows(form);
  choose(known);
  form.Button_Known->Click();
  const QByteArray tsv =
      Lookup(QStringList{"--format=tsv"} + OptionsFor(true, 1, 0) << QStringLiteral("--known-file=") + known, kLesson);
  QVERIFY(!tsv.isEmpty());
  QCOMPARE(ShownRows(form), RowsOfTsv(tsv));
  QVERIFY(ShownRows(form).size() < all.size());
  QVERIFY2(Q(form.Label_Summary->Caption()).contains(QStringLiteral("不列已学的字")),
           qPrintable(Q(form.Label_Summary->Caption())));
  // Chosen each time: a cancelled choice lists every character again.
  choose(QString());
  form.Button_Known->Click();
  QCOMPARE(ShownRows(form), all);
  // A file that is not UTF-8 is refused with the reason the window shows.
  const auto refused = quorravel::app::ReadKnownCharacters(latin1.toStdU16String());
  QVERIFY(std::holds_alternative<std::u16string>(refused));
  QVERIFY(QString::fromStdU16String(std::get<std::u16string>(refused)).contains(QStringLiteral("UTF-8")));
  QCOMPARE(ShownRows(form), all);
}

// The form's own rule, which the Win32 backend uses for Alt with a character.
void WordListPageTest::acceleratorsOnlyOnTheShownPage_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QChar>("key");
  QTest::addColumn<bool>("copies");
  QTest::newRow("c on the 生字表 page") << 1 << QChar(u'c') << true;
  QTest::newRow("C on the 生字表 page") << 1 << QChar(u'C') << true;
  QTest::newRow("x: no button marks it") << 1 << QChar(u'x') << false;
  QTest::newRow("c on the query page") << 0 << QChar(u'c') << false;
  QTest::newRow("c on the About page") << 2 << QChar(u'c') << false;
}

void WordListPageTest::acceleratorsOnlyOnTheShownPage() {
  QFETCH(int, page);
  QFETCH(QChar, key);
  QFETCH(bool, copies);
  TForm1 form;
  QVERIFY(ShowActive(&form));
  form.ComboBox1->SetText(u"中国");
  form.PageControl1->SetActivePage(form.PageControl1->Pages(page));
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  QCOMPARE(form.AcceleratorKey(key.unicode()), copies);
  QCOMPARE(QGuiApplication::clipboard()->text() != QStringLiteral("before"), copies);
}

void WordListPageTest::summaryCountsAsTheReport() {
  // The lesson with a Chinese character the table lacks (of CJK extension I),
  // once with LF and once with CR LF line ends.
  const QString text = kLesson + QStringLiteral("\U0002EBF0");
  QString summaries[2];
  for (int crlf = 0; crlf < 2; ++crlf) {
    TForm1 form;
    form.ComboBox1->SetText(vcl::qt::FromQString(crlf ? QString(text).replace(u'\n', QStringLiteral("\r\n")) : text));
    ShowWordList(form);
    summaries[crlf] = Q(form.Label_Summary->Caption());
  }
  // quorravel-lookup --report on the same text gives the figures.
  QProcess process;
  process.start(QStringLiteral(QUORRAVEL_LOOKUP), {"--format=tsv", "--unique", "--report", "--", text});
  QVERIFY(process.waitForFinished(60000));
  const QString report = QString::fromUtf8(process.readAllStandardError());
  const QString chinese = report.section(QStringLiteral("汉字: "), 1).section(u'\n', 0, 0);
  const QString items = report.section(QStringLiteral("items: "), 1).section(u'\n', 0, 0);
  const QString missing = report.section(QStringLiteral("not found: "), 1).section(u'\n', 0, 0);
  QCOMPARE(missing, QStringLiteral("1"));
  // The count is of Chinese characters: line ends, spaces and punctuation count for nothing.
  QCOMPARE(summaries[1], summaries[0]);
  QCOMPARE(summaries[0], QStringLiteral("共 %1 个汉字，不同的字 %2 个，查不到 1 个：\U0002EBF0").arg(chinese, items));
  QCOMPARE(chinese, QStringLiteral("37"));
}

void WordListPageTest::saveEachType_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<bool>("radicals");
  QTest::newRow("CSV for Excel") << 1 << "list.csv" << QStringList{"--format=csv", "--bom"} << false;
  QTest::newRow("TSV") << 2 << "list.tsv" << QStringList{"--format=tsv"} << false;
  QTest::newRow("JSON") << 3 << "list.json" << QStringList{"--format=json"} << false;
  QTest::newRow("注音网页") << 4 << "list.html" << QStringList{"--format=html"} << false;
  QTest::newRow("type from the chosen filter, no extension") << 3 << "list" << QStringList{"--format=json"} << false;
  QTest::newRow("the extension wins over the filter") << 1 << "list.TSV" << QStringList{"--format=tsv"} << false;
  QTest::newRow("部首和组词: CSV for Excel") << 1 << "list.csv" << QStringList{"--format=csv", "--bom"} << true;
  QTest::newRow("部首和组词: TSV") << 2 << "list.tsv" << QStringList{"--format=tsv"} << true;
  QTest::newRow("部首和组词: JSON holds them anyway") << 3 << "list.json" << QStringList{"--format=json"} << true;
  QTest::newRow("部首和组词: 注音网页 unchanged") << 4 << "list.html" << QStringList{"--format=html"} << true;
}

void WordListPageTest::saveEachType() {
  QFETCH(int, type);
  QFETCH(QString, name);
  QFETCH(QStringList, options);
  QFETCH(bool, radicals);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  TForm1 form;
  QVERIFY(ShowLesson(form));
  Widget<QComboBox>(form.ComboBox_Tone)->setCurrentIndex(1);  // numbers: the page's options reach the file
  if (radicals) QTest::mouseClick(Widget(form.CheckBox_Radicals), Qt::LeftButton, {}, QPoint(8, 10));
  // An old file of that name is replaced whole.
  const QString path = dir.filePath(name);
  const bool extension = name.contains(u'.');
  if (extension) {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
  }
  AnswerSaveDialog(path, type);
  form.Button_Save->Click();

  QStringList cli = options << QStringLiteral("--tone=numbers");
  const bool delimited =
      options.contains(QStringLiteral("--format=csv")) || options.contains(QStringLiteral("--format=tsv"));
  if (!options.contains(QStringLiteral("--format=html"))) cli << OptionsFor(true, 1, 1, radicals, delimited);
  cli.removeDuplicates();
  const QByteArray want = Lookup(cli, kLesson);
  QVERIFY(!want.isEmpty());
  // A name without an extension takes that of the chosen type.
  const QString saved = extension ? path : path + QStringLiteral(".json");
  QCOMPARE(ReadFile(saved), want);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(saved).fileName()});
}

void WordListPageTest::failedSaveLeavesNothing_data() {
  QTest::addColumn<QString>("folder");  // empty: a new read-only folder
  QTest::newRow("a read-only folder (for root, an immutable one)") << "";
  QTest::newRow("a folder where no file can be made") << "/proc";
}

void WordListPageTest::failedSaveLeavesNothing() {
  QFETCH(QString, folder);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // Root writes into read-only folders: for root, the folder is made immutable.
  const bool root = geteuid() == 0;
  const auto immutable = [&](bool on) {
    return QProcess::execute(QStringLiteral("chattr"),
                             {on ? QStringLiteral("+i") : QStringLiteral("-i"), dir.path()}) == 0;
  };
  if (folder.isEmpty()) {
    folder = dir.path();
    if (root && !immutable(true)) QSKIP("chattr cannot make a folder immutable here");
    if (!root) QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  }
  const QString path = QDir(folder).filePath(QStringLiteral("生字表-test.csv"));
  const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

  TForm1 form;
  QVERIFY(ShowLesson(form));
  QString message;
  AnswerSaveDialog(path, 1);
  // Then the message box, which is read and closed.
  QTimer::singleShot(100, [&] {
    WhenModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
      modal->close();
    });
  });
  form.Button_Save->Click();
  if (root && folder == dir.path()) immutable(false);
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  QVERIFY2(message.startsWith(QStringLiteral("无法保存文件：\n") + path), qPrintable(message));
  QVERIFY(!QFile::exists(path));
  // Nothing was added (in a folder of our own: /proc changes by itself).
  if (folder == dir.path())
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void WordListPageTest::saveFileWhole_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("works");
  QTest::newRow("a new file") << "new.tsv" << true;
  QTest::newRow("replacing a file") << "old.tsv" << true;
  QTest::newRow("the longest name the folder takes") << QString(250, u'n') + ".tsv" << true;
  QTest::newRow("a folder that does not exist") << "no/such/folder/x.tsv" << false;
  QTest::newRow("a name taken by a folder") << "folder" << false;
}

void WordListPageTest::saveFileWhole() {
  QFETCH(QString, name);
  QFETCH(bool, works);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QFile old(dir.filePath("old.tsv"));
  QVERIFY(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(5000, 'x'));
  old.close();
  QVERIFY(QDir(dir.path()).mkpath("folder/inside"));
  const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

  const QByteArray bytes = "字\t6\tzì\n";
  const QString path = dir.filePath(name);
  const auto error = quorravel::app::SaveFileWhole(vcl::qt::FromQString(path).View(), bytes.toStdString());
  QCOMPARE(!error.has_value(), works);
  QStringList after = before;
  if (works && !after.contains(name)) after << name;
  after.sort();
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), after);
  if (works) QCOMPARE(ReadFile(path), bytes);
  else QVERIFY(!error->empty());
}

void WordListPageTest::printedPageOpensInTheBrowser_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("title");
  QTest::addColumn<bool>("radicals");
  QTest::addColumn<QStringList>("cli");
  // The list's own options: 拼音写法 注音, 排序 字码; each character once in 生字表 and 字帖 whatever 每字一次 says.
  QTest::newRow("生字表") << 0 << QString() << false
                          << QStringList{"--page=list", "--sort=codepoint",
                                         "--columns=character,reading,strokes,readings,count"};
  QTest::newRow("生字表, 更多列, a title")
      << 0 << QStringLiteral("第一课 <b>&\"") << true
      << QStringList{
             "--page=list", "--sort=codepoint", "--title=第一课 <b>&\"",
             "--columns=character,reading,strokes,readings,count,initial,radical,residual,structure,words,order"};
  QTest::newRow("注音课文: the text as it runs") << 1 << QString() << false << QStringList{"--page=text"};
  QTest::newRow("字帖") << 2 << QStringLiteral("字帖一") << false
                        << QStringList{"--page=practice", "--sort=codepoint", "--title=字帖一"};
}

void WordListPageTest::printedPageOpensInTheBrowser() {
  QFETCH(int, page);
  QFETCH(QString, title);
  QFETCH(bool, radicals);
  QFETCH(QStringList, cli);
  QString opened;
  QByteArray written;
  vcl::SetShellOpener([&](const vcl::TShellRequest& request) {
    opened = Q(request.File);
    written = ReadFile(opened);
    return vcl::kShellDone;
  });
  {
    TForm1 form;
    QVERIFY(ShowActive(&form));
    form.ComboBox1->SetText(vcl::qt::FromQString(kLesson));
    ShowWordList(form);
    Widget<QComboBox>(form.ComboBox_Tone)->setCurrentIndex(3);
    Widget<QComboBox>(form.ComboBox_Sort)->setCurrentIndex(3);
    Widget<QCheckBox>(form.CheckBox_Unique)->setChecked(false);
    Widget<QCheckBox>(form.CheckBox_Radicals)->setChecked(radicals);
    Widget<QComboBox>(form.ComboBox_Page)->setCurrentIndex(page);
    form.Edit_Title->SetText(vcl::qt::FromQString(title));
    QTest::keyClick(Widget(&form)->windowHandle(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(!opened.isEmpty());
    vcl::SetShellOpener({});
    QVERIFY(QFileInfo(opened).isAbsolute());
    QVERIFY(opened.endsWith(QStringLiteral(".html")));
    QCOMPARE(written, Lookup(QStringList{"--format=html", "--tone=zhuyin"} + cli, kLesson));
    QVERIFY(QFile::exists(opened));
  }
  // The window's pages go with it, and their folder too.
  QVERIFY2(!QFile::exists(opened), qPrintable(opened));
  QVERIFY(!QFileInfo::exists(QFileInfo(opened).absolutePath()));
}

void WordListPageTest::printedPageFailureIsShown_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("browser");
  QTest::addColumn<bool>("temporaryFolder");
  QTest::addColumn<QString>("message");
  QTest::newRow("no browser: the page's path to copy")
      << 0 << QString() << false << true << QStringLiteral("无法打开网页。");
  QTest::newRow("a 注音课文 no browser can show")
      << 1 << QString(1'000'001, QChar(u'中')) << true << true << QStringLiteral("课文有 1000001 字：超过 1000000 字");
  QTest::newRow("no temporary folder") << 2 << QString() << true << false
                                       << QStringLiteral("无法在临时文件夹里新建文件夹：");
}

void WordListPageTest::printedPageFailureIsShown() {
  QFETCH(int, page);
  QFETCH(QString, text);
  QFETCH(bool, browser);
  QFETCH(bool, temporaryFolder);
  QFETCH(QString, message);
  int opened = 0;
  vcl::SetShellOpener([&](const vcl::TShellRequest&) {
    ++opened;
    return browser ? vcl::kShellDone : vcl::SE_ERR_NOASSOC;
  });
  // A file where the temporary folder should be: no folder can be made in it.
  QTemporaryDir scratch;
  const QByteArray oldTemporary = qgetenv("TMPDIR");
  const QString notAFolder = scratch.filePath(QStringLiteral("file"));
  QFile(notAFolder).open(QIODevice::WriteOnly);
  if (!temporaryFolder) qputenv("TMPDIR", notAFolder.toLocal8Bit());
  QString shown;
  {
    TForm1 form;
    QVERIFY(ShowActive(&form));
    if (!text.isEmpty()) form.ComboBox1->SetText(vcl::qt::FromQString(text));
    ShowWordList(form);
    Widget<QComboBox>(form.ComboBox_Page)->setCurrentIndex(page);
    WhenModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
      modal->close();
    });
    form.Button_Print->Click();
    if (oldTemporary.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", oldTemporary);
    vcl::SetShellOpener({});
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    QCOMPARE(opened, browser ? 0 : 1);
    if (!browser) {
      const QString file = shown.section(u'\n', -1);
      QVERIFY2(QFile::exists(file), qPrintable(file));  // the page is there to open by hand
    }
  }
}

void WordListPageTest::controlsFitThePage() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  ShowWordList(form);
  QWidget* page = Widget(form.TabSheet3);
  QCOMPARE(page->size(), QSize(401, 415));
  for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
    // No text is clipped: each control is as wide and high as its text needs.
    if (qobject_cast<QLabel*>(child) || qobject_cast<QPushButton*>(child) || qobject_cast<QCheckBox*>(child) ||
        qobject_cast<QComboBox*>(child)) {
      if (child->objectName() == "Label_Summary") continue;  // checked below with a long summary
      QVERIFY2(child->sizeHint().width() <= child->width(),
               qPrintable(child->objectName() + " " + QString::number(child->sizeHint().width())));
      QVERIFY2(child->fontMetrics().height() <= child->height(), qPrintable(child->objectName()));
    }
  }
  // 部首和组词 keeps the list in its place; the words make it scroll sideways.
  form.ComboBox1->SetText(vcl::qt::FromQString(kLesson));
  auto* list = Widget<QTableView>(form.ListView_Words);
  const QRect listPlace = list->geometry();
  QTest::mouseClick(Widget(form.CheckBox_Radicals), Qt::LeftButton, {}, QPoint(8, 10));
  QVERIFY(form.CheckBox_Radicals->Checked());
  QCOMPARE(list->geometry(), listPlace);
  QCOMPARE(list->model()->columnCount(), 11);
  QVERIFY(list->horizontalScrollBar()->maximum() > 0);
  QVERIFY(list->model()->rowCount() > 0);
  for (int c = 0; c < 11; ++c)
    QVERIFY2(list->horizontalHeader()->sectionSizeHint(c) <= list->columnWidth(c), qPrintable(QString::number(c)));
  // The lesson's words fit their column in every tone style (zhuyin runs longest).
  for (int tone = 3; tone >= 0; --tone) {
    Widget<QComboBox>(form.ComboBox_Tone)->setCurrentIndex(tone);
    for (int r = 0; r < list->model()->rowCount(); ++r) {
      const QString words = list->model()->index(r, 9).data().toString();
      QVERIFY2(list->fontMetrics().horizontalAdvance(words) + 8 <= list->columnWidth(9), qPrintable(words));
    }
  }
  form.PageControl1->SetActivePage(form.TabSheet1);
  form.ComboBox1->SetText(u"一二三四五六七八九十百千万亿兆京垓秭穰沟涧正载极 abcdefghij，。！？");
  ShowWordList(form);
  auto* summary = Widget<QLabel>(form.Label_Summary);
  QVERIFY2(summary->sizeHint().width() <= summary->width(), qPrintable(summary->text()));
  QCOMPARE(summary->text(), Q(form.Label_Summary->Caption()));  // whole where it fits
  // Many characters the table lacks (Unicode 15.1's Extension I): the line
  // names five of them and ends with …; it is cut with … where it does not
  // fit, and the whole of it is the tooltip.
  form.PageControl1->SetActivePage(form.TabSheet1);
  String unknown = u"中";
  for (char32_t c = 0x2EBF0; c < 0x2EBF0 + 30; ++c) unknown += String(quorravel::UnitsOf(c));
  form.ComboBox1->SetText(unknown);
  ShowWordList(form);
  const QString whole = Q(form.Label_Summary->Caption());
  QVERIFY2(whole.contains(QStringLiteral("查不到 30 个")) && whole.endsWith(QChar(0x2026)), qPrintable(whole));
  QVERIFY2(summary->text() == whole ||
               (summary->text().endsWith(QChar(0x2026)) && whole.startsWith(summary->text().chopped(1))),
           qPrintable(summary->text()));
  QVERIFY2(summary->sizeHint().width() <= summary->width(), qPrintable(summary->text()));
  QCOMPARE(summary->toolTip(), whole);
}

QTEST_MAIN(WordListPageTest)
#include "WordListPageTest.moc"
