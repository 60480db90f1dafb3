#include "ReadingRules.h"

#include "Han.h"

#include <string_view>

namespace quorravel::words {
namespace {

bool In(char32_t c, std::u32string_view set) { return c && set.find(c) != std::u32string_view::npos; }
bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }
bool IsNumeral(char32_t c) { return IsDigit(c) || In(c, U"〇零一二三四五六七八九十百千万两几"); }
bool Doubled(std::u16string_view word) {
  return (word.size() == 2 && word[0] == word[1]) || (word.size() == 4 && word[0] == word[1] && word[2] == word[3]);
}
bool RowCount(const RuleContext& c) {
  return IsNumeral(c.before) || In(c.before, U"第每多首末");
}

}  // namespace

bool RuleOverridesWord(const RuleContext& c) { return c.character == U'行' && !c.firstInWord && RowCount(c); }

std::u16string_view RuleReading(const RuleContext& c) {
  switch (c.character) {
    case U'为':
      if (!c.alone) return {};
      if (c.beforeClass == 'v' && c.beforeWord != u"是") return u"wéi";
      if ((c.beforeClass == 'n' || c.beforeClass == 'b') && (!IsHan(c.after) || c.afterClass == 'm') && c.after &&
          !In(c.after, U"，。、；：！？,.;:!?"))
        return u"wéi";
      return {};
    case U'行':
      if (RowCount(c) || In(c.after, U"号数首尾宽高距")) return u"háng";
      return {};
    case U'只':
      if (IsNumeral(c.before) || In(c.before, U"每")) return u"zhī";
      return {};
    case U'地':
      if (!c.alone || !c.beforeClass) return {};
      if (In(c.beforeClass, U"adzil") || Doubled(c.beforeWord)) return u"de";
      if (In(c.beforeClass, U"nrmqfsv")) return u"dì";
      return {};
    case U'得':
      if (c.alone && In(c.beforeClass, U"rd") && c.afterClass == 'v') return u"děi";
      return {};
    case U'重':
      if ((c.alone && c.afterClass == 'v') || (!c.alone && c.firstInWord && c.wordClass == 'v')) return u"chóng";
      return {};
    case U'还':
      if (c.firstInWord && In(c.after, U"钱款债账贷书给")) return u"huán";
      return {};
    default:
      return {};
  }
}

}  // namespace quorravel::words
