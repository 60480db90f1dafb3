// Colours and fonts as the window description gives them.
#pragma once

#include "System.h"

#include <cstdint>
#include <string_view>
#include <vector>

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

// The faces that stand in, in order, where a face is not installed: for the
// window's face (it ships with Windows, rarely elsewhere) CJK faces of the
// same kind; for any other face none.
std::vector<String> FontSubstitutes(const String& face);

// The colours of the skin, read from its style sheet: one place for the
// look, whether a backend applies the whole sheet or only its colours.
struct TSkinColors {
  TColor Window = clDefault;          // window and page background
  TColor ButtonFace = clDefault;      // push buttons and tabs
  TColor ButtonText = clDefault;
  TColor ActiveTabFace = clDefault;   // the tab of the page shown
  TColor ActiveTabText = clDefault;
  TColor GroupFace = clDefault;       // inside a group box
  TColor GroupText = clDefault;       // a group box's caption
  TColor EditFace = clDefault;        // text boxes and the combo box
  TColor EditText = clDefault;
  TColor StatusFace = clDefault;
  TColor StatusText = clDefault;
  TColor SelectionFace = clDefault;
  TColor SelectionText = clDefault;
};
// Reads the first colour given to each of these (selector, property) pairs;
// a colour the sheet does not give stays clDefault.
TSkinColors ParseSkinColors(std::string_view sheet);

}  // namespace vcl
