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

// The application's own font, which the application sets before it makes
// its forms: where a backend chooses a font itself (a control with no font
// of its own nor a parent's, a system font without Chinese), it takes this
// one. Unset, its Name is empty.
void SetApplicationFont(const TFont& font);
const TFont& ApplicationFont();

// The faces that stand in, in order, where a face is not installed; the
// application gives them for its own faces. A face it gave none has none.
void SetFontSubstitutes(const String& face, const std::vector<String>& substitutes);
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
// Reads the skin's colours from a Qt style sheet (the skin's file is one):
// the first colour its rules give to the selector and property of each
// field (QPushButton's color for ButtonText, QTabBar::tab:selected's
// background-color for ActiveTabFace, ...), a gradient's first stop for a
// face drawn as one. A colour the sheet does not give stays clDefault.
TSkinColors ParseStyleSheetColors(std::string_view sheet);

}  // namespace vcl
