// The standard controls: push button, edit box, label, group box, text box
// (memo) and editable combo box.
#pragma once

#include "Classes.h"
#include "Controls.h"

#include <memory>
#include <vector>

namespace vcl {

class TButton : public TWinControl {
 public:
  TButton(TWinControl* Parent, const TControlProps& props);  // backend

  String Caption() const;  // backend
  // The default button is clicked by Enter on any control that is not a
  // button and does not take Enter itself, while the button is visible.
  bool Default() const { return default_; }
  void SetDefault(bool value);  // backend
  // Runs OnClick, as a mouse click, Enter or Space on the button does.
  void Click();

  TNotifyEvent OnClick;

 private:
  bool default_ = false;
};

// A one-line box. Every change of its text, typed or set, runs OnChange.
class TEdit : public TWinControl {
 public:
  TEdit(TWinControl* Parent, const TControlProps& props);  // backend

  String Text() const;                // backend
  void SetText(const String& value);  // backend

  TNotifyEvent OnChange;

 protected:
  void Change() {
    if (OnChange) OnChange(this);
  }
};

// A label has no window of its own in the library: it takes no focus and no
// tab order.
class TLabel : public TControl {
 public:
  struct Options {
    bool WordWrap = false;     // wraps at its width and grows downwards
    bool EndEllipsis = false;  // one line that ends with … where its width cuts it
  };
  TLabel(TWinControl* Parent, const TControlProps& props, const Options& options);  // backend
  TLabel(TWinControl* Parent, const TControlProps& props) : TLabel(Parent, props, Options{}) {}

  String Caption() const;                  // backend
  void SetCaption(const String& caption);  // backend
  bool WordWrap() const { return wordWrap_; }
  // The control the label names for screen readers, and to which its access
  // key (排序(&O)) gives the focus; the caption's '&' marks the key only once
  // the label has one. None by default.
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* control);  // backend

 private:
  bool wordWrap_;
  TWinControl* focusControl_ = nullptr;
};

class TGroupBox : public TWinControl {
 public:
  TGroupBox(TWinControl* Parent, const TControlProps& props);  // backend

  String Caption() const;  // backend
  // Inside the frame and below the caption: two pixels of frame on each
  // side, and the caption's text height on top.
  TRect AlignRect() const override;  // backend
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text box. Its Lines are either a view over the document the
// box shows (the user sees and edits them) or a plain list the box keeps
// apart and never draws, for a hidden box that only holds data.
class TMemo : public TWinControl {
 public:
  enum TLinesStore { lsDocument, lsList };
  struct Options {
    TScrollStyle ScrollBars = ssNone;
    bool WordWrap = true;  // a horizontal scroll bar turns wrapping off
    bool WantReturns = true;
    bool WantTabs = false;
    TLinesStore Store = lsDocument;
  };
  TMemo(TWinControl* Parent, const TControlProps& props, const Options& options);  // backend
  ~TMemo() override;

  bool WantReturns() const { return options_.WantReturns; }

  TStrings* const Lines;

 private:
  Options options_;
};

// An editable combo box (a text field with a drop-down list). Every
// character that reaches it as a key press, or that an input method
// commits, goes through OnKeyPress first. Its text has no length limit, and
// Enter never adds the text to the list.
class TComboBox : public TWinControl {
 public:
  struct Options {
    int DropDownCount = 8;
  };
  TComboBox(TWinControl* Parent, const TControlProps& props, const Options& options);  // backend
  TComboBox(TWinControl* Parent, const TControlProps& props) : TComboBox(Parent, props, Options{}) {}

  String Text() const;                // backend
  void SetText(const String& value);  // backend
  int ItemCount() const;              // backend
  // Empties the list and the text; the text's emptying is one change that
  // undo takes back.
  void Clear();  // backend

  // Runs OnKeyPress on each typed code unit in turn; returns the units that
  // remain (a handler may change one, or swallow it with 0), in order. The
  // backends call it for keys and for input-method commits alike.
  std::u16string KeyPress(std::u16string_view chars);
  // Runs OnDblClick.
  void DblClick();

  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnDblClick;
};

}  // namespace vcl

namespace vcl {

// A check box with its caption on the right. A click or Space turns it and
// runs OnClick; so does SetChecked when the state changes.
class TCheckBox : public TWinControl {
 public:
  TCheckBox(TWinControl* Parent, const TControlProps& props, bool checked);  // backend

  String Caption() const;       // backend
  bool Checked() const;         // backend
  void SetChecked(bool value);  // backend

  TNotifyEvent OnClick;

 protected:
  void Click() {
    if (OnClick) OnClick(this);
  }
};

// A combo box used as a drop-down list: a fixed list of texts, one of them
// chosen. Choosing another with the mouse or the keys runs OnChange; setting
// ItemIndex from code does not.
class TDropDownList : public TWinControl {
 public:
  TDropDownList(TWinControl* Parent, const TControlProps& props, const std::vector<String>& items,
                int itemIndex);  // backend

  int ItemCount() const;          // backend
  String Items(int Index) const;  // backend
  int ItemIndex() const;          // backend
  void SetItemIndex(int Index);   // backend

  TNotifyEvent OnChange;

 protected:
  void Change() {
    if (OnChange) OnChange(this);
  }
};

}  // namespace vcl
