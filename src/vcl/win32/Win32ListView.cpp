// The owner-data list view on Win32: a report-style list view with
// LVS_OWNERDATA, which holds only the number of rows and asks (LVN_GETDISPINFO)
// for the text of each cell it draws.
#include "ComCtrls.h"

#include "Win32Backend.h"

#include <algorithm>
#include <vector>

namespace vcl {

namespace {

// The focus entering a list with no focused or no selected row: the row with
// the focus, or the first, is selected, so that the list shows where it is.
void ShowFocusedRow(::HWND list) {
  if (ListView_GetItemCount(list) == 0) return;
  int row = ListView_GetNextItem(list, -1, LVNI_FOCUSED);
  if (row >= 0 && ListView_GetSelectedCount(list) > 0) return;
  if (row < 0) row = 0;
  ListView_SetItemState(list, row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  ListView_EnsureVisible(list, row, FALSE);
}

}  // namespace

TListView::TListView(TWinControl* Parent, const TControlProps& props, const std::vector<TListColumn>& columns)
    : TWinControl(Parent, true), columns_(columns) {
  native_.reset(new TNativeControl{win32::CreateControl(
      this, Parent, WC_LISTVIEWW, String(),
      WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, WS_EX_CLIENTEDGE)});
  ::HWND list = native_->hwnd;
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  NativeColumnsChanged();
  native_->parentMessage = [this](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
    if (message != WM_NOTIFY) return false;
    const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    if (code == NM_SETFOCUS) {
      ShowFocusedRow(native_->hwnd);
      return false;
    }
    if (code == LVN_KEYDOWN) {
      const bool ctrl = ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_MENU) >= 0;
      const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey;
      if (ctrl && key == 'A') SelectAll();
      if (ctrl && key == 'C') CopySelectedRows();
      return false;
    }
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
    if (code != LVN_GETDISPINFOW) return false;
    LVITEMW& item = info->item;
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
      const String text = CellText(item.iItem, item.iSubItem);
      const std::size_t n = std::min<std::size_t>(text.View().size(), static_cast<std::size_t>(item.cchTextMax - 1));
      std::copy_n(text.View().data(), n, reinterpret_cast<char16_t*>(item.pszText));
      item.pszText[n] = L'\0';
    }
    return true;
  };
  Init(props);
}

int TListView::ItemFocused() const { return ListView_GetNextItem(native_->hwnd, -1, LVNI_FOCUSED); }

std::vector<int> TListView::SelectedRows() const {
  std::vector<int> rows;
  for (int row = -1; (row = ListView_GetNextItem(native_->hwnd, row, LVNI_SELECTED)) >= 0;) rows.push_back(row);
  return rows;
}

void TListView::SelectAll() { ListView_SetItemState(native_->hwnd, -1, LVIS_SELECTED, LVIS_SELECTED); }

void TListView::NativeColumnsChanged() {
  ::HWND list = native_->hwnd;
  while (ListView_DeleteColumn(list, 0)) {
  }
  for (int i = 0; i < ColumnCount(); ++i) {
    const TListColumn& column = columns_[static_cast<std::size_t>(i)];
    LVCOLUMNW lv{};
    lv.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    lv.pszText = const_cast<wchar_t*>(win32::Wide(column.Caption));
    lv.cx = win32::Scale(column.Width);
    lv.iSubItem = i;
    ListView_InsertColumn(list, i, &lv);
  }
  ::InvalidateRect(list, nullptr, TRUE);
}

void TListView::NativeItemCountChanged() {
  ::HWND list = native_->hwnd;
  ListView_SetItemState(list, -1, 0, LVIS_FOCUSED | LVIS_SELECTED);  // new rows: none chosen yet, as on Qt
  ListView_SetItemCountEx(list, ItemCount(), 0);
  if (ItemCount() > 0) ListView_EnsureVisible(list, 0, FALSE);
  ::InvalidateRect(list, nullptr, TRUE);
}

}  // namespace vcl
