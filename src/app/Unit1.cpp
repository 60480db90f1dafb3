#include "Unit1.h"

#include "BusyCursor.h"
#include "CharLookup.h"
#include "CharTable.h"
#include "ShellApi.h"
#include "WinUser.h"

#include <string>
#include <string_view>
#include <vector>

TForm1* Form1 = nullptr;

String SoftID;
String SoftTitle;

const String SiteName = u"汉字网";
// Set in cmake/QuorravelSite.cmake, which gives the Debian package the same Homepage.
const String SiteAddress = u"" QUORRAVEL_SITE_ADDRESS;

namespace {

// Queries from this length on show the hourglass.
constexpr int kLongQuery = 200000;

}  // namespace

TForm1::TForm1(TComponent* Owner) : vcl::TForm(Owner) {
  // FormCreate and the lookup reach the window through Form1.
  if (!Form1) Form1 = this;
  LoadDescription();
  DoCreate();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate(TObject* /*Sender*/) {
  SoftID = u"Brelvantis";
  SoftTitle = u"Quorravel";
  SetCaption(SoftTitle + Edit_SoftVer->Text());
  PageControl1->Pages(0)->SetCaption(SoftTitle);
  StatusBar1->Panels(0)->SetText(u"当前数据库版本:" + Edit_SoftVer->Text() + u"." +
                                 vcl::IntToStr(Memo_DB->Lines->Count()));
}

void TForm1::Button1Click(TObject* /*Sender*/) { Close(); }

void TForm1::Button2Click(TObject* /*Sender*/) { OpenSitePage(u"/?qq="); }

void TForm1::Button4Click(TObject* /*Sender*/) { OpenSitePage(u"/data/?qq="); }

void TForm1::OpenSitePage(const String& page) {
  // The version is read at each click, so a changed Edit_SoftVer shows at once.
  const String address = SiteAddress + page + SoftID + Edit_SoftVer->Text();
  const vcl::HINSTANCE opened =
      vcl::ShellExecuteW(Handle(), nullptr, address.c_str(), nullptr, nullptr, vcl::SW_SHOWNORMAL);
  if (opened <= 32) {
    // No browser or opener: say so, and give the address to copy.
    const String text = u"无法打开网页。请将以下地址复制到浏览器中打开：\n\n" + address;
    vcl::MessageBoxW(Handle(), text.c_str(), SoftTitle.c_str(), vcl::MB_OK | vcl::MB_ICONWARNING);
  }
}

void TForm1::Button_SearchClick(TObject* /*Sender*/) {
  const String Query = ComboBox1->Text();
  // A whole book takes a moment: the hourglass shows, and keys pressed
  // meanwhile (another Enter) do not run the query again.
  const vcl::TBusyCursor busy(Query.Length() >= kLongQuery);
  Memo_Info->Lines->BeginUpdate();
  Memo_Info->Lines->Clear();
  const quorravel::CharLookup& lookup = Lookup();
  const std::u16string_view query = Query.View();
  // One line per code unit, in order, written straight into the box's text.
  Memo_Info->Lines->AddText(lookup.batchLength(query), [&](char16_t* out) { lookup.writeBatch(query, out); });
  Memo_Info->Lines->EndUpdate();  // the box is filled once, here
}

void TForm1::ComboBox1KeyPress(TObject* /*Sender*/, WideChar& /*Key*/) { Button_Search->SetDefault(true); }

void TForm1::ComboBox1DblClick(TObject* /*Sender*/) { ComboBox1->Clear(); }

const quorravel::CharLookup& TForm1::Lookup() {
  if (!lookup_) {
    const int count = Memo_DB->Lines->Count();
    tableLines_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) tableLines_.push_back(Memo_DB->Lines->Strings(i));
    // The lookup reads the copies in place; they live as long as the window.
    std::vector<std::u16string_view> lines;
    lines.reserve(tableLines_.size());
    for (const String& line : tableLines_) lines.push_back(line.View());
    table_ = std::make_unique<quorravel::CharTable>(std::move(lines));
    lookup_ = std::make_unique<quorravel::CharLookup>(*table_);
  }
  return *lookup_;
}

String LookupChar(const String& Query) {
  if (!Form1) return {};
  return Form1->Lookup().resultFor(Query.View());
}
