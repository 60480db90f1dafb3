#include "Han.h"

#include "CharacterLookup.h"

#include <unordered_set>

namespace quorravel::words {

std::u32string DistinctChinese(std::u16string_view text, std::u32string* others) {
  std::u32string chinese;
  std::unordered_set<char32_t> seen;  // a file of known characters may be a whole book
  for (const CharacterInText& c : CharactersOf(text)) {
    if (ShowsNothing(c.codePoint) || !seen.insert(c.codePoint).second) continue;
    if (IsHan(c.codePoint)) chinese += c.codePoint;
    else if (others) *others += c.codePoint;
  }
  return chinese;
}

}  // namespace quorravel::words
