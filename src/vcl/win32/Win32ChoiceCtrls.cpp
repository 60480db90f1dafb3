// The check box and the drop-down list on Win32 (BUTTON and COMBOBOX
// windows), and a label's caption set at run time.
#include "StdCtrls.h"

#include "Win32Backend.h"

namespace vcl {

TCheckBox::TCheckBox(TWinControl* Parent, const TControlProps& props, bool checked) : TWinControl(Parent, true) {
  // CreateControl ties the window to this control; the check state is set before Init shows it.
  native_.reset(
      new TNativeControl{win32::CreateControl(this, Parent, L"BUTTON", props.Caption, WS_TABSTOP | BS_AUTOCHECKBOX)});
  ::SendMessageW(native_->hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  // The parent's routing procedure calls this with what the BUTTON reports. Only a click is
  // handled here; anything else returns false and goes on to the default handling.
  native_->parentMessage = [this](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    Click();
    return true;
  };
  Init(props);
}

// Read back from the window, so it reflects any caption set since creation.
String TCheckBox::Caption() const { return win32::WindowText(native_->hwnd); }

bool TCheckBox::Checked() const { return ::SendMessageW(native_->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TCheckBox::SetChecked(bool value) {
  if (value == Checked()) return;
  ::SendMessageW(native_->hwnd, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  // Setting the check by message sends no BN_CLICKED, so Click is raised here, and only on a real
  // change.
  Click();
}

TDropDownList::TDropDownList(TWinControl* Parent, const TControlProps& props, const std::vector<String>& items,
                             int itemIndex)
    : TWinControl(Parent, true) {
  native_.reset(new TNativeControl{
      win32::CreateControl(this, Parent, L"COMBOBOX", String(), WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST)});
  for (const String& item : items)
    ::SendMessageW(native_->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Wide(item)));
  ::SendMessageW(native_->hwnd, CB_SETCURSEL, static_cast<WPARAM>(itemIndex), 0);
  // The window's height must hold the drop-down list too; the bounds code adds room for these
  // rows.
  native_->dropDownRows = TComboBox::Options{}.DropDownCount;
  native_->parentMessage = [this](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    if (message != WM_COMMAND || HIWORD(wParam) != CBN_SELCHANGE) return false;
    Change();
    return true;
  };
  Init(props);
}

int TDropDownList::ItemCount() const { return static_cast<int>(::SendMessageW(native_->hwnd, CB_GETCOUNT, 0, 0)); }

String TDropDownList::Items(int Index) const {
  const auto length = ::SendMessageW(native_->hwnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(Index), 0);
  // An index outside the list gives CB_ERR and an empty string.
  if (length == CB_ERR) return {};
  // One more place for the terminator CB_GETLBTEXT writes; the resize drops it.
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  ::SendMessageW(native_->hwnd, CB_GETLBTEXT, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return String(std::move(text));
}

// -1 (CB_ERR) when no item is selected.
int TDropDownList::ItemIndex() const { return static_cast<int>(::SendMessageW(native_->hwnd, CB_GETCURSEL, 0, 0)); }

// A choice made by message raises no CBN_SELCHANGE, so Change is not called here.
void TDropDownList::SetItemIndex(int Index) {
  ::SendMessageW(native_->hwnd, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
}

void TLabel::SetCaption(const String& caption) { ::SetWindowTextW(native_->hwnd, win32::Wide(caption)); }

void TLabel::SetFocusControl(TWinControl* control) {
  // The style is changed and the label repainted, because a changed style alone does not redraw
  // it.
  focusControl_ = control;
  // With a control to focus, '&' marks the access key, as in a dialog.
  const LONG_PTR style = ::GetWindowLongPtrW(native_->hwnd, GWL_STYLE);
  ::SetWindowLongPtrW(native_->hwnd, GWL_STYLE, control ? style & ~SS_NOPREFIX : style | SS_NOPREFIX);
  ::InvalidateRect(native_->hwnd, nullptr, TRUE);
}

}  // namespace vcl
