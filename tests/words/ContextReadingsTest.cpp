// Readings in context, on the built-in word table: a table of sentences with
// the readings a teacher would write above them, covering each kind (a word's
// reading, a false word avoided, each rule, the usual-reading fallback, a
// character no table knows), then the stream's independence from where its
// pieces end.
#include "ContextReadings.h"

#include "Han.h"
#include "Utf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quorravel::words {
namespace {

using Source = ReadingSource;

struct Expected {
  std::size_t at;  // code unit
  const char16_t* reading;
  Source source;
};

struct Sentence {
  const char* name;
  const char16_t* text;
  std::vector<Expected> readings;
};

std::string Show(std::u16string_view text) { return ToUtf8(text); }

const Sentence kSentences[] = {
    // Words of the dictionary.
    {"bank", u"他在银行工作", {{3, u"háng", Source::Word}}},
    {"again", u"重新开始", {{0, u"chóng", Source::Word}}},
    {"understand", u"了解情况", {{0, u"liǎo", Source::Word}}},
    {"length_and_grow", u"长度和长大", {{0, u"cháng", Source::Word}, {3, u"zhǎng", Source::Word}}},
    {"still", u"还是不行", {{0, u"hái", Source::Word}}},
    {"cannot_see", u"看不了", {{2, u"liǎo", Source::Word}}},
    {"purpose", u"目的", {{1, u"dì", Source::Word}}},
    {"command_line", u"命令行参数", {{2, u"háng", Source::Word}}},
    // The standard's readings where CC-CEDICT writes others.
    {"measure_word_full_tone", u"一个人", {{1, u"gè", Source::Word}}},
    {"demonstrative_neutral", u"这个", {{1, u"ge", Source::Word}}},
    {"download", u"下载文件", {{1, u"zài", Source::Word}}},
    {"no_sandhi_in_words", u"差不多", {{1, u"bù", Source::Word}}},
    {"neutral_tone_the_table_lacks", u"关系", {{1, u"xì", Source::Word}}},
    // A neutral tone that the spoken corpus attests stays, as the standard writes it.
    {"neutral_tone_attested",
     u"他的知识和大部分丈夫",
     {{3, u"shi", Source::Word}, {7, u"fen", Source::Word}, {9, u"fu", Source::Word}}},
    // A false word avoided: 中的 (zhòng dì, "to hit the target") is a word, but not here.
    {"false_word", u"约束中的变量", {{2, u"zhōng", Source::Usual}, {3, u"de", Source::Usual}}},
    // Rules.
    {"wei_after_verb", u"设置为默认值", {{2, u"wéi", Source::Rule}}},
    {"wei_before_value", u"大小为 10", {{2, u"wéi", Source::Rule}}},
    {"wei_for", u"他为我们做饭", {{1, u"wèi", Source::Usual}}},
    {"wei_after_then", u"若条件成立则为真", {{6, u"wéi", Source::Rule}}},
    {"wei_after_if", u"如果为负数就报错", {{2, u"wéi", Source::Rule}}},
    {"wei_yi_as", u"以当前目录为根", {{5, u"wéi", Source::Rule}}},
    {"wei_call_it", u"人们称其为协程", {{4, u"wéi", Source::Rule}}},
    {"wei_term_value", u"<分隔符> 为 \"-\"", {{6, u"wéi", Source::Rule}}},
    {"wei_noun_adjective", u"返回的列表为空", {{5, u"wéi", Source::Rule}}},
    {"wei_all_for_someone", u"大家都为他高兴", {{3, u"wèi", Source::Usual}}},
    // After a code a quoted value or a number is what 为 states; another code may be what it is for.
    {"wei_code_number", u"port 为 8080", {{5, u"wéi", Source::Rule}}},
    {"wei_for_a_code", u"<dir> 为 <name> 创建目录", {{6, u"wèi", Source::Usual}}},
    // A code at the end of the line before says nothing of a line that starts with 为.
    {"wei_code_on_the_line_before", u"port\n为 1 号用户创建", {{5, u"wèi", Source::Usual}}},
    {"wei_if_for_someone", u"若为他着想", {{1, u"wèi", Source::Usual}}},
    {"row_ordinal", u"第三行", {{2, u"háng", Source::Rule}}},
    {"row_digit", u"第 3 行", {{4, u"háng", Source::Rule}}},
    {"row_count_overrides_word", u"一行代码", {{1, u"háng", Source::Rule}}},
    {"row_named_by_noun", u"跳过标题行", {{4, u"háng", Source::Rule}}},
    {"row_this", u"该行和此行", {{1, u"háng", Source::Rule}, {4, u"háng", Source::Rule}}},
    {"row_after_code", u"在 %s 行出错", {{5, u"háng", Source::Rule}}},
    {"row_continued", u"续行太长", {{1, u"háng", Source::Rule}}},
    {"row_code_on_the_line_before", u"abc 行\nabc\n行", {{4, u"háng", Source::Rule}, {10, u"xíng", Source::Usual}}},
    {"xing_will_do", u"这个方法行不行", {{4, u"xíng", Source::Usual}}},
    {"xing_doing", u"正在执行", {{3, u"xíng", Source::Word}}},
    {"aspect_guo", u"我们测试过的版本", {{4, u"guo", Source::Rule}}},
    {"guo_passing_over", u"已跳过此文件", {{2, u"guò", Source::Usual}}},
    {"guo_too_many", u"包含过多的空格", {{2, u"guò", Source::Usual}}},
    {"guo_past", u"过去的版本", {{0, u"guò", Source::Word}}},
    {"looks_xiang", u"一副可怜相", {{4, u"xiàng", Source::Rule}}},
    {"mutually_xiang", u"两者相比较", {{2, u"xiāng", Source::Usual}}},
    {"taken_in_dang", u"别上了骗子的当。", {{6, u"dàng", Source::Rule}}},
    {"when_dang", u"当你登录时", {{0, u"dāng", Source::Usual}}},
    {"measure_zhi", u"一只猫", {{1, u"zhī", Source::Rule}}},
    {"adverbial_de", u"我们认真地学习", {{4, u"de", Source::Rule}}},
    {"ground_di", u"这块地", {{2, u"dì", Source::Rule}}},
    {"must_dei", u"我得走了", {{1, u"děi", Source::Rule}, {3, u"le", Source::Usual}}},
    {"complement_de", u"跑得快", {{1, u"de", Source::Usual}}},
    {"re_verb", u"重写", {{0, u"chóng", Source::Rule}}},
    {"heavy", u"很重", {{1, u"zhòng", Source::Usual}}},
    {"give_back", u"还钱", {{0, u"huán", Source::Rule}}},
    // 不 and 对 are each far more frequent than 不对: 不 stands alone, bù (the table lists bú first), never
    // bú before the fourth tone.
    {"no_sandhi", u"不对", {{0, u"bù", Source::Usual}}},
    // What shows nothing between two Chinese characters is read as if it were not there.
    {"space_row_named", u"标题 行", {{3, u"háng", Source::Rule}}},
    {"ideographic_space_row", u"输入\u3000行", {{3, u"háng", Source::Rule}}},
    {"space_copula", u"设置 为默认值", {{3, u"wéi", Source::Rule}}},
    {"em_space_copula", u"设置\u2003为默认值", {{3, u"wéi", Source::Rule}}},
    {"zero_width_space_word", u"银\u200B行", {{2, u"háng", Source::Word}}},
    // A line break ends a run: the lines of a list are read each on its own.
    {"line_break_ends_a_run", u"标题\n行", {{3, u"xíng", Source::Usual}}},
    // Words the table has no reading of take the readings of the words inside them.
    {"inner_words_read",
     u"兴奋不已，毫无用处，喷薄而出，音乐堂",
     {{0, u"xīng", Source::Word}, {8, u"chu", Source::Word}, {11, u"bó", Source::Word}, {16, u"yuè", Source::Word}}},
    // A verb said twice takes the verb's reading (现代汉语词典: 数 shǔ, 量 liáng).
    {"reduplicated_verb", u"数一数，量了量", {{0, u"shǔ", Source::Word}, {4, u"liáng", Source::Word}}},
    // The standard's readings (data/standard-readings.tsv).
    {"standard_corrections",
     u"运转，薄膜，卡住，多少，长钉",
     {{1, u"zhuàn", Source::Word},
      {3, u"báo", Source::Word},
      {6, u"qiǎ", Source::Word},
      {10, u"shɑo", Source::Word},
      {13, u"dīng", Source::Word}}},
    // Constructions that decide the part of speech.
    {"measure_after_demonstrative", u"这只鸟和那只小狗", {{1, u"zhī", Source::Rule}, {5, u"zhī", Source::Rule}}},
    {"only_after_demonstrative", u"这只是开始", {{1, u"zhǐ", Source::Word}}},
    {"adverbial_de_two_syllables", u"他兴奋地说", {{3, u"de", Source::Rule}}},
    {"adverbial_de_numeral_phrase", u"一遍又一遍地读", {{5, u"de", Source::Rule}}},
    {"land_after_zhi", u"无用武之地", {{4, u"dì", Source::Word}}},
    {"land_in_a_place_word", u"在地里干活", {{1, u"dì", Source::Rule}}},
    {"land_all_over", u"落叶满地。", {{3, u"dì", Source::Rule}}},
    {"must_before_verb_phrase", u"我得回家了", {{1, u"děi", Source::Rule}}},
    {"dry_said_of_a_thing", u"衣服干了", {{2, u"gān", Source::Rule}}},
    {"do_said_of_someone", u"他干了一天", {{1, u"gàn", Source::Usual}}},
    {"again_after_and", u"请保存并重试，两者并重。", {{4, u"chóng", Source::Rule}, {10, u"zhòng", Source::Word}}},
    {"how_heavy", u"这块石头有多重？", {{6, u"zhòng", Source::Rule}}},
    {"durative_zhe_before_numeral", u"她穿着一条裙子", {{2, u"zhe", Source::Rule}}},
    // The standard's word of two written alike, and its neutral tones; a noun read by the noun that ends it.
    {"usual_of_two_alike",
     u"大夫说明朝的事",
     {{0, u"dài", Source::Word}, {1, u"fu", Source::Word}, {4, u"cháo", Source::Word}}},
    {"head_noun_reads_its_word", u"他是总队长", {{4, u"zhǎng", Source::Word}}},
    // A verb heading its phrase takes its verb reading; a measure word does not.
    {"verb_before_aspect_particle",
     u"他种了一片玉米，她盛了两碗粥",
     {{1, u"zhòng", Source::Rule}, {9, u"chéng", Source::Rule}}},
    {"verb_before_object", u"姐姐教他游泳，他教给我", {{2, u"jiāo", Source::Rule}, {8, u"jiāo", Source::Rule}}},
    {"let_first_before_zhe", u"尽着他用", {{0, u"jǐn", Source::Usual}}},
    {"verb_before_complement", u"奶奶削好了土豆，我数到十", {{2, u"xiāo", Source::Rule}, {9, u"shǔ", Source::Rule}}},
    {"number_not_verb", u"按八进制数进行解释，层数上限", {{4, u"shù", Source::Usual}, {11, u"shù", Source::Usual}}},
    {"measure_word_not_verb", u"三种花", {{1, u"zhǒng", Source::Usual}}},
    {"carried_on_the_back", u"弟弟背着小包", {{2, u"bēi", Source::Rule}}},
    {"left_behind_with_ba", u"我把伞落在车上了", {{3, u"là", Source::Rule}}},
    {"fell_without_ba", u"雨点落在车上", {{2, u"luò", Source::Usual}}},
    {"obtained_before_le", u"妹妹得了一朵小红花", {{2, u"dé", Source::Rule}}},
    {"can_after_verb", u"他跑得了", {{2, u"de", Source::Usual}}},
    {"given_back_before_le", u"他还了那本书", {{1, u"huán", Source::Rule}}},
    {"passive_as", u"小华被同学们选为队长", {{7, u"wéi", Source::Rule}}},
    {"spinning", u"车轮在转。", {{3, u"zhuàn", Source::Rule}}},
    {"a_sleep", u"小猫睡了一觉", {{5, u"jiào", Source::Rule}}},
    {"stay_before_zai", u"我们待在屋里", {{2, u"dāi", Source::Rule}}},
    {"ge_before_complement", u"大家玩个痛快", {{3, u"ge", Source::Rule}}},
    {"ge_counting", u"他是个好孩子", {{2, u"gè", Source::Usual}}},
    {"measure_dan", u"挑来两担柴", {{3, u"dàn", Source::Rule}}},
    {"manner_before_preposition", u"医生和蔼地向病人问好", {{4, u"de", Source::Rule}}},
    {"copula_noun_closing", u"天为蓝，火为红。", {{1, u"wéi", Source::Rule}, {5, u"wéi", Source::Rule}}},
    {"for_a_noun_phrase", u"人民为国家服务", {{2, u"wèi", Source::Usual}}},
    {"grow_before_result", u"弟弟长高了，长得很快", {{2, u"zhǎng", Source::Rule}, {6, u"zhǎng", Source::Rule}}},
    {"long_alone", u"这条路很长。", {{4, u"cháng", Source::Usual}}},
    // The fallback: a character alone, nothing to decide.
    {"usual_alone", u"长", {{0, u"cháng", Source::Usual}}},
    // A character of one reading and one no table knows: nothing found in context.
    {"one_reading_and_unknown", u"国x😀", {{0, u"", Source::None}, {1, u"", Source::None}, {2, u"", Source::None}}},
    // A character above U+FFFF inside the text keeps the readings after it in place.
    {"above_ffff", u"银行𠀀中的", {{1, u"háng", Source::Word}, {2, u"", Source::None}, {3, u"", Source::None}}},
};

class Sentences : public testing::TestWithParam<Sentence> {};

TEST_P(Sentences, ReadAsWritten) {
  const Sentence& s = GetParam();
  const std::u16string_view text = s.text;
  const std::vector<PlacedReading> readings = ReadInContext(text);
  ASSERT_EQ(readings.size(), text.size());
  for (const Expected& e : s.readings) {
    SCOPED_TRACE(Show(text) + " at " + std::to_string(e.at));
    EXPECT_EQ(Show(readings[e.at].reading), Show(e.reading));
    EXPECT_EQ(static_cast<int>(readings[e.at].source), static_cast<int>(e.source));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Sentences, testing::ValuesIn(kSentences),
                         [](const testing::TestParamInfo<Sentence>& info) { return std::string(info.param.name); });

// The best path through the word graph, not the longest word first: 中的 is a
// word, but 中 and 的 are far more frequent than it.
TEST(WordGraph, FrequenciesDecideNotLength) {
  const WordTable table(
      "# test\n"
      "中\t100\t\tzhōng\n"
      "中的\t1\t\tzhòng dì\n"
      "束\t5\t\t\n"
      "的\t1000\t\tde\n"
      "约\t5\t\tyuē\n"
      "约束\t50\t\t\n");
  const std::u16string text = u"约束中的";
  const auto readings = ReadInContext(text, table);
  EXPECT_EQ(Show(readings[2].reading), "zhōng");
  EXPECT_EQ(Show(readings[3].reading), "de");
  // Where the word is frequent enough, it wins.
  const WordTable favoured("中\t1\t\tzhōng\n中的\t1000\t\tzhòng dì\n的\t1\t\tde\n");
  const auto other = ReadInContext(text.substr(2), favoured);
  EXPECT_EQ(Show(other[0].reading), "zhòng");
  EXPECT_EQ(other[0].source, Source::Word);
}

std::vector<PlacedReading> ReadInPieces(std::u16string_view text, const std::vector<std::size_t>& cuts,
                                        std::size_t maxRun) {
  ReadingStream stream(WordTable::BuiltIn(), maxRun);
  std::vector<PlacedReading> all;
  std::size_t from = 0;
  auto takeAll = [&] {
    const ReadingStream::Piece piece = stream.take();
    EXPECT_EQ(piece.readings.size(), piece.text.size());
    all.insert(all.end(), piece.readings.begin(), piece.readings.begin() + piece.text.size());
  };
  for (const std::size_t cut : cuts) {
    stream.append(text.substr(from, cut - from));
    takeAll();
    from = cut;
  }
  stream.append(text.substr(from));
  stream.finish();
  takeAll();
  return all;
}

void ExpectSame(const std::vector<PlacedReading>& a, const std::vector<PlacedReading>& b, const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(Show(a[i].reading), Show(b[i].reading)) << what << " at " << i;
    ASSERT_EQ(a[i].source, b[i].source) << what << " at " << i;
  }
}

// Every place a piece may end, on a text with words, rules that look across
// white space and digits, and a character above U+FFFF.
TEST(Stream, ReadingsDoNotDependOnWherePiecesEnd) {
  const std::u16string text = u"大小为 10，第 3 行：设置 为默认值。他在银\u3000行𠀀工作，约束中的变量一行代码";
  for (const std::size_t maxRun : {std::size_t{4096}, std::size_t{5}}) {
    const auto whole = ReadInPieces(text, {}, maxRun);
    for (std::size_t cut = 1; cut < text.size(); ++cut) {
      if (text[cut] >= 0xDC00 && text[cut] <= 0xDFFF) continue;  // pieces never split a pair
      ExpectSame(ReadInPieces(text, {cut}, maxRun), whole, "cut at " + std::to_string(cut));
    }
    std::vector<std::size_t> everyUnit;
    for (std::size_t cut = 1; cut < text.size(); ++cut)
      if (!(text[cut] >= 0xDC00 && text[cut] <= 0xDFFF)) everyUnit.push_back(cut);
    ExpectSame(ReadInPieces(text, everyUnit, maxRun), whole, "one unit at a time");
  }
}

// Real sentences (from the reading sets' Debian sources): a space of any kind
// put between two Chinese characters changes no reading.
TEST(WhiteSpace, ReadingsDoNotChangeWhereverASpaceStands) {
  const std::u16string sentences[] = {
      u"由于安装了重要安全更新，请重新启动计算机以完成更新。",
      u"启动时不要清除环境变量",
      u"一段时间后（确切的数量将取决于磁盘的实际大小），RAID 阵列将切换到状态。",
      u"若条件成立则为真，设置为默认值，跳过标题行",
      u"他兴奋地说：我得回家了，衣服干了。",
  };
  const char16_t spaces[] = {u' ', u'\t', 0xA0, 0x1680, 0x2002, 0x2003, 0x2009, 0x200B, 0x202F, 0x205F, 0x3000, 0xFEFF};
  for (const std::u16string& sentence : sentences) {
    const std::vector<PlacedReading> plain = ReadInContext(sentence);
    for (std::size_t at = 1; at < sentence.size(); ++at) {
      if (!IsHan(sentence[at - 1]) || !IsHan(sentence[at])) continue;
      for (const char16_t space : spaces) {
        std::u16string spaced = sentence;
        spaced.insert(at, 1, space);
        std::vector<PlacedReading> readings = ReadInContext(spaced);
        ASSERT_EQ(readings[at].source, Source::None);
        readings.erase(readings.begin() + static_cast<std::ptrdiff_t>(at));
        ExpectSame(readings, plain, Show(spaced));
      }
    }
  }
}

// A run of Chinese without punctuation far longer than a run is allowed to
// be: cut every maxRun units, the same however the pieces fall.
TEST(Stream, LongRunsAreCutTheSameWay) {
  const std::u16string words[] = {u"银行", u"重新", u"长度", u"一个", u"中", u"的", u"设置为", u"行", u"𠀀"};
  std::mt19937 random(7);
  std::u16string text;
  while (text.size() < 20000) text += words[random() % std::size(words)];
  const auto whole = ReadInPieces(text, {}, 4096);
  std::vector<std::size_t> cuts;
  for (std::size_t at = 997; at < text.size(); at += 997 + random() % 3000)
    cuts.push_back(text[at] >= 0xDC00 && text[at] <= 0xDFFF ? at + 1 : at);
  ExpectSame(ReadInPieces(text, cuts, 4096), whole, "random pieces");
}

}  // namespace
}  // namespace quorravel::words
