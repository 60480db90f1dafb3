#include "CharEntry.h"
#include "CharTable.h"
#include "Pinyin.h"
#include "Utf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorravel {
namespace {

// Every final, the zero-initial spellings, ü after j q x y and n l, er, the
// empty rime, and the spellings the table holds outside the scheme.
struct ToneCase {
  std::u16string marks, numbers, zhuyin;
};
const ToneCase kToneCases[] = {
    // clang-format off
    // finals on their own and after initials
    {u"ā", u"a1", u"ㄚ"},              {u"ó", u"o2", u"ㄛˊ"},                {u"ě", u"e3", u"ㄜˇ"},
    {u"ài", u"ai4", u"ㄞˋ"},            {u"ēi", u"ei1", u"ㄟ"},               {u"ǎo", u"ao3", u"ㄠˇ"},
    {u"ǒu", u"ou3", u"ㄡˇ"},            {u"ān", u"an1", u"ㄢ"},               {u"ēn", u"en1", u"ㄣ"},
    {u"áng", u"ang2", u"ㄤˊ"},          {u"ēng", u"eng1", u"ㄥ"},             {u"ér", u"er2", u"ㄦˊ"},
    {u"bēi", u"bei1", u"ㄅㄟ"},         {u"hǎo", u"hao3", u"ㄏㄠˇ"},          {u"dōu", u"dou1", u"ㄉㄡ"},
    {u"fàn", u"fan4", u"ㄈㄢˋ"},        {u"mén", u"men2", u"ㄇㄣˊ"},          {u"tāng", u"tang1", u"ㄊㄤ"},
    {u"lěng", u"leng3", u"ㄌㄥˇ"},      {u"zhōng", u"zhong1", u"ㄓㄨㄥ"},     {u"bō", u"bo1", u"ㄅㄛ"},
    {u"nǐ", u"ni3", u"ㄋㄧˇ"},          {u"jiā", u"jia1", u"ㄐㄧㄚ"},         {u"xiè", u"xie4", u"ㄒㄧㄝˋ"},
    {u"piào", u"piao4", u"ㄆㄧㄠˋ"},    {u"liù", u"liu4", u"ㄌㄧㄡˋ"},        {u"tiān", u"tian1", u"ㄊㄧㄢ"},
    {u"lín", u"lin2", u"ㄌㄧㄣˊ"},      {u"liǎng", u"liang3", u"ㄌㄧㄤˇ"},    {u"míng", u"ming2", u"ㄇㄧㄥˊ"},
    {u"xióng", u"xiong2", u"ㄒㄩㄥˊ"},  {u"kū", u"ku1", u"ㄎㄨ"},             {u"huā", u"hua1", u"ㄏㄨㄚ"},
    {u"duō", u"duo1", u"ㄉㄨㄛ"},       {u"kuài", u"kuai4", u"ㄎㄨㄞˋ"},      {u"guì", u"gui4", u"ㄍㄨㄟˋ"},
    {u"suān", u"suan1", u"ㄙㄨㄢ"},     {u"chūn", u"chun1", u"ㄔㄨㄣ"},       {u"shuāng", u"shuang1", u"ㄕㄨㄤ"},
    {u"nǚ", u"nü3", u"ㄋㄩˇ"},          {u"lüè", u"lüe4", u"ㄌㄩㄝˋ"},        {u"lǘ", u"lü2", u"ㄌㄩˊ"},
    // u is ü after j, q, x
    {u"jù", u"ju4", u"ㄐㄩˋ"},          {u"qué", u"que2", u"ㄑㄩㄝˊ"},        {u"xuǎn", u"xuan3", u"ㄒㄩㄢˇ"},
    {u"jūn", u"jun1", u"ㄐㄩㄣ"},
    // zero initial: y and w
    {u"yī", u"yi1", u"ㄧ"},             {u"yā", u"ya1", u"ㄧㄚ"},             {u"yo", u"yo5", u"˙ㄧㄛ"},
    {u"yè", u"ye4", u"ㄧㄝˋ"},          {u"yào", u"yao4", u"ㄧㄠˋ"},          {u"yǒu", u"you3", u"ㄧㄡˇ"},
    {u"yán", u"yan2", u"ㄧㄢˊ"},        {u"yīn", u"yin1", u"ㄧㄣ"},           {u"yáng", u"yang2", u"ㄧㄤˊ"},
    {u"yīng", u"ying1", u"ㄧㄥ"},       {u"yòng", u"yong4", u"ㄩㄥˋ"},        {u"yú", u"yu2", u"ㄩˊ"},
    {u"yuè", u"yue4", u"ㄩㄝˋ"},        {u"yuán", u"yuan2", u"ㄩㄢˊ"},        {u"yún", u"yun2", u"ㄩㄣˊ"},
    {u"wǔ", u"wu3", u"ㄨˇ"},            {u"wā", u"wa1", u"ㄨㄚ"},             {u"wǒ", u"wo3", u"ㄨㄛˇ"},
    {u"wài", u"wai4", u"ㄨㄞˋ"},        {u"wèi", u"wei4", u"ㄨㄟˋ"},          {u"wàn", u"wan4", u"ㄨㄢˋ"},
    {u"wén", u"wen2", u"ㄨㄣˊ"},        {u"wáng", u"wang2", u"ㄨㄤˊ"},        {u"wēng", u"weng1", u"ㄨㄥ"},
    // the empty rime
    {u"zhī", u"zhi1", u"ㄓ"},           {u"chī", u"chi1", u"ㄔ"},             {u"shí", u"shi2", u"ㄕˊ"},
    {u"rì", u"ri4", u"ㄖˋ"},            {u"zì", u"zi4", u"ㄗˋ"},              {u"cí", u"ci2", u"ㄘˊ"},
    {u"sī", u"si1", u"ㄙ"},
    // the neutral tone and the table's unusual spellings
    {u"me", u"me5", u"˙ㄇㄜ"},          {u"m", u"m5", u"˙ㄇ"},                {u"ḿ", u"m2", u"ㄇˊ"},
    {u"n", u"n5", u"˙ㄋ"},              {u"ň", u"n3", u"ㄋˇ"},                {u"ng", u"ng5", u"˙ㄫ"},
    {u"ńg", u"ng2", u"ㄫˊ"},            {u"hm", u"hm5", u"˙ㄏㄇ"},            {u"hng", u"hng5", u"˙ㄏㄫ"},
    {u"ê", u"ê5", u"˙ㄝ"},              {u"ế", u"ê2", u"ㄝˊ"},                {u"ê\u0304", u"ê1", u"ㄝ"},
    {u"ɑ", u"a5", u"˙ㄚ"},              {u"wɑn", u"wan5", u"˙ㄨㄢ"},          {u"qiǎnɡ", u"qiang3", u"ㄑㄧㄤˇ"},
    {u"ɡǔn", u"gun3", u"ㄍㄨㄣˇ"},      {u"Xū", u"Xu1", u"ㄒㄩ"},             {u"lo", u"lo5", u"˙ㄌㄛ"},
    {u"a\u0301", u"a2", u"ㄚˊ"},       {u"wòng", u"wong4", u"ㄨㄥˋ"},       {u"fiào", u"fiao4", u"ㄈㄧㄠˋ"},
    // several syllables, written together or apart; a word that is no syllable
    {u"yīnglǐ", u"ying1li3", u"ㄧㄥㄌㄧˇ"},  {u"hǎixún", u"hai3xun2", u"ㄏㄞˇㄒㄩㄣˊ"},
    {u"yì tǎ dā kī", u"yi4 ta3 da1 ki1", u"ㄧˋ ㄊㄚˇ ㄉㄚ kī"},
    {u"x", u"x5", u"x"},                {u"", u"", u""},
    // clang-format on
};

TEST(Pinyin, ToneNumbersZhuyinAndNoTones) {
  for (const auto& c : kToneCases) {
    SCOPED_TRACE(ToUtf8(c.marks));
    // Marks as stored, with a and g for the table's ɑ and ɡ.
    std::u16string plain = c.marks;
    std::replace(plain.begin(), plain.end(), u'ɑ', u'a');
    std::replace(plain.begin(), plain.end(), u'ɡ', u'g');
    EXPECT_EQ(ToUtf8(FormatReading(c.marks, ToneStyle::Marks)), ToUtf8(plain));
    EXPECT_EQ(ToUtf8(FormatReading(c.marks, ToneStyle::Numbers)), ToUtf8(c.numbers));
    EXPECT_EQ(ToUtf8(FormatReading(c.marks, ToneStyle::Zhuyin)), ToUtf8(c.zhuyin));
    // No tones: the numbers' letters without their digits.
    std::u16string none = c.numbers;
    std::erase_if(none, [](char16_t u) { return u >= u'1' && u <= u'5'; });
    EXPECT_EQ(ToUtf8(FormatReading(c.marks, ToneStyle::None)), ToUtf8(none));
  }
}

TEST(Pinyin, AsciiWritesUmlautAsV) {
  EXPECT_EQ(FormatReading(u"lüè", ToneStyle::Numbers, true), u"lve4");
  EXPECT_EQ(FormatReading(u"nǚ", ToneStyle::Numbers, true), u"nv3");
  EXPECT_EQ(FormatReading(u"Ǚ", ToneStyle::None, true), u"V");
  EXPECT_EQ(FormatReading(u"ế", ToneStyle::Numbers, true), u"e2");
  EXPECT_EQ(FormatReading(u"lüè", ToneStyle::Marks, true), u"lüè");  // marks stay as stored
}

TEST(Pinyin, EveryReadingOfTheTableFormats) {
  // Tone numbers leave no mark behind, and zhuyin either converts a word
  // completely or keeps it as stored.
  const std::u16string marked = u"āáǎàēéěèīíǐìōóǒòūúǔùǘǚǜɑɡ";
  std::size_t readings = 0, kept = 0;
  for (const auto line : BuiltinCharTable().lines()) {
    const auto entry = SplitTableLine(line);
    for (const auto reading : entry->readings) {
      ++readings;
      const std::u16string numbers = FormatReading(reading, ToneStyle::Numbers);
      ASSERT_EQ(numbers.find_first_of(marked), std::u16string::npos) << ToUtf8(reading);
      const std::u16string zhuyin = FormatReading(reading, ToneStyle::Zhuyin);
      if (zhuyin.find_first_of(u"abcdefghijklmnopqrstuvwxyzɑɡü") != std::u16string::npos) ++kept;
      // No style writes the table's ɑ and ɡ.
      for (const ToneStyle style : {ToneStyle::Marks, ToneStyle::Numbers, ToneStyle::None, ToneStyle::Zhuyin})
        ASSERT_EQ(FormatReading(reading, style).find_first_of(u"ɑɡ"), std::u16string::npos) << ToUtf8(reading);
    }
  }
  // The readings outside Mandarin's syllables are a handful of loan readings.
  EXPECT_GT(readings, 20000u);
  EXPECT_LT(kept, readings / 100) << kept << " of " << readings << " readings kept in pinyin";
}

TEST(Pinyin, SortKeysFollowTheDictionaryOrder) {
  // Letters first (ü as u), then u before ü, then tones 1 to 4 and neutral.
  const std::u16string ordered[] = {u"ā",   u"à",   u"a",   u"bā",     u"bá",   u"bǎ",    u"bà",
                                    u"ba",  u"bāi", u"bān", u"lù",     u"lǘ",   u"luán",  u"lüè",
                                    u"lún", u"nǚ",  u"nüè", u"yīnglǐ", u"yíng", u"zhōng", u"zhòng"};
  for (std::size_t i = 0; i + 1 < std::size(ordered); ++i)
    EXPECT_LT(PinyinSortKey(ordered[i]), PinyinSortKey(ordered[i + 1]))
        << ToUtf8(ordered[i]) << " before " << ToUtf8(ordered[i + 1]);
  EXPECT_EQ(PinyinSortKey(u"ɑ"), PinyinSortKey(u"a"));
}

}  // namespace
}  // namespace quorravel
