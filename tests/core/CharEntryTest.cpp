/*
 * Checks the core's text pieces. SplitTableLine must turn a line of quoted key, stroke count and
 * quoted comma-separated readings into views into that same line. CharacterAt and the CharactersOf
 * range must join a surrogate pair into one character and keep a lone half as its own.
 * ShowsNothing must pick out white space, controls, format characters and noncharacters.
 * CharacterLookup must send characters above U+FFFF to a supplementary lookup, given directly or
 * made by a callback.
 */
#include "CharEntry.h"
#include "CharTable.h"
#include "CharacterLookup.h"
#include "Utf.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ranges>
#include <string>
#include <vector>

namespace quorravel {
namespace {

using Views = std::vector<std::u16string_view>;

TEST(SplitTableLine, SplitsTheThreeFields) {
  // The cases keep empty readings in the middle and at the end, and an empty quoted field gives no
  // readings at all.
  struct Case {
    std::u16string line;
    std::u16string key;
    unsigned strokes;
    Views readings;
  } const cases[] = {
      {u"\"中\"\t4\t\"zhòng,zhōng\"", u"中", 4, {u"zhòng", u"zhōng"}},
      {u"\"乄\"\t2\t\"shī,,mē\"", u"乄", 2, {u"shī", u"", u"mē"}},  // empty middle reading
      {u"\"颒\"\t13\t\"huì,\"", u"颒", 13, {u"huì", u""}},          // empty last reading
      {u"\"鶎\"\t19\t\"kǐ,kū,yì tǎ dā kī\"", u"鶎", 19, {u"kǐ", u"kū", u"yì tǎ dā kī"}},
      {u"\"牙合\"\t10\t\"hē\"", u"牙合", 10, {u"hē"}},  // two-unit key
      {u"\"𫖮\"\t11\t\"yǐ\"", u"𫖮", 11, {u"yǐ"}},      // a key above U+FFFF
      {u"\"䶮\"\t8\t\"\"", u"䶮", 8, {}},               // no reading at all
  };
  for (const auto& c : cases) {
    const auto entry = SplitTableLine(c.line);
    ASSERT_TRUE(entry) << ToUtf8(c.line);
    EXPECT_EQ(entry->key, c.key);
    EXPECT_EQ(entry->strokes, c.strokes);
    EXPECT_EQ(entry->readings, c.readings);
    // Views into the line, not copies.
    EXPECT_EQ(entry->key.data(), c.line.data() + 1);
  }
}

TEST(SplitTableLine, RefusesLinesOfAnotherShape) {
  // Each line breaks the shape in one place: it is empty, has only a key, has an empty key, lacks
  // a tab, has empty or non-numeric strokes, has unquoted readings or key, or has a stray or
  // unterminated quote.
  const std::u16string lines[] = {
      u"",
      u"\"x\"",
      u"\"\"\t4\t\"a\"",
      u"\"中\"4\t\"a\"",
      u"\"中\"\t\t\"a\"",
      u"\"中\"\tx\t\"a\"",
      u"\"中\"\t4\t\"a",
      u"\"中\"\t4\ta\"",
      u"中\t4\t\"a\"",
      u"\"中\"\t4\t\"a\"b\"",
      u"\"中\"\t4\t\"",
  };
  for (const auto& line : lines) EXPECT_FALSE(SplitTableLine(line)) << ToUtf8(line);
}

// Rebuilding every built-in line from its parts must give back the exact line, so splitting drops
// nothing. Every stroke count must also be at least 1.
TEST(SplitTableLine, EveryBuiltinLineSplitsAndJoinsBackUnchanged) {
  for (const std::u16string_view line : BuiltinCharTable().lines()) {
    const auto entry = SplitTableLine(line);
    ASSERT_TRUE(entry);
    std::u16string joined = u"\"" + std::u16string(entry->key) + u"\"\t";
    // to_string yields ASCII digits, so widening each one to a single UTF-16 unit is exact.
    for (const char c : std::to_string(entry->strokes)) joined += static_cast<char16_t>(c);
    joined += u"\t\"";
    for (std::size_t i = 0; i < entry->readings.size(); ++i)
      joined += (i ? u"," : u"") + std::u16string(entry->readings[i]);
    joined += u"\"";
    ASSERT_EQ(joined, line);
    EXPECT_GE(entry->strokes, 1u);
  }
}

TEST(CharacterAt, APairIsOneCharacterAndALoneHalfItsOwn) {
  // The text holds a BMP character, a surrogate pair, a high half followed by x instead of a low
  // half, and a low half at the very end.
  const std::u16string text = u"中\U0002B5AE\xD800x\xDC00";
  const char32_t expected[] = {0x4E2D, 0x2B5AE, 0xD800, u'x', 0xDC00};
  std::size_t pos = 0, n = 0;
  while (pos < text.size()) {
    const TextCharacter c = CharacterAt(text, pos);
    ASSERT_LT(n, std::size(expected));
    EXPECT_EQ(c.codePoint, expected[n++]);
    // For lone halves too, the units are those of the code point, so a half maps back to a single
    // unit.
    EXPECT_EQ(UnitsOf(c.codePoint), c.units);
    pos += c.units.size();
  }
  EXPECT_EQ(n, std::size(expected));
}

// CharactersOf must model an input range, which the std::ranges::distance call below relies on.
static_assert(std::ranges::input_range<CharactersOf>);

// Each character as CharactersOf gives it: where it starts, its code point, its units.
struct Walked {
  std::size_t offset;
  char32_t codePoint;
  std::size_t units;
  bool operator==(const Walked&) const = default;
};

std::vector<Walked> Walk(std::u16string_view text) {
  std::vector<Walked> walked;
  for (const CharacterInText& c : CharactersOf(text)) {
    EXPECT_EQ(c.units.data(), text.data() + c.offset);  // a view into the text itself
    walked.push_back({c.offset, c.codePoint, c.units.size()});
  }
  return walked;
}

TEST(CharactersOf, WalksPairsWholeAndLoneHalvesAsThemselves) {
  struct Case {
    std::u16string text;
    std::vector<Walked> expected;
  };
  const Case cases[] = {
      {u"", {}},
      {u"中", {{0, 0x4E2D, 1}}},
      {u"\U0002B5AE", {{0, 0x2B5AE, 2}}},
      {u"a\U0002B5AEb", {{0, u'a', 1}, {1, 0x2B5AE, 2}, {3, u'b', 1}}},
      {u"\xD800", {{0, 0xD800, 1}}},                               // a high half at the very end
      {u"\xDC00\xD800", {{0, 0xDC00, 1}, {1, 0xD800, 1}}},         // halves in the wrong order
      {u"\xD800\xD800\xDC00", {{0, 0xD800, 1}, {1, 0x10000, 2}}},  // the second high half pairs
      {u"\xDBFF\xDFFF\xDC00", {{0, 0x10FFFF, 2}, {2, 0xDC00, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Walk(c.text), c.expected) << ToUtf8(c.text);
}

// The six characters are 中, a pair, a lone high half, x, a lone low half and the pair for U+20000.
TEST(CharactersOf, AgreesWithCharacterAtOnEveryOffsetItStopsAt) {
  const std::u16string text = u"中\U0002B5AE\xD800x\xDC00\U00020000";
  std::size_t pos = 0;
  for (const CharacterInText& c : CharactersOf(text)) {
    ASSERT_EQ(c.offset, pos);
    const TextCharacter at = CharacterAt(text, pos);
    EXPECT_EQ(c.codePoint, at.codePoint);
    EXPECT_EQ(c.units, at.units);
    pos += at.units.size();
  }
  EXPECT_EQ(pos, text.size());
  EXPECT_EQ(std::ranges::distance(CharactersOf(text)), 6);
}

TEST(ShowsNothing, FormatCharactersGoWithWhiteSpaceButSurrogateHalvesStay) {
  // Every White_Space character and control (Cc), then the format characters and noncharacters.
  for (const char32_t c : {0x00u,   0x09u,   0x0Au,   0x0Du,   0x1Fu,   0x20u,   0x7Fu,    0x85u,   0x9Fu, 0xA0u,
                           0x1680u, 0x2000u, 0x200Au, 0x2028u, 0x2029u, 0x202Fu, 0x205Fu,  0x3000u, 0xADu, 0x180Eu,
                           0x200Bu, 0x200Cu, 0x200Du, 0x2060u, 0xFEFFu, 0xFE0Fu, 0xE0100u, 0xFFFFu})
    EXPECT_TRUE(ShowsNothing(c)) << std::hex << static_cast<unsigned>(c);
  // Surrogate halves, the private-use U+E000 and supplementary characters are all expected to show
  // something.
  for (const char32_t c :
       {0x21u, 0x22u, 0x2Cu, 0x7Eu, 0xA1u, 0x4E2Du, 0xFF0Cu, 0xD800u, 0xDFFFu, 0xE000u, 0x2B5AEu, 0x1F600u})
    EXPECT_FALSE(ShowsNothing(c)) << std::hex << static_cast<unsigned>(c);
}

TEST(CharacterLookup, ACharacterAboveFFFFGoesToTheSupplementaryTable) {
  const std::vector<std::u16string_view> mainLines = {u"\"中\"\t4\t\"zhòng,zhōng\""};
  const std::vector<std::u16string_view> supplementaryLines = {u"\"𠀀\"\t5\t\"qiū\"", u"\"𫖮\"\t11\t\"yǐ\""};
  // Small tables built from the view lists, so the expected lines can be compared with the very
  // same views.
  const CharTable mainTable(mainLines), supplementaryTable(supplementaryLines);
  const CharLookup main(mainTable), supplementary(supplementaryTable);

  const CharacterLookup both(main, &supplementary);
  EXPECT_EQ(both.resultLineFor(u"𫖮"), supplementaryLines[1]);
  EXPECT_EQ(both.resultLineFor(u"中"), mainLines[0]);
  // A supplementary character missing from the table still gives its quoted form.
  EXPECT_EQ(both.resultLineFor(u"𠀁"), u"\"𠀁\"");
  EXPECT_EQ(both.resultLineFor(u"x"), u"\"x\"");
  // A space and a lone surrogate half both give an empty line, even though ShowsNothing keeps
  // surrogate halves.
  EXPECT_EQ(both.resultLineFor(u" "), u"");
  EXPECT_EQ(both.resultLineFor(std::u16string(1, char16_t(0xD86D))), u"");  // a lone half
  const CharResult yi = both.resultFor(u"𫖮");
  ASSERT_TRUE(yi.found());
  EXPECT_EQ(yi.entry->strokes, 11u);
  EXPECT_EQ(yi.entry->readings, (Views{u"yǐ"}));
  EXPECT_FALSE(both.resultFor(u"x").found());
  // A result that was not found still carries the text it was asked for.
  EXPECT_EQ(both.resultFor(u"x").query, u"x");

  // Without a supplementary lookup, a character above U+FFFF is never found and gives only its
  // quoted form.
  const CharacterLookup mainOnly(main);
  EXPECT_EQ(mainOnly.resultLineFor(u"𫖮"), u"\"𫖮\"");
  EXPECT_FALSE(mainOnly.resultFor(u"𫖮").found());
}

TEST(CharacterLookup, TheSupplementaryLookupIsMadeAtTheFirstCharacterAboveFFFFAndOnce) {
  const std::vector<std::u16string_view> mainLines = {u"\"中\"\t4\t\"zhòng,zhōng\""};
  const std::vector<std::u16string_view> supplementaryLines = {u"\"𫖮\"\t11\t\"yǐ\""};
  const CharTable mainTable(mainLines), supplementaryTable(supplementaryLines);
  const CharLookup main(mainTable), supplementary(supplementaryTable);
  int made = 0;
  // The callback counts its calls and returns the supplementary lookup.
  const CharacterLookup lazy(main, [&]() -> const CharLookup* {
    ++made;
    return &supplementary;
  });

  EXPECT_EQ(lazy.resultLineFor(u"中"), mainLines[0]);
  EXPECT_EQ(lazy.resultLineFor(u"x"), u"\"x\"");
  // Characters that the main table or a single unit handles do not invoke the callback.
  EXPECT_EQ(made, 0);
  EXPECT_EQ(lazy.resultLineFor(u"𫖮"), supplementaryLines[0]);
  EXPECT_EQ(lazy.resultLineFor(u"𠀁"), u"\"𠀁\"");
  EXPECT_TRUE(lazy.resultFor(u"𫖮").found());
  // Three supplementary queries lead to one call, so the lookup the callback returns is kept and
  // reused.
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace quorravel
