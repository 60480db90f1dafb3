// The form's keyboard and focus rules, the same on every backend.
#include "Forms.h"

#include "ComCtrls.h"
#include "StdCtrls.h"

#include <algorithm>

namespace vcl {

// Nothing in this file sets it.
TApplication* Application = nullptr;

namespace {

// The walk is depth-first, each control before its children; stable_sort keeps creation order
// among equal TabOrder values, and labels never enter because they are not windowed.
void CollectWalk(const TWinControl* parent, std::vector<TWinControl*>& walk) {
  std::vector<TWinControl*> children;
  for (TControl* child : parent->Controls()) {
    if (auto* control = dynamic_cast<TWinControl*>(child)) children.push_back(control);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TWinControl* control : children) {
    walk.push_back(control);
    CollectWalk(control, walk);
  }
}

}  // namespace

void TForm::InitForm(const TFormProps& props) {
  props_ = props;
  Name = props.Name;
  font_ = props.Font;
  NativeInitForm();
  SetBounds(0, 0, props.ClientWidth, props.ClientHeight);
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

std::vector<TWinControl*> TForm::TabWalk() const {
  std::vector<TWinControl*> walk;
  CollectWalk(this, walk);
  return walk;
}

bool TForm::CanTabTo(const TWinControl* control) {
  return control->TabStop() && control->Showing() && control->Enabled();
}

namespace {

// Only ASCII letters fold, so other characters match only themselves.
char16_t FoldCase(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// The character a caption marks with '&' ("&&" is a plain '&'), or 0.
char16_t MarkedCharacter(std::u16string_view caption) {
  // The loop stops one short of the end, so a trailing '&' marks nothing; "Save &As" gives 'A',
  // while "A&&B" gives 0 because each "&&" pair is skipped whole.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1];
    ++i;
  }
  return 0;
}

}  // namespace

namespace {

// A caption with no mark gives 0, which is why AcceleratorControl rejects a key of 0 first.
bool Marks(std::u16string_view caption, char16_t key) { return FoldCase(MarkedCharacter(caption)) == FoldCase(key); }

// The recursion enters every windowed child in creation order, whatever its TabOrder.
void CollectLabels(const TWinControl* parent, std::vector<TLabel*>& labels) {
  for (TControl* child : parent->Controls()) {
    if (auto* label = dynamic_cast<TLabel*>(child)) labels.push_back(label);
    if (auto* windowed = dynamic_cast<TWinControl*>(child)) CollectLabels(windowed, labels);
  }
}

}  // namespace

TControl* TForm::AcceleratorControl(char16_t key) const {
  if (key == 0) return nullptr;
  for (TWinControl* control : TabWalk()) {
    if (!control->Showing() || !control->Enabled()) continue;
    if (auto* button = dynamic_cast<TButton*>(control); button && Marks(button->Caption().View(), key)) return button;
    if (auto* box = dynamic_cast<TCheckBox*>(control); box && Marks(box->Caption().View(), key)) return box;
  }
  std::vector<TLabel*> labels;
  CollectLabels(this, labels);
  for (TLabel* label : labels) {
    TWinControl* target = label->FocusControl();
    // A label counts only when its FocusControl can take the focus, so pressing its key always
    // lands somewhere.
    if (label->Showing() && target && CanTabTo(target) && Marks(label->Caption().View(), key)) return label;
  }
  return nullptr;
}

bool TForm::AcceleratorKey(char16_t key) {
  TControl* control = AcceleratorControl(key);
  if (auto* button = dynamic_cast<TButton*>(control)) {
    button->Click();
  } else if (auto* box = dynamic_cast<TCheckBox*>(control)) {
    box->SetFocus();
    box->SetChecked(!box->Checked());
  } else if (auto* label = dynamic_cast<TLabel*>(control)) {
    // AcceleratorControl returned this label only with a non-null FocusControl.
    label->FocusControl()->SetFocus();
  }
  return control != nullptr;
}

TButton* TForm::VisibleDefaultButton() const {
  for (TWinControl* control : TabWalk()) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button && button->Default() && button->Showing() && button->Enabled()) return button;
  }
  return nullptr;
}

TWinControl* TForm::FindNextControl(bool forward) const {
  const std::vector<TWinControl*> walk = TabWalk();
  const auto n = static_cast<std::ptrdiff_t>(walk.size());
  if (n == 0) return nullptr;
  // Start from the control that holds the focus; with none, just before the start.
  std::ptrdiff_t at = forward ? -1 : n;
  if (TWinControl* current = ActiveControl()) {
    const auto it = std::find(walk.begin(), walk.end(), current);
    if (it != walk.end()) at = it - walk.begin();
  }
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    // Adding n before the second modulo keeps the index non-negative: with n=3, at=0 and going
    // back one, (-1 % 3 + 3) % 3 gives 2.
    const std::ptrdiff_t i = ((at + (forward ? step : -step)) % n + n) % n;
    // The last step comes back to the focused control, so it is returned when nothing else can
    // take the focus.
    if (CanTabTo(walk[static_cast<std::size_t>(i)])) return walk[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

bool TForm::EnterKey(TWinControl* focused) {
  if (auto* button = dynamic_cast<TButton*>(focused)) {
    button->Click();
    return true;
  }
  // A memo with WantReturns keeps Enter as a new line, even when there is a default button.
  if (auto* memo = dynamic_cast<TMemo*>(focused); memo && memo->WantReturns()) return false;
  if (TButton* button = VisibleDefaultButton()) {
    button->Click();
    return true;
  }
  return false;  // no button took it: the focused control gets it as a character
}

bool TForm::CtrlTabKey(bool forward) {
  TPageControl* pages = nullptr;
  for (TControl* control = ActiveControl(); control && !pages; control = control->Parent()) {
    pages = dynamic_cast<TPageControl*>(control);
  }
  for (TWinControl* control : TabWalk()) {
    // This loop runs only when no page control holds the focus; it then takes the first one in the
    // walk.
    if (pages) break;
    pages = dynamic_cast<TPageControl*>(control);
  }
  if (!pages) return false;
  pages->SelectNextPage(forward, true);
  return true;
}

void TForm::FirstShow() {
  if (ActiveControl()) return;
  for (TWinControl* control : TabWalk()) {
    if (CanTabTo(control)) {
      control->SetFocus();
      return;
    }
  }
}

TRect TForm::CenteredOn(const TRect& desktop, int outerWidth, int outerHeight) {
  // Integer halves: an 800 by 600 window on a 1920 by 1080 desktop at the origin goes to
  // (560,240); a window larger than the desktop gets a negative offset.
  const int left = desktop.Left + (desktop.Width() - outerWidth) / 2;
  const int top = desktop.Top + (desktop.Height() - outerHeight) / 2;
  return Bounds(left, top, outerWidth, outerHeight);
}

}  // namespace vcl
