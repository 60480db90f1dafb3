#include "Pinyin.h"

#include <algorithm>
#include <optional>

namespace quorravel {
namespace {

struct Letter {
  char16_t base;
  int tone;  // 0 when the letter carries no mark
};

// A letter of a reading without its tone mark. Combining marks are taken
// apart by the caller.
Letter Unmark(char16_t c) {
  struct Marked {
    char16_t base;
    char16_t forms[4];  // tones 1 to 4; 0 where no such letter exists
  };
  static constexpr Marked kMarked[] = {
      {u'a', {u'ā', u'á', u'ǎ', u'à'}}, {u'e', {u'ē', u'é', u'ě', u'è'}}, {u'i', {u'ī', u'í', u'ǐ', u'ì'}},
      {u'o', {u'ō', u'ó', u'ǒ', u'ò'}}, {u'u', {u'ū', u'ú', u'ǔ', u'ù'}}, {u'ü', {u'ǖ', u'ǘ', u'ǚ', u'ǜ'}},
      {u'A', {u'Ā', u'Á', u'Ǎ', u'À'}}, {u'E', {u'Ē', u'É', u'Ě', u'È'}}, {u'I', {u'Ī', u'Í', u'Ǐ', u'Ì'}},
      {u'O', {u'Ō', u'Ó', u'Ǒ', u'Ò'}}, {u'U', {u'Ū', u'Ú', u'Ǔ', u'Ù'}}, {u'Ü', {u'Ǖ', u'Ǘ', u'Ǚ', u'Ǜ'}},
      {u'ê', {0, u'ế', 0, u'ề'}},       {u'm', {0, u'ḿ', 0, 0}},          {u'n', {0, u'ń', u'ň', u'ǹ'}},
  };
  if (c == u'ɑ') return {u'a', 0};
  if (c == u'ɡ') return {u'g', 0};
  for (const Marked& m : kMarked)
    for (int tone = 1; tone <= 4; ++tone)
      if (m.forms[tone - 1] == c) return {m.base, tone};
  return {c, 0};
}

// Tone marks written as combining characters after their letter.
int CombiningTone(char16_t c) {
  switch (c) {
    case u'\u0304':
      return 1;
    case u'\u0301':
      return 2;
    case u'\u030C':
      return 3;
    case u'\u0300':
      return 4;
    default:
      return 0;
  }
}

std::vector<Letter> Letters(std::u16string_view word) {
  std::vector<Letter> letters;
  for (const char16_t c : word) {
    if (const int tone = CombiningTone(c); tone && !letters.empty()) {
      letters.back().tone = tone;
      continue;
    }
    letters.push_back(Unmark(c));
  }
  return letters;
}

char16_t Lower(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c == u'Ü') return u'ü';
  if (c == u'Ê') return u'ê';
  return c;
}

std::u16string LowerBases(const std::vector<Letter>& letters, std::size_t from, std::size_t count) {
  std::u16string s;
  for (std::size_t i = from; i < from + count; ++i) s += Lower(letters[i].base);
  return s;
}

// Splits letters[pos..] into syllables, longest first; every syllable after
// the first starts with a consonant (pinyin writes an apostrophe otherwise)
// and carries at most one tone mark.
bool Segment(const std::vector<Letter>& letters, std::size_t pos, std::vector<std::size_t>& lengths) {
  if (pos == letters.size()) return true;
  constexpr std::size_t kLongest = 6;  // zhuang, chuang, shuang
  for (std::size_t len = std::min(kLongest, letters.size() - pos); len > 0; --len) {
    const std::u16string piece = LowerBases(letters, pos, len);
    if (pos > 0 && (piece[0] == u'a' || piece[0] == u'o' || piece[0] == u'e')) return false;
    const auto marks =
        std::count_if(letters.begin() + pos, letters.begin() + pos + len, [](const Letter& l) { return l.tone != 0; });
    if (marks > 1 || !ZhuyinSyllable(piece)) continue;
    lengths.push_back(len);
    if (Segment(letters, pos + len, lengths)) return true;
    lengths.pop_back();
  }
  return false;
}

PinyinSyllable MakeSyllable(const std::vector<Letter>& letters, std::size_t from, std::size_t count) {
  PinyinSyllable syllable;
  for (std::size_t i = from; i < from + count; ++i) {
    syllable.letters += letters[i].base;
    if (letters[i].tone && syllable.tone == 5) syllable.tone = letters[i].tone;
  }
  return syllable;
}

std::u16string Ascii(std::u16string letters) {
  for (char16_t& c : letters) {
    if (c == u'ü') c = u'v';
    else if (c == u'Ü') c = u'V';
    else if (c == u'ê') c = u'e';
    else if (c == u'Ê') c = u'E';
  }
  return letters;
}

std::u16string Lower(std::u16string_view s) {
  std::u16string lower(s);
  for (char16_t& c : lower) c = Lower(c);
  return lower;
}

// Calls f(word) for each space-separated word and puts spaces between the results.
template <typename F>
std::u16string MapWords(std::u16string_view reading, F f) {
  std::u16string out;
  for (std::size_t start = 0;;) {
    const std::size_t space = reading.find(u' ', start);
    out += f(reading.substr(start, space == std::u16string_view::npos ? std::u16string_view::npos : space - start));
    if (space == std::u16string_view::npos) return out;
    out += u' ';
    start = space + 1;
  }
}

std::u16string ZhuyinWord(std::u16string_view word) {
  std::u16string out;
  for (const PinyinSyllable& s : SplitSyllables(word)) {
    const auto zhuyin = ZhuyinSyllable(Lower(s.letters));
    if (!zhuyin) return std::u16string(word);
    out += WithZhuyinTone(*zhuyin, s.tone);
  }
  return out;
}

}  // namespace

std::vector<PinyinSyllable> SplitSyllables(std::u16string_view word) {
  const std::vector<Letter> letters = Letters(word);
  std::vector<PinyinSyllable> syllables;
  if (letters.empty()) return syllables;
  std::vector<std::size_t> lengths;
  if (!Segment(letters, 0, lengths)) lengths = {letters.size()};
  std::size_t pos = 0;
  for (const std::size_t len : lengths) {
    syllables.push_back(MakeSyllable(letters, pos, len));
    pos += len;
  }
  return syllables;
}

namespace {

// The table's ɑ and ɡ as the a and g everyone types: a search for "mingbai"
// finds the cell, and a reading never mixes two shapes of one letter.
std::u16string PlainLetters(std::u16string text) {
  for (char16_t& c : text) {
    if (c == u'ɑ') c = u'a';
    else if (c == u'ɡ') c = u'g';
  }
  return text;
}

std::u16string InStyle(std::u16string_view reading, ToneStyle style, bool asciiU) {
  switch (style) {
    case ToneStyle::Marks:
      return std::u16string(reading);
    case ToneStyle::Zhuyin:
      return MapWords(reading, ZhuyinWord);
    case ToneStyle::Numbers:
    case ToneStyle::None:
      break;
  }
  return MapWords(reading, [&](std::u16string_view word) {
    std::u16string out;
    for (const PinyinSyllable& s : SplitSyllables(word)) {
      out += asciiU ? Ascii(s.letters) : s.letters;
      if (style == ToneStyle::Numbers) out += static_cast<char16_t>(u'0' + s.tone);
    }
    return out;
  });
}

}  // namespace

std::u16string FormatReading(std::u16string_view reading, ToneStyle style, bool asciiU) {
  return PlainLetters(InStyle(reading, style, asciiU));
}

std::u16string PinyinSortKey(std::u16string_view reading) {
  // Syllable by syllable: its letters, then which of them are ü (or ê), then
  // its tone. The separators sort below every letter, so a syllable sorts
  // before the longer ones it begins (ba before bai, lu before luan).
  std::u16string key;
  MapWords(reading, [&](std::u16string_view word) {
    for (const PinyinSyllable& s : SplitSyllables(word)) {
      std::u16string umlauts;
      for (const char16_t c : Lower(s.letters)) {
        key += c == u'ü' ? u'u' : c == u'ê' ? u'e' : c;
        umlauts += (c == u'ü' || c == u'ê') ? u'1' : u'0';
      }
      key += u'\x02' + umlauts + u'\x02' + static_cast<char16_t>(u'0' + s.tone) + u'\x01';
    }
    return std::u16string();
  });
  return key;
}

}  // namespace quorravel
