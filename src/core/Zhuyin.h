// Pinyin syllables in zhuyin (bopomofo), by the standard mechanical mapping
// of initials and finals, with the zero-initial spellings undone (yi -> i,
// wu -> u, yu -> ü, you -> iou, wei -> uei...), u read as ü after j, q, x
// and y, and the empty rime of zhi, chi, shi, ri, zi, ci, si left unwritten.
// The syllables without a vowel and ê have their own signs: m ㄇ, n ㄋ,
// ng ㄫ, hm ㄏㄇ, hng ㄏㄫ, ê ㄝ. Two spellings outside the usual chart are
// syllables too: fiao ㄈㄧㄠ and wong, a spelling of weng ㄨㄥ.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorravel {

// The zhuyin of one syllable given as plain lower-case letters (a to z, ü,
// ê; no tone mark), without its tone; nullopt when it is no syllable of
// Mandarin pinyin. This is also the test of what counts as a syllable.
std::optional<std::u16string> ZhuyinSyllable(std::u16string_view letters);

// Adds the tone to a syllable's zhuyin: nothing for tone 1, ˊ ˇ ˋ after it
// for tones 2 to 4, the dot ˙ before it for the neutral tone (5).
std::u16string WithZhuyinTone(std::u16string zhuyin, int tone);

}  // namespace quorravel
