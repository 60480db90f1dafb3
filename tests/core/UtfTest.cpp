/*
 * Tests the UTF-16 and UTF-8 conversions. ToUtf8 turns each lone surrogate into U+FFFD. DecodeUtf8
 * appends what it decodes and reports where it stopped, and whether more input could still
 * complete a cut-off sequence. FromUtf8 throws on ill-formed input, and NextCodePoint steps
 * through UTF-16 one code point at a time. Each table-driven case labels failures with its bytes
 * in hex through SCOPED_TRACE.
 */
#include "Utf.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quorravel {
namespace {

// Two uppercase hex digits and a space per byte; the cast to unsigned char keeps bytes from 0x80
// up from printing sign-extended, and an 8-byte buffer holds "FF " with its terminator.
std::string Hex(std::string_view bytes) {
  std::string out;
  char buf[8];
  for (const char b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(b));
    out += buf;
  }
  return out;
}

TEST(Utf8, EncodesEveryLengthAndReplacesLoneSurrogates) {
  struct Case {
    std::u16string text;
    std::string utf8;
  } cases[] = {
      {u"", ""},
      {u"a\n", "a\n"},
      {u"\u00E9\u07FF", "\xC3\xA9\xDF\xBF"},
      {u"中\uFFFF", "\xE4\xB8\xAD\xEF\xBF\xBF"},
      {u"\U00010000\U0010FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {std::u16string(1, char16_t(0xD800)) + u"x", "\xEF\xBF\xBDx"},                     // lead without trail
      {std::u16string(1, char16_t(0xDC00)), "\xEF\xBF\xBD"},                             // trail without lead
      {std::u16string{char16_t(0xDBFF), char16_t(0xD800)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // two leads
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.utf8));
    EXPECT_EQ(ToUtf8(c.text), c.utf8);
  }
}

TEST(Utf8, DecodingStopsAtTheMaximalIllFormedPart) {
  struct Case {
    std::string bytes;
    bool moreMayFollow;
    std::u16string decoded;  // what was decoded before stopping
    // end counts the bytes consumed into whole code points, and badEnd is where the ill-formed
    // part ends; for "a\x80z" only "a" is decoded, end is 1 and the bad part ends at 2.
    Utf8Decoded result;
  } cases[] = {
      {"a中\U0001F600", false, u"a中\U0001F600", {8, false, 0}},
      {"a\x80z", false, u"a", {1, true, 2}},           // a lone trailing byte
      {"\xC0\xAF", false, u"", {0, true, 1}},          // overlong lead
      {"\xE0\x80\x80", false, u"", {0, true, 1}},      // overlong three-byte form
      {"\xED\xA0\x80", false, u"", {0, true, 1}},      // a surrogate
      {"\xF4\x90\x80\x80", false, u"", {0, true, 1}},  // above U+10FFFF
      {"\xF5", false, u"", {0, true, 1}},
      {"x\xE4\xB8z", false, u"x", {1, true, 3}},  // cut short inside the text
      {"x\xE4\xB8", false, u"x", {1, true, 3}},   // cut short by the end
      {"x\xE4\xB8", true, u"x", {1, false, 0}},   // ... which the next chunk may complete
      {"x\xF0\x9F\x98", true, u"x", {1, false, 0}},
      {"x\xE0\x80", true, u"x", {1, true, 2}},  // no continuation can make this whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.bytes) + (c.moreMayFollow ? "(more may follow)" : ""));
    // Starting the output with "<" checks that decoding appends instead of replacing.
    std::u16string out = u"<";
    const Utf8Decoded result = DecodeUtf8(c.bytes, c.moreMayFollow, out);
    EXPECT_EQ(out, u"<" + c.decoded);
    EXPECT_EQ(result.end, c.result.end);
    EXPECT_EQ(result.invalid, c.result.invalid);
    // badEnd is compared only for the invalid cases; the valid rows give it as 0 without it being
    // checked.
    if (c.result.invalid) EXPECT_EQ(result.badEnd, c.result.badEnd);
  }
}

TEST(Utf8, RoundTripsEveryCodePointAndRejectsIllFormedText) {
  std::u16string all;
  // Every scalar value is built, skipping the surrogate range. Those above U+FFFF are split into a
  // pair: for U+1F600, 0xF600 >> 10 is 0x3D, giving lead 0xD83D, and the low ten bits 0x200 give
  // trail 0xDE00.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (c < 0x10000) {
      all += static_cast<char16_t>(c);
    } else {
      all += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      all += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
  // Unlike ToUtf8, the whole-string decoder does not substitute; an ill-formed byte raises
  // std::invalid_argument.
  EXPECT_THROW(FromUtf8("ok\xFF"), std::invalid_argument);
}

TEST(Utf16, NextCodePointJoinsPairsAndKeepsLoneSurrogates) {
  // 'a', the pair for U+1F600, a lone trail, then a lone lead as the last unit.
  const std::u16string text{u'a', char16_t(0xD83D), char16_t(0xDE00), char16_t(0xDC00), char16_t(0xD800)};
  std::size_t i = 0;
  EXPECT_EQ(NextCodePoint(text, i), U'a');
  EXPECT_EQ(NextCodePoint(text, i), U'\U0001F600');
  // The pair advanced the index by two units, from 1 to 3.
  EXPECT_EQ(i, 3u);
  // A lone surrogate comes back as its own value and consumes one unit.
  EXPECT_EQ(NextCodePoint(text, i), char32_t(0xDC00));
  EXPECT_EQ(NextCodePoint(text, i), char32_t(0xD800));
  EXPECT_EQ(i, text.size());
}

}  // namespace
}  // namespace quorravel
