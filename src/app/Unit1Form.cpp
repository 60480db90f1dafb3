// The window description of TForm1: the window's own settings, then every
// control in creation order with its parent, place, size, alignment, tab
// order, visibility, text and font, and the handlers bound to its events.
// Places are in pixels within the parent; aligned controls are placed by
// their alignment. Split by area: the window with its bottom row, the query
// tab, the About tab, the table and the skin.
#include "Unit1.h"

#include "CharTable.h"
#include "Utf.h"
#include "Version.h"
#include "WordListPage.h"

using namespace vcl;

namespace {

// Where this face is not installed (it rarely is outside Windows), a CJK
// face of the same kind stands in: its English name, then the common ones.
const String kWindowFace = u"微软雅黑";
// These are the fallbacks that SetFontSubstitutes is given for kWindowFace, with the face's
// English name first and SimSun last.
const std::vector<String> kWindowFaceSubstitutes = {u"Microsoft YaHei", u"Noto Sans CJK SC", u"Source Han Sans SC",
                                                    u"WenQuanYi Micro Hei", u"SimSun"};

// The version text stored in the hidden Edit_SoftVer, which everything that
// shows or sends a version reads.
String StoredVersionText() {
  // Each char of kVersionText becomes one char16_t, so the version text is taken one code unit per
  // byte.
  return String(std::u16string(quorravel::kVersionText.begin(), quorravel::kVersionText.end()));
}

// Controls that set no font take kWindowFont, the result boxes take the larger kResultFont, and
// the About tab's statements take the red kStatementFont.
const TFont kWindowFont{kWindowFace, -13, clDefault};
const TFont kResultFont{kWindowFace, -15, clDefault};
const TFont kStatementFont{kWindowFace, -16, clRed};

// The character table goes into the hidden Memo_DB, one table line per line.
void LoadCharTable(vcl::TStrings* lines) {
  // Lookup copies these lines back out of Memo_DB one by one, in this same order, at the first
  // query.
  for (std::u16string_view line : quorravel::BuiltinCharTable().lines()) lines->Add(String(line));
}

}  // namespace

// The description is laid out by hand, a control's settings together.
// clang-format off
void TForm1::LoadDescription() {
  // The component layer's font, before any control takes it.
  SetApplicationFont(kWindowFont);
  // The substitutes are set before InitForm, so the window's own font already falls back where
  // kWindowFace is missing.
  SetFontSubstitutes(kWindowFace, kWindowFaceSubstitutes);
  // The client area is a fixed 409 by 508 pixels, centred on the desktop, and with only the system
  // menu and minimize icons there is no maximize.
  InitForm({.Name = "Form1",
            .ClientWidth = 409,
            .ClientHeight = 508,
            .BorderStyle = bsSingle,
            .BorderIcons = biSystemMenu | biMinimize,
            .Position = poDesktopCenter,
            .Font = kWindowFont});
  // DoCreate runs FormCreate, and the constructor calls it after this method, so FormCreate finds
  // Edit_SoftVer and Memo_DB already filled.
  OnCreate = Handler(this, &TForm1::FormCreate);

  // FormCreate writes the database version into this bar's one panel, panel 0, which is 100 pixels
  // wide.
  StatusBar1 = new TStatusBar(this, {.Name = "StatusBar1", .Left = 0, .Top = 489, .Width = 409, .Height = 19,
                                     .Align = alBottom},
                              {{.Width = 100}});
  // The bottom row, from right to left, holds 退出, 软件更新 and 更多查询 at Left 326, 236 and 146, each 75
  // wide with 15 pixels between them.
  Button1 = new TButton(this, {.Name = "Button1", .Left = 326, .Top = 458, .Width = 75, .Height = 25,
                               .TabOrder = 1, .Caption = u"退出"});
  Button1->OnClick = Handler(this, &TForm1::Button1Click);
  // This hidden box holds the version: FormCreate shows it in the caption and status bar, and
  // OpenSitePage appends it to the address at each click.
  Edit_SoftVer = new TEdit(this, {.Name = "Edit_SoftVer", .Left = 8, .Top = 462, .Width = 121, .Height = 27,
                                  .TabOrder = 2, .Visible = false, .Caption = StoredVersionText()});
  Button2 = new TButton(this, {.Name = "Button2", .Left = 236, .Top = 458, .Width = 75, .Height = 25,
                               .TabOrder = 3, .Caption = u"软件更新"});
  Button2->OnClick = Handler(this, &TForm1::Button2Click);
  CreatePageControl();
  Button4 = new TButton(this, {.Name = "Button4", .Left = 146, .Top = 458, .Width = 75, .Height = 25,
                               .TabOrder = 5, .Caption = u"更多查询"});
  Button4->OnClick = Handler(this, &TForm1::Button4Click);
  // The skin is made last, so it is switched on only once every control exists.
  CreateSkin();
}

void TForm1::CreatePageControl() {
  // Aligned to the top and 452 high, the page control leaves 489 - 452 = 37 pixels above the
  // status bar for the bottom row at Top 458.
  PageControl1 = new TPageControl(this, {.Name = "PageControl1", .Left = 0, .Top = 0, .Width = 409, .Height = 452,
                                         .Align = alTop, .TabOrder = 4});
  CreateQueryTab();
  CreateWordListTab();
  CreateAboutTab();
  // The query tab starts active, so the word list is not built until TabSheet3 is shown and
  // TabSheet3Show runs.
  PageControl1->SetActivePage(TabSheet1);
}

void TForm1::CreateQueryTab() {
  // This tab has no caption here because FormCreate sets Pages(0)'s caption to SoftTitle.
  TabSheet1 = new TTabSheet(PageControl1, {.Name = "TabSheet1"});

  // Being client-aligned, it fills what GroupBox2 leaves: it starts 51 pixels down and is 364
  // high.
  GroupBox1 = new TGroupBox(TabSheet1, {.Name = "GroupBox1", .Left = 0, .Top = 51, .Width = 401, .Height = 364,
                                        .Align = alClient, .TabOrder = 0,
                                        .Caption = u"汉字           笔画           读音"});
  Memo_Info = new TMemo(GroupBox1,
                        {.Name = "Memo_Info", .Left = 2, .Top = 21, .Width = 397, .Height = 341, .Align = alClient,
                         .TabOrder = 1, .Font = kResultFont},
                        {.ScrollBars = ssVertical});
  // This memo is never shown: it only holds the character table, and its line count becomes the
  // last part of the database version in the status bar.
  Memo_DB = new TMemo(GroupBox1,
                      {.Name = "Memo_DB", .Left = 160, .Top = 40, .Width = 185, .Height = 305, .TabOrder = 0,
                       .Visible = false},
                      {.ScrollBars = ssBoth, .Store = TMemo::lsList});
  // It is filled now, before any query, because Lookup copies Memo_DB's lines only once, at the
  // first query.
  LoadCharTable(Memo_DB->Lines);

  GroupBox2 = new TGroupBox(TabSheet1, {.Name = "GroupBox2", .Left = 0, .Top = 0, .Width = 401, .Height = 51,
                                        .Align = alTop, .TabOrder = 1});
  Label2 = new TLabel(GroupBox2, {.Name = "Label2", .Left = 30, .Top = 20, .Width = 78, .Height = 19,
                                  .Caption = u"如：“中国”"});
  ComboBox1 = new TComboBox(GroupBox2, {.Name = "ComboBox1", .Left = 111, .Top = 16, .Width = 199, .Height = 27,
                                        .TabOrder = 0, .Caption = u"钓鱼岛是中国的领土和主权"});
  Label2->SetFocusControl(ComboBox1);
  // A double click empties the box, and any key pressed in it makes 查询 the default button, so
  // Enter runs the query.
  ComboBox1->OnDblClick = Handler(this, &TForm1::ComboBox1DblClick);
  ComboBox1->OnKeyPress = Handler(this, &TForm1::ComboBox1KeyPress);
  Button_Search = new TButton(GroupBox2, {.Name = "Button_Search", .Left = 316, .Top = 16, .Width = 75,
                                          .Height = 25, .TabOrder = 1, .Caption = u"查询"});
  Button_Search->OnClick = Handler(this, &TForm1::Button_SearchClick);
}

void TForm1::CreateWordListTab() {
  // TabSheet3Show rebuilds the list only when the query text or the options differ from the ones
  // it was made from.
  TabSheet3 = new TTabSheet(PageControl1, {.Name = "TabSheet3", .Caption = u"生字表"});
  TabSheet3->OnShow = Handler(this, &TForm1::TabSheet3Show);
  CheckBox_Unique = new TCheckBox(TabSheet3, {.Name = "CheckBox_Unique", .Left = 8, .Top = 10, .Width = 102,
                                              .Height = 21, .TabOrder = 0, .Caption = u"每字一次(&U)"},
                                  true);
  // This box, both drop-downs, Edit_Only and CheckBox_Radicals all call WordListOptionChange,
  // which rebuilds the whole list, while 打印 reads Edit_Title and ComboBox_Page only when clicked.
  CheckBox_Unique->OnClick = Handler(this, &TForm1::WordListOptionChange);
  Label_Sort = new TLabel(TabSheet3, {.Name = "Label_Sort", .Left = 114, .Top = 12, .Width = 46, .Height = 19,
                                      .Caption = u"排序(&O)"});
  // It starts on item 1, 笔画: WordListChoicesShown maps item i to kSortOrders[i], so item 1 gives
  // SortOrder::Strokes, and the items must stay in that array's order.
  ComboBox_Sort = new TDropDownList(TabSheet3, {.Name = "ComboBox_Sort", .Left = 160, .Top = 8, .Width = 86,
                                                .Height = 25, .TabOrder = 1},
                                    {u"原文顺序", u"笔画", u"拼音", u"字码", u"部首"}, 1);
  Label_Sort->SetFocusControl(ComboBox_Sort);
  ComboBox_Sort->OnChange = Handler(this, &TForm1::WordListOptionChange);
  Label_Tone = new TLabel(TabSheet3, {.Name = "Label_Tone", .Left = 252, .Top = 12, .Width = 70, .Height = 19,
                                      .Caption = u"拼音写法(&T)"});
  // The items follow kToneStyles' order, so the starting item 0, 标调, gives ToneStyle::Marks.
  ComboBox_Tone = new TDropDownList(TabSheet3, {.Name = "ComboBox_Tone", .Left = 322, .Top = 8, .Width = 71,
                                                .Height = 25, .TabOrder = 2},
                                    {u"标调", u"数字", u"无调", u"注音"}, 0);
  Label_Tone->SetFocusControl(ComboBox_Tone);
  ComboBox_Tone->OnChange = Handler(this, &TForm1::WordListOptionChange);
  Label_Only = new TLabel(TabSheet3, {.Name = "Label_Only", .Left = 8, .Top = 44, .Width = 72, .Height = 19,
                                      .Caption = u"只列这些字"});
  Edit_Only = new TEdit(TabSheet3, {.Name = "Edit_Only", .Left = 84, .Top = 40, .Width = 191, .Height = 25,
                                    .TabOrder = 3});
  Edit_Only->OnChange = Handler(this, &TForm1::WordListOptionChange);
  Button_Known = new TButton(TabSheet3, {.Name = "Button_Known", .Left = 283, .Top = 40, .Width = 110, .Height = 25,
                                         .TabOrder = 4, .Caption = u"不列已学的字…"});
  // Even a cancelled choice rebuilds the list, now with no known characters left out.
  Button_Known->OnClick = Handler(this, &TForm1::Button_KnownClick);
  // The list starts with the columns of a default WordListChoices until the first RefreshWordList
  // replaces them.
  ListView_Words = new TListView(TabSheet3, {.Name = "ListView_Words", .Left = 8, .Top = 72, .Width = 385,
                                             .Height = 240, .TabOrder = 5, .Font = kResultFont},
                                 WordListColumns(quorravel::app::WordListChoices{}));
  // The list is virtual: OnData is asked for each cell shown and returns an empty string when the
  // list is missing or an index is out of range, as happens while RefreshWordList has reset
  // wordList_.
  ListView_Words->OnData = [this](int item, int column) {
    if (!wordList_ || item < 0 || static_cast<std::size_t>(item) >= wordList_->rowCount() || column < 0 ||
        static_cast<std::size_t>(column) >= wordList_->columns().size())
      return String();
    return String(wordList_->cell(static_cast<std::size_t>(item), static_cast<std::size_t>(column)));
  };
  CheckBox_Radicals = new TCheckBox(TabSheet3, {.Name = "CheckBox_Radicals", .Left = 8, .Top = 318, .Width = 110,
                                                .Height = 21, .TabOrder = 6, .Caption = u"更多列(&R)"},
                                    false);
  CheckBox_Radicals->OnClick = Handler(this, &TForm1::WordListOptionChange);
  // When the summary is too long it is cut with an ellipsis, and RefreshWordList also sets the
  // whole of it as the hint.
  Label_Summary = new TLabel(TabSheet3, {.Name = "Label_Summary", .Left = 8, .Top = 346, .Width = 385,
                                         .Height = 19},
                             {.EndEllipsis = true});
  // The printed page's title, beside 更多列; empty for the page's own name.
  Label_Title = new TLabel(TabSheet3, {.Name = "Label_Title", .Left = 130, .Top = 320, .Width = 30, .Height = 19,
                                       .Caption = u"标题"});
  Edit_Title = new TEdit(TabSheet3, {.Name = "Edit_Title", .Left = 162, .Top = 316, .Width = 231, .Height = 25,
                                     .TabOrder = 7});
  // The tab's bottom row at Top 378 holds 复制, 另存为, the page choice and 打印 at Left 8, 102, 204 and
  // 302.
  Button_Copy = new TButton(TabSheet3, {.Name = "Button_Copy", .Left = 8, .Top = 378, .Width = 88, .Height = 25,
                                        .TabOrder = 8, .Caption = u"复制(&C)"});
  Button_Copy->OnClick = Handler(this, &TForm1::Button_CopyClick);
  Button_Save = new TButton(TabSheet3, {.Name = "Button_Save", .Left = 102, .Top = 378, .Width = 96, .Height = 25,
                                        .TabOrder = 9, .Caption = u"另存为(&S)…"});
  Button_Save->OnClick = Handler(this, &TForm1::Button_SaveClick);
  // Which page 打印 makes: in the order of kPrintedPages.
  ComboBox_Page = new TDropDownList(TabSheet3, {.Name = "ComboBox_Page", .Left = 204, .Top = 378, .Width = 92,
                                                .Height = 25, .TabOrder = 10},
                                    {u"生字表", u"注音课文", u"字帖"}, 0);
  Button_Print = new TButton(TabSheet3, {.Name = "Button_Print", .Left = 302, .Top = 378, .Width = 91, .Height = 25,
                                         .TabOrder = 11, .Caption = u"打印(&P)…"});
  Button_Print->OnClick = Handler(this, &TForm1::Button_PrintClick);
}

// Each column that ListColumns gives, in its order, becomes one list column with its Chinese name
// decoded from UTF-8 and its list width.
std::vector<TListColumn> TForm1::WordListColumns(const quorravel::app::WordListChoices& choices) {
  std::vector<TListColumn> columns;
  for (const auto column : quorravel::app::ListColumns(choices)) {
    const auto& info = quorravel::words::InfoOf(column);
    columns.push_back({String(quorravel::FromUtf8(info.chinese)), info.listWidth});
  }
  return columns;
}

void TForm1::CreateAboutTab() {
  TabSheet2 = new TTabSheet(PageControl1, {.Name = "TabSheet2", .Caption = u"关于"}, {.ImageIndex = 1});
  // The label word-wraps because the site's name, its address and the motto run together in one
  // caption.
  Label1 = new TLabel(TabSheet2,
                      {.Name = "Label1", .Left = 48, .Top = 128, .Width = 296, .Height = 19,
                       .Caption = SiteName + u" " + SiteAddress + u"      我为人人 人人为我"},
                      {.WordWrap = true});
  Label3 = new TLabel(TabSheet2, {.Name = "Label3", .Left = 31, .Top = 208, .Width = 350, .Height = 21,
                                  .Caption = u"欢迎访问 " + SiteAddress + u" 获取新版",
                                  .Font = kStatementFont});
  Label4 = new TLabel(TabSheet2, {.Name = "Label4", .Left = 96, .Top = 272, .Width = 202, .Height = 21,
                                  .Caption = u"免费软件 欢迎转发 敬请指正", .Font = kStatementFont});
}

// clang-format on
void TForm1::CreateSkin() {
  // The skin is made with the window as its owner, like the controls, and its name is set by hand.
  SkinData1 = new TSkinData(this);
  SkinData1->Name = "SkinData1";
  SkinData1->SkinFile = u":/skin/quorravel.qss";
  SkinData1->DisableTag = 99;
  SkinData1->SetActive(true);  // once everything else has loaded
}
