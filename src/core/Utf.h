// UTF-8 and UTF-16, for what meets the outside world in UTF-8: quorravel-lookup's
// input and output, the table embedder, the benchmarks' text files and test
// messages. One implementation for every platform, checked against ICU's on
// Linux (tests/oracle).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorravel {

// Appends text to out as UTF-8; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::u16string_view text, std::string& out);
std::string ToUtf8(std::u16string_view text);

// How far DecodeUtf8 got.
struct Utf8Decoded {
  std::size_t end = 0;     // bytes decoded
  bool invalid = false;    // stopped at an ill-formed sequence that starts at `end`
  std::size_t badEnd = 0;  // end of that sequence's maximal ill-formed part (at least one byte)
};

// Appends the UTF-16 of the UTF-8 `bytes` to out. Stops at the first
// ill-formed sequence; when moreMayFollow (input that arrives in chunks), a
// well-formed start of a sequence that the end of `bytes` cuts short is left
// undecoded instead, for the next chunk to complete. The ill-formed part is
// the "maximal subpart" of the Unicode Standard (chapter 3.9), as in ICU.
Utf8Decoded DecodeUtf8(std::string_view bytes, bool moreMayFollow, std::u16string& out);

// Throws std::invalid_argument when utf8 is not well-formed UTF-8.
std::u16string FromUtf8(std::string_view utf8);

// The code point at text[i], advancing i past it; a lone surrogate comes back
// as itself. i must be below text.size().
constexpr char32_t NextCodePoint(std::u16string_view text, std::size_t& i) noexcept {
  const char16_t unit = text[i++];
  if (unit >= 0xD800 && unit <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
    return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i++] - 0xDC00);
  return unit;
}

// Writes the UTF-16 of a code point (one unit, or a surrogate pair) at p;
// returns the end of what was written.
constexpr char16_t* WriteUtf16(char32_t codePoint, char16_t* p) noexcept {
  if (codePoint < 0x10000) {
    *p++ = static_cast<char16_t>(codePoint);
  } else {
    *p++ = static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    *p++ = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
  }
  return p;
}

}  // namespace quorravel
