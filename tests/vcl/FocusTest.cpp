// The keyboard's rules of a form: the focus walk, Enter and the default
// button, Alt accelerators, and Ctrl+Tab over the pages.
#include "Fixture.h"

#include "ComCtrls.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vcl::test {
namespace {

std::vector<std::string> Names(const std::vector<TWinControl*>& controls) {
  std::vector<std::string> names;
  for (const TWinControl* control : controls) names.push_back(control->Name);
  return names;
}

// Controls made out of tab order, one of them hidden, a group box with its
// own children, a label (no window of its own) and one appended.
class WalkForm : public FixtureForm {
 public:
  WalkForm() {
    new TEdit(this, {.Name = "A", .Left = 10, .Top = 150, .Width = 80, .Height = 24, .TabOrder = 2});
    new TButton(this, {.Name = "B", .Left = 10, .Top = 10, .Width = 75, .Height = 25, .TabOrder = 0});
    auto* group =
        new TGroupBox(this, {.Name = "G", .Left = 100, .Top = 10, .Width = 180, .Height = 100, .TabOrder = 1});
    new TEdit(group, {.Name = "G1", .Left = 10, .Top = 60, .Width = 80, .Height = 24, .TabOrder = 1});
    new TButton(group, {.Name = "G0", .Left = 10, .Top = 25, .Width = 75, .Height = 25, .TabOrder = 0});
    new TLabel(this, {.Name = "L", .Left = 10, .Top = 120, .Width = 80, .Height = 20, .Caption = u"label"});
    new TEdit(this, {.Name = "H", .Left = 100, .Top = 120, .Width = 80, .Height = 24, .TabOrder = 3, .Visible = false});
    new TEdit(this, {.Name = "D", .Left = 100, .Top = 150, .Width = 80, .Height = 24});
  }
  TWinControl* Find(const std::string& name) const {
    for (TWinControl* control : TabWalk()) {
      if (control->Name == name) return control;
    }
    return nullptr;
  }
};

TEST(FocusWalk, VisitsWindowedControlsInTabOrderEachFollowedByItsChildren) {
  WalkForm form;
  form.ShowNow();
  EXPECT_EQ(Names(form.TabWalk()), (std::vector<std::string>{"B", "G", "G0", "G1", "A", "H", "D"}));
  const std::map<std::string, bool> stops = {{"B", true}, {"G", false}, {"G0", true}, {"G1", true},
                                             {"A", true}, {"H", false}, {"D", true}};
  for (const auto& [name, stop] : stops) EXPECT_EQ(TForm::CanTabTo(form.Find(name)), stop) << name;
}

TEST(FocusWalk, FindNextControlSkipsWhatCannotTakeTheFocusAndWrapsRound) {
  struct Case {
    const char* focused;
    bool forward;
    const char* expected;
  };
  const Case cases[] = {
      {"B", true, "G0"},                                        // into the group box, past the box itself
      {"G0", true, "G1"}, {"G1", true, "A"}, {"A", true, "D"},  // past the hidden one
      {"D", true, "B"},                                         // round to the start
      {"B", false, "D"},                                        // round to the end
      {"G0", false, "B"}, {"D", false, "A"},
  };
  WalkForm form;
  form.ShowNow();
  for (const Case& c : cases) {
    form.Find(c.focused)->SetFocus();
    Application->ProcessMessages();
    ASSERT_EQ(NameOf(form.ActiveControl()), c.focused);
    EXPECT_EQ(NameOf(form.FindNextControl(c.forward)), c.expected) << c.focused << (c.forward ? " forward" : " back");
  }
}

TEST(FocusWalk, FindNextControlWithNothingToFocusGivesNone) {
  FixtureForm form;
  TGroupBox group(&form, {.Name = "G", .Width = 100, .Height = 100});
  TLabel label(&group, {.Name = "L", .Width = 80, .Height = 20});
  form.ShowNow();
  EXPECT_EQ(form.FindNextControl(true), nullptr);
  EXPECT_EQ(form.FindNextControl(false), nullptr);
}

// Which control has the focus when Enter goes down, and whether the form
// has a default button (shown or hidden).
TEST(EnterKey, ClicksTheFocusedButtonElseTheShownDefaultUnlessTheControlTakesEnter) {
  struct Case {
    const char* focused;
    const char* defaultButton;  // "shown", "hidden" or "none"
    bool taken;
    int focusedClicks;
    int defaultClicks;
  };
  const Case cases[] = {
      {"Button", "shown", true, 1, 0},  // the focused button, not the default
      {"Edit", "shown", true, 0, 1},
      {"Combo", "shown", true, 0, 1},
      {"Edit", "none", false, 0, 0},  // the edit gets it as a character
      {"Edit", "hidden", false, 0, 0},
      {"Returns", "shown", false, 0, 0},  // a text box that takes Enter as a line break
      {"NoReturns", "shown", true, 0, 1},
  };
  for (const Case& c : cases) {
    FixtureForm form;
    int focusedClicks = 0, defaultClicks = 0;
    auto* button = new TButton(&form, {.Name = "Button", .Width = 75, .Height = 25});
    button->OnClick = [&](TObject*) { ++focusedClicks; };
    new TEdit(&form, {.Name = "Edit", .Top = 30, .Width = 80, .Height = 24});
    new TComboBox(&form, {.Name = "Combo", .Top = 60, .Width = 80, .Height = 24});
    new TMemo(&form, {.Name = "Returns", .Left = 100, .Width = 80, .Height = 50}, {.WantReturns = true});
    new TMemo(&form, {.Name = "NoReturns", .Left = 100, .Top = 60, .Width = 80, .Height = 50}, {.WantReturns = false});
    if (std::string(c.defaultButton) != "none") {
      auto* byDefault = new TButton(&form, {.Name = "Default",
                                            .Top = 150,
                                            .Width = 75,
                                            .Height = 25,
                                            .Visible = std::string(c.defaultButton) == "shown"});
      byDefault->SetDefault(true);
      byDefault->OnClick = [&](TObject*) { ++defaultClicks; };
    }
    form.ShowNow();
    TWinControl* focused = nullptr;
    for (TWinControl* control : form.TabWalk()) {
      if (control->Name == c.focused) focused = control;
    }
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(form.VisibleDefaultButton() != nullptr, std::string(c.defaultButton) == "shown");
    EXPECT_EQ(form.EnterKey(focused), c.taken) << c.focused << " with default " << c.defaultButton;
    EXPECT_EQ(focusedClicks, c.focusedClicks) << c.focused << " with default " << c.defaultButton;
    EXPECT_EQ(defaultClicks, c.defaultClicks) << c.focused << " with default " << c.defaultButton;
  }
}

TEST(AcceleratorKey, TheShownControlWhoseCaptionMarksTheCharacterTakesIt) {
  struct Case {
    char16_t key;
    const char* taken;  // the control that takes it
    const char* what;   // what it did: clicked, checked, or the control focused
  };
  const Case cases[] = {
      {u'C', "Copy", "clicked"},   {u'c', "Copy", "clicked"},  // either case
      {u's', "Save", "clicked"},   {u'b', "none", ""},         // "&&" is a plain '&', no mark
      {u'h', "none", ""},                                      // the button is hidden
      {u'u', "Unique", "checked"},                             // a check box takes the focus and changes
      {u'o', "Sort", "List"},                                  // a label focuses its control
      {u'n', "none", ""},                                      // a label without one takes nothing
      {u'x', "none", ""},          {0, "none", ""},
  };
  FixtureForm form;
  std::string what;
  auto add = [&](const char* name, const char16_t* caption, int top, bool visible) {
    auto* button = new TButton(
        &form, {.Name = name, .Top = top, .Width = 90, .Height = 25, .Visible = visible, .Caption = caption});
    button->OnClick = [&what](TObject*) { what = "clicked"; };
    return button;
  };
  TButton* copy = add("Copy", u"复制(&C)", 0, true);
  add("Save", u"&Save", 30, true);
  add("Plain", u"A&&B", 60, true);
  add("Hidden", u"&Hidden", 90, false);
  auto* unique = new TCheckBox(
      &form, {.Name = "Unique", .Left = 100, .Width = 100, .Height = 21, .Caption = u"每字一次(&U)"}, false);
  unique->OnClick = [&what, unique](TObject*) { what = unique->Checked() ? "checked" : "unchecked"; };
  auto* sort =
      new TLabel(&form, {.Name = "Sort", .Left = 100, .Top = 30, .Width = 50, .Height = 19, .Caption = u"排序(&O)"});
  auto* list = new TEdit(&form, {.Name = "List", .Left = 150, .Top = 30, .Width = 80, .Height = 24});
  sort->SetFocusControl(list);
  new TLabel(&form, {.Name = "None", .Left = 100, .Top = 60, .Width = 50, .Height = 19, .Caption = u"&None"});
  form.ShowNow();
  for (const Case& c : cases) {
    what.clear();
    copy->SetFocus();
    EXPECT_EQ(NameOf(form.AcceleratorControl(c.key)), c.taken) << static_cast<int>(c.key);
    EXPECT_EQ(form.AcceleratorKey(c.key), std::string(c.taken) != "none") << static_cast<int>(c.key);
    const std::string taken = c.taken;
    if (taken == "Sort") EXPECT_EQ(NameOf(form.ActiveControl()), "List");
    else EXPECT_EQ(what, c.what) << static_cast<int>(c.key);
    if (taken == "Unique") EXPECT_EQ(NameOf(form.ActiveControl()), "Unique");
  }
  EXPECT_TRUE(unique->Checked());
}

// Two page controls of three pages, each page with an edit; the focus is on
// one of the controls named, or on nothing made here.
class PagesForm : public FixtureForm {
 public:
  PagesForm() : FixtureForm(400, 300) {
    outside = new TEdit(this, {.Name = "Outside", .Left = 0, .Top = 270, .Width = 80, .Height = 24, .TabOrder = 0});
    for (int p = 0; p < 2; ++p) {
      pages[p] = new TPageControl(
          this, {.Name = p == 0 ? "First" : "Second", .Left = p * 200, .Width = 190, .Height = 250, .TabOrder = p + 1});
      for (int i = 0; i < 3; ++i) {
        const std::string digits = std::to_string(p) + std::to_string(i);
        const std::string sheetName = "Sheet" + digits, editName = "Edit" + digits;
        auto* sheet = new TTabSheet(pages[p], {.Name = sheetName.c_str(),
                                               .Caption = String(std::u16string(1, static_cast<char16_t>(u'a' + i)))});
        sheet->OnShow = [this](TObject* page) { shown.push_back(dynamic_cast<TComponent*>(page)->Name); };
        new TEdit(sheet, {.Name = editName.c_str(), .Left = 5, .Top = 5, .Width = 80, .Height = 24});
      }
    }
  }
  TPageControl* pages[2] = {};
  TEdit* outside = nullptr;
  std::vector<std::string> shown;  // the pages that came to the front, in turn
};

TEST(CtrlTabKey, TurnsThePagesOfThePageControlWithTheFocusElseTheFirst) {
  struct Case {
    const char* focused;  // an edit on a page, or "Outside"
    bool forward;
    int firstPage;  // the active page of each page control afterwards
    int secondPage;
    const char* focusAfter;
  };
  const Case cases[] = {
      {"Outside", true, 1, 0, "Outside"},   // the first page control; the focus stays
      {"Outside", false, 2, 0, "Outside"},  // round to the last page
      {"Edit10", true, 0, 1, "Edit11"},     // the focus goes to the new page's first control
      {"Edit10", false, 0, 2, "Edit12"},
  };
  for (const Case& c : cases) {
    PagesForm form;
    form.ShowNow();
    for (TWinControl* control : form.TabWalk()) {
      if (control->Name == c.focused) control->SetFocus();
    }
    Application->ProcessMessages();
    ASSERT_EQ(NameOf(form.ActiveControl()), c.focused);
    EXPECT_TRUE(form.CtrlTabKey(c.forward));
    Application->ProcessMessages();
    EXPECT_EQ(form.pages[0]->ActivePageIndex(), c.firstPage) << c.focused;
    EXPECT_EQ(form.pages[1]->ActivePageIndex(), c.secondPage) << c.focused;
    EXPECT_EQ(NameOf(form.ActiveControl()), c.focusAfter) << c.focused;
  }
  FixtureForm none;
  TEdit edit(&none, {.Name = "Edit", .Width = 80, .Height = 24});
  none.ShowNow();
  EXPECT_FALSE(none.CtrlTabKey(true));
}

TEST(SelectNextPage, GoesRoundWhenWrappingElseStopsAtEitherEnd) {
  struct Case {
    int from;
    bool forward;
    bool wrap;
    int expected;
  };
  const Case cases[] = {
      {0, true, false, 1}, {1, true, false, 2}, {2, true, false, 2}, {0, false, false, 0},
      {2, true, true, 0},  {0, false, true, 2}, {1, false, true, 0},
  };
  for (const Case& c : cases) {
    PagesForm form;
    form.ShowNow();
    TPageControl* pages = form.pages[0];
    pages->SetActivePage(pages->Pages(c.from));
    ASSERT_EQ(pages->ActivePageIndex(), c.from);
    EXPECT_EQ(pages->ActivePage(), pages->Pages(c.from));
    form.shown.clear();
    pages->SelectNextPage(c.forward, c.wrap);
    EXPECT_EQ(pages->ActivePageIndex(), c.expected)
        << c.from << (c.forward ? " forward" : " back") << (c.wrap ? " wrapping" : "");
    // The page that comes to the front says so; none does when nothing changes.
    const std::vector<std::string> shown =
        c.expected == c.from ? std::vector<std::string>{} : std::vector<std::string>{pages->Pages(c.expected)->Name};
    EXPECT_EQ(form.shown, shown);
  }
}

TEST(SelectNextPage, PagesKeepTheirOrderAndTheirCaptions) {
  PagesForm form;
  TPageControl* pages = form.pages[1];
  ASSERT_EQ(pages->PageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pages->Pages(i)->PageIndex(), i);
    EXPECT_EQ(pages->Pages(i)->PageControl(), pages);
    EXPECT_EQ(pages->Pages(i)->Caption(), String(std::u16string(1, static_cast<char16_t>(u'a' + i))));
  }
  pages->Pages(1)->SetCaption(u"第二");
  EXPECT_EQ(pages->Pages(1)->Caption(), String(u"第二"));
  EXPECT_EQ(pages->Pages(2)->Caption(), String(u"c"));
}

// A page freed before its page control takes its tab: the others keep their
// captions and places, and where the page shown goes, the next one shows (the
// one before it where it was the last).
TEST(FreedPage, TakesItsTabAndTheOthersKeepTheirCaptions) {
  struct Case {
    int active;
    int freed;
    const char* captions;  // of the pages left, in order
    int activeAfter;
  };
  const Case cases[] = {
      {0, 1, "ac", 0},  // a page behind the one shown
      {2, 0, "bc", 1},  // a page before the one shown
      {1, 1, "ac", 1},  // the page shown: the next one shows
      {2, 2, "ab", 1},  // the last page, shown: the one before it shows
  };
  for (const Case& c : cases) {
    PagesForm form;
    form.ShowNow();
    TPageControl* pages = form.pages[0];
    pages->SetActivePage(pages->Pages(c.active));
    form.shown.clear();
    delete pages->Pages(c.freed);
    Application->ProcessMessages();
    const std::string where =
        "page " + std::to_string(c.freed) + " freed with page " + std::to_string(c.active) + " shown";
    ASSERT_EQ(pages->PageCount(), 2) << where;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(pages->Pages(i)->PageIndex(), i) << where;
      EXPECT_EQ(pages->Pages(i)->Caption(), String(std::u16string(1, static_cast<char16_t>(c.captions[i])))) << where;
      EXPECT_EQ(pages->Pages(i)->Showing(), i == c.activeAfter) << where << ", page " << i;
    }
    EXPECT_EQ(pages->ActivePageIndex(), c.activeAfter) << where;
    if (c.active == c.freed)
      EXPECT_EQ(form.shown, std::vector<std::string>{pages->Pages(c.activeAfter)->Name}) << where;
  }
}

}  // namespace
}  // namespace vcl::test
