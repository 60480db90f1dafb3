// What readings in context count as a Chinese character: the CJK unified
// ideographs and their extensions, the compatibility ideographs and 〇.
// tools/gen_words.py takes the same ranges for the words it keeps.
#pragma once

namespace quorravel::words {

constexpr bool IsHan(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3007;
}

}  // namespace quorravel::words
