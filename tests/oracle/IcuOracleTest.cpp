// The core's own Unicode code (the generated visibility table and the UTF-8
// conversion) against ICU, on every code point and every short byte sequence.
// ICU serves only as the oracle here; the core does not link it.
#include "CharLookup.h"
#include "Utf.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>
#include <unicode/uversion.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace quorravel {
namespace {

// The visibility rule, written with ICU's properties.
bool IcuIsVisible(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return false;
    default:
      break;
  }
  return !u_isUWhiteSpace(c) && !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
         !u_hasBinaryProperty(c, UCHAR_NONCHARACTER_CODE_POINT);
}

std::string VersionText(const UVersionInfo version) {
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, text);
  return text;
}

TEST(IcuOracle, VisibilityEqualsIcuOnEveryCodePoint) {
  UVersionInfo ours, icu;
  u_versionFromString(ours, std::string(VisibilityUnicodeVersion()).c_str());
  u_getUnicodeVersion(icu);
  const bool sameVersion = std::memcmp(ours, icu, sizeof ours) == 0;
  int differences = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (IsVisibleCodePoint(static_cast<char32_t>(c)) == IcuIsVisible(c)) continue;
    ++differences;
    // A different ICU may only differ on characters one of the two versions
    // has not assigned yet: our table counts those as visible, so a newer
    // invisible character shows as itself in quotation marks, and the
    // table's answers stay those of the character table's Unicode version.
    UVersionInfo age;
    u_charAge(c, age);
    const bool newerInIcu = std::memcmp(age, ours, sizeof age) > 0;
    const bool unassignedInIcu = u_charType(c) == U_UNASSIGNED;
    EXPECT_TRUE(!sameVersion && (newerInIcu || unassignedInIcu))
        << "U+" << std::hex << c << ": ours " << IsVisibleCodePoint(static_cast<char32_t>(c)) << ", ICU "
        << IcuIsVisible(c);
  }
  std::printf("table: Unicode %s, ICU %s (Unicode %s): %d code points differ\n",
              std::string(VisibilityUnicodeVersion()).c_str(), U_ICU_VERSION, VersionText(icu).c_str(), differences);
  EXPECT_FALSE(IsVisibleCodePoint(0x110000));
}

// ICU's U8_NEXT on bytes[0..n): the code point or -1, and the bytes it took.
std::pair<UChar32, int> IcuNext(const std::uint8_t* bytes, int n) {
  int i = 0;
  UChar32 c;
  U8_NEXT(bytes, i, n, c);
  return {c, i};
}

// Every sequence of one to three bytes, and every four-byte sequence whose
// last two bytes are drawn from the values that decide (ASCII, the trailing
// range's edges, a lead): the decoder takes what U8_NEXT takes.
TEST(IcuOracle, DecoderEqualsIcuOnShortSequences) {
  const std::uint8_t edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                0xBF, 0xC0, 0xC2, 0xE0, 0xF0, 0xF4, 0xFF};
  std::u16string out;
  auto check = [&out](const std::uint8_t* bytes, int n) {
    const auto [c, taken] = IcuNext(bytes, n);
    out.clear();
    const Utf8Decoded ours = DecodeUtf8({reinterpret_cast<const char*>(bytes), std::size_t(n)}, false, out);
    if (c < 0) {
      ASSERT_TRUE(ours.invalid && ours.end == 0 && ours.badEnd == std::size_t(taken))
          << "bytes " << std::hex << int(bytes[0]) << " " << int(bytes[1]) << ", " << n << " in all";
      return;
    }
    const std::u16string expected =
        c <= 0xFFFF ? std::u16string(1, char16_t(c)) : std::u16string{char16_t(U16_LEAD(c)), char16_t(U16_TRAIL(c))};
    ASSERT_TRUE(ours.end >= std::size_t(taken) && out.starts_with(expected))
        << "bytes " << std::hex << int(bytes[0]) << " " << int(bytes[1]) << ", " << n << " in all";
  };
  std::uint8_t b[4];
  for (int b0 = 0; b0 < 256; ++b0) {
    b[0] = static_cast<std::uint8_t>(b0);
    check(b, 1);
    for (int b1 = 0; b1 < 256; ++b1) {
      b[1] = static_cast<std::uint8_t>(b1);
      check(b, 2);
      for (int b2 = 0; b2 < 256; ++b2) {
        b[2] = static_cast<std::uint8_t>(b2);
        check(b, 3);
        if (b0 < 0xF0 || b0 > 0xF4) continue;
        for (const std::uint8_t b3 : edges) {
          b[3] = b3;
          check(b, 4);
        }
      }
    }
  }
}

TEST(IcuOracle, EncoderEqualsIcuOnEveryUnitAndPair) {
  std::u16string text;
  for (char32_t u = 0; u < 0x10000; ++u) text += static_cast<char16_t>(u);  // lone surrogates too
  for (char32_t c = 0x10000; c <= 0x10FFFF; c += 0x3FF)
    text += {static_cast<char16_t>(U16_LEAD(c)), static_cast<char16_t>(U16_TRAIL(c))};
  std::string icu(text.size() * 3, '\0');
  std::int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(icu.data(), static_cast<std::int32_t>(icu.size()), &length,
                     reinterpret_cast<const UChar*>(text.data()), static_cast<std::int32_t>(text.size()), 0xFFFD,
                     nullptr, &status);
  ASSERT_TRUE(U_SUCCESS(status));
  icu.resize(static_cast<std::size_t>(length));
  EXPECT_EQ(ToUtf8(text), icu);
}

}  // namespace
}  // namespace quorravel
