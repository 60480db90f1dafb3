// The tone changes of 一 and 不 as primary-school readers print them: 不 is
// bú before a fourth tone; 一 is yí before a fourth tone, yì before the
// others, and keeps yī when it counts (第一, 十一, 一二三) or ends a phrase.
#pragma once

#include <string_view>

namespace quorravel::pages {

// The tone of a reading in tone marks: 1 to 4, 5 for the neutral tone, 0 for none.
int Tone(std::u16string_view reading);
// Whether the character's reading here is one that changes (一 yī, 不 bù).
bool ChangesTone(char32_t c, std::u16string_view reading);
// Its reading before a syllable of `nextTone` (0: nothing follows).
std::u16string_view SandhiReading(char32_t c, int nextTone, bool counting);
// A numeral a counting 一 follows (十一, 第一), or one it precedes (一二三).
bool IsNumeral(char32_t c);
bool IsDigitNumeral(char32_t c);
bool IsCombiningMark(char32_t c);

}  // namespace quorravel::pages
