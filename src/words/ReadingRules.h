// Rules for readings that the dictionaries leave open: a character that stands
// as a word of its own, or in a word without a reading, has several readings,
// and its neighbours decide. Each rule is small and follows the modern standard
// dictionaries (现代汉语词典); there is no tone sandhi (不 is bù, 一 is yī).
//
//   为  wéi after a verb (设置为, 改为), and after a noun before a value that
//       follows (大小为 10, 类型为 int); otherwise the usual wèi ("for").
//   行  háng counting rows or naming a row: after a numeral, 第, 每, 几, 多, 首,
//       末 or a digit (第三行, 每行, 第 3 行), before 号 数 首 尾 宽 高 距;
//       this also overrides a word's reading (一行 yī xíng "a party" becomes
//       yī háng: in today's texts it counts rows far more often).
//   只  zhī, the measure word, after a numeral or a digit (一只, 两只); else zhǐ.
//   地  de after an adjective, an adverb, a state word, an idiom or a doubled
//       word (认真地, 慢慢地); dì after a noun, a pronoun, a numeral or a verb
//       (这块地, 种地).
//   得  děi ("must") after a pronoun or an adverb and before a verb (我得走,
//       还得去); otherwise de. 的 了 着 alone are the particles de le zhe.
//   重  chóng ("again") before a verb, or at the head of a verb that no
//       dictionary reads (重写); otherwise zhòng.
//   还  huán before what is given back: 钱 款 债 账 贷 书 给; otherwise hái.
#pragma once

#include <string_view>

namespace quorravel::words {

// What a rule sees around one character.
struct RuleContext {
  char32_t character = 0;
  char32_t before = 0;       // the character before, white space skipped; 0 at the start
  char32_t after = 0;        // the character after, white space skipped; 0 at the end
  char beforeClass = 0;      // word class of the word before (jieba's tag letter), 0 if none
  std::u16string_view beforeWord;  // that word
  char afterClass = 0;       // word class of the word after
  bool alone = true;         // the character is a word of its own
  char wordClass = 0;        // class of the word it is in
  bool firstInWord = true;
};

// Whether any rule speaks of the character (the others skip the context).
constexpr bool HasRule(char32_t c) {
  return c == U'为' || c == U'行' || c == U'只' || c == U'地' || c == U'得' || c == U'重' || c == U'还';
}

// The reading a rule gives, or empty when no rule decides.
std::u16string_view RuleReading(const RuleContext& context);

// Whether a rule may replace the reading of a word the dictionary reads (only 行 after a numeral).
bool RuleOverridesWord(const RuleContext& context);

}  // namespace quorravel::words
