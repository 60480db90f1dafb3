// Rules for readings that the dictionaries leave open: a character that stands
// as a word of its own, or in a word without a reading, has several readings,
// and its neighbours decide. Each rule is small and follows the modern standard
// dictionaries (现代汉语词典); there is no tone sandhi (不 is bù, 一 is yī).
//
//   为  wéi after a verb (设置为, 改为); after 以 a few characters before (以空环境
//       为起点); after 其 之 (称其为); after 则 若 如果 均 (则为真, 如果为负数) and,
//       before a value, after 皆 都 亦 也 仍 (都为空); after a noun or a code
//       or measure word before a value: a code, a number, an adjective or measure word, 空 真 假
//       零 正 负 (大小为 10, 主体为空, <参数> 为 "-"), or one noun that closes the
//       clause (天为蓝，职业为教师。). Not before a pronoun, 此 了 何
//       之 (都为他, 为此). Otherwise the usual wèi ("for").
//   行  háng counting rows or naming a row: after a numeral, 第, 每, 几, 多, 首,
//       末, 该, 此, 续 or a digit (第三行, 每行, 第 3 行, 该行), before 号 数 首 尾
//       宽 高 距 末; this also overrides a word's reading (一行 yī xíng "a party"
//       becomes yī háng, 此行 cǐ xíng "this trip" cǐ háng: in today's texts they
//       count and name rows far more often). Alone after a noun, 输入 输出 当前
//       空 or a code (标题行, 输入行, %s 行), unless 不 吗 吧 啊 呢 得 了 follow
//       (方法行不行: "will do").
//   过  guo, the aspect particle, alone after a verb (封装过的, 见过), but not
//       before 来 去 or an adjective (包含过多: "too"), nor after a verb of
//       passing that takes 过 "over" (跳过, 绕过, 越过); otherwise guò.
//   相  xiàng ("looks") after a noun, an adjective or a verb (or ending a word
//       without a reading: 可怜相), closing a
//       phrase or before 的 了 (一副可怜相); otherwise xiāng ("mutually").
//   当  dàng in 上…的当 ("be taken in"): alone after 的, closing a phrase or
//       before 了 啦 (上了他的当); otherwise dāng.
//   只  zhī, the measure word, after a numeral or a digit (一只, 两只), or after a
//       demonstrative before a noun (这只鸟, not 这只是); else zhǐ.
//   地  de after an adjective, an adverb, a state word, an idiom or a doubled
//       word (认真地, 慢慢地), or after a verb or numeral phrase of two
//       syllables or more before a verb (兴奋地说, 一遍又一遍地读: 现代汉语词典,
//       地 de, 用在状语后); dì after a noun, a pronoun, a numeral or a verb
//       (这块地, 种地), after 之 or before a localizer (用武之地, 地里), and in a
//       noun or place word the dictionary does not read (满地).
//   得  děi ("must") after a pronoun or an adverb and before a verb, an adverb or
//       a verb phrase (我得走, 还得去, 你得早点来); otherwise de. 的 了 着 alone
//       are the particles de le zhe.
//   重  chóng ("again") before a verb, or at the head of a verb that no
//       dictionary reads (重写), also after 并 (并重试, over the word 并重); zhòng in
//       "how heavy" (有多重), over the word
//       多重 duōchóng; otherwise zhòng.
//   长  zhǎng ("to grow") alone before its result or 得 (长高了, 长得很快);
//       otherwise its word's reading or the usual cháng.
//   干  gān ("dry") said of a thing or after an adverb of degree, closing the
//       phrase or before 了 (衣服干了, 很干); otherwise gàn.
//   着  zhe, the durative particle, ending a verb that a numeral or measure
//       word follows (穿着一条裙子: the noun 穿着 is chuānzhuó).
//   还  huán before what is given back: 钱 款 债 账 贷 书 给, or alone before the
//       particle 了 (还了书, 把钱还了); otherwise hái.
//   A verb whose reading differs from the character's usual one (现代汉语词典 第7版:
//   种 zhòng 种植, 盛 chéng 把东西放在器具里, 教 jiāo 传授, 弹 tán 弹奏, 削 xiāo 用刀
//   斜着去掉外皮, 数 shǔ 查点, 尽 jìn 全部用出), alone or heading a verb that no
//   dictionary reads (教给), at the head of a verb phrase: before
//   an aspect particle 了 着 过, before 得 or a complement of result or direction, or
//   before its object (a noun, a pronoun, a numeral phrase); not as a measure word
//   after a numeral or a demonstrative (这种, 一种).
//   背  bēi ("to carry on the back") before 着 起 上 and what is carried (背着书包).
//   落  là ("to leave behind") in the 把 construction before 在 下 (把钥匙落在家里).
//   得  dé ("to obtain") after its subject, before the particle 了 (他得了第一名).
//   为  wéi also after a verb in the passive 被…为 (被选为班长, 被评为).
//   转  zhuàn ("to spin") before 个 圈 or closing the clause after 在 正 着 (风车在转).
//   觉  jiào (a sleep) after 睡 or a numeral or measure word (睡了一觉).
//   倒  dǎo ("to fall") as the result of a verb (砍倒, 刮倒).
//   待  dāi ("to stay") before 在 (待在家里).
//   担  dàn, the measure word, after a numeral (一担水).
//   个  ge between a verb and its complement (转个不停, 说个明白: 现代汉语词典, 个 ·ge).
#pragma once

#include <string_view>

namespace quorravel::words {

// What a rule sees around one character.
struct RuleContext {
  char32_t character = 0;
  char32_t before = 0;             // the character before, white space skipped; 0 at the start
  char32_t after = 0;              // the character after, white space skipped; 0 at the end
  char32_t afterNext = 0;          // the character after the word after; 0 if none
  bool lineBreakBefore = false;    // a line break lies between the character and `before`
  char beforeClass = 0;            // word class of the word before (jieba's tag letter), 0 if none
  std::u16string_view beforeWord;  // that word
  char afterClass = 0;             // word class of the word after
  bool alone = true;               // the character is a word of its own
  char wordClass = 0;              // class of the word it is in
  bool firstInWord = true;
  std::u16string_view afterWord;  // the word after
  bool yiBefore = false;          // 以, a word of its own, shortly before in the same run (以…为…)
  bool baBefore = false;          // likewise 把 (把…落在)
  bool beiBefore = false;         // likewise 被 (被…选为)
};

// Whether any rule speaks of the character (the others skip the context).
constexpr bool HasRule(char32_t c) {
  return c == U'为' || c == U'行' || c == U'只' || c == U'地' || c == U'得' || c == U'重' || c == U'还' || c == U'过' ||
         c == U'相' || c == U'当' || c == U'干' || c == U'着' || c == U'长' || c == U'种' || c == U'盛' || c == U'教' ||
         c == U'弹' || c == U'削' || c == U'数' || c == U'尽' || c == U'背' || c == U'落' || c == U'转' || c == U'觉' ||
         c == U'倒' || c == U'待' || c == U'担' || c == U'个';
}

// The reading a rule gives, or empty when no rule decides.
std::u16string_view RuleReading(const RuleContext& context);

// Whether a rule may replace the reading of a word the dictionary reads (行 after a numeral, 有多重, 穿着一条,
// 背着书包).
bool RuleOverridesWord(const RuleContext& context);

}  // namespace quorravel::words
