// The main window as it starts: its texts, the place of every control, the
// fonts, the focus walk on both tabs, the keys that close it or do not, the
// skin, and the table in Memo_DB.
#include "TestSupport.h"
#include "Unit1.h"

#include "CharTable.h"
#include "LinesView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFile>
#include <QFontInfo>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace {

// Finds the form itself by its object name, or else the first descendant with that name at any
// depth; returns null when there is none, which callers check.
QWidget* Control(TForm1& form, const QString& name) {
  QWidget* window = Widget(&form);
  if (window->objectName() == name) return window;
  return window->findChild<QWidget*>(name);
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void texts_data();
  void texts();
  void programTextsAndStatus();
  void siteAddress();
  void geometry_data();
  void geometry();
  void frame();
  void centredOnTheDesktop();
  void statusPanelReachesTheRightEdge();
  void fonts_data();
  void fonts();
  void aboutTextsFitTheirLabels();
  void initialFocus();
  void screenReadersNameTheControls_data();
  void screenReadersNameTheControls();
  void tabCycle_data();
  void tabCycle();
  void pageKeys_data();
  void pageKeys();
  void keysOnAFocusedButton_data();
  void keysOnAFocusedButton();
  void closingEndsTheMessageLoop_data();
  void closingEndsTheMessageLoop();
  void skinAndIcon();
  void memoDbHoldsTheTable();
};

void WindowTest::texts_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");
  // clang-format off
  QTest::newRow("Form1") << "Form1" << "Quorravel1.0.20131129";
  QTest::newRow("Button1") << "Button1" << "退出";
  QTest::newRow("Button2") << "Button2" << "软件更新";
  QTest::newRow("Button4") << "Button4" << "更多查询";
  QTest::newRow("Button_Search") << "Button_Search" << "查询";
  QTest::newRow("Edit_SoftVer") << "Edit_SoftVer" << "1.0.20131129";
  // Three headings, each two characters, with 11 spaces between them: 6 + 22 = 28 characters in
  // all.
  QTest::newRow("GroupBox1: 11 spaces twice")
      << "GroupBox1" << QStringLiteral("汉字") + QString(11, u' ') + QStringLiteral("笔画") + QString(11, u' ') +
                            QStringLiteral("读音");
  QTest::newRow("GroupBox2 untitled") << "GroupBox2" << "";
  // The escapes pin down the full-width colon and the curly quotes, which look much like ':' and
  // '"'.
  QTest::newRow("Label2: full-width colon, curly quotes") << "Label2" << "\u5982\uFF1A\u201C\u4E2D\u56FD\u201D";
  QTest::newRow("ComboBox1") << "ComboBox1" << "钓鱼岛是中国的领土和主权";
  QTest::newRow("Label4: three phrases of four") << "Label4" << "免费软件 欢迎转发 敬请指正";
  // clang-format on
}

void WindowTest::texts() {
  QFETCH(QString, control);
  QFETCH(QString, text);
  TForm1 form;
  QWidget* widget = Control(form, control);
  QVERIFY(widget);
  QCOMPARE(ShownText(widget), text);
}

void WindowTest::programTextsAndStatus() {
  TForm1 form;
  QCOMPARE(Q(SoftID), QStringLiteral("Brelvantis"));
  QCOMPARE(Q(SoftTitle), QStringLiteral("Quorravel"));
  // Three pages: the query page, 生字表 and 关于, in that order.
  QCOMPARE(form.PageControl1->PageCount(), 3);
  QCOMPARE(Q(form.TabSheet3->Caption()), QStringLiteral("生字表"));
  QCOMPARE(form.TabSheet3->PageIndex(), 1);  // between the query page and 关于
  QCOMPARE(Q(form.TabSheet1->Caption()), QStringLiteral("Quorravel"));
  QCOMPARE(Q(form.TabSheet2->Caption()), QStringLiteral("关于"));
  QCOMPARE(form.PageControl1->ActivePage(), form.TabSheet1);
  // The query box starts with an empty list.
  QCOMPARE(form.ComboBox1->ItemCount(), 0);
  // The search button is not the form's default button.
  QVERIFY(!form.Button_Search->Default());
  // A result line wider than the box wraps on screen; only a vertical scroll bar.
  auto* info = Widget<vcl::LinesView>(form.Memo_Info);
  QVERIFY(info->WordWrap());
  QCOMPARE(info->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(info->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QVERIFY(!info->WantTabs() && !info->ReadOnly());
  // The count is the table's own, read from Memo_DB at start-up.
  const auto count = quorravel::BuiltinCharTable().lineCount();
  QCOMPARE(form.StatusBar1->PanelCount(), 1);
  // Version, a dot, then the line count; with the 28098 lines checked in memoDbHoldsTheTable the
  // text ends in ".28098".
  QCOMPARE(Q(form.StatusBar1->Panels(0)->Text()),
           QStringLiteral("当前数据库版本:1.0.20131129.") + QString::number(count));
}

void WindowTest::siteAddress() {
  TForm1 form;
  // Strict parsing, so a malformed address fails here rather than being patched up.
  const QUrl site(Q(SiteAddress), QUrl::StrictMode);
  QCOMPARE(site.scheme(), QStringLiteral("http"));
  QVERIFY(site.path().isEmpty());
  // A reserved example host, never a real one.
  const QString host = site.host();
  QVERIFY2(host.endsWith(".example") || host.endsWith(".test") || host == "example.com" || host == "example.net" ||
               host == "example.org" || host.endsWith(".example.com"),
           qPrintable(host));
  // The name, one space, the address, then a fixed phrase after six spaces.
  QCOMPARE(Q(form.Label1->Caption()), Q(SiteName) + u' ' + Q(SiteAddress) + QStringLiteral("      我为人人 人人为我"));
  // A non-empty name without spaces makes the first space in Label1 the boundary between name and
  // address.
  QVERIFY(!SiteName.IsEmpty() && !Q(SiteName).contains(u' '));
  const QString statement = Q(form.Label3->Caption());
  QVERIFY2(statement.contains(u' ' + Q(SiteAddress) + u' '), qPrintable(statement));
  // The address appears exactly once, with a space on each side.
  QCOMPARE(statement.count(Q(SiteAddress)), 1);
}

void WindowTest::geometry_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("place");
  // place is relative to the named parent; visible is the control's own hidden flag, not whether
  // its page is the one shown.
  QTest::addColumn<bool>("visible");
  // clang-format off
  QTest::newRow("StatusBar1") << "StatusBar1" << "Form1" << QRect(0, 489, 409, 19) << true;
  QTest::newRow("Button1") << "Button1" << "Form1" << QRect(326, 458, 75, 25) << true;
  // Present but hidden; its text is still checked in texts().
  QTest::newRow("Edit_SoftVer") << "Edit_SoftVer" << "Form1" << QRect(8, 462, 121, 27) << false;
  QTest::newRow("Button2") << "Button2" << "Form1" << QRect(236, 458, 75, 25) << true;
  QTest::newRow("PageControl1") << "PageControl1" << "Form1" << QRect(0, 0, 409, 452) << true;
  // TabSheet1 and TabSheet2 share one rectangle inside PageControl1.
  QTest::newRow("TabSheet1") << "TabSheet1" << "PageControl1" << QRect(4, 33, 401, 415) << true;
  QTest::newRow("GroupBox1") << "GroupBox1" << "TabSheet1" << QRect(0, 51, 401, 364) << true;
  QTest::newRow("Memo_Info") << "Memo_Info" << "GroupBox1" << QRect(2, 21, 397, 341) << true;
  // Hidden inside GroupBox1, over part of Memo_Info's area.
  QTest::newRow("Memo_DB") << "Memo_DB" << "GroupBox1" << QRect(160, 40, 185, 305) << false;
  QTest::newRow("GroupBox2") << "GroupBox2" << "TabSheet1" << QRect(0, 0, 401, 51) << true;
  QTest::newRow("Label2") << "Label2" << "GroupBox2" << QRect(30, 20, 78, 19) << true;
  QTest::newRow("ComboBox1") << "ComboBox1" << "GroupBox2" << QRect(111, 16, 199, 27) << true;
  QTest::newRow("Button_Search") << "Button_Search" << "GroupBox2" << QRect(316, 16, 75, 25) << true;
  QTest::newRow("TabSheet2") << "TabSheet2" << "PageControl1" << QRect(4, 33, 401, 415) << false;
  QTest::newRow("Label1") << "Label1" << "TabSheet2" << QRect(48, 128, 296, 19) << true;
  QTest::newRow("Label3") << "Label3" << "TabSheet2" << QRect(31, 208, 350, 21) << true;
  QTest::newRow("Label4") << "Label4" << "TabSheet2" << QRect(96, 272, 202, 21) << true;
  QTest::newRow("Button4") << "Button4" << "Form1" << QRect(146, 458, 75, 25) << true;
  // clang-format on
}

void WindowTest::geometry() {
  QFETCH(QString, control);
  QFETCH(QString, parent);
  QFETCH(QRect, place);
  QFETCH(bool, visible);
  TForm1 form;
  // Shown first, so the layout is final before geometries are read.
  QVERIFY(ShowActive(&form));
  QWidget* widget = Control(form, control);
  QVERIFY(widget);
  QCOMPARE(widget->parentWidget()->objectName(), parent);
  QCOMPARE(widget->geometry(), place);
  // Visible within its parent, whether or not its tab is the one shown.
  QCOMPARE(!widget->isHidden(), visible);
}

void WindowTest::frame() {
  TForm1 form;
  QWidget* window = Widget(&form);
  // The client area is fixed by equal minimum and maximum sizes: 409 wide like PageControl1, and
  // 508 high, the status bar's bottom edge at 489 + 19.
  QCOMPARE(window->size(), QSize(409, 508));
  QCOMPARE(window->minimumSize(), QSize(409, 508));
  QCOMPARE(window->maximumSize(), QSize(409, 508));
  const Qt::WindowFlags flags = window->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

void WindowTest::centredOnTheDesktop() {
  QRect desktop;
  // The desktop is the union of all screens, so with two screens side by side the window's centre
  // is the middle of both.
  for (const QScreen* screen : QGuiApplication::screens()) desktop = desktop.united(screen->geometry());
  TForm1 form;
  QVERIFY(ShowActive(&form));
  // A tolerance of one pixel leaves room for rounding when a difference is odd.
  const QPoint offset = Widget(&form)->frameGeometry().center() - desktop.center();
  QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
           qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
}

void WindowTest::statusPanelReachesTheRightEdge() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  auto* bar = Widget<QStatusBar>(form.StatusBar1);
  // Without a size grip the panel can run to the bar's right edge.
  QVERIFY(!bar->isSizeGripEnabled());
  const QLabel* panel = bar->findChild<QLabel*>(QStringLiteral("StatusBar1Panel0"));
  QVERIFY(panel);
  QCOMPARE(panel->text(), Q(form.StatusBar1->Panels(0)->Text()));
  const QRect onBar(panel->mapTo(bar, QPoint(0, 0)), panel->size());
  // The panel ends within 6 pixels of the bar's right edge.
  QVERIFY2(onBar.right() >= bar->width() - 6, qPrintable(QString::number(onBar.right())));
  // Not cut at the panel's nominal 100 pixels: the whole text fits.
  QVERIFY(panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width());
  QVERIFY(panel->width() > 100);
}

void WindowTest::fonts_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<QColor>("color");
  // An invalid QColor means the row does not check a colour.
  QTest::newRow("Form1") << "Form1" << 13 << QColor();
  QTest::newRow("Button1") << "Button1" << 13 << QColor();
  QTest::newRow("ComboBox1") << "ComboBox1" << 13 << QColor();
  QTest::newRow("Label1") << "Label1" << 13 << QColor();
  QTest::newRow("Memo_Info") << "Memo_Info" << 15 << QColor();
  QTest::newRow("Label3") << "Label3" << 16 << QColor(Qt::red);
  QTest::newRow("Label4") << "Label4" << 16 << QColor(Qt::red);
}

void WindowTest::fonts() {
  QFETCH(QString, control);
  QFETCH(int, pixels);
  QFETCH(QColor, color);
  TForm1 form;
  // Fonts are read after showing, when the style sheet and polishing have been applied.
  QVERIFY(ShowActive(&form));  // polished, the skin included
  QWidget* widget = Control(form, control);
  QVERIFY(widget);
  // families().value(0) is the first family asked for, or an empty string when none is set.
  QCOMPARE(widget->font().families().value(0), QStringLiteral("微软雅黑"));
  QCOMPARE(widget->font().pixelSize(), pixels);
  QVERIFY(!widget->font().bold() && !widget->font().italic() && !widget->font().underline());
  // Where the face is missing a CJK face stands in: the text draws, no empty boxes.
  QVERIFY2(widget->fontMetrics().inFont(QChar(u'汉')) && widget->fontMetrics().inFont(QChar(u'读')),
           qPrintable(QFontInfo(widget->font()).family()));
  // Only the two red labels have their text colour checked.
  if (color.isValid()) QCOMPARE(widget->palette().color(QPalette::WindowText), color);
}

void WindowTest::aboutTextsFitTheirLabels() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  for (TLabel* control : {form.Label1, form.Label2, form.Label3, form.Label4}) {
    auto* label = Widget<QLabel>(control);
    // The width the text needs in the label's own font must fit the label's width.
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    QVERIFY2(width <= label->width(), qPrintable(label->objectName() + QStringLiteral(": %1").arg(width)));
  }
  // Label1 wraps at its width; its text stands on one line.
  auto* label1 = Widget<QLabel>(form.Label1);
  QVERIFY(form.Label1->WordWrap() && label1->wordWrap());
  // At its own width Label1 is exactly one line high, so wrapping is on but never breaks its text.
  QCOMPARE(label1->heightForWidth(label1->width()), label1->fontMetrics().height());
}

void WindowTest::initialFocus() {
  TForm1 form;
  QVERIFY(ShowActive(&form));
  // After showing, the focus starts on Button1, the exit button.
  QCOMPARE(FocusedControl(), QStringLiteral("Button1"));
}

void WindowTest::screenReadersNameTheControls_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");   // null: the toolkit's own (a drop-down list is named by its value)
  QTest::addColumn<QString>("label");  // null: none
  // A null QString marks a column that is not checked; an empty one would be compared.
  const QString own;
  QTest::newRow("query box") << "ComboBox1" << QStringLiteral("如：“中国”") << QStringLiteral("如：“中国”");
  QTest::newRow("sorting") << "ComboBox_Sort" << own
                           << QStringLiteral("排序(O)");  // the access key as the caption shows it
  QTest::newRow("pinyin style") << "ComboBox_Tone" << own << QStringLiteral("拼音写法(T)");
  QTest::newRow("word list, by its page") << "ListView_Words" << QStringLiteral("生字表") << own;
}

void WindowTest::screenReadersNameTheControls() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, label);
  // Accessibility is switched on before the form is built and shown.
  QAccessible::setActive(true);
  TForm1 form;
  QVERIFY(ShowActive(&form));
  QAccessibleInterface* named = QAccessible::queryAccessibleInterface(Control(form, control));
  QVERIFY(named);
  if (!name.isNull()) QCOMPARE(named->text(QAccessible::Name), name);
  // The label the control is labelled by, as screen readers read it before the value.
  QStringList labels;
  // Collects the name of every object that labels this control.
  for (const auto& [other, relation] : named->relations(QAccessible::Label)) labels << other->text(QAccessible::Name);
  QCOMPARE(labels, label.isNull() ? QStringList() : QStringList{label});
  // The remaining checks are for the query box only.
  if (control != "ComboBox1") return;
  // The query box's text field is named alike, and the box opens its list as an editable combo box does.
  QCOMPARE(named->child(0)->text(QAccessible::Name), name);
  QVERIFY(named->actionInterface());
  QVERIFY(named->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  // The list starts empty, so one item is added for the popup to have something to show.
  qobject_cast<QComboBox*>(Control(form, control))->addItem(QStringLiteral("中国"));  // a list to open
  named->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  QTRY_VERIFY(qobject_cast<QComboBox*>(Control(form, control))->view()->isVisible());
  // The same action a second time closes the list again.
  named->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  QTRY_VERIFY(!qobject_cast<QComboBox*>(Control(form, control))->view()->isVisible());
}

void WindowTest::tabCycle_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<bool>("forward");
  // Each cycle is the focus order starting from Button1 and ending just before Button1 comes round
  // again.
  QTest::addColumn<QStringList>("cycle");
  const QStringList query{"Button1", "Button2", "PageControl1", "Memo_Info", "ComboBox1", "Button_Search", "Button4"};
  const QStringList words{"Button1",        "Button2",           "PageControl1", "CheckBox_Unique",
                          "ComboBox_Sort",  "ComboBox_Tone",     "Edit_Only",    "Button_Known",
                          "ListView_Words", "CheckBox_Radicals", "Edit_Title",   "Button_Copy",
                          "Button_Save",    "ComboBox_Page",     "Button_Print", "Button4"};
  const QStringList about{"Button1", "Button2", "PageControl1", "Button4"};
  // Keeps Button1 first and reverses the rest; query gives Button1, Button4, Button_Search,
  // ComboBox1, Memo_Info, PageControl1, Button2.
  auto backwards = [](QStringList names) {
    std::reverse(names.begin() + 1, names.end());
    return names;
  };
  QTest::newRow("query tab, Tab") << 0 << true << query;
  QTest::newRow("query tab, Shift+Tab") << 0 << false << backwards(query);
  QTest::newRow("生字表 tab, Tab") << 1 << true << words;
  QTest::newRow("生字表 tab, Shift+Tab") << 1 << false << backwards(words);
  QTest::newRow("About tab, Tab") << 2 << true << about;
  QTest::newRow("About tab, Shift+Tab") << 2 << false << backwards(about);
}

void WindowTest::tabCycle() {
  QFETCH(int, page);
  QFETCH(bool, forward);
  QFETCH(QStringList, cycle);
  TForm1 form;
  QVERIFY(ShowActive(&form));
  // The page is chosen before focusing Button1, so the walk covers only the controls of the page
  // shown.
  form.PageControl1->SetActivePage(form.PageControl1->Pages(page));
  Widget(form.Button1)->setFocus();
  QStringList walked{FocusedControl()};
  for (int i = 0; i < cycle.size(); ++i) {
    // Shift+Tab reaches widgets as Key_Backtab with Shift, as Qt reports it for a real keyboard.
    QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    walked << FocusedControl();
  }
  // One step per name returns the focus to where it began, so the walk has one more entry than the
  // cycle.
  QCOMPARE(walked, cycle + QStringList{cycle.front()});
}

void WindowTest::pageKeys_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QList<int>>("pages");  // the page shown after each key
  QTest::newRow("Ctrl+Tab from a button, round the pages")
      << "Button1" << QStringList{"ctrl+tab", "ctrl+tab", "ctrl+tab"} << QList<int>{1, 2, 0};
  QTest::newRow("Ctrl+Shift+Tab in the query box")
      << "ComboBox1" << QStringList{"ctrl+shift+tab", "ctrl+shift+tab"} << QList<int>{2, 1};
  QTest::newRow("Ctrl+Tab in the result box") << "Memo_Info" << QStringList{"ctrl+tab"} << QList<int>{1};
  // From page 0, the arrows stop at the last page and at the first: right gives 1, 2, 2 and left
  // gives 1, 0, 0.
  QTest::newRow("arrows on the focused strip, no wrapping")
      << "PageControl1Tabs" << QStringList{"right", "right", "right", "left", "left", "left"}
      << QList<int>{1, 2, 2, 1, 0, 0};
  QTest::newRow("arrows on a button change no page") << "Button1" << QStringList{"right", "left"} << QList<int>{0, 0};
}

void WindowTest::pageKeys() {
  QFETCH(QString, focus);
  QFETCH(QStringList, keys);
  QFETCH(QList<int>, pages);
  TForm1 form;
  QVERIFY(ShowActive(&form));
  Control(form, focus)->setFocus();
  QList<int> shown;
  for (const QString& key : keys) {
    // Keys go to whatever has focus now, since changing the page can move the focus.
    QWidget* target = QApplication::focusWidget();
    // Each name is tested on its own; a name matching none of them sends nothing, but a page index
    // is still recorded.
    if (key == "ctrl+tab") QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
    if (key == "ctrl+shift+tab") QTest::keyClick(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    if (key == "right") QTest::keyClick(target, Qt::Key_Right);
    if (key == "left") QTest::keyClick(target, Qt::Key_Left);
    shown << form.PageControl1->ActivePageIndex();
    // Only the shown page is visible, and the focus is on a control that shows.
    for (int i = 0; i < form.PageControl1->PageCount(); ++i) {
      QCOMPARE(Widget(form.PageControl1->Pages(i))->isVisible(), shown.back() == i);
    }
    // The focus is never left on a control of a hidden page.
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
  }
  QCOMPARE(shown, pages);
}

void WindowTest::keysOnAFocusedButton_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("closes");
  // Enter, keypad Enter and Space press the focused exit button and close the window; Esc does
  // not.
  QTest::newRow("Enter on Button1") << "Button1" << int(Qt::Key_Return) << true;
  QTest::newRow("keypad Enter on Button1") << "Button1" << int(Qt::Key_Enter) << true;
  QTest::newRow("Space on Button1") << "Button1" << int(Qt::Key_Space) << true;
  QTest::newRow("Esc on Button1") << "Button1" << int(Qt::Key_Escape) << false;
  QTest::newRow("Esc in ComboBox1") << "ComboBox1" << int(Qt::Key_Escape) << false;
  // Enter on the search button leaves the window open.
  QTest::newRow("Enter on Button_Search") << "Button_Search" << int(Qt::Key_Return) << false;
}

void WindowTest::keysOnAFocusedButton() {
  QFETCH(QString, button);
  QFETCH(int, key);
  QFETCH(bool, closes);
  TForm1 form;
  QVERIFY(ShowActive(&form));
  Control(form, button)->setFocus();
  QCOMPARE(FocusedControl(), button);
  // Key_Enter is sent with the keypad modifier, as a real keypad Enter is reported.
  const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
  // The window's visibility shows whether the key closed it.
  QCOMPARE(Widget(&form)->isVisible(), !closes);
}

void WindowTest::closingEndsTheMessageLoop_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Enter right after start") << "enter";
  QTest::newRow("a click on Button1") << "click";
  QTest::newRow("the close box") << "close";
}

void WindowTest::closingEndsTheMessageLoop() {
  QFETCH(QString, how);
  TForm1 form;
  QVERIFY(ShowActive(&form));
  // A zero-delay timer runs the close from inside exec's loop, once it is running.
  QTimer::singleShot(0, Widget(&form), [&] {
    if (how == "enter") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (how == "click") QTest::mouseClick(Widget(form.Button1), Qt::LeftButton);
    if (how == "close") Widget(&form)->close();
  });
  // Exit code 3 tells a loop that never ended apart from the normal return of 0.
  QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(3); });  // a loop that does not end fails here
  // Returning 0 requires closing the main window to end the application's loop.
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!Widget(&form)->isVisible());
}

void WindowTest::skinAndIcon() {
  QFile skin(QStringLiteral(":/skin/quorravel.qss"));
  QVERIFY(skin.open(QIODevice::ReadOnly));
  {
    TForm1 form;
    QVERIFY(form.SkinData1->Active());
    // 99 is the tag that keeps a control out of the application-wide sheet.
    QCOMPARE(form.SkinData1->DisableTag, 99);
    // The application's sheet is the resource's text, exactly.
    QCOMPARE(qApp->styleSheet(), QString::fromUtf8(skin.readAll()));
  }
  QCOMPARE(qApp->styleSheet(), QString());  // the skin leaves with its window

  QList<int> sizes;
  for (const QSize& size : vcl::qt::MainIcon().availableSizes()) sizes << size.width();
  // Sorted, so the comparison does not depend on the order of availableSizes().
  std::sort(sizes.begin(), sizes.end());
  QCOMPARE(sizes, QList<int>({16, 24, 32, 48, 128, 256}));
}

void WindowTest::memoDbHoldsTheTable() {
  const quorravel::CharTable& table = quorravel::BuiltinCharTable();
  TForm1 form;
  vcl::TStrings* lines = form.Memo_DB->Lines;
  // The memo holds exactly as many lines as the table, compared one by one.
  QCOMPARE(static_cast<std::size_t>(lines->Count()), table.lineCount());
  for (int i = 0; i < lines->Count(); ++i) {
    // Stops at the first mismatch, with its index as the message.
    if (lines->Strings(i).View() != table.line(static_cast<std::size_t>(i))) QFAIL(qPrintable(QString::number(i)));
  }
  // The whole table: lines 1 and 20,823 as stored, then the rest of the BMP up to U+FAD9.
  QCOMPARE(lines->Count(), 28098);
  QCOMPARE(Q(lines->Strings(0)), QStringLiteral("\"卝\"\t4\t\"guàn\""));
  QCOMPARE(Q(lines->Strings(20822)), QStringLiteral("\"奋\"\t8\t\"fèn\""));
  // The last line, at index 28097, written with an escape.
  QCOMPARE(Q(lines->Strings(28097)), QStringLiteral("\"\uFAD9\"\t18\t\"páng\""));  // 龎, U+FAD9
  // Hidden both on the widget and in the component's Visible.
  QVERIFY(Widget(form.Memo_DB)->isHidden() && !form.Memo_DB->Visible());
  QCOMPARE(Widget<vcl::LinesView>(form.Memo_DB)->toPlainText(), QString());  // kept apart, never drawn
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
