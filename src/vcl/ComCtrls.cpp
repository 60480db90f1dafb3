// The parts of the page control and the status bar that no toolkit decides.
#include "ComCtrls.h"

#include "Clipbrd.h"
#include "Forms.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vcl {

TPageControl::~TPageControl() {
  // Set before the pages go, so each page's destructor leaves pages_ without asking the backend to
  // drop its tab.
  closing_ = true;
  DestroyComponents();  // the pages leave the list of pages as they go
}

TTabSheet* TPageControl::ActivePage() const {
  const int index = ActivePageIndex();
  // Any index the backend reports outside the list, -1 included, gives no page.
  return index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

void TPageControl::Realign() {
  const TRect area = PageRect();
  // Every page, shown or hidden, gets the same page area.
  for (TTabSheet* page : pages_) page->SetBounds(area.Left, area.Top, area.Width(), area.Height());
}

namespace {

bool Inside(const TControl* control, const TControl* container) {
  // Walks up the parents, so a control counts as inside itself.
  for (; control; control = control->Parent()) {
    if (control == container) return true;
  }
  return false;
}

}  // namespace

void TPageControl::SelectNextPage(bool forward, bool wrap) {
  const int count = PageCount();
  if (count == 0) return;
  int next = ActivePageIndex() + (forward ? 1 : -1);
  if (wrap) {
    // With 3 pages, going back from 0 gives -1, and (-1 % 3 + 3) % 3 = 2, the last page.
    next = (next % count + count) % count;
  } else if (next < 0 || next >= count) {
    return;
  }
  TTabSheet* old = ActivePage();
  TForm* form = Form();
  // Read before the switch, while the old page is still the active one.
  const bool focusOnOld = form && old && Inside(form->ActiveControl(), old);
  TTabSheet* page = pages_[static_cast<std::size_t>(next)];
  SetActivePage(page);
  if (!focusOnOld) return;
  // The first control of the new page in tab order that can take the focus gets it; with none, the
  // strip does.
  for (TWinControl* control : form->TabWalk()) {
    if (Inside(control, page) && TForm::CanTabTo(control)) {
      control->SetFocus();
      return;
    }
  }
  SetFocus();
}

TTabSheet::~TTabSheet() {
  auto& pages = pageControl_->pages_;
  const auto it = std::find(pages.begin(), pages.end(), this);
  // A page no longer listed has nothing left to remove.
  if (it == pages.end()) return;
  const int index = static_cast<int>(it - pages.begin());
  pages.erase(it);
  // Else the tabs after it would show the captions of the pages before them.
  if (!pageControl_->closing_) pageControl_->RemovePage(index);
}

int TTabSheet::PageIndex() const {
  const auto& pages = pageControl_->pages_;
  // A page missing from the list would give PageCount().
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

String TTabSheet::Caption() const { return pageControl_->TabText(PageIndex()); }

void TTabSheet::SetCaption(const String& caption) { pageControl_->SetTabText(PageIndex(), caption); }

String TStatusPanel::Text() const { return bar_->PanelText(index_); }

TListView::~TListView() = default;

void TListView::SetItemCount(int Count) {
  // A negative count is taken as zero.
  itemCount_ = Count < 0 ? 0 : Count;
  NativeItemCountChanged();
}

void TListView::SetColumns(const std::vector<TListColumn>& columns) {
  columns_ = columns;
  NativeColumnsChanged();
}

String TListView::SelectedRowsText() const {
#ifdef _WIN32
  constexpr std::u16string_view kLineEnd = u"\r\n";
#else
  constexpr std::u16string_view kLineEnd = u"\n";
#endif
  std::u16string text;
  // Each selected row, the last one too, ends in kLineEnd; nothing selected gives an empty text.
  for (const int row : SelectedRows()) {
    for (int column = 0; column < ColumnCount(); ++column) {
      if (column > 0) text += u'\t';
      text += CellText(row, column).View();
    }
    text += kLineEnd;
  }
  return String(std::move(text));
}

void TListView::CopySelectedRows() const {
  const String text = SelectedRowsText();
  if (!text.View().empty()) Clipboard()->SetAsText(text);  // nothing selected: the clipboard keeps its text
}

void TStatusPanel::SetText(const String& text) { bar_->SetPanelText(index_, text); }

}  // namespace vcl
