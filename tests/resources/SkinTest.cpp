// Checks the skin style sheet against what the window relies on: it parses,
// it restyles every kind of control the window uses, it leaves each control's
// place, size and font alone, labels keep their own colour (the red About
// lines), and keyboard focus shows. Also checks the Qt resource paths the
// window loads (:/skin/..., :/icons/...).
#include <QtTest>
#include <QtWidgets>

#include <cmath>
#include <functional>
#include <memory>

namespace {

QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtDebugMsg && type != QtInfoMsg) g_warnings << text;
}

QString skinSheet() {
  QFile f(QStringLiteral(":/skin/quorravel.qss"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// The contrast ratio of two colours, as WCAG defines it (1 to 21).
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One control as the window makes it: its kind, fixed place and size, and font size.
using Maker = std::function<QWidget*(QWidget* parent)>;

struct Control {
  Maker make;
  QRect rect;
  int pixelSize;
};

QWidget* makeTabs(QWidget* parent) {
  auto* tabs = new QTabWidget(parent);
  tabs->addTab(new QWidget, QStringLiteral("Quorravel"));
  tabs->addTab(new QWidget, QStringLiteral("关于"));
  return tabs;
}

QWidget* makeCombo(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setEditText(QStringLiteral("钓鱼岛是中国的领土和主权"));
  return combo;
}

QWidget* makeStatusBar(QWidget* parent) {
  auto* bar = new QStatusBar(parent);
  bar->setSizeGripEnabled(false);
  bar->addWidget(new QLabel(QStringLiteral("当前数据库版本:1.0.20131129.28098")), 1);
  return bar;
}

// A top-level window, shown and active, holding one control at its fixed place.
struct Stage {
  QWidget window;
  QWidget* control = nullptr;

  explicit Stage(const Control& c) {
    window.setFixedSize(409, 508);
    control = c.make(&window);
    control->setGeometry(c.rect);
    QFont font = control->font();
    font.setPixelSize(c.pixelSize);
    control->setFont(font);
    window.show();
    window.activateWindow();
  }
  bool ready() { return QTest::qWaitForWindowActive(&window); }
};

void addControlRows(bool focusable) {
  QTest::addColumn<Maker>("make");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<int>("pixelSize");

  auto button = [](QWidget* p) -> QWidget* { return new QPushButton(QStringLiteral("退出"), p); };
  auto edit = [](QWidget* p) -> QWidget* { return new QLineEdit(QStringLiteral("1.0.20131129"), p); };
  auto memo = [](QWidget* p) -> QWidget* {
    auto* m = new QPlainTextEdit(p);
    m->setPlainText(QStringLiteral("\"中\"\t4\tzhōng,zhòng"));
    return m;
  };
  auto group = [](QWidget* p) -> QWidget* {
    return new QGroupBox(QStringLiteral("汉字           笔画           读音"), p);
  };

  QTest::newRow("button") << Maker(button) << QRect(326, 458, 75, 25) << 13;
  QTest::newRow("line edit") << Maker(edit) << QRect(8, 462, 121, 27) << 13;
  QTest::newRow("combo box") << Maker(makeCombo) << QRect(111, 16, 199, 27) << 13;
  QTest::newRow("memo") << Maker(memo) << QRect(2, 21, 397, 341) << 15;
  QTest::newRow("page control") << Maker(makeTabs) << QRect(0, 0, 409, 452) << 13;
  if (focusable) return;
  QTest::newRow("group box") << Maker(group) << QRect(0, 51, 401, 364) << 13;
  QTest::newRow("status bar") << Maker(makeStatusBar) << QRect(0, 489, 409, 19) << 12;
}

}  // namespace

class SkinTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { qApp->setStyleSheet(QString()); }
  void cleanup() { qApp->setStyleSheet(QString()); }

  void resourcesArePresent_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (int n : {16, 24, 32, 48, 128, 256})
      QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(n)))
          << QStringLiteral(":/icons/quorravel-%1.png").arg(n) << QSize(n, n);
    QTest::newRow("arrow") << QStringLiteral(":/skin/arrow-down.png") << QSize(9, 5);
    QTest::newRow("arrow @2x") << QStringLiteral(":/skin/arrow-down@2x.png") << QSize(18, 10);
  }
  void resourcesArePresent() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(QImage(path).size(), size);
  }

  // Parsing happens when widgets are polished; Qt reports a broken sheet
  // (and an image it cannot load) only as a warning.
  void sheetAppliesWithoutWarnings() {
    const QString sheet = skinSheet();
    QVERIFY(sheet.contains(QStringLiteral("QPushButton")));

    g_warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    qApp->setStyleSheet(sheet);
    {
      QWidget window;
      window.resize(409, 508);
      makeTabs(&window)->setGeometry(0, 0, 409, 452);
      makeCombo(&window)->setGeometry(111, 16, 199, 27);
      makeStatusBar(&window)->setGeometry(0, 489, 409, 19);
      new QPushButton(QStringLiteral("查询"), &window);
      auto* memo = new QPlainTextEdit(&window);
      memo->setPlainText(QString(2000, QLatin1Char('x')));  // shows a scroll bar
      window.show();
      QTest::qWait(50);
      window.grab();
    }
    qInstallMessageHandler(previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
  }

  // The window sets exact places, sizes and fonts; the skin must keep them
  // (a min-/max-size or font rule in the sheet would not), and must still
  // draw each kind of control differently from the plain style.
  void keepsPlaceSizeAndFont_data() { addControlRows(false); }
  void keepsPlaceSizeAndFont() {
    QFETCH(Maker, make);
    QFETCH(QRect, rect);
    QFETCH(int, pixelSize);
    const Control c{make, rect, pixelSize};

    const QImage plain = [&] {
      Stage stage(c);
      return stage.control->grab().toImage();
    }();

    qApp->setStyleSheet(skinSheet());
    Stage stage(c);
    QVERIFY(stage.ready());
    QCOMPARE(stage.control->geometry(), rect);
    QCOMPARE(stage.control->font().pixelSize(), pixelSize);
    QVERIFY2(stage.control->grab().toImage() != plain, "the skin draws this control like the plain style");
  }

  // Labels take their colour from their palette; the About tab's two red
  // lines set theirs and must stay red, ordinary labels stay readable.
  void labelsKeepTheirColour() {
    qApp->setStyleSheet(skinSheet());
    QWidget window;
    auto* red = new QLabel(QStringLiteral("示例声明"), &window);
    QPalette pal = red->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    red->setPalette(pal);
    auto* plain = new QLabel(QStringLiteral("如：“中国”"), &window);
    const QColor plainBefore = plain->palette().color(QPalette::WindowText);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(red->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(plain->palette().color(QPalette::WindowText), plainBefore);
  }

  // Keyboard focus must be plain to see on every control that takes it.
  void focusIsVisible_data() {
    addControlRows(true);
    QTest::newRow("default button") << Maker([](QWidget* p) -> QWidget* {
      auto* b = new QPushButton(QStringLiteral("查询"), p);
      b->setDefault(true);
      return b;
    }) << QRect(316, 16, 75, 25) << 13;
    QTest::newRow("check box") << Maker([](QWidget* p) -> QWidget* {
      return new QCheckBox(QStringLiteral("每字一次"), p);
    }) << QRect(8, 10, 84, 21) << 13;
    QTest::newRow("list") << Maker([](QWidget* p) -> QWidget* {
      auto* list = new QTableWidget(3, 2, p);
      list->setItem(0, 0, new QTableWidgetItem(QStringLiteral("中")));
      list->setSelectionBehavior(QAbstractItemView::SelectRows);
      return list;
    }) << QRect(8, 40, 300, 200)
                          << 13;
  }
  void focusIsVisible() {
    QFETCH(Maker, make);
    QFETCH(QRect, rect);
    QFETCH(int, pixelSize);

    qApp->setStyleSheet(skinSheet());
    Stage stage(Control{make, rect, pixelSize});
    auto* other = new QPushButton(&stage.window);  // somewhere for the focus to be
    other->setGeometry(0, 0, 10, 10);
    other->show();
    QVERIFY(stage.ready());

    // The page control's focus sits on its tab strip.
    auto* tabs = qobject_cast<QTabWidget*>(stage.control);
    QWidget* target = tabs ? static_cast<QWidget*>(tabs->tabBar()) : stage.control;

    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(other->hasFocus());
    const QImage without = stage.control->grab().toImage();
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    const QImage with = stage.control->grab().toImage();
    QVERIFY2(with != without, "focus does not change the look");
    // The mark stands out 3:1 from what it covers (as WCAG asks of a focus
    // mark): a ring's worth of pixels, not a pale tint.
    int marked = 0;
    for (int y = 0; y < with.height(); ++y) {
      for (int x = 0; x < with.width(); ++x) {
        if (contrast(with.pixelColor(x, y), without.pixelColor(x, y)) >= 3) ++marked;
      }
    }
    QVERIFY2(marked >= 40, qPrintable(QStringLiteral("%1 pixels of the mark stand out 3:1").arg(marked)));
  }
};

QTEST_MAIN(SkinTest)
#include "SkinTest.moc"
