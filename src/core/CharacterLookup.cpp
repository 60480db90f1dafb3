/*
 * Holds the helpers for whole-character output and CharacterLookup. CharacterLookup sends a
 * two-unit character to a supplementary lookup, made lazily on first need, and any other to the
 * main lookup. lineFor is the shared step; resultLineFor turns its line into output text and
 * resultFor into split fields.
 */
#include "CharacterLookup.h"

#include "Utf.h"

#include <bitset>
#include <cstdio>

namespace quorravel {

std::u16string UnitsOf(char32_t codePoint) {
  char16_t units[2];
  // The string takes as many units as WriteUtf16 reports writing: one, or a surrogate pair.
  return std::u16string(units, WriteUtf16(codePoint, units));
}

namespace {

// Surrogate code points are excluded here even though they are not visible, so a lone surrogate
// half stays in a word list.
bool ShowsNothingOfItself(char32_t c) noexcept { return !IsVisibleCodePoint(c) && !(c >= 0xD800 && c <= 0xDFFF); }

}  // namespace

bool ShowsNothing(char32_t c) noexcept {
  // Asked for every character of a word list: the BMP's answers worked out once.
  static const std::bitset<0x10000> bmp = [] {
    std::bitset<0x10000> bits;
    // This makes 65,536 calls once, after which each BMP query is one bit read; code points above
    // U+FFFF are worked out on every call.
    for (char32_t b = 0; b < 0x10000; ++b) bits[b] = ShowsNothingOfItself(b);
    return bits;
  }();
  return c < 0x10000 ? bmp[c] : ShowsNothingOfItself(c);
}

std::string CodePointLabel(char32_t codePoint) {
  char buf[16];
  // %04X pads to at least four digits and widens for larger values, so 0x2B5AE gives U+2B5AE, well
  // within 16 bytes.
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(codePoint));
  return buf;
}

const CharLookup* CharacterLookup::supplementary() const {
  if (makeSupplementary_) {
    // The factory is cleared after one call, so it runs at most once even if it returned null;
    // this unsynchronised check is why the lookup is not for more than one thread.
    supplementary_ = makeSupplementary_();
    makeSupplementary_ = nullptr;
  }
  return supplementary_;
}

std::optional<std::u16string_view> CharacterLookup::lineFor(std::u16string_view character) const {
  // A size of 2 is taken as a surrogate pair. Any other size goes to the main lookup, whose
  // findLine sends queries that are not one unit long to its longer-key path.
  const CharLookup* lookup = character.size() == 2 ? supplementary() : main_;
  if (!lookup) return std::nullopt;
  const auto line = lookup->findLine(character);
  if (!line) return std::nullopt;
  return lookup->table().lines()[*line];
}

std::u16string CharacterLookup::resultLineFor(std::u16string_view character) const {
  if (const auto line = lineFor(character)) return std::u16string(*line);
  return NotFoundText(character);
}

CharResult CharacterLookup::resultFor(std::u16string_view character) const {
  CharResult result{character, std::nullopt};
  if (const auto line = lineFor(character)) result.entry = SplitTableLine(*line);
  return result;
}

}  // namespace quorravel
