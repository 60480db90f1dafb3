#include "CharLookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace quorravel {
namespace {

using Line = std::optional<std::size_t>;

std::string Hex(std::u16string_view text) {
  std::string out;
  char buf[8];
  for (const char16_t u : text) {
    std::snprintf(buf, sizeof buf, "%04X ", static_cast<unsigned>(u));
    out += buf;
  }
  return out.empty() ? "(empty)" : out;
}

// A small table with the shapes that decide the rule: a two-unit key after
// both of its parts, keys in either case, a repeated key, keys that cannot
// match, and windows full of digits, TABs and letters.
const std::vector<std::u16string>& FixtureLines() {
  static const std::vector<std::u16string> lines = {
      u"\"中\"\t4\t\"zhòng,zhōng\"",  // 0
      u"\"合\"\t6\t\"gě,hé\"",        // 1
      u"\"牙\"\t4\t\"yá\"",           // 2
      u"\"a\"\t1\t\"ab\"",            // 3 lower-case key
      u"\"丨\"\t1\t\"gǔn\"",          // 4 first of a repeated key
      u"\"牙合\"\t10\t\"hē\"",        // 5 two units, after both parts
      u"\"A\"\t2\t\"upper\"",         // 6 same key as 3, later: wins
      u"\"x y\"\t3\t\"sp\"",          // 7 a space in the key: no query normalises to it
      u"\"ABCDEFG\"\t1\t\"x\"",       // 8 closing quote outside the window: no key
      u"\"\"\t1\t\"empty\"",          // 9 empty key
      u"no quotes at all",            // 10
      u"\"ABCDEF\"\t1\t\"six\"",      // 11 the longest key a window holds
      u"\"丨\"\t2\t\"again\"",        // 12 repeated key: the later line wins
      u"\"厄\"\t4\t\"ě\"",            // 13
      u"x\"国\"\t8\t\"guó\"",         // 14 first quote not at the start
      u"\"“\"\t1\t\"q\"",             // 15 a key that normalising removes
      u"\"Qz\"\t1\t\"first\"",        // 16 two units, repeated in either case:
      u"\"qZ\"\t2\t\"second\"",       // 17 the later line wins
      u"\"\U0002B5AE\"\t12\t\"yǐ\"",  // 18 a character above U+FFFF: a surrogate pair
  };
  return lines;
}

CharTable FixtureTable() {
  std::vector<std::u16string_view> views(FixtureLines().begin(), FixtureLines().end());
  return CharTable(std::move(views));
}

TEST(NormaliseQuery, UpperCasesAsciiOnlyThenDropsQuotesAndSpaces) {
  EXPECT_EQ(NormaliseQuery(u""), u"");
  EXPECT_EQ(NormaliseQuery(u"“a b”"), u"AB");
  EXPECT_EQ(NormaliseQuery(u" “”  "), u"");
  EXPECT_EQ(NormaliseQuery(u"zàǎüＡａ\"\t"), u"ZàǎüＡａ\"\t");  // accented and full-width stay
}

TEST(KeyOf, TakesTheTextBetweenTheFirstTwoQuotesOfTheWindow) {
  EXPECT_EQ(KeyOf(u"\"中\"\t4\t\"zhòng\""), u"中");
  EXPECT_EQ(KeyOf(u"\"牙合\"\t10\t\"hē\""), u"牙合");
  EXPECT_EQ(KeyOf(u"\"ABCDEF\"\t1"), u"ABCDEF");
  EXPECT_EQ(KeyOf(u"\"\"\t1"), u"");
  EXPECT_EQ(KeyOf(u"ab\"c\"d"), u"c");
  EXPECT_EQ(KeyOf(u"\"ABCDEFG\"\t1"), std::nullopt);  // second quote is the ninth unit
  EXPECT_EQ(KeyOf(u"\"only one"), std::nullopt);
  EXPECT_EQ(KeyOf(u""), std::nullopt);
}

TEST(CharLookup, FixtureQueriesFollowTheRule) {
  const CharTable table = FixtureTable();
  const CharLookup lookup(table);
  struct Case {
    std::u16string query;
    Line expected;
  } const cases[] = {
      // clang-format off
      {u"中", 0},         {u"合", 1},           {u"牙", 2},          {u"牙合", 5},
      {u"“牙 合”", 5},   {u" 中 ", 0},          {u"“中”", 0},        {u"a", 6},
      {u"A", 6},          {u"丨", 12},          {u"abcdef", 11},     {u"AbCdEf", 11},
      {u"国", 14},        {u"厄", 13},          {u"QZ", 17},         {u"qz", 17},
      {u"\U0002B5AE", 18},  {u"\xD86D", {}},     {u"\xDDAE", {}},
      // Texts that stand in windows but are no key.
      {u"x y", {}},       {u"XY", {}},          {u"ABCDEFG", {}},    {u"4", {}},
      {u"1", {}},         {u"10", {}},          {u"\t", {}},         {u"\"", {}},
      {u"\"中\"", {}},    {u"e", {}},           {u"ě", {}},          {u"中国", {}},
      {u"合牙", {}},      {u"x", {}},
      // Empty after normalising.
      {u"", {}},          {u" ", {}},           {u"“", {}},          {u"”", {}},
      {u"“ ”", {}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.query));
    EXPECT_EQ(FindLineByScan(table, c.query), c.expected);
    EXPECT_EQ(lookup.findLine(c.query), c.expected);
  }
}

TEST(CharLookup, ResultIsTheLineOrTheNotFoundText) {
  const CharTable table = FixtureTable();
  const CharLookup lookup(table);
  EXPECT_EQ(lookup.resultFor(u"中"), FixtureLines()[0]);
  EXPECT_EQ(lookup.resultFor(u"牙合"), FixtureLines()[5]);

  struct Case {
    std::u16string query;
    std::u16string expected;
  } const cases[] = {
      {u"x", u"\"x\""},  // shown as typed, not upper-cased
      {u"，", u"\"，\""},
      {u"\"", u"\"\"\""},
      {u"“", u"\"“\""},            // visible, though it normalises away
      {u"\uE000", u"\"\uE000\""},  // private use, no line
      {u"\u0378", u"\"\u0378\""},  // unassigned: shown as pasted
      {u"\u0301", u"\"\u0301\""},  // a lone combining mark
      {u"\uFFFD", u"\"\uFFFD\""},
      {u"\U0001F600", u"\"\U0001F600\""},  // a whole pair asked for at once
      {u"ab", u"\"ab\""},
      {u"", u""},
      {u" ", u""},
      {u"\t", u""},
      {std::u16string(1, u'\0'), u""},
      {u"\u00A0", u""},                            // no-break space
      {u"\u3000", u""},                            // ideographic space
      {u"\u2028", u""},                            // line separator
      {u"\u200B", u""},                            // zero-width space (format)
      {u"\uFEFF", u""},                            // byte-order mark (format)
      {u"\u00AD", u""},                            // soft hyphen (format)
      {u"\uFE0F", u""},                            // variation selector (default-ignorable)
      {u"\u3164", u""},                            // Hangul filler (default-ignorable)
      {u"\uFDD0", u""},                            // noncharacter
      {u"\uFFFF", u""},                            // noncharacter
      {std::u16string(1, char16_t(0xD83D)), u""},  // lone high surrogate
      {std::u16string(1, char16_t(0xDE00)), u""},  // lone low surrogate
      {u"a b", u""},                               // holds an invisible character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.query));
    EXPECT_EQ(lookup.resultFor(c.query), c.expected);
  }
}

TEST(CharLookup, EveryControlCharacterYieldsTheEmptyText) {
  const CharTable table = FixtureTable();
  const CharLookup lookup(table);
  for (char16_t u = 0; u < 0xA0; ++u) {
    if (u == 0x20) u = 0x7F;
    SCOPED_TRACE(Hex(std::u16string(1, u)));
    EXPECT_EQ(lookup.resultFor(std::u16string(1, u)), u"");
  }
}

TEST(CharLookup, BatchGivesOneLinePerCodeUnitInOrder) {
  const CharTable table = FixtureTable();
  const CharLookup lookup(table);
  const auto& l = FixtureLines();
  const std::u16string text = u"中a 牙合\U0001F600中\n\"";
  const std::u16string expected = l[0] + u"\n" + l[6] + u"\n" + u"\n" + l[2] + u"\n" + l[1] + u"\n" + u"\n" + u"\n" +
                                  l[0] + u"\n" + u"\n" + u"\"\"\"\n";
  std::u16string out = u"kept\n";
  lookup.appendBatch(text, out);
  EXPECT_EQ(out, u"kept\n" + expected);

  std::u16string empty = u"kept";
  lookup.appendBatch(u"", empty);
  EXPECT_EQ(empty, u"kept");
}

TEST(CharLookup, RepeatedCharactersAreLookedUpEachTime) {
  // Duplicates are looked up again; the buffer ends exactly at the last line end.
  const CharTable table = FixtureTable();
  const CharLookup lookup(table);
  const std::u16string text(100000, u'厄');
  std::u16string out;
  lookup.appendBatch(text, out);
  std::u16string expected;
  for (int i = 0; i < 100000; ++i) expected += FixtureLines()[13] + u"\n";
  EXPECT_EQ(out, expected);
}

// Every one-unit query through the index against the reference scan, and the
// batch of all 65,536 units against what the scan says each should show.
void ExpectIndexMatchesScanForEveryUnit(const CharTable& table) {
  const CharLookup lookup(table);
  std::u16string allUnits, expectedBatch;
  int mismatches = 0;
  for (std::uint32_t unit = 0; unit < 0x10000; ++unit) {
    const std::u16string query(1, static_cast<char16_t>(unit));
    const Line byScan = FindLineByScan(table, query);
    const Line byIndex = lookup.findLine(query);
    if (byScan != byIndex && ++mismatches <= 10)
      ADD_FAILURE() << "unit " << Hex(query) << ": scan " << (byScan ? std::to_string(*byScan) : "none") << ", index "
                    << (byIndex ? std::to_string(*byIndex) : "none");
    allUnits += query;
    expectedBatch += byScan ? std::u16string(table.line(*byScan)) : NotFoundText(query);
    expectedBatch += u'\n';
  }
  EXPECT_EQ(mismatches, 0);
  std::u16string batch;
  lookup.appendBatch(allUnits, batch);
  EXPECT_EQ(batch, expectedBatch);
}

TEST(CharLookup, IndexEqualsScanForEveryUnitOnTheFixture) { ExpectIndexMatchesScanForEveryUnit(FixtureTable()); }

TEST(CharLookup, IndexEqualsScanForEveryUnitOnTheBuiltinTable) {
  ExpectIndexMatchesScanForEveryUnit(BuiltinCharTable());
}

// Longer queries drawn from what the windows hold, the units normalising
// removes, case flips and random units, plus every key dressed up.
void ExpectIndexMatchesScanOnFuzzedQueries(const CharTable& table, int count) {
  const CharLookup lookup(table);
  std::vector<char16_t> alphabet = {u' ', u'\u201C', u'\u201D', u'"', u'\t'};
  std::vector<std::u16string> keys;
  for (const auto line : table.lines()) {
    for (const char16_t u : line.substr(0, kKeyWindow)) alphabet.push_back(u);
    if (const auto key = KeyOf(line)) keys.emplace_back(*key);
  }
  for (char16_t c = u'a'; c <= u'z'; ++c) alphabet.push_back(c);
  std::mt19937 random(20131129);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };

  for (int i = 0; i < count; ++i) {
    std::u16string query;
    if (!keys.empty() && i % 2 == 0) {
      // A key, sometimes with a neighbour's unit, with noise the normalising removes.
      for (const char16_t u : keys[pick(keys.size())]) {
        if (pick(3) == 0) query += alphabet[pick(3)];
        query += (pick(2) == 0 && u >= u'A' && u <= u'Z') ? static_cast<char16_t>(u + 32) : u;
      }
      if (pick(4) == 0) query += keys[pick(keys.size())];
    } else {
      const std::size_t length = 2 + pick(9);
      for (std::size_t j = 0; j < length; ++j)
        query += pick(8) == 0 ? static_cast<char16_t>(random()) : alphabet[pick(alphabet.size())];
    }
    SCOPED_TRACE(Hex(query));
    ASSERT_EQ(lookup.findLine(query), FindLineByScan(table, query));
  }
}

TEST(CharLookup, IndexEqualsScanOnFuzzedLongerQueriesOnTheFixture) {
  ExpectIndexMatchesScanOnFuzzedQueries(FixtureTable(), 20000);
}

TEST(CharLookup, IndexEqualsScanOnFuzzedLongerQueriesOnTheBuiltinTable) {
  ExpectIndexMatchesScanOnFuzzedQueries(BuiltinCharTable(), 3000);
}

TEST(CharLookup, EveryKeyOfTheBuiltinTableYieldsItsOwnLine) {
  const CharTable& table = BuiltinCharTable();
  const CharLookup lookup(table);
  for (std::size_t i = 0; i < table.lineCount(); ++i) {
    const auto key = KeyOf(table.line(i));
    ASSERT_TRUE(key.has_value()) << "line " << i + 1;
    EXPECT_EQ(lookup.findLine(*key), i) << "line " << i + 1 << " key " << Hex(*key);
  }
}

// The built-in table, whose fixed positions the cases below name.
const CharTable* FullTable() {
  const CharTable& table = BuiltinCharTable();
  EXPECT_EQ(table.lineCount(), 28098u);
  return &table;
}

TEST(CharLookupFullTable, CharactersYieldTheirOwnLines) {
  const CharTable* table = FullTable();
  const CharLookup lookup(*table);
  struct Case {
    std::u16string query;
    std::size_t lineNumber;  // from 1
  } const cases[] = {
      {u"中", 14},        {u"国", 8609},    {u"合", 4098}, {u"牙", 12242}, {u"牙合", 20818},
      {u"\uF92C", 20741}, {u"\u90CE", 652}, {u"“中”", 14}, {u" 中 ", 14},  {u"“牙合”", 20818},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.query));
    EXPECT_EQ(FindLineByScan(*table, c.query), c.lineNumber - 1);
    EXPECT_EQ(lookup.findLine(c.query), c.lineNumber - 1);
    EXPECT_EQ(lookup.resultFor(c.query), table->line(c.lineNumber - 1));
  }
  EXPECT_EQ(table->line(13), u"\"中\"\t4\t\"zhòng,zhōng\"");
}

TEST(CharLookupFullTable, TextsThatAreNoKeyMatchNothing) {
  const CharTable* table = FullTable();
  const CharLookup lookup(*table);
  std::vector<std::u16string> queries = {u"\t", u"\"", u",", u"ü", u" ", u"“", u"”", u""};
  for (char16_t c = u'0'; c <= u'9'; ++c) queries.emplace_back(1, c);
  for (char16_t c = u'a'; c <= u'z'; ++c) {
    queries.emplace_back(1, c);
    queries.emplace_back(1, static_cast<char16_t>(c - 32));
  }
  for (const auto& q : queries) {
    SCOPED_TRACE(Hex(q));
    EXPECT_EQ(FindLineByScan(*table, q), std::nullopt);
    EXPECT_EQ(lookup.findLine(q), std::nullopt);
  }
}

TEST(CharLookupFullTable, BatchOfTheDefaultQuery) {
  const CharTable* table = FullTable();
  const CharLookup lookup(*table);
  const std::u16string query = u"钓鱼岛是中国的领土和主权";
  std::u16string out;
  lookup.appendBatch(query, out);
  std::u16string expected;
  for (const char16_t u : query) {
    const std::u16string line(lookup.resultFor(std::u16string(1, u)));
    ASSERT_EQ(KeyOf(line), std::u16string(1, u));
    expected += line + u"\n";
  }
  EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace quorravel
