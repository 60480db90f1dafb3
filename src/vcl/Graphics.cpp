/*
 * Holds the application font and each face's substitute list in function-local statics, and reads
 * the skin's colours out of a Qt style sheet. The parser steps through the sheet one rule at a
 * time, skipping comments that come before a rule's brace. It compares the trimmed selector text
 * whole against a fixed table that ties each selector and property to a TSkinColors field through
 * a pointer to member. A colour is either "#rrggbb" or the first stop of a gradient, and each
 * field keeps the first colour found for it.
 */
#include "Graphics.h"

#include <cctype>
#include <map>
#include <string>

namespace vcl {

namespace {

// A function-local static is built on first use, so calls made during the static initialisation of
// other files still find it.
TFont& ApplicationFontState() {
  static TFont font;
  return font;
}

std::map<std::u16string, std::vector<String>>& SubstitutesState() {
  static std::map<std::u16string, std::vector<String>> substitutes;
  return substitutes;
}

}  // namespace

void SetApplicationFont(const TFont& font) { ApplicationFontState() = font; }

const TFont& ApplicationFont() { return ApplicationFontState(); }

void SetFontSubstitutes(const String& face, const std::vector<String>& substitutes) {
  // A second call for the same face replaces the earlier list; faces are matched by exact UTF-16
  // text, so case matters.
  SubstitutesState()[face.u16()] = substitutes;
}

std::vector<String> FontSubstitutes(const String& face) {
  const auto& substitutes = SubstitutesState();
  const auto it = substitutes.find(face.u16());
  // A face never given substitutes gets an empty list.
  return it != substitutes.end() ? it->second : std::vector<String>{};
}

namespace {

std::string Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}

// "#rrggbb" as a colour; anything else (gradients, names) is no colour here.
bool ParseHex(const std::string& value, TColor& out) {
  // Only the full seven-character form is read, so "#fff" is no colour; "#ff8000" gives
  // RGBColor(255,128,0), which is 0x0080FF.
  if (value.size() != 7 || value[0] != '#') return false;
  int rgb[3];
  for (int i = 0; i < 3; ++i) {
    const std::string part = value.substr(1 + 2 * i, 2);
    // Both characters are checked first, because stoi would stop at a non-hex digit instead of
    // failing.
    if (!std::isxdigit(static_cast<unsigned char>(part[0])) || !std::isxdigit(static_cast<unsigned char>(part[1]))) {
      return false;
    }
    rgb[i] = std::stoi(part, nullptr, 16);
  }
  out = RGBColor(rgb[0], rgb[1], rgb[2]);
  return true;
}

// The colour of a gradient's first stop, for faces drawn as gradients.
bool ParseColorOrGradient(const std::string& value, TColor& out) {
  if (ParseHex(value, out)) return true;
  const std::size_t stop = value.find("stop:0 ");
  // The seven characters after "stop:0 " are parsed, so "stop:0 #202020, stop:1 #404040" gives
  // #202020; any other spacing gives no colour.
  return stop != std::string::npos && ParseHex(value.substr(stop + 7, 7), out);
}

}  // namespace

TSkinColors ParseStyleSheetColors(std::string_view sheet) {
  struct Want {
    const char* selector;
    const char* property;
    TColor TSkinColors::*field;
  };
  static const Want wants[] = {
      {"QWidget", "background-color", &TSkinColors::Window},
      {"QPushButton", "background-color", &TSkinColors::ButtonFace},
      {"QPushButton", "color", &TSkinColors::ButtonText},
      {"QTabBar::tab:selected", "background-color", &TSkinColors::ActiveTabFace},
      {"QTabBar::tab:selected", "color", &TSkinColors::ActiveTabText},
      {"QGroupBox", "background-color", &TSkinColors::GroupFace},
      {"QGroupBox", "color", &TSkinColors::GroupText},
      {"QLineEdit", "background-color", &TSkinColors::EditFace},
      {"QLineEdit", "color", &TSkinColors::EditText},
      {"QStatusBar", "background-color", &TSkinColors::StatusFace},
      {"QStatusBar", "color", &TSkinColors::StatusText},
      {"QWidget", "selection-background-color", &TSkinColors::SelectionFace},
      {"QWidget", "selection-color", &TSkinColors::SelectionText},
  };
  TSkinColors colors;
  std::size_t at = 0;
  while (at < sheet.size()) {
    // Comments go first; then one rule: selectors { declarations }.
    const std::size_t comment = sheet.find("/*", at);
    const std::size_t open = sheet.find('{', at);
    if (open == std::string_view::npos) break;
    // A comment counts only when it starts before the next brace; an unterminated one ends the
    // parse.
    if (comment != std::string_view::npos && comment < open) {
      const std::size_t end = sheet.find("*/", comment + 2);
      if (end == std::string_view::npos) break;
      at = end + 2;
      continue;
    }
    const std::size_t close = sheet.find('}', open);
    if (close == std::string_view::npos) break;
    // A selector list such as "QWidget, QFrame" matches no entry, since the text is compared
    // whole.
    const std::string selectors = Trim(sheet.substr(at, open - at));
    const std::string_view body = sheet.substr(open + 1, close - open - 1);
    at = close + 1;
    for (const Want& want : wants) {
      // Parsed colours never exceed 0xFFFFFF and so never equal clDefault, which makes clDefault a
      // safe mark of a field still unset: once set, a field ignores later rules.
      if (selectors != want.selector || colors.*want.field != clDefault) continue;
      std::size_t decl = 0;
      while (decl < body.size()) {
        std::size_t end = body.find(';', decl);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view declaration = body.substr(decl, end - decl);
        decl = end + 1;
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos || Trim(declaration.substr(0, colon)) != want.property) continue;
        TColor color;
        if (ParseColorOrGradient(Trim(declaration.substr(colon + 1)), color)) colors.*want.field = color;
        // The first declaration of the wanted property decides for this rule; if it is not a
        // colour, the field stays unset and a later rule may still set it.
        break;
      }
    }
  }
  return colors;
}

}  // namespace vcl
