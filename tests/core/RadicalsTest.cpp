#include "CharEntry.h"
#include "CharTable.h"
#include "CharTableData.h"
#include "Radicals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorravel {
namespace {

// Written by hand from the conventions of mainland dictionaries (现代汉语词典,
// GF 0011-2009 and GF 0012-2009): the radical as printed, and the strokes
// besides it (the character's strokes less the printed radical's).
TEST(BuiltinRadicals, AgreeWithADictionary) {
  struct Case {
    char16_t character;
    std::u16string radical;
    unsigned residual;
  } const cases[] = {
      // clang-format off
      // the side forms
      {u'河', u"氵", 5}, {u'打', u"扌", 2}, {u'快', u"忄", 4}, {u'你', u"亻", 5}, {u'到', u"刂", 6},
      {u'狗', u"犭", 5}, {u'花', u"艹", 4}, {u'这', u"辶", 4}, {u'阳', u"阝", 4}, {u'都', u"阝", 8},
      {u'福', u"礻", 9}, {u'被', u"衤", 5}, {u'现', u"王", 4}, {u'肚', u"月", 3}, {u'放', u"攵", 4},
      // the same radicals elsewhere in the character keep their main form
      {u'泉', u"水", 5}, {u'想', u"心", 9}, {u'拿', u"手", 6}, {u'分', u"刀", 2}, {u'今', u"人", 2},
      {u'然', u"灬", 8}, {u'灯', u"火", 2}, {u'物', u"牜", 4}, {u'牢', u"牛", 3},
      // the simplified radicals
      {u'说', u"讠", 7}, {u'钱', u"钅", 5}, {u'饭', u"饣", 4}, {u'红', u"纟", 3}, {u'问', u"门", 3},
      {u'骑', u"马", 8}, {u'贵', u"贝", 5}, {u'轮', u"车", 4}, {u'觉', u"见", 5}, {u'顺', u"页", 3},
      {u'飘', u"风", 11}, {u'鲜', u"鱼", 6}, {u'鸡', u"鸟", 2},
      // where the modern standard differs from the Kangxi radical
      {u'九', u"丿", 1}, {u'了', u"乙", 1}, {u'个', u"人", 1}, {u'无', u"一", 3}, {u'元', u"二", 2},
      // a radical on its own
      {u'人', u"人", 0}, {u'水', u"水", 0}, {u'言', u"言", 0},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("code point " + std::to_string(static_cast<unsigned>(c.character)));
    const auto found = BuiltinRadicals().find(c.character);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->radical, c.radical);
    EXPECT_EQ(found->residualStrokes, c.residual);
  }
}

// Every character's residual strokes are its stroke count in the table less
// its radical's, but where Unihan's counts disagree so that the stroke count
// is smaller than the radical's (䍏, 5 strokes under 网): Unihan's residual then.
TEST(BuiltinRadicals, ResidualIsTheTableStrokesLessTheRadicals) {
  const CharTable& table = BuiltinCharTable();
  std::size_t checked = 0;
  for (const auto line : table.lines()) {
    const auto entry = SplitTableLine(line);
    ASSERT_TRUE(entry);
    if (entry->key.size() != 1) continue;
    const auto radical = BuiltinRadicals().find(entry->key.front());
    if (!radical) continue;
    ++checked;
    if (entry->strokes >= radical->radicalStrokes)
      EXPECT_EQ(radical->residualStrokes + radical->radicalStrokes, entry->strokes) << line.size();
  }
  EXPECT_GT(checked, table.lineCount() * 9 / 10);  // nearly every line has a radical
}

// No line of the built-in data is skipped as unfit (a negative residual, a
// radical missing from the radical table).
TEST(BuiltinRadicals, EveryLineOfTheDataIsRead) {
  EXPECT_EQ(BuiltinRadicals().characterCount(), detail::kRadicals.lineCount);
  EXPECT_EQ(BuiltinRadicals().radicalCount(), detail::kRadicalTable.lineCount);
}

TEST(BuiltinRadicals, NoneForCharactersWithoutOne) {
  EXPECT_FALSE(BuiltinRadicals().find(0xE815));  // a private-use key of the table
  EXPECT_FALSE(BuiltinRadicals().find(U'x'));
  EXPECT_FALSE(BuiltinRadicals().find(0x2B5AE));  // above U+FFFF
  EXPECT_FALSE(BuiltinRadicals().find(0x10FFFF));
}

TEST(BuiltinRadicals, SideFormsFollowTheirMainFormInTheTable) {
  const auto order = [](char16_t c) { return BuiltinRadicals().find(c)->order; };
  EXPECT_EQ(order(u'你'), order(u'人') + 1);  // 亻 right after 人
  EXPECT_LT(order(u'人'), order(u'刀'));
  EXPECT_LT(order(u'河'), order(u'说'));  // 氵 (85) before 讠 (149')
  EXPECT_EQ(order(u'阳'), order(u'都'));  // 阝 stands once for 阜 and 邑
  EXPECT_EQ(order(u'九'), order(u'乐'));  // an override sorts with its radical
}

TEST(RadicalIndex, SkipsLinesThatDoNotFit) {
  const std::vector<std::u16string_view> table{u"口\t3", u"氵\t3", u"口\t3", u"水\tx"};
  const std::vector<std::u16string_view> characters{
      u"河\t氵\t5", u"吃\t口\t3", u"喝\t水\t9",  // a radical not in the table
      u"𠀀\t口\t1",                              // above U+FFFF
      u"叫\t口\t",  u"叮\t口\tx", u"只\t口\t2"};
  const RadicalIndex index(table, characters);
  EXPECT_EQ(index.radicalCount(), 2u);
  EXPECT_EQ(index.characterCount(), 3u);  // 河 吃 只
  ASSERT_TRUE(index.find(u'河'));
  EXPECT_EQ(index.find(u'河')->order, 1u);
  EXPECT_EQ(index.find(u'只')->residualStrokes, 2u);
  EXPECT_EQ(index.find(u'只')->radicalStrokes, 3u);
  for (const char32_t c : {U'喝', U'叫', U'叮', U'\U00020000'}) EXPECT_FALSE(index.find(c)) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace quorravel
