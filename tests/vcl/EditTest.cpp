// A one-line box tells of every change of its text, set from code too, with
// the new text already in place.
#include "Fixture.h"

#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <vector>

namespace vcl::test {
namespace {

TEST(EditChange, RunsOnEachChangeWithTheNewText) {
  FixtureForm form;
  auto* edit = new TEdit(&form, {.Name = "edit", .Width = 120, .Height = 25});
  form.ShowNow();
  std::vector<String> seen;
  edit->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, edit);
    seen.push_back(edit->Text());
  };
  edit->SetText(u"只列这些字");
  edit->SetText(u"");
  Application->ProcessMessages();
  EXPECT_EQ(seen, (std::vector<String>{String(u"只列这些字"), String(u"")}));
}

}  // namespace
}  // namespace vcl::test
