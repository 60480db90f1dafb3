/*
 * Turns a key described without any toolkit into the code units it types: fixed units for Enter,
 * Backspace and Esc, a control code for Ctrl with a letter, else the layout's text without control
 * characters.
 */
#include "Keys.h"

namespace vcl {

std::u16string KeyPressChars(const TKeyStroke& key) {
  if (key.Alt && !key.Ctrl) return {};  // menu keys type nothing
  switch (key.Key) {
    case TKeyStroke::kEnter:
      return key.Ctrl ? u"\n" : u"\r";
    case TKeyStroke::kBackspace:
      return key.Ctrl ? u"\x7f" : u"\b";
    case TKeyStroke::kEscape:
      return u"\x1b";
    case TKeyStroke::kTab:
      return {};
    case TKeyStroke::kOther:
      break;
  }
  if (key.Ctrl) {
    if (key.Letter >= u'A' && key.Letter <= u'Z')
      return std::u16string(1, static_cast<char16_t>(key.Letter - u'A' + 1));
    return {};
  }
  std::u16string chars;
  for (char16_t c : key.Text) {
    if (c >= 0x20 && c != 0x7f) chars.push_back(c);
  }
  return chars;
}

}  // namespace vcl
