// Components owned by others: freed with their owner, last made first, and
// one freed early leaves its owner and its parent.
#include "Fixture.h"

#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vcl::test {
namespace {

std::vector<std::string> freed;

// A component that notes when it goes.
class Noted : public TComponent {
 public:
  Noted(TComponent* owner, const char* name) : TComponent(owner) { Name = name; }
  ~Noted() override { freed.push_back(Name); }
};

// A button that notes when it goes.
class NotedButton : public TButton {
 public:
  NotedButton(TWinControl* parent, const char* name) : TButton(parent, {.Name = name, .Width = 75, .Height = 25}) {}
  ~NotedButton() override { freed.push_back(Name); }
};

TEST(OwnedComponents, GoWithTheirOwnerInTheReverseOrderOfTheirMaking) {
  freed.clear();
  {
    auto* form = new FixtureForm;
    auto* first = new Noted(form, "first");
    new Noted(first, "first's own");
    new NotedButton(form, "button");
    auto* group = new TGroupBox(form, {.Name = "group", .Width = 100, .Height = 100});
    new NotedButton(group, "inside");
    new Noted(form, "last");
    form->ShowNow();
    delete form;
  }
  // An owner's own destructor runs before its components go.
  EXPECT_EQ(freed, (std::vector<std::string>{"last", "inside", "button", "first", "first's own"}));
}

TEST(OwnedComponents, OneFreedEarlyLeavesItsOwnerAndItsParent) {
  freed.clear();
  auto* form = new FixtureForm;
  auto* early = new NotedButton(form, "early");
  new NotedButton(form, "stays");
  ASSERT_EQ(form->Controls().size(), 2u);
  delete early;
  ASSERT_EQ(form->Controls().size(), 1u);
  EXPECT_EQ(form->Controls()[0]->Name, "stays");
  EXPECT_EQ(form->TabWalk().size(), 1u);
  delete form;  // frees "stays" once, and "early" not again
  EXPECT_EQ(freed, (std::vector<std::string>{"early", "stays"}));
}

}  // namespace
}  // namespace vcl::test
