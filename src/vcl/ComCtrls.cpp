#include "ComCtrls.h"

#include <QApplication>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace vcl {

namespace {

constexpr int kPageMargin = 4;   // round the strip and the page area
constexpr int kTabHeight = 25;   // a push button's height
constexpr int kTabGap = 3;       // between two tab buttons
constexpr int kTabPadding = 10;  // each side of a tab's text

}  // namespace

TTabButtons::TTabButtons(QWidget* parent) : QTabBar(parent) {
  setDrawBase(false);
  setExpanding(false);
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
  setFocusPolicy(Qt::StrongFocus);
}

QSize TTabButtons::tabSizeHint(int index) const {
  if (testAttribute(Qt::WA_StyleSheet)) return {QTabBar::tabSizeHint(index).width(), kTabHeight};
  const int text = fontMetrics().horizontalAdvance(tabText(index));
  return {std::max(text + 2 * kTabPadding, 2 * kTabHeight) + kTabGap, kTabHeight};
}

void TTabButtons::paintEvent(QPaintEvent* event) {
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

TPageControl::TPageControl(QWidget* Parent, const TControlProps& props)
    : QWidget(Parent), TWinControl(this, true), tabs_(new TTabButtons(this)) {
  setAttribute(Qt::WA_StyledBackground);
  tabs_->setObjectName(QString::fromUtf8(props.Name) + QStringLiteral("Tabs"));
  setFocusPolicy(tabs_->focusPolicy());
  setFocusProxy(tabs_);  // the strip is the control's focus stop
  connect(tabs_, &QTabBar::currentChanged, this, &TPageControl::ShowPage);
  Init(props);
}

QRect TPageControl::PageRect() const {
  const int top = kPageMargin + kTabHeight + kPageMargin;
  return {kPageMargin, top, width() - 2 * kPageMargin, height() - top - kPageMargin};
}

TTabSheet* TPageControl::ActivePage() const {
  const int index = tabs_->currentIndex();
  return index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it != pages_.end()) tabs_->setCurrentIndex(static_cast<int>(it - pages_.begin()));
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  page->setGeometry(PageRect());
  page->setVisible(false);
  tabs_->addTab(QString());  // the first tab becomes current and shows its page
  ShowPage(tabs_->currentIndex());
}

void TPageControl::ShowPage(int index) {
  // Show the new page before hiding the old, so that a focus leaving the
  // old page finds the new page's controls.
  if (index >= 0 && index < PageCount()) pages_[static_cast<std::size_t>(index)]->setVisible(true);
  for (int i = 0; i < PageCount(); ++i) {
    if (i != index) pages_[static_cast<std::size_t>(i)]->setVisible(false);
  }
}

void TPageControl::resizeEvent(QResizeEvent* event) {
  tabs_->setGeometry(kPageMargin, kPageMargin, width() - 2 * kPageMargin, kTabHeight);
  for (TTabSheet* page : pages_) page->setGeometry(PageRect());
  QWidget::resizeEvent(event);
}

TTabSheet::TTabSheet(TPageControl* PageControl, const TControlProps& props, const Options&)
    : QWidget(PageControl), TWinControl(this, false), pageControl_(PageControl) {
  setAttribute(Qt::WA_StyledBackground);
  Init(props);
  PageControl->InsertPage(this);
  SetCaption(props.Caption);
}

int TTabSheet::PageIndex() const {
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

String TTabSheet::Caption() const { return pageControl_->tabs_->tabText(PageIndex()); }

void TTabSheet::SetCaption(const String& caption) {
  pageControl_->tabs_->setTabText(PageIndex(), caption);
}

void TTabSheet::resizeEvent(QResizeEvent* event) {
  AlignControls(this);
  QWidget::resizeEvent(event);
}

String TStatusPanel::Text() const { return label_->text(); }

void TStatusPanel::SetText(const String& text) { label_->setText(text); }

TStatusBar::TStatusBar(QWidget* Parent, const TControlProps& props, const std::vector<PanelProps>& panels)
    : QStatusBar(Parent), TWinControl(this, false) {
  setSizeGripEnabled(false);
  // The system's status-bar font, not the window's: every property set, so
  // that nothing is taken from the parent.
  QFont system = QApplication::font("QStatusBar");
  system.setResolveMask(QFont::AllPropertiesResolved);
  setFont(system);
  for (std::size_t i = 0; i < panels.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromUtf8(props.Name) + QStringLiteral("Panel%1").arg(i));
    label->setTextFormat(Qt::PlainText);
    if (i + 1 < panels.size()) {
      label->setFixedWidth(panels[i].Width);
      addWidget(label);
    } else {
      addWidget(label, 1);  // the last panel reaches the right edge
    }
    panels_.push_back(std::make_unique<TStatusPanel>(label));
  }
  Init(props);
}

}  // namespace vcl
