// The owner-data list view on Win32: a report-style list view with
// LVS_OWNERDATA, which holds only the number of rows and asks (LVN_GETDISPINFO)
// for the text of each cell it draws.
#include "ComCtrls.h"

#include "Win32Backend.h"

#include <algorithm>

namespace vcl {

TListView::TListView(TWinControl* Parent, const TControlProps& props, const std::vector<TListColumn>& columns)
    : TWinControl(Parent, true), columns_(columns) {
  native_.reset(new TNativeControl{win32::CreateControl(
      this, Parent, WC_LISTVIEWW, String(),
      WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
      WS_EX_CLIENTEDGE)});
  ::HWND list = native_->hwnd;
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  NativeColumnsChanged();
  native_->parentMessage = [this](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
    if (message != WM_NOTIFY) return false;
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
    if (info->hdr.code != LVN_GETDISPINFOW) return false;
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
  ListView_SetItemCountEx(list, ItemCount(), 0);
  if (ItemCount() > 0) ListView_EnsureVisible(list, 0, FALSE);
  ::InvalidateRect(list, nullptr, TRUE);
}

}  // namespace vcl
