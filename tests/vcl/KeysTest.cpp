// The characters a key press types, as a key-press handler sees them.
#include "Keys.h"

#include <gtest/gtest.h>

namespace vcl::test {
namespace {

// Ctrl with a letter gives that letter's control code whatever the text: 'A' is letter 1, so 0x01,
// 'V' letter 22, so 0x16, and Alt added still counts as Ctrl. Enter gives CR even with no text and
// LF with Ctrl; Backspace gives BS, or DEL with Ctrl. Tab, Alt without Ctrl, Ctrl with a digit and
// the text's own control characters give nothing, but Esc keeps its ESC.
TEST(KeyPressChars, GivesTheKeysTextAndTheControlCharactersOfTheLibrary) {
  using K = TKeyStroke;
  struct Case {
    const char* what;
    TKeyStroke key;
    // The UTF-16 code units expected, so a character outside the BMP is compared as its surrogate
    // pair.
    std::u16string expected;
  };
  const Case cases[] = {
      {"letter", {.Letter = u'A', .Text = u"a"}, u"a"},
      {"Shift+letter", {.Letter = u'A', .Text = u"A"}, u"A"},
      {"CJK from the layout", {.Text = u"中"}, u"中"},
      {"outside the BMP: two units", {.Text = u"\U00020000"}, u"\U00020000"},
      {"Enter", {.Key = K::kEnter, .Text = u"\r"}, u"\r"},
      {"keypad Enter, no text", {.Key = K::kEnter}, u"\r"},
      {"Ctrl+Enter", {.Key = K::kEnter, .Ctrl = true}, u"\n"},
      {"Backspace", {.Key = K::kBackspace}, u"\b"},
      {"Ctrl+Backspace", {.Key = K::kBackspace, .Ctrl = true}, u"\x7f"},
      {"Esc", {.Key = K::kEscape, .Text = u"\x1b"}, u"\x1b"},
      {"Ctrl+A", {.Letter = u'A', .Ctrl = true, .Text = u"a"}, u"\x01"},
      {"Ctrl+V", {.Letter = u'V', .Ctrl = true, .Text = u"v"}, u"\x16"},
      {"Ctrl+Z", {.Letter = u'Z', .Ctrl = true}, u"\x1a"},
      {"Ctrl+Alt+V, as Ctrl+V", {.Letter = u'V', .Ctrl = true, .Alt = true}, u"\x16"},
      {"Ctrl+digit", {.Ctrl = true, .Text = u"1"}, u""},
      {"Alt+F", {.Letter = u'F', .Alt = true, .Text = u"f"}, u""},
      {"Alt+Enter", {.Key = K::kEnter, .Alt = true}, u""},
      {"Tab", {.Key = K::kTab, .Text = u"\t"}, u""},
      {"arrow", {}, u""},
      {"Delete's text", {.Text = u"\x7f"}, u""},
      {"control characters in the text", {.Text = u"a\tb\x01"}, u"ab"},
  };
  for (const Case& c : cases) EXPECT_TRUE(KeyPressChars(c.key) == c.expected) << c.what;
}

}  // namespace
}  // namespace vcl::test
