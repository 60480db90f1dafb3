// The characters a key press types, as a text box's key-press handler sees
// them, decided once for every backend from a key described in no toolkit's
// terms.
#pragma once

#include <string>
#include <string_view>

namespace vcl {

// A key that went down, as the keyboard reports it.
struct TKeyStroke {
  enum TKey { kOther, kEnter, kBackspace, kEscape, kTab };
  TKey Key = kOther;
  // 'A' to 'Z' for a letter key, whatever the layout makes it type; else 0.
  char16_t Letter = 0;
  bool Ctrl = false;
  bool Alt = false;
  // What the keyboard layout makes the key type, if anything.
  std::u16string_view Text;
};

// The code units the key types: the text of the key, and also Enter (13, or
// 10 with Ctrl), Backspace (8, or 127 with Ctrl), Esc (27) and Ctrl with a
// letter (1 to 26, so Ctrl+V is 22). Keys that type nothing (arrows,
// function keys, Tab, Alt combinations) give none; so do control characters
// in the text.
std::u16string KeyPressChars(const TKeyStroke& key);

}  // namespace vcl
