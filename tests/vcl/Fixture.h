// What the conformance tests share: a form to put controls on, shown so that
// the rules that ask whether a control shows see it shown.
#pragma once

#include "Forms.h"

#include <ostream>
#include <string>

namespace vcl::test {

class FixtureForm : public TForm {
 public:
  explicit FixtureForm(int width = 300, int height = 200) {
    InitForm({.Name = "Fixture", .ClientWidth = width, .ClientHeight = height, .BorderStyle = bsSingle});
  }
  // Shows the form and handles what that queued.
  void ShowNow() {
    Show();
    Application->ProcessMessages();
  }
};

// The name of a control, or "none", for readable failures.
inline std::string NameOf(const TComponent* component) { return component ? component->Name : "none"; }

inline std::string Utf8(const String& text) {
  std::string out;
  for (std::size_t i = 0; i < text.u16().size(); ++i) {
    char32_t c = text.u16()[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.u16().size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text.u16()[++i] - 0xDC00);
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace vcl::test

namespace vcl {
// How GoogleTest prints a String in a failure.
inline void PrintTo(const String& text, std::ostream* out) { *out << '"' << test::Utf8(text) << '"'; }
}  // namespace vcl
