// The built-in character table as data. Every line is checked against the stored
// format and the table's invariants; the rows, keys and places that are fixed are
// listed here on their own (not read from the generator's curated files, so a wrong
// curated file fails too); golden values from Unihan 15.0 catch a broken generator.
#include "CharTable.h"
#include "Utf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel {
namespace {

// The built-in table's total line count, asserted before each test walks it.
constexpr std::size_t kLineCount = 28098;
constexpr std::size_t kFixedLines = 20960;         // lines whose keys and order never change
constexpr std::size_t kFirstAppendedLine = 20824;  // lines count from 1
constexpr std::size_t kFirstTailLine = 20635;
// The one key of two code units; every other key is a single unit.
constexpr std::u16string_view kPairKey = u"牙合";

// Views into the checked line, so they live only as long as the table's storage.
struct Fields {
  std::u16string_view key;
  int strokes = 0;
  std::u16string_view readings;
};

// Splits "KEY"<TAB>STROKES<TAB>"READINGS"; nullopt when the line breaks that format
// (stroke count with a leading zero or of more than two digits, key of other than 1 or
// 2 units, readings field longer than 20 units or holding a quotation mark).
std::optional<Fields> Split(std::u16string_view line) {
  // The shortest well-formed line is a one-unit key, one digit and empty readings, 8 units in all;
  // both ends must be quotation marks.
  if (line.size() < 8 || line.front() != u'"' || line.back() != u'"') return std::nullopt;
  const std::size_t keyEnd = line.find(u'"', 1);
  // keyEnd is the closing quote of the key, so 2 means a one-unit key and 3 a two-unit key; 1
  // would be an empty key.
  if (keyEnd == std::u16string_view::npos || keyEnd < 2 || keyEnd > 3) return std::nullopt;
  Fields f;
  f.key = line.substr(1, keyEnd - 1);
  std::size_t pos = keyEnd + 1;
  if (pos >= line.size() || line[pos] != u'\t') return std::nullopt;
  // The pre-increment skips the tab so the search starts at the first digit.
  const std::size_t strokesEnd = line.find(u'\t', ++pos);
  if (strokesEnd == std::u16string_view::npos) return std::nullopt;
  const std::u16string_view digits = line.substr(pos, strokesEnd - pos);
  // One or two digits with no leading zero, so stroke counts run from 1 to 99 and "07" is
  // rejected.
  if (digits.empty() || digits.size() > 2 || digits[0] == u'0') return std::nullopt;
  for (const char16_t d : digits) {
    if (d < u'0' || d > u'9') return std::nullopt;
    f.strokes = f.strokes * 10 + (d - u'0');
  }
  pos = strokesEnd + 1;
  // The readings need an opening quote; the closing one is the last unit, already checked above,
  // and everything between them is taken as readings.
  if (pos + 2 > line.size() || line[pos] != u'"') return std::nullopt;
  f.readings = line.substr(pos + 1, line.size() - pos - 2);
  // A quotation mark inside the readings means the line had stray quotes.
  if (f.readings.size() > 20 || f.readings.find(u'"') != std::u16string_view::npos) return std::nullopt;
  return f;
}

// Takes a line number counted from 1 and returns an empty view for a line that fails Split, so
// callers comparing keys see a mismatch instead of a crash.
std::u16string_view KeyAt(std::size_t lineNumber) {
  const auto fields = Split(BuiltinCharTable().line(lineNumber - 1));
  return fields ? fields->key : std::u16string_view{};
}

// Rebuilds a line in the stored format for exact comparison; to_string yields ASCII digits, so
// each is widened as is. Row(u"中", 4, u"zhòng,zhōng") gives "中" in quotes, a tab, 4, a tab and the
// quoted readings.
std::u16string Row(std::u16string_view key, int strokes, std::u16string_view readings) {
  std::u16string line = u"\"";
  line += key;
  line += u"\"\t";
  for (const char c : std::to_string(strokes)) line += static_cast<char16_t>(c);
  line += u"\t\"";
  line += readings;
  line += u'"';
  return line;
}

// The 54 characters a readings field may hold.
constexpr std::u16string_view kInventory =
    u"bcdefghijklmnopqrstuwxyz"
    u"aX"
    u"àáèéìíòóùú"
    u"āēěīōū"
    u"ǎǐǒǔ"
    u"üǘǚǜ"
    u"ɑɡ"
    u", ";

// Checks every line. Each line reports only the first rule it breaks, and the scan stops after ten
// failures so a broken table does not flood the output.
TEST(TableData, EveryLineHasTheStoredFormat) {
  const CharTable& table = BuiltinCharTable();
  ASSERT_EQ(table.lineCount(), kLineCount);
  // Guards the inventory string against an edit that drops or duplicates a character.
  ASSERT_EQ(kInventory.size(), 54u);
  int failures = 0;
  std::size_t pairKeys = 0;
  for (std::size_t i = 0; i < table.lineCount() && failures < 10; ++i) {
    const std::u16string_view line = table.line(i);
    const auto fields = Split(line);
    std::string problem;
    const bool fixed = i < kFixedLines;
    if (!fields) {
      problem = "breaks the line format";
    } else if (fixed && (fields->strokes > 51 || fields->readings.empty())) {
      problem = "has more than 51 strokes or no readings in the fixed lines";
    } else if (line.size() > 28 || (line.size() < 9 && !fields->readings.empty())) {
      problem = "is longer than 28 code units";
    } else if (fields->key.size() == 2 && fields->key != kPairKey) {
      problem = "has a two-unit key other than 牙合";
    } else if (std::any_of(line.begin(), line.end(), [](char16_t u) { return u >= 0xD800 && u <= 0xDFFF; })) {
      problem = "holds a surrogate code unit";
    } else if (fields->readings.find_first_not_of(kInventory) != std::u16string_view::npos) {
      problem = "holds a readings character outside the inventory";
    } else if (std::any_of(fields->key.begin(), fields->key.end(), [](char16_t u) { return u < 0x20 || u == u'"'; })) {
      problem = "has a control character or quotation mark as key";
    }
    // Counted for every line that parses, whatever problem it has, so a second pair key is caught
    // by the total.
    if (fields && fields->key.size() == 2) ++pairKeys;
    if (!problem.empty()) {
      ADD_FAILURE() << "line " << i + 1 << " " << problem << ": " << ToUtf8(line);
      ++failures;
    }
  }
  // Together with the two-unit rule above, this pins 牙合 as the only such key.
  EXPECT_EQ(pairKeys, 1u);
}

TEST(TableData, KeysAreUniqueAndComeFromTheThreeBlocks) {
  const CharTable& table = BuiltinCharTable();
  ASSERT_EQ(table.lineCount(), kLineCount);
  // Keys map to their line numbers; the keys are views into the table, so the map is valid only
  // while the table lives.
  std::map<std::u16string_view, std::size_t> lineOfKey;  // line numbers from 1
  for (std::size_t n = 1; n <= kFixedLines; ++n) {
    const std::u16string_view key = KeyAt(n);
    ASSERT_FALSE(key.empty()) << "line " << n;
    // emplace returns false on a key already present, flagging a duplicate.
    EXPECT_TRUE(lineOfKey.emplace(key, n).second) << "key of line " << n << " stands twice";
  }

  // Every code point of U+4E00..U+9FA5 has exactly one line, plus the private-use
  // keys, the compatibility keys and 牙合.
  std::set<char16_t> expected;
  // U+4E00 to U+9FA5 is 20902 code points. With 10 single private-use keys, 31 private-use keys in
  // the ranges below and 16 compatibility keys, that makes 20959; the +1 for 牙合 reaches
  // kFixedLines, checked below.
  for (char16_t c = 0x4E00; c <= 0x9FA5; ++c) expected.insert(c);
  for (const char16_t c : {0xE815, 0xE83C, 0xE844, 0xE846, 0xE847, 0xE84F, 0xE856, 0xE859, 0xE85D, 0xE85F})
    expected.insert(c);
  const std::pair<int, int> privateRanges[] = {{0xE817, 0xE824}, {0xE826, 0xE82F}, {0xE836, 0xE839}, {0xE861, 0xE863}};
  // The ranges are inclusive: 14, 10, 4 and 3 code points.
  for (const auto [from, to] : privateRanges)
    for (int c = from; c <= to; ++c) expected.insert(static_cast<char16_t>(c));
  for (const char16_t c : {0xF92C, 0xF979, 0xF995, 0xF9E7, 0xF9F1, 0xFA0C, 0xFA0D, 0xFA0F, 0xFA13, 0xFA14, 0xFA18,
                           0xFA1F, 0xFA20, 0xFA24, 0xFA27, 0xFA29})
    expected.insert(c);
  ASSERT_EQ(expected.size() + 1, kFixedLines);
  std::set<char16_t> found;
  for (const auto& [key, line] : lineOfKey)
    if (key.size() == 1) found.insert(key[0]);
  EXPECT_EQ(found, expected);

  // 牙合 stands after the own lines of both of its characters.
  ASSERT_EQ(lineOfKey.count(kPairKey), 1u);
  EXPECT_EQ(lineOfKey[kPairKey], 20818u);
  EXPECT_LT(lineOfKey[u"合"], lineOfKey[kPairKey]);
  EXPECT_LT(lineOfKey[u"牙"], lineOfKey[kPairKey]);

  // After them, in code-point order, every other ideograph of the BMP that Unihan
  // gives a stroke count: all of CJK Extension A, U+9FA6..U+9FFF and the
  // compatibility ideographs that have no line yet.
  std::vector<char16_t> appended;
  // 6592 code points of Extension A plus 90 from U+9FA6 to U+9FFF, and 472 compatibility code
  // points minus the 16 that already have fixed lines, gives 456. The 7138 appended keys with
  // 20960 fixed lines make 28098.
  const std::pair<char16_t, char16_t> blocks[] = {
      {0x3400, 0x4DBF}, {0x9FA6, 0x9FFF}, {0xF900, 0xFA6D}, {0xFA70, 0xFAD9}};
  for (const auto [from, to] : blocks)
    for (char32_t c = from; c <= to; ++c)
      if (!expected.count(static_cast<char16_t>(c))) appended.push_back(static_cast<char16_t>(c));
  ASSERT_EQ(appended.size(), 6592u + 90u + 456u);
  ASSERT_EQ(kFixedLines + appended.size(), kLineCount);
  // Appended keys follow the fixed lines one per line in block order, each compared as a one-unit
  // view.
  for (std::size_t i = 0; i < appended.size(); ++i)
    ASSERT_EQ(KeyAt(kFixedLines + 1 + i), std::u16string_view(&appended[i], 1)) << "line " << kFixedLines + 1 + i;
}

// One expected row: its line number counted from 1 and its three fields.
struct GivenRow {
  std::size_t line;
  std::u16string_view key;
  int strokes;
  std::u16string_view readings;
};

// The rows the table holds word for word, at their lines. Two had a wrong tone and
// are mended: 厄 and 呃 read è in both dictionaries of the modern standard language.
constexpr GivenRow kGivenRows[] = {
    {1, u"卝", 4, u"guàn"},
    {2, u"羋", 8, u"mǐ"},
    {3, u"羐", 10, u"líng"},
    {4, u"瑴", 14, u"jué"},
    {5, u"彛", 16, u"yí"},
    {6, u"龜", 16, u"guī"},
    {7, u"彞", 18, u"yí"},
    {8, u"龞", 27, u"biē"},
    {9, u"丨", 1, u"gǔn"},
    {10, u"丩", 2, u"jiū"},
    {11, u"丬", 3, u"pán"},
    {12, u"丫", 3, u"yā"},
    {13, u"丰", 4, u"fēng"},
    {14, u"中", 4, u"zhòng,zhōng"},
    {15, u"丮", 4, u"jǐ"},
    {16, u"丯", 4, u"jiè"},
    {17, u"丱", 5, u"guàn"},
    {18, u"卡", 5, u"kǎ,qiǎ"},
    {19, u"串", 7, u"chuàn,guàn"},
    {20, u"丳", 8, u"chǎn"},
    {21, u"卥", 8, u"xī"},
    {22, u"临", 9, u"lín,lìn"},
    {23, u"亅", 1, u"jué"},
    {24, u"亊", 7, u"shì"},
    {25, u"事", 8, u"shì"},
    {26, u"乀", 1, u"fú"},
    {27, u"乁", 1, u"yí"},
    {28, u"丿", 1, u"piě"},
    {29, u"乃", 2, u"nǎi"},
    {30, u"乂", 2, u"yì"},
    {31, u"乄", 2, u"shī,,mē"},
    {35, u"么", 3, u"me"},
    {61, u"一", 1, u"yī"},
    {65, u"丆", 2, u"mo,ye,o ne"},
    {103, u"乙", 1, u"yǐ"},
    {104, u"乛", 1, u"wɑn"},
    {118, u"乯", 6, u"o,lo"},
    {131, u"乚", 1, u"háo"},
    {142, u"丶", 1, u"zhǔ"},
    {268, u"厄", 4, u"è"},  // mended from "ě"
    {279, u"厑", 7, u"ɑ,e,si"},
    {652, u"郎", 8, u"láng"},
    {1100, u"仒", 4, u"e,o"},
    {1445, u"膀", 14, u"bàng,bǎng,páng,pāng"},
    {3911, u"廤", 15, u"kɑo,x"},
    {4098, u"合", 6, u"gě,hé"},
    {4132, u"呃", 7, u"e,è"},  // mended from "e,ě"
    {4146, u"呒", 7, u"m"},
    {4202, u"和", 8, u"hé,hè,hú,huo,huó,huò"},
    {4322, u"啊", 10, u"á,à,ǎ,ā,ɑ"},
    {4341, u"哩", 10, u"li,lī,yīnglǐ"},
    {7117, u"浔", 9, u"hǎixún,xún"},
    {12242, u"牙", 4, u"yá"},
    {14308, u"略", 11, u"lüè"},
    {19022, u"靐", 39, u"bìng"},
    {20020, u"鶎", 19, u"kǐ,kū,yì tǎ dā kī"},
    {20566, u"齉", 36, u"nàng"},
    {20617, u"齾", 35, u"yà"},
    {20629, u"龘", 51, u"dá"},
    {20630, u"龠", 17, u"yuè"},
    {20634, u"龤", 26, u"xié"},
    {20635, u"衢", 24, u"qú"},
    {20648, u"羟", 11, u"qiǎnɡ"},
    {20661, u"\uE863", 9, u"yan"},
    {20678, u"颒", 13, u"huì,"},
    {20687, u"顼", 10, u"Xū"},
    {20704, u"衮", 10, u"ɡǔn"},
    {20741, u"\uF92C", 9, u"láng"},
    {20750, u"\uE818", 1, u"sī"},
    {20816, u"\uFA1F", 16, u"ai"},
    {20817, u"\uE859", 17, u"qiú"},
    {20818, u"牙合", 10, u"hē"},
    {20819, u"乊", 3, u"ho"},
    {20820, u"乥", 4, u"ho,lo"},
    {20821, u"偾", 11, u"fèn"},
    {20822, u"兝", 11, u"gong,fen"},
    {20823, u"奋", 8, u"fèn"},
};

TEST(TableData, GivenRowsStandWordForWordAtTheirLines) {
  const CharTable& table = BuiltinCharTable();
  // Pins the row count so a row dropped from the list is noticed.
  ASSERT_EQ(std::size(kGivenRows), 77u);
  for (const GivenRow& row : kGivenRows) {
    ASSERT_LE(row.line, table.lineCount());
    // table.line takes a zero-based index, hence line - 1; on failure the whole stored line is
    // printed as UTF-8.
    EXPECT_EQ(table.line(row.line - 1), Row(row.key, row.strokes, row.readings))
        << "line " << row.line << ": " << ToUtf8(table.line(row.line - 1));
  }
}

// Only the key is checked here; the stroke counts and readings of these lines may change.
TEST(TableData, PlacedKeysStandAtTheirLines) {
  const std::pair<std::size_t, std::u16string_view> placed[] = {
      {9, u"丨"},    {23, u"亅"},   {26, u"乀"},    {61, u"一"},    {103, u"乙"},   {131, u"乚"},
      {142, u"丶"},  {1087, u"人"}, {1518, u"亻"},  {2397, u"艹"},  {4067, u"口"},  {4098, u"合"},
      {6930, u"氵"}, {8609, u"国"}, {12242, u"牙"}, {20618, u"龍"}, {20630, u"龠"}, {20818, kPairKey}};
  for (const auto& [line, key] : placed) EXPECT_EQ(KeyAt(line), key) << "line " << line;
}

TEST(TableData, TailKeysStandInTheirFixedOrder) {
  const std::u16string_view tail[] = {
      u"衢",     u"羸",     u"衾",     u"项",     u"颅",     u"颊",     u"颐",     u"颀",     u"顸",     u"颟",
      u"颓",     u"衡",     u"颙",     u"羟",     u"颚",     u"颛",     u"颞",     u"顾",     u"须",     u"羯",
      u"颢",     u"颖",     u"颇",     u"颦",     u"顽",     u"领",     u"\uE863", u"颁",     u"颤",     u"颠",
      u"顶",     u"顿",     u"额",     u"颔",     u"颃",     u"颌",     u"颉",     u"颈",     u"颎",     u"颏",
      u"颗",     u"颣",     u"频",     u"颒",     u"顷",     u"颧",     u"颥",     u"颡",     u"预",     u"颍",
      u"页",     u"颜",     u"顼",     u"颋",     u"题",     u"颂",     u"顺",     u"裔",     u"衣",     u"袭",
      u"裏",     u"衰",     u"血",     u"羴",     u"羊",     u"群",     u"袁",     u"表",     u"裟",     u"衮",
      u"衄",     u"羼",     u"羹",     u"装",     u"袅",     u"羲",     u"袤",     u"\uE828", u"衙",     u"裘",
      u"裒",     u"羏",     u"衉",     u"衅",     u"衊",     u"颕",     u"街",     u"袋",     u"\uE844", u"\uE862",
      u"\uE861", u"袈",     u"\uE85F", u"羝",     u"羚",     u"裛",     u"衷",     u"羕",     u"裁",     u"\uE84F",
      u"羰",     u"羖",     u"裂",     u"衝",     u"\uE85D", u"\uE81F", u"\uF92C", u"\uFA18", u"\uF9E7", u"\uF979",
      u"\uE823", u"\uF9F1", u"\uFA0C", u"\uE815", u"\uE817", u"\uE818", u"\uE819", u"\uE81A", u"\uE81B", u"\uE81C",
      u"\uE81D", u"\uE81E", u"\uE820", u"\uE821", u"\uE822", u"\uE824", u"\uE826", u"\uE827", u"\uE829", u"\uE82A",
      u"\uE82B", u"\uE82C", u"\uE82D", u"\uE82E", u"\uE82F", u"\uF995", u"\uFA0D", u"\uE83C", u"袌",     u"褁",
      u"\uE838", u"裝",     u"羧",     u"羺",     u"袠",     u"羠",     u"袲",     u"衛",     u"衃",     u"羬",
      u"衆",     u"羢",     u"\uE856", u"衂",     u"衘",     u"羓",     u"衋",     u"羙",     u"羱",     u"衺",
      u"龥",     u"\uE837", u"\uE839", u"衕",     u"羍",     u"羻",     u"袃",     u"袞",     u"袬",     u"裊",
      u"裠",     u"\uFA20", u"\uE847", u"\uE846", u"\uE836", u"\uFA0F", u"\uFA29", u"\uFA14", u"\uFA24", u"\uFA27",
      u"\uFA13", u"\uFA1F", u"\uE859", u"牙合",   u"乊",     u"乥",     u"偾",     u"兝",     u"奋",
  };
  // Guards against an entry lost from the list shifting every later comparison.
  ASSERT_EQ(std::size(tail), 189u);
  for (std::size_t i = 0; i < std::size(tail); ++i)
    EXPECT_EQ(KeyAt(kFirstTailLine + i), tail[i]) << "line " << kFirstTailLine + i;
}

TEST(TableData, LostCodePointsAreAppendedInCodePointOrder) {
  const char16_t appended[] = {
      0x4EFD, 0x50E8, 0x5159, 0x515B, 0x515E, 0x5163, 0x517A, 0x5206, 0x524B, 0x5429, 0x55EF, 0x574B, 0x575F, 0x58B3,
      0x596E, 0x59A2, 0x5C05, 0x5C57, 0x5C8E, 0x5E09, 0x5E69, 0x5F05, 0x5F9A, 0x5FFF, 0x603E, 0x6124, 0x61A4, 0x6610,
      0x66E2, 0x6706, 0x670C, 0x6711, 0x678C, 0x68A4, 0x68FB, 0x68FC, 0x6A68, 0x6BDC, 0x6BDD, 0x6BEE, 0x6C1B, 0x6C7E,
      0x6D02, 0x6D6C, 0x6D9C, 0x7035, 0x7083, 0x70EA, 0x7111, 0x711A, 0x71CC, 0x71D3, 0x71DE, 0x7356, 0x74E7, 0x74E9,
      0x74F0, 0x74F1, 0x74F2, 0x74FC, 0x7627, 0x7677, 0x7793, 0x7878, 0x79CE, 0x7A25, 0x7AD5, 0x7C89, 0x7CAA, 0x7CDE,
      0x7D1B, 0x7EB7, 0x7F56, 0x7F92, 0x7F98, 0x7F9B, 0x7F9C, 0x7FA3, 0x7FA5, 0x7FA6, 0x7FAA, 0x7FAB, 0x7FAD, 0x7FAE,
      0x7FB3, 0x7FB5, 0x7FB6, 0x7FB7, 0x7FC2, 0x8041, 0x81B9, 0x8248, 0x82AC, 0x848A, 0x84B6, 0x8561, 0x8672, 0x86A0,
      0x86A1, 0x874A, 0x8841, 0x8847, 0x8848, 0x8856, 0x885A, 0x885C, 0x885E, 0x885F, 0x8860, 0x886F, 0x88B0, 0x8985,
      0x8A1C, 0x8C6E, 0x8C76, 0x8F52, 0x915A, 0x9216, 0x92B0, 0x9342, 0x9422, 0x943C, 0x95E7, 0x96AB, 0x96F0, 0x973B,
      0x9934, 0x9959, 0x999A, 0x99A9, 0x9B75, 0x9C5D, 0x9CBC, 0x9EC2, 0x9EFA, 0x9F16, 0x9F22,
  };
  ASSERT_EQ(std::size(appended), 137u);
  // Ties the appended run to the end of the fixed lines: 20823 + 137 = 20960.
  ASSERT_EQ(kFirstAppendedLine - 1 + std::size(appended), kFixedLines);
  for (std::size_t i = 0; i < std::size(appended); ++i)
    EXPECT_EQ(KeyAt(kFirstAppendedLine + i), std::u16string_view(&appended[i], 1)) << "line " << kFirstAppendedLine + i;
}

// Lines whose values the generator takes from Unihan 15.0 (readings folded and
// sorted by its rules) or from the curated readings; looked up by key, one or more
// rows for each rule.
TEST(TableData, GoldenValuesFromUnihan) {
  // Each expected row carries a note on where its values come from, printed when the row is
  // missing or differs.
  const struct {
    std::u16string_view key;
    int strokes;
    std::u16string_view readings;
    const char* why;
  } golden[] = {
      // Both dictionaries of the modern standard language: kTGHZ2013, then kXHC1983.
      {u"桔", 10, u"jié,jú", "kTGHZ2013 jié, kXHC1983 adds jú (桔子)"},
      {u"们", 5, u"men,mén", "kTGHZ2013"},
      {u"的", 8, u"de,dí,dì,dī", "kTGHZ2013 and kXHC1983 alike"},
      {u"这", 7, u"zhè,zhèi", "kXHC1983 adds zhèi"},
      {u"行", 6, u"háng,hàng,héng,xíng", "kXHC1983 adds hàng; xìng left out at 20 units"},
      {u"那", 6, u"nà,nǎ,nā,nǎi,nè,něi", "kXHC1983's nèi left out at 20 units"},
      {u"分", 4, u"fèn,fēn", "appended; sorted by tone mark"},
      {u"嗯", 13, u"n,ng", "appended; ńg, ňg, ǹg fold to one reading"},
      {u"吗", 6, u"má,mǎ,mɑ", "a toneless a is written ɑ"},
      {u"欸", 11, u"ǎi,āi,é,è,ě,ē,éi,ēi", "ê with a tone becomes e with that tone"},
      {u"呣", 8, u"m", "ḿ and m̀ fold to m"},
      {u"呴", 8, u"gòu,gōu,hǒu,hōu,xǔ", "capped at 20 units: gū left out"},
      {u"繆", 17, u"miào,miù,móu", "capped at 28 units a line"},
      {u"乾", 11, u"gān,qián", "its own kXHC1983 gives gān"},
      // The one traditional form of a simplified form takes the simplified form's readings.
      {u"們", 10, u"men,mén", "one-to-one with 们; was mén,mèn"},
      {u"沒", 7, u"méi,mò", "one-to-one with 没, which lists itself as traditional too"},
      {u"剎", 9, u"chà,shā", "one-to-one with 刹"},
      {u"說", 14, u"shuì,shuō,yuè", "one-to-one with 说"},
      {u"績", 17, u"jì,jī", "one-to-one with 绩"},
      // A traditional form adds the readings of its simplified form that its own Unihan
      // readings give too, unless another traditional form of it has them.
      {u"殼", 12, u"ké,qiào", "壳's qiào (地殼), in 殼's kHanyuPinyin"},
      {u"繫", 19, u"jì,xì", "系 stands for 係 and 繫: jì, in 繫's kHanyuPinyin, goes to 繫"},
      {u"種", 14, u"chóng,zhòng,zhǒng", "its own kXHC1983, and 种's chóng"},
      // Forms of one-to-many pairs keep their own readings.
      {u"發", 12, u"fā", "发 stands for 發 and 髮: kHanyuPinyin"},
      {u"髮", 15, u"fà,fǎ", "发 stands for 發 and 髮: kHanyuPinyin"},
      {u"幹", 13, u"gàn", "干 stands for 乾, 幹 and 干: its own kXHC1983"},
      // Neither: the historical dictionary, the customary reading, the curated file.
      {u"丂", 2, u"kǎo,qiǎo,yú", "kHanyuPinyin when no modern dictionary has it"},
      {u"筽", 13, u"ōu,wú", "both kMandarin values"},
      {u"\uF979", 10, u"liáng,liàng", "compatibility key: own strokes, readings of 凉"},
      {u"\uE815", 2, u"ān,chǎng", "private use: GBK FE50, the radical ⺁, its unified 厂"},
      {u"\uFA14", 14, u"jǔ", "no reading in Unihan: curated"},
      {u"兙", 9, u"shíkè", "appended; no reading in Unihan: curated"},
      // After line 20,960: the rest of the BMP, empty where Unihan has no reading.
      {u"䶮", 9, u"yǎn", "CJK Extension A, of the official list of 8,105 characters"},
      {u"鿏", 12, u"mài", "U+9FCF, a chemical element"},
      {u"㐂", 6, u"", "CJK Extension A without any reading"},
      {u"䨻", 52, u"bèng", "the most strokes in the BMP"},
      {u"\uF900", 10, u"kǎi,qǐ", "compatibility ideograph 豈: readings of 豈 U+8C48"},
  };
  const CharTable& table = BuiltinCharTable();
  // Maps each key to its whole line across all lines; lines that fail Split are skipped, and
  // emplace keeps the first line of a repeated key.
  std::map<std::u16string_view, std::u16string_view> lineOfKey;
  for (const std::u16string_view line : table.lines())
    if (const auto fields = Split(line)) lineOfKey.emplace(fields->key, line);
  for (const auto& g : golden) {
    const auto it = lineOfKey.find(g.key);
    // A key with no line fails this golden row before its content is compared.
    ASSERT_NE(it, lineOfKey.end()) << g.why;
    // The line must match the rebuilt row exactly, so strokes, reading order and the 20-unit cap
    // are all checked at once.
    EXPECT_EQ(it->second, Row(g.key, g.strokes, g.readings)) << g.why << ": " << ToUtf8(it->second);
  }
}

}  // namespace
}  // namespace quorravel
