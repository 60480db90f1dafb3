// The parts of every control that no toolkit decides: the tree of parents
// and children, tab order, and the alignment of children.
#include "Controls.h"

#include "Forms.h"

#include <algorithm>

namespace vcl {

// The control joins its parent's child list at once, so Controls() keeps creation order and a
// windowed control's Init can count the siblings made before it.
TControl::TControl(TWinControl* Parent) : TComponent(Parent), parent_(Parent) {
  if (parent_) parent_->controls_.push_back(this);
}

TControl::~TControl() {
  if (parent_) {
    auto& siblings = parent_->controls_;
    // Dropping every entry equal to this keeps Realign and the tab walk from reaching a destroyed
    // child.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

TForm* TControl::Form() const {
  const TControl* control = this;
  while (control->parent_) control = control->parent_;
  // A form has no parent and so returns itself; a root that is not a TForm gives null.
  return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::Init(const TControlProps& props) {
  Name = props.Name;
  tag_ = props.Tag;
  visible_ = props.Visible;
  font_ = props.Font;
  align_ = props.Align;
  // The fields are set before NativeInit so the backend can read them, and SetBounds follows it
  // because moving needs the native control to exist.
  NativeInit(props);
  SetBounds(props.Left, props.Top, props.Width, props.Height);
  // An aligned control's bounds are overwritten by its parent's Realign.
  if (align_ != alNone && parent_) parent_->Realign();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect before = bounds_;
  bounds_ = Bounds(left, top, width, height);
  if (bounds_ == before) return;
  NativeBoundsChanged();
  // A pure move, such as (0,0,100,50) to (10,0,100,50), skips Resized, so the children are not
  // realigned.
  if (bounds_.Width() != before.Width() || bounds_.Height() != before.Height()) Resized();
}

void TControl::SetHint(const String& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  NativeHintChanged();
}

TWinControl::TWinControl(TWinControl* Parent, bool tabStop) : TControl(Parent), tabStop_(tabStop) {}

TWinControl::~TWinControl() {
  // The children go first, while this control's native window still stands.
  DestroyComponents();
}

void TWinControl::Init(const TControlProps& props) {
  if (props.TabOrder >= 0) {
    tabOrder_ = props.TabOrder;
  } else if (TWinControl* parent = Parent()) {
    // Appended: one past the windowed siblings made before it.
    int siblings = 0;
    // A label and two edits made first give 2: the label is not windowed, and this control,
    // already in the list, is skipped.
    for (TControl* child : parent->Controls()) {
      if (child != this && dynamic_cast<TWinControl*>(child)) ++siblings;
    }
    tabOrder_ = siblings;
  }
  TControl::Init(props);
}

void TWinControl::Realign() {
  TRect area = AlignRect();
  // There is one bucket per TAlign value, each in creation order.
  std::vector<TControl*> aligned[alClient + 1];
  for (TControl* child : controls_) {
    if (child->Visible() && child->Align() != alNone) aligned[child->Align()].push_back(child);
  }
  for (TControl* c : aligned[alTop]) {
    c->SetBounds(area.Left, area.Top, area.Width(), c->Height());
    area.Top += c->Height();
  }
  for (TControl* c : aligned[alBottom]) {
    c->SetBounds(area.Left, area.Bottom - c->Height(), area.Width(), c->Height());
    area.Bottom -= c->Height();
  }
  for (TControl* c : aligned[alLeft]) {
    c->SetBounds(area.Left, area.Top, c->Width(), area.Height());
    area.Left += c->Width();
  }
  for (TControl* c : aligned[alRight]) {
    c->SetBounds(area.Right - c->Width(), area.Top, c->Width(), area.Height());
    area.Right -= c->Width();
  }
  // In an area of (0,0,300,200), a top child of height 30 gets (0,0,300,30) and a client child
  // then gets (0,30,300,170).
  for (TControl* c : aligned[alClient]) c->SetBounds(area.Left, area.Top, area.Width(), area.Height());
}

}  // namespace vcl
