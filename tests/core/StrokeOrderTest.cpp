/*
 * Tests the stroke-order lookup. A hand-built table, made of form lines and character lines,
 * checks parsing, skipping and lookup of code points above U+FFFF, and how StrokeCell renders a
 * form. The built-in table is then checked against known stroke orders and the class digits of one
 * character.
 */
#include "StrokeOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorravel {
namespace {

// Joins the names of the found forms with single spaces; an empty list gives an empty string.
std::u16string Names(const std::vector<const StrokeForm*>& strokes) {
  std::u16string names;
  // The space is chosen before the name is appended, so only names after the first get one: 横 then
  // 横 gives "横 横".
  for (const StrokeForm* form : strokes) (names += names.empty() ? u"" : u" ") += form->name;
  return names;
}

TEST(StrokeOrder, ReadsFormsAndOrdersAndSkipsWhatDoesNotParse) {
  const StrokeOrder order({u"a\t横\t㇐\t1", u"b\t竖折撇\t\t5", u"c\t撇\t㇒\t9", u"d\t点"},
                          {u"十\taa", u"𫖮\tba", u"丿\tc", u"丶\td", u"中中\taa", u"三\taaa\textra", u"乙\tz"});
  EXPECT_EQ(Names(order.find(U'十')), u"横 横");
  // The key is stored as a surrogate pair in the order line and found by its char32_t code point.
  EXPECT_EQ(Names(order.find(U'\U0002B5AE')), u"竖折撇 横");  // above U+FFFF like any other
  // A form with a class out of range or too few fields, and a code no form has: no order.
  for (const char32_t c : {U'丿', U'丶', U'乙', U'三', U'x', U'\U0002B5AF'}) EXPECT_TRUE(order.find(c).empty());
  std::u16string scratch;
  // Form a has a glyph, so its cell is that glyph.
  EXPECT_EQ(StrokeCell(*order.find(U'十')[0], scratch), u"㇐");
  // Form b's glyph field is empty, so the cell falls back to its name in square brackets.
  EXPECT_EQ(StrokeCell(*order.find(U'\U0002B5AE')[0], scratch), u"[竖折撇]");
}

TEST(BuiltinStrokeOrder, KnownOrdersAndClasses) {
  const auto& order = BuiltinStrokeOrder();
  EXPECT_EQ(Names(order.find(U'火')), u"点 撇 撇 捺");
  EXPECT_EQ(Names(order.find(U'必')), u"点 卧钩 点 撇 点");
  EXPECT_EQ(Names(order.find(U'母')), u"竖折 横折钩 点 横 点");
  EXPECT_EQ(Names(order.find(U'出')), u"竖折 竖 竖 竖折 竖");
  std::u16string classes;
  // Each class becomes one digit, '0' plus the class, so the seven strokes of 我 read as "3121534".
  for (const StrokeForm* form : order.find(U'我')) classes += static_cast<char16_t>(u'0' + form->fiveClass);
  EXPECT_EQ(classes, u"3121534");
  EXPECT_TRUE(order.find(U'x').empty());
  EXPECT_TRUE(order.find(0xE815).empty());
}

}  // namespace
}  // namespace quorravel
