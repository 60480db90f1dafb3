/*
 * Checks that the built-in table begins with its known first line and throws past the end, and
 * that a table built from given lines keeps them in order.
 */
#include "CharTable.h"

#include <gtest/gtest.h>

namespace quorravel {
namespace {

TEST(CharTable, BuiltinLinesAreTheEmbeddedFileInOrder) {
  const CharTable& table = BuiltinCharTable();
  ASSERT_GT(table.lineCount(), 0u);
  EXPECT_EQ(table.line(0), u"\"卝\"\t4\t\"guàn\"");
  EXPECT_THROW(table.line(table.lineCount()), std::out_of_range);
}

TEST(CharTable, FixtureTableKeepsItsLines) {
  const std::u16string a = u"\"中\"\t4\t\"zhòng,zhōng\"", b = u"\"国\"\t8\t\"guó\"";
  const CharTable table({a, b});
  EXPECT_EQ(table.lineCount(), 2u);
  EXPECT_EQ(table.line(1), b);
}

}  // namespace
}  // namespace quorravel
