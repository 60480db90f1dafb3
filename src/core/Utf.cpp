#include "Utf.h"

#include <cstdint>
#include <stdexcept>

namespace quorravel {

void AppendUtf8(std::u16string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + text.size() * 3);  // at most three bytes per UTF-16 unit
  char* p = out.data() + start;
  for (std::size_t i = 0; i < text.size();) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
      *p++ = static_cast<char>(unit);
      ++i;
      continue;
    }
    char32_t c = NextCodePoint(text, i);
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone surrogate
    if (c < 0x800) {
      *p++ = static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (c >> 12));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (c >> 18));
      *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}

std::string ToUtf8(std::u16string_view text) {
  std::string utf8;
  AppendUtf8(text, utf8);
  return utf8;
}

Utf8Decoded DecodeUtf8(std::string_view text, bool moreMayFollow, std::u16string& out) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t n = text.size();
  // Never more units than bytes: decode into place, then trim.
  const std::size_t start = out.size();
  out.resize(start + n);
  char16_t* p = out.data() + start;
  const auto finish = [&](Utf8Decoded result) {
    out.resize(static_cast<std::size_t>(p - out.data()));
    return result;
  };
  std::size_t i = 0;
  while (i < n) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      *p++ = lead;
      ++i;
      continue;
    }
    // Most Chinese text: three bytes whose first trailing byte may be any
    // (not E0's overlong forms, not ED's surrogates), both there.
    if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED && n - i > 2 && (bytes[i + 1] & 0xC0) == 0x80 &&
        (bytes[i + 2] & 0xC0) == 0x80) {
      *p++ = static_cast<char16_t>((lead & 0x0F) << 12 | (bytes[i + 1] & 0x3F) << 6 | (bytes[i + 2] & 0x3F));
      i += 3;
      continue;
    }
    // Trailing bytes the lead needs, and the range its first trailing byte
    // must lie in (Table 3-7 of the Unicode Standard: no overlong forms, no
    // surrogates, nothing above U+10FFFF).
    int trail;
    std::uint8_t low = 0x80, high = 0xBF;
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2, c = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3, c = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return finish({i, true, i + 1});
    }
    std::size_t j = i + 1;
    for (; trail > 0; --trail, ++j) {
      if (j == n) return finish(moreMayFollow ? Utf8Decoded{i, false, 0} : Utf8Decoded{i, true, j});
      if (bytes[j] < low || bytes[j] > high) return finish({i, true, j});
      c = (c << 6) | (bytes[j] & 0x3F);
      low = 0x80, high = 0xBF;
    }
    p = WriteUtf16(c, p);
    i = j;
  }
  return finish({n, false, 0});
}

std::u16string FromUtf8(std::string_view utf8) {
  std::u16string text;
  if (DecodeUtf8(utf8, false, text).invalid) throw std::invalid_argument("not well-formed UTF-8");
  return text;
}

}  // namespace quorravel
