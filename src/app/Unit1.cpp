#include "Unit1.h"

#include "AddressMessage.h"
#include "BusyCursor.h"
#include "CharLookup.h"
#include "CharTable.h"
#include "CharacterLookup.h"
#include "Clipbrd.h"
#include "Dialogs.h"
#include "Han.h"
#include "KnownCharacters.h"
#include "SaveFile.h"
#include "ShellApi.h"
#include "SupplementaryTable.h"
#include "Utf.h"
#include "WinUser.h"
#include "WordListPage.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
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

// The page's drop-down lists, in the order of their items.
constexpr quorravel::words::SortOrder kSortOrders[] = {
    quorravel::words::SortOrder::Text, quorravel::words::SortOrder::Strokes, quorravel::words::SortOrder::Pinyin,
    quorravel::words::SortOrder::CodePoint, quorravel::words::SortOrder::Radical};
constexpr quorravel::ToneStyle kToneStyles[] = {quorravel::ToneStyle::Marks, quorravel::ToneStyle::Numbers,
                                                quorravel::ToneStyle::None, quorravel::ToneStyle::Zhuyin};

// The types the save dialog offers, in the order of its filter.
struct SaveType {
  quorravel::words::Format format;
  bool bom;
  const char16_t* extension;  // without the dot
};
constexpr SaveType kSaveTypes[] = {{quorravel::words::Format::Csv, true, u"csv"},
                                   {quorravel::words::Format::Tsv, false, u"tsv"},
                                   {quorravel::words::Format::Json, false, u"json"},
                                   {quorravel::words::Format::Html, false, u"html"}};
// The pages 打印 makes, in the order of ComboBox_Page's items.
constexpr quorravel::pages::Page kPrintedPages[] = {quorravel::pages::Page::List, quorravel::pages::Page::Text,
                                                    quorravel::pages::Page::Practice};

const String kSaveFilter = u"CSV (Excel)|*.csv|TSV|*.tsv|JSON|*.json|注音网页|*.html;*.htm";

// The type a file name asks for by its extension, else the one chosen in
// the dialog (from 1).
const SaveType& SaveTypeOf(std::u16string_view fileName, int filterIndex) {
  const std::size_t dot = fileName.rfind(u'.');
  if (dot != std::u16string_view::npos) {
    std::u16string extension(fileName.substr(dot + 1));
    for (char16_t& c : extension) {
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    if (extension == u"htm") extension = u"html";
    for (const SaveType& type : kSaveTypes) {
      if (extension == type.extension) return type;
    }
  }
  const bool chosen = filterIndex >= 1 && static_cast<std::size_t>(filterIndex) <= std::size(kSaveTypes);
  return kSaveTypes[chosen ? filterIndex - 1 : 0];
}

String FromUtf8Text(std::string_view utf8) { return String(quorravel::FromUtf8(utf8)); }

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
    vcl::ShowAddressMessage(this, SoftTitle, u"无法打开网页。请将以下地址复制到浏览器中打开：", address);
  }
}

void TForm1::ShowFailure(const String& text) {
  vcl::MessageBoxW(Handle(), text.c_str(), SoftTitle.c_str(), vcl::MB_OK | vcl::MB_ICONWARNING);
}

void TForm1::TabSheet3Show(TObject* /*Sender*/) {
  // A list made from the same text with the same choices stays as it is.
  if (wordList_ && wordList_->madeFrom(ComboBox1->Text().View(), WordListChoicesShown())) return;
  RefreshWordList();
}

void TForm1::WordListOptionChange(TObject* /*Sender*/) { RefreshWordList(); }

quorravel::app::WordListChoices TForm1::WordListChoicesShown() const {
  quorravel::app::WordListChoices choices;
  choices.unique = CheckBox_Unique->Checked();
  choices.sort =
      kSortOrders[static_cast<std::size_t>(std::max(0, ComboBox_Sort->ItemIndex())) % std::size(kSortOrders)];
  choices.tone =
      kToneStyles[static_cast<std::size_t>(std::max(0, ComboBox_Tone->ItemIndex())) % std::size(kToneStyles)];
  choices.radicals = CheckBox_Radicals->Checked();
  choices.only = quorravel::words::DistinctChinese(Edit_Only->Text().View());
  choices.known = knownCharacters_;
  return choices;
}

void TForm1::RefreshWordList() {
  const String text = ComboBox1->Text();
  const vcl::TBusyCursor busy(text.Length() >= kLongQuery);
  const quorravel::app::WordListChoices choices = WordListChoicesShown();
  wordList_.reset();  // the list's rows point into it
  ListView_Words->SetItemCount(0);
  // The columns are put in place only when they change: a list keeps the widths the user gave them.
  const std::vector<vcl::TListColumn> columns = WordListColumns(choices);
  bool same = ListView_Words->ColumnCount() == static_cast<int>(columns.size());
  for (int i = 0; same && i < ListView_Words->ColumnCount(); ++i)
    same = ListView_Words->Column(i).Caption == columns[static_cast<std::size_t>(i)].Caption;
  if (!same) ListView_Words->SetColumns(columns);
  wordList_ = std::make_unique<quorravel::app::WordListTable>(text.u16(), choices, Characters());
  ListView_Words->SetItemCount(static_cast<int>(wordList_->rowCount()));
  // Long names of characters not found may cut the line: the whole of it shows as its tooltip.
  const String summary(quorravel::app::SummaryText(*wordList_));
  Label_Summary->SetCaption(summary);
  Label_Summary->SetHint(summary);
}

void TForm1::Button_CopyClick(TObject* /*Sender*/) {
  if (!wordList_) RefreshWordList();
  vcl::Clipboard()->SetAsText(FromUtf8Text(wordList_->write(quorravel::words::Format::Tsv)));
}

void TForm1::Button_SaveClick(TObject* /*Sender*/) {
  if (!wordList_) RefreshWordList();
  vcl::TSaveDialog dialog;
  dialog.Title = u"另存为";
  dialog.Filter = kSaveFilter;
  dialog.FilterIndex = 1;
  dialog.DefaultExt = u"csv";
  dialog.FileName = u"生字表.csv";
  if (!dialog.Execute(Handle())) return;
  const SaveType& type = SaveTypeOf(dialog.FileName.View(), dialog.FilterIndex);
  const std::optional<std::string> error =
      quorravel::app::SaveFileWhole(dialog.FileName.View(), wordList_->write(type.format, type.bom));
  if (error) ShowFailure(u"无法保存文件：\n" + dialog.FileName + u"\n\n" + FromUtf8Text(*error));
}

void TForm1::Button_KnownClick(TObject* /*Sender*/) {
  // Chosen each time: cancelling lists the known characters again.
  vcl::TOpenDialog dialog;
  dialog.Title = u"不列已学的字：选择写有这些字的文件";
  dialog.Filter = u"文本文件|*.txt|所有文件|*";
  knownCharacters_.clear();
  if (dialog.Execute(Handle())) {
    auto known = quorravel::app::ReadKnownCharacters(dialog.FileName.View());
    if (auto* why = std::get_if<std::u16string>(&known))
      ShowFailure(u"无法读取文件：\n" + dialog.FileName + u"\n\n" + String(*why));
    else knownCharacters_ = std::get<std::u32string>(std::move(known));
  }
  RefreshWordList();
}

void TForm1::Button_PrintClick(TObject* /*Sender*/) {
  if (!wordList_ || !wordList_->madeFrom(ComboBox1->Text().View(), WordListChoicesShown())) RefreshWordList();
  quorravel::pages::PageOptions page;
  page.page =
      kPrintedPages[static_cast<std::size_t>(std::max(0, ComboBox_Page->ItemIndex())) % std::size(kPrintedPages)];
  page.title = quorravel::ToUtf8(Edit_Title->Text().View());
  if (page.page == quorravel::pages::Page::Text &&
      wordList_->textCharacters() > quorravel::pages::kMaxTextPageCharacters) {
    ShowFailure(u"课文有 " + vcl::IntToStr(static_cast<long long>(wordList_->textCharacters())) + u" 字：超过 " +
                vcl::IntToStr(static_cast<long long>(quorravel::pages::kMaxTextPageCharacters)) +
                u" 字的注音课文，浏览器无法显示。请分段打印，或改印生字表、字帖。");
    return;
  }
  const vcl::TBusyCursor busy(wordList_->textCharacters() >= static_cast<std::uint64_t>(kLongQuery));
  std::string error;
  const String path = String(pages_.newPath(u".html", error));
  if (path.IsEmpty()) {
    ShowFailure(FromUtf8Text(error));
    return;
  }
  const std::optional<std::string> failed = quorravel::app::SaveFileWhole(
      path.View(), [&](quorravel::words::Output& out) { wordList_->writePage(out, page); });
  if (failed) {
    ShowFailure(u"无法写出网页：\n" + path + u"\n\n" + FromUtf8Text(*failed));
    return;
  }
  const vcl::HINSTANCE opened =
      vcl::ShellExecuteW(Handle(), nullptr, path.c_str(), nullptr, nullptr, vcl::SW_SHOWNORMAL);
  // As for the web buttons: say so, and give the file's place.
  if (opened <= 32) ShowFailure(u"无法打开网页。请在浏览器中打开以下文件：\n\n" + path);
}

void TForm1::Button_SearchClick(TObject* /*Sender*/) {
  const String Query = ComboBox1->Text();
  // A whole book takes a moment: the hourglass shows. What the user does
  // meanwhile is handled afterwards, but another Enter or click on 查询 does
  // not run the query again.
  const vcl::TBusyCursor busy(Query.Length() >= kLongQuery, Button_Search);
  Memo_Info->Lines->BeginUpdate();
  Memo_Info->Lines->Clear();
  const quorravel::CharLookup& lookup = Lookup();
  const std::u16string_view query = Query.View();
  // One line per code unit, in order, made a piece of the query at a time:
  // the box takes each piece into its own storage, so a whole book's lines
  // are never held twice.
  constexpr std::size_t kPiece = 1 << 16;
  std::u16string lines;
  Memo_Info->Lines->AddText(lookup.batchLength(query), [&](const auto& Put) {
    for (std::size_t at = 0; at < query.size(); at += kPiece) {
      const std::u16string_view part = query.substr(at, kPiece);
      lines.clear();
      lookup.appendBatch(part, lines);
      Put(lines);
    }
  });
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

const quorravel::CharacterLookup& TForm1::Characters() {
  if (!characters_) {
    // The table above U+FFFF is indexed only once a text has such a character.
    characters_ = std::make_unique<quorravel::CharacterLookup>(Lookup(), [this] {
      supplementary_ = std::make_unique<quorravel::CharLookup>(quorravel::BuiltinSupplementaryTable());
      return supplementary_.get();
    });
  }
  return *characters_;
}

String LookupChar(const String& Query) {
  if (!Form1) return {};
  return Form1->Lookup().resultFor(Query.View());
}
