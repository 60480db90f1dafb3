// What the conformance tests share: a form to put controls on, shown so that
// the rules that ask whether a control shows see it shown.
#pragma once

#include "Forms.h"
#include "Utf.h"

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

}  // namespace vcl::test

namespace vcl {
// How GoogleTest prints a String in a failure.
inline void PrintTo(const String& text, std::ostream* out) { *out << '"' << quorravel::ToUtf8(text.View()) << '"'; }
}  // namespace vcl
