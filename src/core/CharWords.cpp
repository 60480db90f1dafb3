/*
 * Indexes word lines by the code unit they start with, then parses one character's words only when
 * they are asked for. The constructor records which line belongs to each unit. find walks that
 * line's TAB-separated "WORD READING" fields and keeps only those whose reading has one syllable
 * per character.
 */
#include "CharWords.h"

#include "CharTableData.h"

#include <algorithm>

namespace quorravel {

CharWords::CharWords(std::vector<std::u16string_view> lines) : lines_(std::move(lines)), lineOf_(0x10000, 0) {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto line = lines_[i];
    // Only a line whose second unit is a TAB is indexed, which skips a surrogate-pair character. A
    // later line for the same unit replaces an earlier one. The value is index + 1, so 0 means
    // none.
    if (line.size() >= 2 && line[1] == u'\t') lineOf_[line[0]] = static_cast<std::uint32_t>(i + 1);
  }
}

std::vector<CharWord> CharWords::find(char32_t codePoint, std::size_t limit) const {
  std::vector<CharWord> words;
  if (codePoint >= lineOf_.size() || lineOf_[codePoint] == 0) return words;
  // substr(2) drops the character and the TAB after it.
  std::u16string_view rest = lines_[lineOf_[codePoint] - 1].substr(2);
  while (!rest.empty() && words.size() < limit) {
    const std::size_t tab = rest.find(u'\t');
    const std::u16string_view field = rest.substr(0, tab);
    // The last field has no TAB after it, so rest becomes empty and the loop ends.
    rest = tab == std::u16string_view::npos ? std::u16string_view() : rest.substr(tab + 1);
    const std::size_t space = field.find(u' ');
    if (space == 0 || space == std::u16string_view::npos) continue;  // not "WORD READING"
    const CharWord word{field.substr(0, space), field.substr(space + 1)};
    // One syllable per character, or it is no word of this table.
    if (static_cast<std::size_t>(std::count(word.reading.begin(), word.reading.end(), u' ')) + 1 != word.word.size())
      continue;
    words.push_back(word);
  }
  return words;
}

const CharWords& BuiltinCharWords() {
  static const CharWords words(detail::EmbeddedLines(detail::kCharWords));
  return words;
}

}  // namespace quorravel
