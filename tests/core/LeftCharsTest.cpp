#include "Unit_Sorvek_Function.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(LeftChars, TakesTheFirstCountCodeUnits) {
  const std::u16string longText(70000, u'字');
  struct Case {
    std::u16string text;
    std::uint16_t count;
    std::u16string expected;
  } const cases[] = {
      {u"", 8, u""},
      {u"\"中\"\t4\t\"zhòng,zhōng\"", 0, u""},
      {u"\"中\"\t4\t\"zhòng,zhōng\"", 8, u"\"中\"\t4\t\"z"},
      {u"\"厄\"\t4\t\"ě\"", 8, u"\"厄\"\t4\t\"ě"},
      {u"ab", 8, u"ab"},                                            // shorter than Count: all of it
      {u"a\U0001F600b", 2, u"a\xD83D"},                             // counts code units, may split a pair
      {std::u16string(u"a\0b", 3), 3, std::u16string(u"a\0b", 3)},  // NUL is an ordinary unit
      {longText, 65535, std::u16string(65535, u'字')},              // the largest Count
      {std::u16string(65535, u'x'), 65535, std::u16string(65535, u'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.text.size() << ", count " << c.count);
    EXPECT_EQ(LeftChars(c.text, c.count), c.expected);
  }
}

}  // namespace
