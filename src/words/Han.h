// What readings in context count as a Chinese character: the CJK unified
// ideographs and their extensions, the compatibility ideographs and 〇.
// tools/gen_words.py takes the same ranges for the words it keeps.
#pragma once

#include <string>
#include <string_view>

namespace quorravel::words {

constexpr bool IsHan(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3007;
}

// The Chinese characters of a text, each once, in order (a list of
// characters to choose, a file of known ones); the other characters that
// show something go to `others`, each once, when given.
std::u32string DistinctChinese(std::u16string_view text, std::u32string* others = nullptr);

}  // namespace quorravel::words
