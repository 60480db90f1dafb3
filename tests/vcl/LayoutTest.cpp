// Where windows and aligned controls go: a window centred on the desktop,
// and the children of a control placed by their alignment.
#include "Fixture.h"

#include "StdCtrls.h"

#include <gtest/gtest.h>

namespace vcl::test {
namespace {

TEST(CenteredOn, PutsTheWindowsCentreOnTheDesktops) {
  struct Case {
    TRect desktop;
    int width, height;
    TRect expected;
  };
  const Case cases[] = {
      {{0, 0, 1280, 800}, 409, 508, {435, 146, 844, 654}},  // the odd pixel to spare goes right
      {{0, 0, 1280, 800}, 410, 508, {435, 146, 845, 654}},
      {{-1920, 0, 1280, 1080}, 400, 300, {-520, 390, -120, 690}},  // monitors left of the main one
      {{0, 0, 300, 200}, 400, 300, {-50, -50, 350, 250}},          // larger than the desktop: both edges out
  };
  for (const Case& c : cases) {
    const TRect got = TForm::CenteredOn(c.desktop, c.width, c.height);
    EXPECT_EQ(got, c.expected) << got.Left << "," << got.Top << "," << got.Right << "," << got.Bottom;
  }
}

// A form with one child of each alignment (two at the top, one of them
// hidden) and one placed by hand.
struct AlignedForm : FixtureForm {
  AlignedForm() : FixtureForm(300, 200) {
    top = new TEdit(this, {.Name = "Top", .Width = 10, .Height = 20, .Align = alTop});
    hidden = new TEdit(this, {.Name = "Hidden", .Width = 10, .Height = 30, .Align = alTop, .Visible = false});
    top2 = new TEdit(this, {.Name = "Top2", .Width = 10, .Height = 25, .Align = alTop});
    bottom = new TEdit(this, {.Name = "Bottom", .Width = 10, .Height = 19, .Align = alBottom});
    left = new TButton(this, {.Name = "Left", .Width = 50, .Height = 10, .Align = alLeft});
    right = new TButton(this, {.Name = "Right", .Width = 40, .Height = 10, .Align = alRight});
    client = new TMemo(this, {.Name = "Client", .Width = 1, .Height = 1, .Align = alClient}, {});
    fixed = new TButton(this, {.Name = "Fixed", .Left = 7, .Top = 9, .Width = 11, .Height = 13});
  }
  TControl *top, *hidden, *top2, *bottom, *left, *right, *client, *fixed;
};

TRect BoundsOf(const TControl* c) { return Bounds(c->Left(), c->Top(), c->Width(), c->Height()); }

TEST(Realign, PlacesAlignedChildrenEdgeByEdgeAndTheClientOneInWhatIsLeft) {
  struct Case {
    int width, height;
    TRect top, top2, bottom, left, right, client;
  };
  const Case cases[] = {
      {300,
       200,
       {0, 0, 300, 20},
       {0, 20, 300, 45},
       {0, 181, 300, 200},
       {0, 45, 50, 181},
       {260, 45, 300, 181},
       {50, 45, 260, 181}},
      // After the form's size changes, all over again.
      {400,
       100,
       {0, 0, 400, 20},
       {0, 20, 400, 45},
       {0, 81, 400, 100},
       {0, 45, 50, 81},
       {360, 45, 400, 81},
       {50, 45, 360, 81}},
  };
  AlignedForm form;
  for (const Case& c : cases) {
    form.SetBounds(0, 0, c.width, c.height);
    EXPECT_EQ(BoundsOf(form.top), c.top) << c.width;
    EXPECT_EQ(BoundsOf(form.top2), c.top2) << c.width;  // the hidden one takes no room
    EXPECT_EQ(BoundsOf(form.bottom), c.bottom) << c.width;
    EXPECT_EQ(BoundsOf(form.left), c.left) << c.width;
    EXPECT_EQ(BoundsOf(form.right), c.right) << c.width;
    EXPECT_EQ(BoundsOf(form.client), c.client) << c.width;
    EXPECT_EQ(BoundsOf(form.fixed), Bounds(7, 9, 11, 13)) << c.width;  // not aligned: stays
  }
}

TEST(Realign, AlignsInsideAGroupBoxsFrameBelowItsCaption) {
  FixtureForm form;
  TGroupBox box(&form, {.Name = "Box", .Width = 200, .Height = 150});
  TMemo memo(&box, {.Name = "Memo", .Width = 1, .Height = 1, .Align = alClient}, {});
  const TRect area = box.AlignRect();
  // The caption's height is the backend's font's; the frame is two pixels.
  EXPECT_EQ(area.Left, 2);
  EXPECT_EQ(area.Right, 198);
  EXPECT_EQ(area.Bottom, 148);
  EXPECT_GT(area.Top, 2 + 8);
  EXPECT_EQ(BoundsOf(&memo), area);
}

}  // namespace
}  // namespace vcl::test
