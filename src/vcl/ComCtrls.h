// The page control with its tab sheets, and the status bar.
#pragma once

#include "Controls.h"

#include <functional>
#include <memory>
#include <vector>

namespace vcl {

class TTabSheet;

// Pages with a row of tabs drawn as push buttons on top (one row; a click or
// the arrow keys on the focused strip choose the page). The strip is the
// control's one focus stop. Each page fills the page area below the strip.
class TPageControl : public TWinControl {
 public:
  TPageControl(TWinControl* Parent, const TControlProps& props);  // backend
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int Index) const { return pages_.at(static_cast<std::size_t>(Index)); }
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* page);  // backend
  int ActivePageIndex() const;          // backend; -1 with no page
  // The area each page fills, in the control's coordinates.
  TRect PageRect() const;  // backend
  // Places the pages in the page area.
  void Realign() override;
  // Shows the next (or previous) page; past either end it wraps round when
  // `wrap`, else nothing changes. A focus inside the page that goes moves
  // to the first control of the new page, or to the strip.
  void SelectNextPage(bool forward, bool wrap);

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);  // backend; a tab for the new page
  // The tab of a page freed before its control goes too (the page has left
  // the list of pages); if its page was shown, the next one shows, or the
  // one before it where it was the last.
  void RemovePage(int index);                      // backend
  void ShowPage(int index);                        // backend
  void SetTabText(int index, const String& text);  // backend
  String TabText(int index) const;                 // backend

  std::vector<TTabSheet*> pages_;
  bool closing_ = false;  // the pages go with the control: their tabs need not go first
};

class TTabSheet : public TWinControl {
 public:
  struct Options {
    int ImageIndex = -1;  // no image list: shows nothing
  };
  TTabSheet(TPageControl* PageControl, const TControlProps& props, const Options& options);  // backend
  TTabSheet(TPageControl* PageControl, const TControlProps& props) : TTabSheet(PageControl, props, Options{}) {}
  ~TTabSheet() override;

  TPageControl* PageControl() const { return pageControl_; }
  int PageIndex() const;
  String Caption() const;
  void SetCaption(const String& caption);

  // Runs when the page comes to the front.
  TNotifyEvent OnShow;

 private:
  TPageControl* pageControl_;
};

class TStatusBar;

class TStatusPanel {
 public:
  TStatusPanel(TStatusBar* bar, int index) : bar_(bar), index_(index) {}
  String Text() const;
  void SetText(const String& text);
  int Index() const { return index_; }

 private:
  TStatusBar* bar_;
  int index_;
};

// A status bar of panels, in the system's status-bar font. The last panel
// reaches the right edge. It has no size grip: the window it sits in
// cannot be resized.
class TStatusBar : public TWinControl {
 public:
  struct PanelProps {
    int Width = 50;  // the last panel takes the rest of the bar instead
  };
  TStatusBar(TWinControl* Parent, const TControlProps& props, const std::vector<PanelProps>& panels);  // backend

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  TStatusPanel* Panels(int Index) const { return panels_.at(static_cast<std::size_t>(Index)).get(); }

 private:
  friend class TStatusPanel;
  String PanelText(int index) const;                 // backend
  void SetPanelText(int index, const String& text);  // backend

  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

struct TListColumn {
  String Caption;
  int Width = 50;
};

// A list of rows in columns under a header (the report style), kept as
// owner data: it holds no rows, only their number, and asks OnData for the
// text of the cells it shows, so a list of a million rows costs no more
// than the rows on screen. One row at a time is selected.
class TListView : public TWinControl {
 public:
  using TDataEvent = std::function<String(int Item, int Column)>;

  TListView(TWinControl* Parent, const TControlProps& props, const std::vector<TListColumn>& columns);  // backend
  ~TListView() override;

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const TListColumn& Column(int Index) const { return columns_.at(static_cast<std::size_t>(Index)); }
  // Puts these columns in place of the list's; every row is asked for again.
  void SetColumns(const std::vector<TListColumn>& columns);
  int ItemCount() const { return itemCount_; }
  // Sets the number of rows; every row shown is asked for again, and the
  // list goes back to its top.
  void SetItemCount(int Count);
  // The text of a cell, as the list shows it.
  String CellText(int Item, int Column) const { return OnData ? OnData(Item, Column) : String(); }

  // The keyboard's rows: the one with the focus (-1 for none) and the
  // selected ones, in order. The focus entering a list with no focused row
  // puts it on the first row, selected, so that it shows where it is.
  int ItemFocused() const;                // backend
  std::vector<int> SelectedRows() const;  // backend
  void SelectAll();                       // backend; Ctrl+A
  // The selected rows as the clipboard takes them (Ctrl+C): cells separated
  // by tabs, each row ending in the system's line end (CR LF on Windows).
  String SelectedRowsText() const;
  void CopySelectedRows() const;

  TDataEvent OnData;

 private:
  void NativeItemCountChanged();  // backend
  void NativeColumnsChanged();    // backend

  std::vector<TListColumn> columns_;
  int itemCount_ = 0;
};

}  // namespace vcl
