// The built-in table of the ideographs above U+FFFF: its lines, and that a
// lookup of whole characters finds them while single code units find nothing.
#include "CharLookup.h"
#include "SupplementaryTable.h"
#include "Utf.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace quorravel {
namespace {

constexpr std::size_t kSupplementaryLineCount = 70004;

char32_t CodePointOf(std::u16string_view pair) {
  // Standard UTF-16 pair decoding, e.g. D86D DDAE gives 0x10000 + (0x6D << 10) + 0x1AE = 0x2B5AE.
  return 0x10000 + ((static_cast<char32_t>(pair[0]) - 0xD800) << 10) + (pair[1] - 0xDC00);
}

TEST(SupplementaryTable, OneLinePerCharacterInCodePointOrder) {
  const CharTable& table = BuiltinSupplementaryTable();
  // ASSERT stops the test at once when the count differs, before the per-line checks run.
  ASSERT_EQ(table.lineCount(), kSupplementaryLineCount);
  // Starts just below the first code point above U+FFFF, so any valid first key counts as ordered.
  char32_t previous = 0xFFFF;
  int failures = 0;
  // Stops after ten bad lines so that one systematic error does not flood the output.
  for (std::size_t i = 0; i < table.lineCount() && failures < 10; ++i) {
    const std::u16string_view line = table.line(i);
    const auto key = KeyOf(line);
    const bool pair = key && key->size() == 2 && (*key)[0] >= 0xD800 && (*key)[0] <= 0xDBFF && (*key)[1] >= 0xDC00 &&
                      (*key)[1] <= 0xDFFF;
    // Strictly greater, so a repeated key fails as out of order, as does a lower one.
    const bool ordered = pair && CodePointOf(*key) > previous;
    // "KEY"<TAB>strokes<TAB>"readings": the key, two TABs, at most 28 units.
    const bool shaped = line.size() >= 9 && line.size() <= 28 && line[4] == u'\t' &&
                        line.find(u'\t', 6) != std::u16string_view::npos && line.back() == u'"';
    if (!pair || !ordered || !shaped) {
      // The one-based line number, and the first failed check in order: no pair key, then out of
      // order, then misshapen.
      ADD_FAILURE() << "line " << i + 1
                    << (pair ? ordered ? " is misshapen" : " is out of order" : " has no surrogate-pair key") << ": "
                    << ToUtf8(line);
      ++failures;
    }
    // Updates on any pair key, even one out of order, so each line is compared only with the line
    // before it.
    if (pair) previous = CodePointOf(*key);
  }
}

TEST(SupplementaryTable, GoldenRowsFromUnihan) {
  const struct {
    std::u16string_view line;
    const char* why;
  } golden[] = {
      {u"\"\U0002B5AE\"\t12\t\"yǐ\"", "𫖮, of the official list of 8,105 characters"},
      {u"\"\U0002CB3B\"\t10\t\"lú\"", "𬬻, a chemical element"},
      {u"\"\U00020002\"\t2\t\"\"", "no reading in Unihan: empty readings field"},
      {u"\"\U0002F800\"\t8\t\"lí,lì\"", "compatibility ideograph: readings of 丽 U+4E3D"},
      {u"\"\U0003106C\"\t84\t\"\"", "the most strokes Unihan gives"},
  };
  const CharTable& table = BuiltinSupplementaryTable();
  const CharLookup lookup(table);
  for (const auto& g : golden) {
    // Each golden line carries a key, so dereferencing KeyOf is safe here.
    const auto line = lookup.findLine(*KeyOf(g.line));
    ASSERT_TRUE(line.has_value()) << g.why;
    // Compares the whole line, so the stroke count and readings must match too.
    EXPECT_EQ(table.line(*line), g.line) << g.why << ": " << ToUtf8(table.line(*line));
  }
}

TEST(SupplementaryTable, WholeCharactersAreFoundAndTheirHalvesAreNot) {
  const CharTable& table = BuiltinSupplementaryTable();
  const CharLookup lookup(table);
  // 𫖮 (U+2B5AE), of the official list of 8,105 characters.
  const std::u16string character = u"\U0002B5AE";
  // A character above U+FFFF takes two UTF-16 units, the pair the index must treat as one key.
  ASSERT_EQ(character.size(), 2u);
  const auto line = lookup.findLine(character);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(table.line(*line), u"\"\U0002B5AE\"\t12\t\"yǐ\"");
  EXPECT_EQ(lookup.findLine(u"“\U0002B5AE”"), line);  // normalised like any query
  // The linear scan and the index must agree.
  EXPECT_EQ(FindLineByScan(table, character), line);
  for (const char16_t half : character) {
    // A lone surrogate is no key, and its result is the empty string.
    EXPECT_EQ(lookup.findLine(std::u16string_view(&half, 1)), std::nullopt);
    EXPECT_EQ(lookup.resultFor(std::u16string_view(&half, 1)), u"");
  }
  // A character below U+FFFF is not in this table.
  EXPECT_EQ(lookup.findLine(u"中"), std::nullopt);
  EXPECT_EQ(lookup.findLine(u"\U0002B5AF\U0002B5AE"), std::nullopt);  // two characters are no key

  // Every key yields its own line through the index.
  for (std::size_t i = 0; i < table.lineCount(); ++i)
    ASSERT_EQ(lookup.findLine(*KeyOf(table.line(i))), i) << "line " << i + 1;
}

}  // namespace
}  // namespace quorravel
