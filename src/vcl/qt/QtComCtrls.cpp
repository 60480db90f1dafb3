// The page control and the status bar on Qt widgets.
#include "QtBackend.h"

#include "ComCtrls.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace vcl {

namespace {

constexpr int kPageMargin = 4;   // round the strip and the page area
constexpr int kTabHeight = 25;   // a push button's height
constexpr int kTabGap = 3;       // between two tab buttons
constexpr int kTabPadding = 10;  // each side of a tab's text

// The strip of tabs, drawn as a row of push buttons; the skin may draw its
// tabs in its own way.
class TabButtons final : public QTabBar {
 public:
  explicit TabButtons(QWidget* parent) : QTabBar(parent) {
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  QSize tabSizeHint(int index) const override {
    if (testAttribute(Qt::WA_StyleSheet)) return {QTabBar::tabSizeHint(index).width(), kTabHeight};
    const int text = fontMetrics().horizontalAdvance(tabText(index));
    return {std::max(text + 2 * kTabPadding, 2 * kTabHeight) + kTabGap, kTabHeight};
  }

  void paintEvent(QPaintEvent* event) override {
    if (testAttribute(Qt::WA_StyleSheet)) {
      QTabBar::paintEvent(event);  // the skin draws the tabs as its own buttons
      return;
    }
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
      QStyleOptionButton button;
      button.initFrom(this);
      button.rect = tabRect(i).adjusted(0, 0, -kTabGap, 0);
      button.text = tabText(i);
      button.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
      if (i == currentIndex()) {
        button.state |= QStyle::State_Sunken | QStyle::State_On;
        if (hasFocus()) button.state |= QStyle::State_HasFocus;
      } else {
        button.state |= QStyle::State_Raised;
      }
      painter.drawControl(QStyle::CE_PushButton, button);
    }
  }
};

class PageWidget final : public QWidget {
 public:
  explicit PageWidget(QWidget* parent) : QWidget(parent), tabs(new TabButtons(this)) {
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(tabs->focusPolicy());
    setFocusProxy(tabs);  // the strip is the control's focus stop
  }
  TabButtons* const tabs;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    tabs->setGeometry(kPageMargin, kPageMargin, width() - 2 * kPageMargin, kTabHeight);
    QWidget::resizeEvent(event);
  }
};

QTabBar* TabsOf(const TPageControl* control) { return static_cast<PageWidget*>(qt::Widget(control))->tabs; }

}  // namespace

TPageControl::TPageControl(TWinControl* Parent, const TControlProps& props) : TWinControl(Parent, true) {
  auto* widget = new PageWidget(qt::Widget(Parent));
  native_.reset(new TNativeControl{widget});
  widget->tabs->setObjectName(QString::fromUtf8(props.Name) + QStringLiteral("Tabs"));
  QObject::connect(widget->tabs, &QTabBar::currentChanged, widget, [this](int index) { ShowPage(index); });
  Init(props);
}

TRect TPageControl::PageRect() const {
  const int top = kPageMargin + kTabHeight + kPageMargin;
  return {kPageMargin, top, Width() - kPageMargin, Height() - kPageMargin};
}

int TPageControl::ActivePageIndex() const { return TabsOf(this)->currentIndex(); }

void TPageControl::SetActivePage(TTabSheet* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it != pages_.end()) TabsOf(this)->setCurrentIndex(static_cast<int>(it - pages_.begin()));
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  const TRect area = PageRect();
  page->SetBounds(area.Left, area.Top, area.Width(), area.Height());
  qt::Widget(page)->setVisible(false);
  TabsOf(this)->addTab(QString());  // the first tab becomes current and shows its page
  ShowPage(TabsOf(this)->currentIndex());
}

void TPageControl::ShowPage(int index) {
  // Show the new page before hiding the old, so that a focus leaving the
  // old page finds the new page's controls.
  if (index >= 0 && index < PageCount()) qt::Widget(pages_[static_cast<std::size_t>(index)])->setVisible(true);
  for (int i = 0; i < PageCount(); ++i) {
    if (i != index) qt::Widget(pages_[static_cast<std::size_t>(i)])->setVisible(false);
  }
  if (index >= 0 && index < PageCount()) {
    TTabSheet* page = pages_[static_cast<std::size_t>(index)];
    if (page->OnShow) page->OnShow(page);
  }
}

void TPageControl::RemovePage(int index) {
  // The tab bar moves its current tab and tells ShowPage, which sees the
  // pages that are left.
  TabsOf(this)->removeTab(index);
}

String TPageControl::TabText(int index) const { return qt::FromQString(TabsOf(this)->tabText(index)); }

void TPageControl::SetTabText(int index, const String& text) { TabsOf(this)->setTabText(index, qt::ToQString(text)); }

TTabSheet::TTabSheet(TPageControl* PageControl, const TControlProps& props, const Options&)
    : TWinControl(PageControl, false), pageControl_(PageControl) {
  auto* widget = new QWidget(qt::Widget(PageControl));
  native_.reset(new TNativeControl{widget});
  widget->setAttribute(Qt::WA_StyledBackground);
  Init(props);
  PageControl->InsertPage(this);
  SetCaption(props.Caption);
}

TStatusBar::TStatusBar(TWinControl* Parent, const TControlProps& props, const std::vector<PanelProps>& panels)
    : TWinControl(Parent, false) {
  auto* bar = new QStatusBar(qt::Widget(Parent));
  native_.reset(new TNativeControl{bar});
  bar->setSizeGripEnabled(false);
  // The system's status-bar font, not the window's: every property set, so
  // that nothing is taken from the parent.
  QFont system = QApplication::font("QStatusBar");
  system.setResolveMask(QFont::AllPropertiesResolved);
  bar->setFont(system);
  for (std::size_t i = 0; i < panels.size(); ++i) {
    auto* label = new QLabel(bar);
    label->setObjectName(QString::fromUtf8(props.Name) + QStringLiteral("Panel%1").arg(i));
    label->setTextFormat(Qt::PlainText);
    if (i + 1 < panels.size()) {
      label->setFixedWidth(panels[i].Width);
      bar->addWidget(label);
    } else {
      bar->addWidget(label, 1);  // the last panel reaches the right edge
    }
    panels_.push_back(std::make_unique<TStatusPanel>(this, static_cast<int>(i)));
  }
  Init(props);
}

namespace {

QLabel* PanelLabel(const TStatusBar* bar, int index) {
  return qt::Widget(bar)->findChild<QLabel*>(QString::fromStdString(bar->Name) + QStringLiteral("Panel%1").arg(index));
}

}  // namespace

String TStatusBar::PanelText(int index) const { return qt::FromQString(PanelLabel(this, index)->text()); }

void TStatusBar::SetPanelText(int index, const String& text) { PanelLabel(this, index)->setText(qt::ToQString(text)); }

}  // namespace vcl
