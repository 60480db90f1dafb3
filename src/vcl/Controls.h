// What every control shares: the settings the window description gives it
// (name, place, size, alignment, tab order, visibility, text, font, tag),
// the alignment of children inside their parent, and the characters that a
// key press types.
#pragma once

#include "System.h"

#include <QColor>
#include <QRect>

#include <optional>
#include <string>

class QKeyEvent;
class QWidget;

namespace vcl {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A font as the description gives it: a face and a negative height in
// pixels. An invalid colour keeps the parent's text colour.
struct TFont {
  String Name;
  int Height = 0;
  QColor Color;
};

struct TControlProps {
  const char* Name = "";
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  TAlign Align = alNone;
  int TabOrder = -1;  // place among the parent's windowed controls; -1 appends
  bool Visible = true;
  String Caption;  // the caption, or the text of a text control
  std::optional<TFont> Font;  // unset: the parent's font
  int Tag = 0;
};

// Sets a font on a widget: face, pixel height and, if valid, text colour.
void ApplyFont(QWidget* widget, const TFont& font);

class TControl {
 public:
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  QWidget* Widget() const { return widget_; }
  TAlign Align() const { return align_; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

 protected:
  explicit TControl(QWidget* self) : widget_(self) {}
  // Applies the shared settings; call at the end of the constructor.
  void Init(const TControlProps& props);

 private:
  QWidget* widget_;
  TAlign align_ = alNone;
  int tag_ = 0;
};

// A control with a window of its own: it has a place in its parent's tab
// order and, if TabStop, the focus walk stops at it.
class TWinControl : public TControl {
 public:
  int TabOrder() const { return tabOrder_; }
  bool TabStop() const { return tabStop_; }
  // The area its aligned children share, in its own coordinates.
  virtual QRect AlignRect() const;

 protected:
  TWinControl(QWidget* self, bool tabStop) : TControl(self), tabStop_(tabStop) {}
  void Init(const TControlProps& props);

 private:
  int tabOrder_ = 0;
  bool tabStop_;
};

// The control a widget belongs to: the widget itself or its nearest ancestor
// that is a control (the inner parts of a control are no controls).
TControl* ControlOf(QWidget* widget);

// Places the aligned children of parent: top-aligned ones from the top edge
// down at full width, bottom-aligned from the bottom up, left and right
// likewise, and the client-aligned one fills what is left. Hidden children
// take no room.
void AlignControls(QWidget* parent);

// The code units a key press types, as a text box's key-press handler sees
// them: the text of the key, and also Enter (13, or 10 with Ctrl), Backspace
// (8), Esc (27) and Ctrl with a letter (1 to 26, so Ctrl+V is 22). Keys that
// type nothing (arrows, function keys, Alt combinations) give none.
std::u16string KeyPressChars(const QKeyEvent& event);

}  // namespace vcl
