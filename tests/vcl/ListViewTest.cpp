// The list by keyboard: the focus entering it shows its row, every row can
// be selected and the selected rows copied as tab-separated lines.
#include "Fixture.h"

#include "Clipbrd.h"
#include "ComCtrls.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vcl::test {
namespace {

#ifdef _WIN32
constexpr const char16_t* kLineEnd = u"\r\n";
#else
constexpr const char16_t* kLineEnd = u"\n";
#endif

class ListForm : public FixtureForm {
 public:
  explicit ListForm(int rows) {
    before = new TEdit(this, {.Name = "Before", .Width = 80, .Height = 24, .TabOrder = 0});
    list = new TListView(this, {.Name = "List", .Top = 30, .Width = 280, .Height = 150, .TabOrder = 1},
                         {{u"字", 40}, {u"笔画", 40}, {u"读音", 80}});
    list->OnData = [](int item, int column) {
      const std::u16string cells[] = {std::u16string(1, static_cast<char16_t>(u'一' + item)),
                                      std::u16string(1, static_cast<char16_t>(u'1' + item % 9)), u"yī"};
      return String(cells[column]);
    };
    list->SetItemCount(rows);
  }
  TEdit* before;
  TListView* list;
};

std::u16string Row(int item) {
  return std::u16string(1, static_cast<char16_t>(u'一' + item)) + u"\t" +
         std::u16string(1, static_cast<char16_t>(u'1' + item % 9)) + u"\tyī" + kLineEnd;
}

TEST(ListView, TheFocusComingInShowsTheFirstRowSelected) {
  ListForm form(3);
  form.ShowNow();
  form.before->SetFocus();
  EXPECT_EQ(form.list->ItemFocused(), -1);
  EXPECT_TRUE(form.list->SelectedRows().empty());
  form.list->SetFocus();
  Application->ProcessMessages();
  EXPECT_EQ(form.list->ItemFocused(), 0);
  EXPECT_EQ(form.list->SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(form.list->SelectedRowsText(), String(Row(0)));
}

TEST(ListView, AnEmptyListShowsNoRowAndCopiesNothing) {
  ListForm form(0);
  form.ShowNow();
  form.list->SetFocus();
  Application->ProcessMessages();
  EXPECT_EQ(form.list->ItemFocused(), -1);
  form.list->SelectAll();
  EXPECT_TRUE(form.list->SelectedRows().empty());
  Clipboard()->SetAsText(u"kept");
  form.list->CopySelectedRows();
  EXPECT_EQ(Clipboard()->AsText(), String(u"kept"));
}

// A spreadsheet on Windows pastes rows ended by CR LF: the clipboard's text
// takes the platform's line ends, and a line already ended so keeps its own.
TEST(Clipboard, TextTakesThePlatformsLineEnds) {
  Clipboard()->SetAsText(u"汉字\t笔画\n中\t4\r\n国\t8\n");
  EXPECT_EQ(Clipboard()->AsText(), String(std::u16string(u"汉字\t笔画") + kLineEnd + u"中\t4\r\n国\t8" + kLineEnd));
}

TEST(ListView, SelectAllCopiesEveryRowAsTabSeparatedLines) {
  ListForm form(12);
  form.ShowNow();
  form.list->SetFocus();
  Application->ProcessMessages();
  form.list->SelectAll();
  std::u16string all;
  std::vector<int> rows;
  for (int i = 0; i < 12; ++i) {
    all += Row(i);
    rows.push_back(i);
  }
  EXPECT_EQ(form.list->SelectedRows(), rows);
  form.list->CopySelectedRows();
  EXPECT_EQ(Clipboard()->AsText(), String(all));
  // New rows: none selected until the focus comes in again.
  form.list->SetItemCount(5);
  EXPECT_TRUE(form.list->SelectedRows().empty());
}

}  // namespace
}  // namespace vcl::test
