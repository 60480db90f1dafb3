// The page control with its tab sheets, and the status bar.
#pragma once

#include "Controls.h"

#include <QStatusBar>
#include <QTabBar>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;

namespace vcl {

class TTabSheet;

// The strip of tabs, drawn as a row of push buttons; the skin may draw its
// tabs in its own way.
class TTabButtons : public QTabBar {
  Q_OBJECT

 public:
  explicit TTabButtons(QWidget* parent);

 protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;
};

// Pages with a row of tabs drawn as push buttons on top (one row; a click or
// the arrow keys on the focused strip choose the page). The strip is the
// control's one focus stop. Each page fills the page area below the strip.
class TPageControl : public QWidget, public TWinControl {
  Q_OBJECT

 public:
  TPageControl(QWidget* Parent, const TControlProps& props);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int Index) const { return pages_.at(static_cast<std::size_t>(Index)); }
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* page);
  // The area each page fills, in the control's coordinates.
  QRect PageRect() const;
  TTabButtons* Tabs() const { return tabs_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void ShowPage(int index);

  TTabButtons* tabs_;
  std::vector<TTabSheet*> pages_;
};

class TTabSheet : public QWidget, public TWinControl {
  Q_OBJECT

 public:
  struct Options {
    int ImageIndex = -1;  // no image list: shows nothing
  };
  TTabSheet(TPageControl* PageControl, const TControlProps& props, const Options& options);
  TTabSheet(TPageControl* PageControl, const TControlProps& props) : TTabSheet(PageControl, props, Options{}) {}

  TPageControl* PageControl() const { return pageControl_; }
  int PageIndex() const;
  String Caption() const;
  void SetCaption(const String& caption);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TPageControl* pageControl_;
};

class TStatusPanel {
 public:
  explicit TStatusPanel(QLabel* label) : label_(label) {}
  String Text() const;
  void SetText(const String& text);
  QLabel* Label() const { return label_; }

 private:
  QLabel* label_;
};

// A status bar of panels, in the system's status-bar font. The last panel
// reaches the right edge. It has no size grip: the window it sits in
// cannot be resized.
class TStatusBar : public QStatusBar, public TWinControl {
  Q_OBJECT

 public:
  struct PanelProps {
    int Width = 50;  // the last panel takes the rest of the bar instead
  };
  TStatusBar(QWidget* Parent, const TControlProps& props, const std::vector<PanelProps>& panels);

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  TStatusPanel* Panels(int Index) const { return panels_.at(static_cast<std::size_t>(Index)).get(); }

 private:
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

}  // namespace vcl
