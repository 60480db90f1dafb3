/*
 * Character and reading tests behind the tone changes of 一 and 不: Tone finds a syllable's tone
 * from its marks, SandhiReading picks the changed reading, and the numeral tests decide whether 一
 * counts.
 */
#include "Sandhi.h"

namespace quorravel::pages {

int Tone(std::u16string_view reading) {
  if (reading.empty()) return 0;
  // The first marked letter decides: in "hǎo" the ǎ sits in the third string, giving 3; "de" has
  // no mark and gives 5.
  constexpr std::u16string_view kMarked[] = {u"āēīōūǖ", u"áéíóúǘḿń", u"ǎěǐǒǔǚň", u"àèìòùǜǹ"};
  for (const char16_t c : reading)
    for (int tone = 0; tone < 4; ++tone)
      if (kMarked[tone].find(c) != std::u16string_view::npos) return tone + 1;
  return 5;
}

bool ChangesTone(char32_t c, std::u16string_view reading) {
  return (c == U'一' && reading == u"yī") || (c == U'不' && reading == u"bù");
}

std::u16string_view SandhiReading(char32_t c, int nextTone, bool counting) {
  if (c == U'不') return nextTone == 4 ? u"bú" : u"bù";
  // A following neutral tone, or nothing after, keeps yī, as counting does.
  if (counting || nextTone == 0 || nextTone == 5) return u"yī";
  return nextTone == 4 ? u"yí" : u"yì";
}

bool IsNumeral(char32_t c) {
  return (c >= U'0' && c <= U'9') ||
         std::u32string_view(U"第〇零一二三四五六七八九十百千万亿两").find(c) != std::u32string_view::npos;
}

bool IsDigitNumeral(char32_t c) {
  return (c >= U'0' && c <= U'9') ||
         std::u32string_view(U"〇零一二三四五六七八九十").find(c) != std::u32string_view::npos;
}

bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x3099 && c <= 0x309A);
}

}  // namespace quorravel::pages
