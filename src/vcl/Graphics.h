// Colours and fonts as the window description gives them.
#pragma once

#include "System.h"

#include <cstdint>

namespace vcl {

// A colour as 0x00BBGGRR (red in the low byte), or clDefault.
using TColor = std::uint32_t;
inline constexpr TColor clDefault = 0x20000000;  // the parent's or the system's
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr int GetRValue(TColor c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GetGValue(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int GetBValue(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
inline constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

// A font: a face and a negative height in pixels (at 96 pixels per inch).
// clDefault keeps the parent's text colour.
struct TFont {
  String Name;
  int Height = 0;
  TColor Color = clDefault;
};

}  // namespace vcl
