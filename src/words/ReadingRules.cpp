#include "ReadingRules.h"

#include "Han.h"

#include <initializer_list>
#include <string_view>

namespace quorravel::words {
namespace {

bool In(char32_t c, std::u32string_view set) { return c && set.find(c) != std::u32string_view::npos; }
bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }
bool IsNumeral(char32_t c) { return IsDigit(c) || In(c, U"〇零一二三四五六七八九十百千万两几"); }
bool Doubled(std::u16string_view word) {
  return (word.size() == 2 && word[0] == word[1]) || (word.size() == 4 && word[0] == word[1] && word[2] == word[3]);
}
bool ClausePunctuation(char32_t c) { return In(c, U"，。、；：！？,.;:!?"); }
// A code, a name or a quoted value, not Chinese and not a clause's punctuation: %d, "-", <参数>.
bool IsCode(char32_t c) { return c && !IsHan(c) && !ClausePunctuation(c); }
bool RowCount(const RuleContext& c) { return IsNumeral(c.before) || In(c.before, U"第每多首末该此续"); }
// What follows a copula 为: a code or a number, an adjective, a numeral or measure word.
bool Value(const RuleContext& c) {
  const bool adjectiveAlone = c.afterClass == 'a' && (!IsHan(c.afterNext) || In(c.afterNext, U"的了则时"));
  return IsCode(c.after) || In(c.afterClass, U"mq") || adjectiveAlone || In(c.after, U"空真假零正负");
}
// After a noun, one noun that closes the clause is what it is: 天为蓝，职业为教师。
bool NounClosing(const RuleContext& c) { return c.afterClass == 'n' && c.afterNext && !IsHan(c.afterNext); }
bool Literal(char32_t c) { return IsDigit(c) || In(c, U"\"'“‘「-+%"); }
// A code on the same line just before: %s 为, <参数> 为, %d 行.
bool CodeBefore(const RuleContext& c) {
  return !c.beforeClass && IsCode(c.before) && !In(c.before, U"（(「“《‘[<") && !c.lineBreakBefore;
}
// 为 "for" someone or something: 为他, 为此, 为了 (as two words), 为何.
bool ForSomeone(const RuleContext& c) { return c.afterClass == 'r' || In(c.after, U"此了何之"); }
bool Is(std::u16string_view word, std::initializer_list<std::u16string_view> words) {
  for (const std::u16string_view w : words)
    if (word == w) return true;
  return false;
}

bool AspectParticle(const RuleContext& c) { return Is(c.afterWord, {u"了", u"着", u"过"}); }
// A character read as a measure word here: after a numeral or a demonstrative (一种, 这种, 各种).
bool MeasureUse(const RuleContext& c) { return IsNumeral(c.before) || In(c.before, U"这那哪每各多某此该何本同"); }
// Verbs whose reading differs from the character's usual one. A noun that follows is their object, but for
// 数, whose noun shù ("number", "several") ends noun phrases and heads others (进制数进行, 层数上限, 数十个):
// it is the verb before an aspect particle, or after its subject or an adverb (我数到十).
struct Verb {
  char32_t character;
  std::u16string_view reading;
  bool nounObject;
};
constexpr Verb kVerbs[] = {{U'种', u"zhòng", true}, {U'盛', u"chéng", true}, {U'教', u"jiāo", true},
                           {U'弹', u"tán", true},   {U'削', u"xiāo", true},  {U'数', u"shǔ", false},
                           {U'尽', u"jìn", true}};
// The verb reading where the character heads its phrase: an aspect particle, 得, a complement of result or
// direction, or an object follows.
std::u16string_view VerbReading(const RuleContext& c) {
  // Alone, or heading a verb that no dictionary reads (教给).
  const bool heads = c.alone || (c.firstInWord && c.wordClass == 'v');
  if (!heads || MeasureUse(c) || !c.after) return {};
  if (c.character == U'尽' && c.afterWord == u"着") return {};  // 尽着 jǐn·zhe, "let … first" (现代汉语词典)
  for (const Verb& verb : kVerbs) {
    if (verb.character != c.character) continue;
    if (AspectParticle(c)) return verb.reading;
    if (!verb.nounObject && !(c.before == 0 || In(c.beforeClass, U"rd"))) return {};
    const bool object = In(c.afterClass, verb.nounObject ? U"nrm" : U"r");
    return In(c.after, U"得在满好完出进起下上开给到成掉一") || object ? verb.reading : std::u16string_view{};
  }
  return {};
}

}  // namespace

bool RuleOverridesWord(const RuleContext& c) {
  switch (c.character) {
    case U'行':
      return !c.firstInWord && RowCount(c);
    case U'重':
    case U'着':
      return !c.firstInWord;
    case U'背':
      return c.firstInWord;
    default:
      return false;
  }
}

std::u16string_view RuleReading(const RuleContext& c) {
  switch (c.character) {
    case U'为':
      if (!c.alone) return {};
      if (c.beforeClass == 'v' && c.beforeWord != u"是") return u"wéi";
      if (c.yiBefore || Is(c.beforeWord, {u"其", u"之"})) return u"wéi";  // 以…为…, 称其为
      // After "then", "if", "all" the copula states a value or kind: 则为真, 如果为负数, 均为中文.
      if (Is(c.beforeWord, {u"则", u"若", u"如果", u"假如", u"倘若", u"如若", u"均"}) && !ForSomeone(c)) return u"wéi";
      if (Is(c.beforeWord, {u"皆", u"都", u"亦", u"也", u"仍"}) && Value(c) && !ForSomeone(c)) return u"wéi";
      // A term and its value: 大小为 10, 主体为空, <参数> 为 "-".
      // After a code, a code that follows may be what the action is for (为 <machine> 创建): only a quoted
      // value or a number counts there.
      if ((In(c.beforeClass, U"nbq") || (CodeBefore(c) && (IsHan(c.after) || Literal(c.after)))) && Value(c) && c.after)
        return u"wéi";
      if (In(c.beforeClass, U"nq") && NounClosing(c)) return u"wéi";
      // The passive 被…选为: jieba tags some one-character verbs otherwise (选 z).
      if (c.beiBefore && IsHan(c.before) && c.beforeWord.size() == 1 && !ForSomeone(c)) return u"wéi";
      return {};
    case U'行':
      if (RowCount(c) || In(c.after, U"号数首尾宽高距末")) return u"háng";
      // A line named by what it holds or where it stands: 标题行, 输入行, 当前行, %s 行;
      // not "will do" (方法行不行, 这样行吗).
      if (In(c.after, U"不吗吧啊呢得了") || !c.firstInWord) return {};
      if (c.alone && (c.beforeClass == 'n' || Is(c.beforeWord, {u"输入", u"输出", u"当前", u"空"}))) return u"háng";
      if (CodeBefore(c)) return u"háng";
      return {};
    case U'过':
      // The aspect particle after a verb: 封装过的, 见过, 用过; not 过来 过去 (words of their own).
      if (c.alone && c.beforeClass == 'v' && !In(c.after, U"来去") && c.afterClass != 'a' &&
          !In(c.after, U"多少深浅大小长短高低快慢早晚久重轻宽窄") &&
          !In(c.before, U"跳越绕略穿跨闪翻漏放躲熬挺度经通路错超胜掠溜滑划混瞒盖压透"))
        return u"guo";
      return {};
    case U'相':
      // "Looks": a noun's or adjective's 相 closing a phrase (一副可怜相); xiāng "mutually" leads a verb.
      if ((c.alone ? In(c.beforeClass, U"anv") : !c.firstInWord) && c.afterClass != 'v' &&
          (!IsHan(c.after) || In(c.after, U"的了")))
        return u"xiàng";
      return {};
    case U'当':
      // 上…的当 "be taken in": 上了他的当.
      if (c.alone && c.before == U'的' && (!IsHan(c.after) || In(c.after, U"了啦"))) return u"dàng";
      return {};
    case U'只':
      if (IsNumeral(c.before) || In(c.before, U"每")) return u"zhī";
      // A demonstrative, then a noun: 这只鸟, 那只小狗 (not 这只是, 这只能).
      if (In(c.before, U"这那哪某") && In(c.afterClass, U"nzb")) return u"zhī";
      return {};
    case U'地':
      // Land and ground in a word without a reading (满地, 地里) and after 之 (用武之地).
      if (!c.alone) return In(c.wordClass, U"ns") ? u"dì" : std::u16string_view{};
      if (c.before == U'之' || c.afterClass == 'f') return u"dì";
      if (!c.beforeClass) return {};
      if (In(c.beforeClass, U"adzil") || Doubled(c.beforeWord)) return u"de";
      // An adverbial of two syllables or more before a verb: 兴奋地说, 大声地喊, 一遍又一遍地读.
      if (c.afterClass == 'v' && c.beforeWord.size() >= 2 && In(c.beforeClass, U"vm")) return u"de";
      // Before a preposition's phrase too, where jieba tags the manner a noun: 和蔼地对我们说.
      if (c.afterClass == 'p' && c.beforeWord.size() >= 2 && In(c.beforeClass, U"vmn")) return u"de";
      if (In(c.beforeClass, U"nrmqfsv")) return u"dì";
      return {};
    case U'得':
      // "Must" between its subject and what must be done: 我得走, 你得早点来, 我得回家了.
      if (c.alone && In(c.beforeClass, U"rd") && In(c.afterClass, U"vdn")) return u"děi";
      // "Obtained" after its subject: 他得了第一名, 比赛中得了 (跑得了 "can run" follows a verb).
      if (c.alone && c.afterWord == u"了" && In(c.beforeClass, U"rnft")) return u"dé";
      return {};
    case U'重':
      // "How heavy": 有多重.
      if (!c.firstInWord && c.before == U'多' && c.beforeWord.ends_with(u"有") &&
          (!IsHan(c.after) || In(c.after, U"吗呢啊呀")))
        return u"zhòng";
      if ((c.alone && c.afterClass == 'v') || (!c.alone && c.firstInWord && c.wordClass == 'v')) return u"chóng";
      // "And again" before a verb of one character, which the word 并重 ("stress both") swallows: 并重试, 并重装.
      if (!c.firstInWord && c.before == U'并' && c.afterClass == 'v' && c.afterWord.size() == 1) return u"chóng";
      return {};
    case U'长':
      // "To grow" before its result or 得: 长高了, 长大, 长得很快 (现代汉语词典: 长 zhǎng 生长).
      if (c.alone && In(c.after, U"高大胖壮得出满")) return u"zhǎng";
      return {};
    case U'干':
      // Dry, said of a thing: 衣服干了, 很干 (not 他干了 "did", 不干 "won't do").
      if (c.alone && (c.beforeClass == 'n' || In(c.before, U"很太真挺")) &&
          (!IsHan(c.after) || In(c.after, U"了啦吗呢的")))
        return u"gān";
      return {};
    case U'着':
      // The durative particle after a verb, before what it holds: 穿着一条裙子 (the noun 穿着 is zhuó).
      if (!c.alone && !c.firstInWord && c.wordClass == 'v' && (IsNumeral(c.after) || In(c.afterClass, U"mq")))
        return u"zhe";
      return {};
    case U'还':
      if (c.firstInWord && In(c.after, U"钱款债账贷书给")) return u"huán";
      if (c.alone && c.afterWord == u"了") return u"huán";  // 还了书, 把钱还了
      return {};
    case U'背':
      // Carried on the back: 背着书包, 背起 (背着 alone is also "behind one's back": 背着他).
      if ((c.alone && In(c.after, U"起上")) || (c.firstInWord && c.after == U'着' && c.afterClass == 'n'))
        return u"bēi";
      return {};
    case U'落':
      if (c.alone && c.baBefore && In(c.after, U"在下")) return u"là";  // 把钥匙落在家里
      return {};
    case U'转':
      // Spinning: 转个不停, 转圈, 风车在转.
      if (c.alone && (In(c.after, U"个圈") || (!IsHan(c.after) && In(c.before, U"在正着")))) return u"zhuàn";
      return {};
    case U'觉':
      if (c.alone && (c.before == U'睡' || IsNumeral(c.before) || In(c.before, U"个场好午"))) return u"jiào";
      return {};
    case U'倒':
      if (c.alone && c.beforeClass == 'v' && c.beforeWord.size() == 1) return u"dǎo";  // 砍倒, 刮倒
      return {};
    case U'待':
      if (c.alone && c.after == U'在') return u"dāi";  // 待在家里
      return {};
    case U'担':
      if (IsNumeral(c.before)) return u"dàn";  // 一担水 (jieba's 一担 and 两担 carry no reading)
      return {};
    case U'个':
      // Between a verb and its complement: 转个不停, 说个明白, 玩个痛快.
      if (c.alone && c.beforeClass == 'v' && In(c.after, U"不没够痛明清")) return u"ge";
      return {};
    default:
      return VerbReading(c);
  }
}

}  // namespace quorravel::words
