// The main window: TForm1 with its controls and event handlers, the window
// variable Form1, the program-wide texts and the one-character lookup.
#pragma once

#include "ComCtrls.h"
#include "Forms.h"
#include "SaveFile.h"
#include "SkinData.h"
#include "StdCtrls.h"

#include <memory>
#include <vector>

namespace quorravel {
class CharTable;
class CharLookup;
class CharacterLookup;
namespace app {
class WordListTable;
struct WordListChoices;
}  // namespace app
}  // namespace quorravel

using vcl::String;
using vcl::TButton;
using vcl::TCheckBox;
using vcl::TComboBox;
using vcl::TComponent;
using vcl::TDropDownList;
using vcl::TEdit;
using vcl::TGroupBox;
using vcl::TLabel;
using vcl::TListView;
using vcl::TMemo;
using vcl::TObject;
using vcl::TPageControl;
using vcl::TSkinData;
using vcl::TStatusBar;
using vcl::TTabSheet;
using vcl::WideChar;

class TForm1 : public vcl::TForm {
 public:  // the controls and handlers of the window description
  TStatusBar* StatusBar1;
  TButton* Button1;
  TEdit* Edit_SoftVer;
  TButton* Button2;
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheet2;
  TLabel* Label1;
  TSkinData* SkinData1;
  TGroupBox* GroupBox1;
  TMemo* Memo_DB;
  TMemo* Memo_Info;
  TGroupBox* GroupBox2;
  TComboBox* ComboBox1;
  TButton* Button_Search;
  TLabel* Label2;
  TButton* Button4;
  TLabel* Label3;
  TLabel* Label4;
  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button_SearchClick(TObject* Sender);
  void ComboBox1KeyPress(TObject* Sender, WideChar& Key);
  void Button4Click(TObject* Sender);
  void ComboBox1DblClick(TObject* Sender);
  // The 生字表 page: the word list of the query box's text.
  TTabSheet* TabSheet3;
  TCheckBox* CheckBox_Unique;
  TLabel* Label_Sort;
  TDropDownList* ComboBox_Sort;
  TLabel* Label_Tone;
  TDropDownList* ComboBox_Tone;
  TLabel* Label_Only;
  TEdit* Edit_Only;
  TButton* Button_Known;
  TListView* ListView_Words;
  TCheckBox* CheckBox_Radicals;
  TLabel* Label_Summary;
  TButton* Button_Copy;
  TButton* Button_Save;
  TLabel* Label_Title;
  TEdit* Edit_Title;
  TDropDownList* ComboBox_Page;
  TButton* Button_Print;
  void TabSheet3Show(TObject* Sender);
  void WordListOptionChange(TObject* Sender);
  void Button_CopyClick(TObject* Sender);
  void Button_SaveClick(TObject* Sender);
  void Button_PrintClick(TObject* Sender);
  void Button_KnownClick(TObject* Sender);

 public:
  // Builds the window from its description, then runs FormCreate. While it
  // lives, Form1 points at it (unless another window got there first).
  explicit TForm1(TComponent* Owner = nullptr);
  ~TForm1() override;

 private:
  // The window description, by area (Unit1Form.cpp).
  void LoadDescription();
  void CreatePageControl();
  void CreateQueryTab();
  void CreateWordListTab();
  // The word list's columns, with 部首, 部外笔画 and 组词 or without.
  static std::vector<vcl::TListColumn> WordListColumns(const quorravel::app::WordListChoices& choices);
  void CreateAboutTab();
  void CreateSkin();

  // Opens page (a path with its query key) on the makers' site.
  void OpenSitePage(const String& page);

  // The lookup over Memo_DB's lines, built at the first query.
  const quorravel::CharLookup& Lookup();
  friend String LookupChar(const String& Query);
  // The whole-character lookup of the word lists: the same table, and the
  // one of the characters above U+FFFF.
  const quorravel::CharacterLookup& Characters();

  // Makes the word list of the query box's text anew with the page's options.
  void RefreshWordList();
  quorravel::app::WordListChoices WordListChoicesShown() const;
  // Says that something could not be done, in a message box.
  void ShowFailure(const String& text);

  // Memo_DB's lines, copied once (Strings hands out copies) so the lookup's
  // views into them stay valid for the window's life.
  std::vector<String> tableLines_;
  std::unique_ptr<quorravel::CharTable> table_;
  std::unique_ptr<quorravel::CharLookup> lookup_;
  std::unique_ptr<quorravel::CharLookup> supplementary_;
  std::unique_ptr<quorravel::CharacterLookup> characters_;
  std::unique_ptr<quorravel::app::WordListTable> wordList_;
  // The pages opened in the browser; removed when the window goes.
  quorravel::app::TemporaryFolder pages_;
  // The characters of the file of known ones last chosen (none when the
  // choice was cancelled): the window keeps no settings between runs.
  std::u32string knownCharacters_;
};

extern TForm1* Form1;

// The program identifier and the program title, set by FormCreate.
extern String SoftID;
extern String SoftTitle;

// The table line that Query yields (the line whose key it is), or what
// shows that nothing was found. Reads the table through Form1's Memo_DB.
String LookupChar(const String& Query);

// The makers' web site: used by the About tab and both web buttons.
extern const String SiteName;
extern const String SiteAddress;
