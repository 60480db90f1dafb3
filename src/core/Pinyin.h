// Readings in the tone styles quorravel-lookup offers, and the order the
// Chinese dictionaries sort them in.
//
// A reading as the table stores it is pinyin with tone marks: one syllable
// ("zhōng"), syllables written together ("yīnglǐ"), or words separated by
// spaces ("kǐ,kū,yì tǎ dā kī" holds the reading "yì tǎ dā kī"). The letters
// ɑ and ɡ are the table's forms of a and g. A word is split into syllables
// where it is a run of Mandarin syllables (the longest first); a word that is
// not (x) is kept whole, and its tone is the first mark in it.
#pragma once

#include "Zhuyin.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorravel {

enum class ToneStyle {
  Marks,    // as stored: zhōng
  Numbers,  // zhong1; a syllable without a mark takes 5, the neutral tone
  None,     // zhong
  Zhuyin,   // ㄓㄨㄥ
};

struct PinyinSyllable {
  std::u16string letters;  // without tone marks, case kept; ɑ, ɡ as a, g
  int tone = 5;            // 1 to 4, or 5 for none (the neutral tone)
};

// The syllables of one word (no spaces); a word that is no run of Mandarin
// syllables comes back as one piece.
std::vector<PinyinSyllable> SplitSyllables(std::u16string_view word);

// One reading in a tone style, with a and g for the table's ɑ and ɡ. `asciiU` writes ü as v (and ê as e) for the
// styles without marks, Numbers and None. An empty reading stays empty; a
// word that is no Mandarin syllable stays as stored in Zhuyin style.
std::u16string FormatReading(std::u16string_view reading, ToneStyle style, bool asciiU = false);

// Orders readings as the dictionaries do, syllable by syllable: by the
// letters (ü as u), then u before ü, then by tone, 1 to 4 and then the
// neutral tone.
// Compare keys with operator<.
std::u16string PinyinSortKey(std::u16string_view reading);

}  // namespace quorravel
