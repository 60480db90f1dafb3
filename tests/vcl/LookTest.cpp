// The look the application gives the layer: the skin's colours read from its
// style sheet, its font and the faces that stand in for it.
#include "Fixture.h"

#include "Graphics.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vcl::test {
namespace {

// Each case parses one sheet and reads one field of the result; a field no rule sets stays
// clDefault. Only a six-digit hex colour counts. The first rule for a selector and property wins,
// a gradient gives its first stop and comments are skipped. A rule or comment left unclosed gives
// nothing.
TEST(ParseStyleSheetColors, TakesTheFirstColourOfEachSelectorAndProperty) {
  struct Case {
    const char* what;
    const char* sheet;
    // Pointer to the TSkinColors field the case reads, so one table can check any colour field.
    TColor TSkinColors::*field;
    TColor expected;
  };
  const Case cases[] = {
      {"a colour", "QPushButton { color: #123456; }", &TSkinColors::ButtonText, RGBColor(0x12, 0x34, 0x56)},
      {"spaces and upper case digits", "  QLineEdit{background-color:#A0b0C0}", &TSkinColors::EditFace,
       RGBColor(0xA0, 0xB0, 0xC0)},
      {"the first one wins", "QGroupBox { color: #010203; }\nQGroupBox { color: #040506; }", &TSkinColors::GroupText,
       RGBColor(1, 2, 3)},
      {"a gradient's first stop",
       "QStatusBar { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #102030, stop:1 #405060); }",
       &TSkinColors::StatusFace, RGBColor(0x10, 0x20, 0x30)},
      {"the tab shown", "QTabBar::tab { color: #111111; } QTabBar::tab:selected { color: #222222; }",
       &TSkinColors::ActiveTabText, RGBColor(0x22, 0x22, 0x22)},
      {"the selection", "QWidget { selection-background-color: #0a0b0c; }", &TSkinColors::SelectionFace,
       RGBColor(10, 11, 12)},
      {"a comment is no rule", "/* QPushButton { color: #123456; } */ QPushButton { color: #654321; }",
       &TSkinColors::ButtonText, RGBColor(0x65, 0x43, 0x21)},
      {"another selector does not count", "QPushButton:hover { color: #123456; }", &TSkinColors::ButtonText, clDefault},
      {"a property ending alike does not count", "QWidget { selection-color: #123456; }", &TSkinColors::Window,
       clDefault},
      {"a named colour is none", "QPushButton { color: red; }", &TSkinColors::ButtonText, clDefault},
      {"a short hex is none", "QPushButton { color: #123; }", &TSkinColors::ButtonText, clDefault},
      {"not hex", "QPushButton { color: #12345g; }", &TSkinColors::ButtonText, clDefault},
      {"an unclosed rule", "QPushButton { color: #123456;", &TSkinColors::ButtonText, clDefault},
      {"an unclosed comment", "/* QPushButton { color: #123456; }", &TSkinColors::ButtonText, clDefault},
      {"an empty sheet", "", &TSkinColors::Window, clDefault},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseStyleSheetColors(c.sheet).*c.field, c.expected) << c.what;
}

// Every selector and property pair gets its own blue value from 1 to 13, in the order the fields
// are listed below. A field read from the wrong rule therefore shows the wrong number:
// ActiveTabFace, fourth, must come from QTabBar::tab:selected's background, #000004.
TEST(ParseStyleSheetColors, EveryFieldHasItsSelector) {
  const char* sheet =
      "QWidget { background-color: #000001; selection-background-color: #00000c; selection-color: #00000d; }"
      "QPushButton { background-color: #000002; color: #000003; }"
      "QTabBar::tab:selected { background-color: #000004; color: #000005; }"
      "QGroupBox { background-color: #000006; color: #000007; }"
      "QLineEdit { background-color: #000008; color: #000009; }"
      "QStatusBar { background-color: #00000a; color: #00000b; }";
  const TSkinColors colors = ParseStyleSheetColors(sheet);
  const TColor TSkinColors::*fields[] = {
      &TSkinColors::Window,        &TSkinColors::ButtonFace, &TSkinColors::ButtonText, &TSkinColors::ActiveTabFace,
      &TSkinColors::ActiveTabText, &TSkinColors::GroupFace,  &TSkinColors::GroupText,  &TSkinColors::EditFace,
      &TSkinColors::EditText,      &TSkinColors::StatusFace, &TSkinColors::StatusText, &TSkinColors::SelectionFace,
      &TSkinColors::SelectionText};
  // Field i expects blue i + 1, so SelectionText, index 12, expects #00000d.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(colors.*fields[i], RGBColor(0, 0, i + 1)) << "field " << i;
}

// Substitutes and the application font are process-wide, so the test saves the font first and
// restores both at its end. A failing EXPECT does not return early, so the restore still runs.
TEST(Fonts, TheApplicationGivesItsFontAndTheFacesThatStandIn) {
  const TFont before = ApplicationFont();
  EXPECT_TRUE(FontSubstitutes(u"Quorravel Test Face").empty());  // nobody gave any
  SetFontSubstitutes(u"Quorravel Test Face", {u"Noto Sans CJK SC", u"WenQuanYi Micro Hei"});
  EXPECT_EQ(FontSubstitutes(u"Quorravel Test Face"),
            (std::vector<String>{u"Noto Sans CJK SC", u"WenQuanYi Micro Hei"}));
  EXPECT_TRUE(FontSubstitutes(u"quorravel test face").empty());  // faces as given
  SetFontSubstitutes(u"Quorravel Test Face", {u"SimSun"});       // given again: replaced
  EXPECT_EQ(FontSubstitutes(u"Quorravel Test Face"), (std::vector<String>{u"SimSun"}));

  SetApplicationFont({u"Quorravel Test Face", -13, clRed});
  EXPECT_EQ(ApplicationFont().Name, String(u"Quorravel Test Face"));
  EXPECT_EQ(ApplicationFont().Height, -13);
  EXPECT_EQ(ApplicationFont().Color, clRed);
  // Controls made with the face, and with none, on a form without a font.
  FixtureForm form;
  // The memo names no font, so it takes the application's; the edit names the test face with its
  // own height and a clDefault colour. The form is shown before reading, and both texts must come
  // back unchanged whichever face stands in.
  TMemo memo(&form, {.Name = "Memo", .Width = 200, .Height = 100, .Caption = u"中文"}, {});
  TEdit edit(&form, {.Name = "Edit",
                     .Top = 110,
                     .Width = 100,
                     .Height = 24,
                     .Caption = u"中文",
                     .Font = TFont{u"Quorravel Test Face", -15, clDefault}});
  form.ShowNow();
  EXPECT_EQ(memo.Lines->Strings(0), String(u"中文"));
  EXPECT_EQ(edit.Text(), String(u"中文"));
  // An empty list removes the test face's substitutes, so later tests in this process see none.
  SetFontSubstitutes(u"Quorravel Test Face", {});
  SetApplicationFont(before);
}

}  // namespace
}  // namespace vcl::test
