/*
 * Checks how CharWords reads tab-separated "WORD READING" fields and caps its results, then checks
 * the built-in word data. The built-in tests check that polyphones show several readings and that
 * hand-written examples are present. They also check that every field is read, each word
 * containing its character with one syllable per code unit.
 */
#include "CharTableData.h"
#include "CharWords.h"
#include "Pinyin.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quorravel {
namespace {

// The syllable a word's reading gives the character at `at`.
std::u16string_view SyllableAt(std::u16string_view reading, std::size_t at) {
  // Each pass drops everything through the next space, so "yín háng" with at 1 loses "yín " and
  // leaves "háng".
  for (; at > 0; --at) reading.remove_prefix(reading.find(u' ') + 1);
  return reading.substr(0, reading.find(u' '));
}

std::size_t SyllableCount(std::u16string_view reading) {
  std::size_t count = 1;
  // A reading with no spaces, even an empty one, counts as one syllable.
  for (const char16_t c : reading) count += c == u' ';
  return count;
}

TEST(CharWords, ReadsWordsAndSkipsWhatDoesNotFit) {
  const CharWords words(
      {u"行\t银行 yín háng\t行走 xíng zǒu\t行业 háng yè", u"𫖮\t𫖮子 yǐ zi", u"中\t中国\tzhōng guó", u"人"});
  // The limit 9 exceeds the three fields, so all come back in the order the line gives them.
  const auto all = words.find(U'行', 9);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].word, u"银行");
  EXPECT_EQ(all[0].reading, u"yín háng");
  EXPECT_EQ(all[2].word, u"行业");
  // The limit caps how many words come back, and a limit of zero returns none.
  EXPECT_EQ(words.find(U'行', 1).size(), 1u);
  EXPECT_TRUE(words.find(U'行', 0).empty());
  EXPECT_TRUE(words.find(U'中', 3).empty());  // fields that are no "WORD READING"
  EXPECT_TRUE(words.find(U'人', 3).empty());
  EXPECT_TRUE(words.find(U'\U0002B5AE', 3).empty());
  EXPECT_TRUE(words.find(U'x', 3).empty());
}

// Polyphones: their first three words show two readings or more.
TEST(BuiltinCharWords, PolyphonesShowWordsOfTwoReadings) {
  for (const char16_t c : std::u16string(u"行长还重乐好了得")) {
    std::set<std::u16string> readings;
    for (const CharWord& w : BuiltinCharWords().find(c, 3))
      readings.emplace(PinyinSortKey(SyllableAt(w.reading, w.word.find(c))));
    EXPECT_GE(readings.size(), 2u) << "code point " << static_cast<unsigned>(c);
  }
}

TEST(BuiltinCharWords, ExamplesWrittenByHand) {
  struct Case {
    char16_t character;
    std::u16string word, reading;
  } const cases[] = {
      {u'行', u"进行", u"jìn xíng"}, {u'行', u"行业", u"háng yè"}, {u'还', u"还原", u"huán yuán"},
      {u'了', u"了解", u"liǎo jiě"}, {u'得', u"觉得", u"jué de"},  {u'一', u"一个", u"yī gè"},
  };
  for (const auto& c : cases) {
    bool found = false;
    for (const CharWord& w : BuiltinCharWords().find(c.character, 3))
      if (w.word == c.word) {
        found = true;
        EXPECT_EQ(w.reading, c.reading);
      }
    EXPECT_TRUE(found) << "code point " << static_cast<unsigned>(c.character);
  }
}

// Every word holds its character and gives each of its characters one
// syllable, and none of the data is skipped as unfit.
TEST(BuiltinCharWords, EveryWordHoldsItsCharacter) {
  const auto& data = detail::kCharWords;
  std::size_t fields = 0;
  // Counts every tab in the data's text, one per word field after each line's character.
  for (std::size_t i = data.lineStarts[0]; i < data.lineStarts[data.lineCount]; ++i) fields += data.text[i] == u'\t';
  std::size_t words = 0;
  for (char32_t c = 0; c < 0x10000; ++c)
    for (const CharWord& w : BuiltinCharWords().find(c, 9)) {
      ++words;
      EXPECT_NE(w.word.find(static_cast<char16_t>(c)), std::u16string_view::npos) << static_cast<unsigned>(c);
      EXPECT_EQ(SyllableCount(w.reading), w.word.size()) << static_cast<unsigned>(c);
    }
  EXPECT_EQ(words, fields);
}

}  // namespace
}  // namespace quorravel
