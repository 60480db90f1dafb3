// What every control shares: the settings the window description gives it
// (name, place, size, alignment, tab order, visibility, text, font, tag),
// its parent, and the alignment of children inside their parent.
//
// Each control stands on a native control of the backend (a Qt widget, a
// Win32 window), which the backend keeps in TNativeControl; the logic here
// and in Forms.cpp works on the controls alone and never names a toolkit.
#pragma once

#include "Graphics.h"
#include "System.h"

#include <memory>
#include <optional>
#include <vector>

namespace vcl {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

struct TControlProps {
  const char* Name = "";
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  TAlign Align = alNone;
  int TabOrder = -1;  // place among the parent's windowed controls; -1 appends
  bool Visible = true;
  String Caption;             // the caption, or the text of a text control
  std::optional<TFont> Font;  // unset: the parent's font
  int Tag = 0;
};

class TWinControl;
class TForm;

// The backend's own control behind a TControl; each backend defines it.
struct TNativeControl;  // backend
struct TNativeDeleter {
  void operator()(TNativeControl* native) const;  // backend
};
using TNativeHandle = std::unique_ptr<TNativeControl, TNativeDeleter>;

class TControl : public TComponent {
 public:
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  // The form the control sits in (a form is its own).
  TForm* Form() const;
  TAlign Align() const { return align_; }
  int Tag() const { return tag_; }
  const std::optional<TFont>& Font() const { return font_; }

  // Place and size within the parent's client area.
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  void SetBounds(int left, int top, int width, int height);

  // Its own setting; a visible control inside a hidden parent is not shown.
  bool Visible() const { return visible_; }
  // On screen: it and every parent up to its form are visible.
  bool Showing() const;  // backend
  bool Enabled() const;  // backend
  // Paints what has changed now, without waiting for the message loop.
  void Repaint();  // backend
  // The tooltip shown while the pointer rests on it; empty for none.
  const String& Hint() const { return hint_; }
  void SetHint(const String& hint);

  TNativeControl* Native() const { return native_.get(); }

 protected:
  explicit TControl(TWinControl* Parent);
  // Applies the settings of the description; call at the end of the
  // backend's constructor, once the native control exists.
  void Init(const TControlProps& props);
  // A new size was set: windowed controls place their aligned children.
  virtual void Resized() {}

  TNativeHandle native_;
  std::optional<TFont> font_;

 private:
  void NativeBoundsChanged();                   // backend; move the native control
  void NativeInit(const TControlProps& props);  // backend; name, font, visibility
  void NativeHintChanged();                     // backend

  TWinControl* parent_;
  TRect bounds_;
  TAlign align_ = alNone;
  bool visible_ = true;
  int tag_ = 0;
  String hint_;
};

// A control with a window of its own: it has child controls, a place in its
// parent's tab order and, if TabStop, the focus walk stops at it.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  int TabOrder() const { return tabOrder_; }
  bool TabStop() const { return tabStop_; }
  // The child controls, in creation order.
  const std::vector<TControl*>& Controls() const { return controls_; }
  // The area its aligned children share, in its own coordinates.
  virtual TRect AlignRect() const { return {0, 0, Width(), Height()}; }
  // Places the aligned children: top-aligned ones from the top edge down at
  // full width, bottom-aligned from the bottom up, left and right likewise,
  // and the client-aligned one fills what is left. Hidden children take no
  // room.
  virtual void Realign();

  void SetFocus();  // backend

 protected:
  TWinControl(TWinControl* Parent, bool tabStop);
  void Init(const TControlProps& props);
  void Resized() override { Realign(); }

 private:
  friend class TControl;
  int tabOrder_ = 0;
  bool tabStop_;
  std::vector<TControl*> controls_;
};

}  // namespace vcl
