// The page control (a tab control drawn as buttons) and the status bar on
// Win32 common controls.
#include "ComCtrls.h"

#include "Win32Backend.h"

#include <algorithm>

namespace vcl {

namespace {

// The page area as the description places it, at any dpi: 4 pixels round it
// and 33 from the top, below a strip of tabs as tall as a push button. The
// system's own tab metrics do not scale with the dpi, so they are not used.
constexpr int kPageMargin = 4;
constexpr int kPageTop = 33;
constexpr int kTabHeight = 25;
constexpr int kTabPadding = 10;  // each side of a tab's text
constexpr int kTabEdge = 3;      // above and below it
constexpr int kMinTabWidth = 50;

}  // namespace

TPageControl::TPageControl(TWinControl* Parent, const TControlProps& props) : TWinControl(Parent, true) {
  native_.reset(new TNativeControl{win32::CreateControl(
      this, Parent, WC_TABCONTROLW, String(), WS_TABSTOP | WS_CLIPCHILDREN | TCS_BUTTONS | TCS_FOCUSONBUTTONDOWN)});
  win32::RouteChildMessages(native_->hwnd);  // what the pages' controls report
  Init(props);
  ::HWND tabs = native_->hwnd;
  // Room round each caption at any dpi (the system's padding does not scale).
  TabCtrl_SetPadding(tabs, win32::Scale(kTabPadding), win32::Scale(kTabEdge));
  TabCtrl_SetMinTabWidth(tabs, win32::Scale(kMinTabWidth));
  // A push button's height, or more where the font's line needs it.
  int line = 0;
  if (::HDC dc = ::GetDC(tabs)) {
    ::HGDIOBJ old = native_->font ? ::SelectObject(dc, native_->font) : nullptr;
    TEXTMETRICW metrics{};
    if (::GetTextMetricsW(dc, &metrics)) line = metrics.tmHeight;
    if (old) ::SelectObject(dc, old);
    ::ReleaseDC(tabs, dc);
  }
  TabCtrl_SetItemSize(tabs, 0, std::max(win32::Scale(kTabHeight), line + 2 * win32::Scale(kTabEdge)));
}

TRect TPageControl::PageRect() const { return {kPageMargin, kPageTop, Width() - kPageMargin, Height() - kPageMargin}; }

int TPageControl::ActivePageIndex() const { return TabCtrl_GetCurSel(native_->hwnd); }

void TPageControl::SetActivePage(TTabSheet* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  const int index = static_cast<int>(it - pages_.begin());
  TabCtrl_SetCurSel(native_->hwnd, index);
  ShowPage(index);
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<wchar_t*>(L"");
  TabCtrl_InsertItem(native_->hwnd, PageCount() - 1, &item);
  const TRect area = PageRect();
  page->SetBounds(area.Left, area.Top, area.Width(), area.Height());
  if (TabCtrl_GetCurSel(native_->hwnd) < 0) TabCtrl_SetCurSel(native_->hwnd, 0);
  ShowPage(TabCtrl_GetCurSel(native_->hwnd));
}

void TPageControl::ShowPage(int index) {
  // Show the new page before hiding the old, so that a focus leaving the
  // old page finds the new page's controls.
  if (index >= 0 && index < PageCount()) ::ShowWindow(win32::Hwnd(pages_[static_cast<std::size_t>(index)]), SW_SHOWNA);
  for (int i = 0; i < PageCount(); ++i) {
    if (i != index) ::ShowWindow(win32::Hwnd(pages_[static_cast<std::size_t>(i)]), SW_HIDE);
  }
  if (index >= 0 && index < PageCount()) {
    TTabSheet* page = pages_[static_cast<std::size_t>(index)];
    if (page->OnShow) page->OnShow(page);
  }
}

void TPageControl::RemovePage(int index) {
  const bool shown = TabCtrl_GetCurSel(native_->hwnd) == index;
  TabCtrl_DeleteItem(native_->hwnd, index);
  if (shown && PageCount() > 0) {
    const int next = std::min(index, PageCount() - 1);
    TabCtrl_SetCurSel(native_->hwnd, next);
    ShowPage(next);
  }
  Realign();  // the strip may have lost a row
}

String TPageControl::TabText(int index) const {
  wchar_t text[256] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 255;
  TabCtrl_GetItem(native_->hwnd, index, &item);
  return String(reinterpret_cast<const char16_t*>(text));
}

void TPageControl::SetTabText(int index, const String& text) {
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<wchar_t*>(win32::Wide(text));
  TabCtrl_SetItem(native_->hwnd, index, &item);
  Realign();  // the strip may have grown a row
}

TTabSheet::TTabSheet(TPageControl* PageControl, const TControlProps& props, const Options&)
    : TWinControl(PageControl, false), pageControl_(PageControl) {
  native_.reset(new TNativeControl{
      win32::CreateControl(this, PageControl, win32::PanelClass(), String(), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)});
  win32::RouteChildMessages(native_->hwnd);
  Init(props);
  PageControl->InsertPage(this);
  SetCaption(props.Caption);
}

TStatusBar::TStatusBar(TWinControl* Parent, const TControlProps& props, const std::vector<PanelProps>& panels)
    : TWinControl(Parent, false) {
  // Placed by its alignment, not by itself; no size grip on a fixed window.
  native_.reset(new TNativeControl{win32::CreateControl(this, Parent, STATUSCLASSNAMEW, String(),
                                                        CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER)});
  std::vector<int> edges;
  int right = 0;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    right += panels[i].Width;
    edges.push_back(i + 1 < panels.size() ? win32::Scale(right) : -1);  // the last reaches the right edge
    panels_.push_back(std::make_unique<TStatusPanel>(this, static_cast<int>(i)));
  }
  ::SendMessageW(native_->hwnd, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  // The system's status-bar font; where it has no Chinese (Wine's has
  // none), the same size in the application's face or the one that stands
  // in for it.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    native_->font = ::CreateFontIndirectW(&metrics.lfStatusFont);
    WORD glyph = 0;
    ::HDC dc = ::GetDC(native_->hwnd);
    ::HGDIOBJ old = ::SelectObject(dc, native_->font);
    ::GetGlyphIndicesW(dc, L"\u5f53", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
    ::SelectObject(dc, old);
    ::ReleaseDC(native_->hwnd, dc);
    if (glyph == 0xFFFF && !ApplicationFont().Name.IsEmpty()) {
      LOGFONTW face = metrics.lfStatusFont;
      const String standIn = win32::InstalledFace(ApplicationFont().Name);
      if (standIn.Length() < LF_FACESIZE) {
        std::copy(standIn.u16().begin(), standIn.u16().end(), face.lfFaceName);
        face.lfFaceName[standIn.Length()] = L'\0';
        face.lfCharSet = DEFAULT_CHARSET;
        ::DeleteObject(native_->font);
        native_->font = ::CreateFontIndirectW(&face);
      }
    }
    ::SendMessageW(native_->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native_->font), FALSE);
  }
  const TColor face = win32::Skin().StatusFace;
  if (face != clDefault) ::SendMessageW(native_->hwnd, SB_SETBKCOLOR, 0, static_cast<LPARAM>(face));
  Init(props);
}

String TStatusBar::PanelText(int index) const {
  const auto length = LOWORD(::SendMessageW(native_->hwnd, SB_GETTEXTLENGTHW, static_cast<WPARAM>(index), 0));
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  ::SendMessageW(native_->hwnd, SB_GETTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(length);
  return String(std::move(text));
}

void TStatusBar::SetPanelText(int index, const String& text) {
  ::SendMessageW(native_->hwnd, SB_SETTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(win32::Wide(text)));
}

}  // namespace vcl
