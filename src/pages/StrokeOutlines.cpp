/*
 * Reads stroke outlines out of one byte blob: a character count, a sorted index of 8-byte entries
 * (code point, then offset), then for each character a stroke count and its strokes as packed
 * paths that of() prints back as SVG path text.
 */
#include "StrokeOutlines.h"

#include <cstdint>

namespace quorravel::detail {
extern const std::string_view kStrokeOutlines;
}

namespace quorravel::pages {
namespace {

std::uint32_t Read32(std::string_view data, std::size_t at) {
  std::uint32_t value = 0;
  // Little-endian: bytes 01 00 00 00 read as 1.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
  return value;
}

int Coordinates(char command) {
  switch (command) {
    case 'M':
    case 'L':
      return 2;
    case 'Q':
      return 4;
    case 'C':
      return 6;
    default:
      return 0;
  }
}

}  // namespace

std::size_t StrokeOutlines::characters() const { return data_.size() < 4 ? 0 : Read32(data_, 0); }

std::vector<std::string> StrokeOutlines::of(char32_t codePoint) const {
  std::vector<std::string> strokes;
  std::size_t low = 0, high = characters();
  while (low < high) {  // the index is sorted by code point
    const std::size_t middle = (low + high) / 2;
    const std::uint32_t found = Read32(data_, 4 + 8 * middle);
    if (found < codePoint) low = middle + 1;
    else high = middle;
  }
  // low is the first entry not below codePoint; past the end, or a different code point there,
  // means no outlines and an empty result.
  if (low == characters() || Read32(data_, 4 + 8 * low) != codePoint) return strokes;
  std::size_t at = Read32(data_, 8 + 8 * low);
  const unsigned count = static_cast<unsigned char>(data_[at++]);
  for (unsigned s = 0; s < count; ++s) {
    // Two-byte length, low byte first.
    const std::size_t length = static_cast<unsigned char>(data_[at]) | static_cast<unsigned char>(data_[at + 1]) << 8;
    const std::string_view path = data_.substr(at + 2, length);
    at += 2 + length;
    std::string& d = strokes.emplace_back();
    for (std::size_t i = 0; i < path.size();) {
      const char command = path[i++];
      d += command;
      // Each coordinate is one byte, 0 to 255: bytes 'M' 56 120 print as "M56 120"; Z and any
      // other command take none.
      for (int k = 0; k < Coordinates(command); ++k) {
        if (k) d += ' ';
        d += std::to_string(static_cast<unsigned char>(path[i++]));
      }
    }
  }
  return strokes;
}

const StrokeOutlines& BuiltinStrokeOutlines() {
  static const StrokeOutlines outlines(detail::kStrokeOutlines);
  return outlines;
}

}  // namespace quorravel::pages
