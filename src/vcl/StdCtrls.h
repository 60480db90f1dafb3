// The standard controls: push button, edit box, label, group box, text box
// (memo) and editable combo box.
#pragma once

#include "Classes.h"
#include "Controls.h"
#include "qt/LinesView.h"
#include "qt/LongLineEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <memory>

namespace vcl {

class TButton : public QPushButton, public TWinControl {
  Q_OBJECT

 public:
  TButton(QWidget* Parent, const TControlProps& props);

  String Caption() const { return text(); }
  // The default button is clicked by Enter on any control that is not a
  // button and does not take Enter itself, while the button is visible.
  bool Default() const { return isDefault(); }
  void SetDefault(bool value) { setDefault(value); }
  // Runs OnClick, as a mouse click, Enter or Space on the button does.
  void Click() { click(); }

  TNotifyEvent OnClick;
};

class TEdit : public QLineEdit, public TWinControl {
  Q_OBJECT

 public:
  TEdit(QWidget* Parent, const TControlProps& props);

  String Text() const { return text(); }
  void SetText(const String& value) { setText(value); }
};

// A label has no window of its own: it takes no focus and no tab order.
class TLabel : public QLabel, public TControl {
  Q_OBJECT

 public:
  struct Options {
    bool WordWrap = false;  // wraps at its width and grows downwards
  };
  TLabel(QWidget* Parent, const TControlProps& props, const Options& options);
  TLabel(QWidget* Parent, const TControlProps& props) : TLabel(Parent, props, Options{}) {}

  String Caption() const { return text(); }
};

class TGroupBox : public QGroupBox, public TWinControl {
  Q_OBJECT

 public:
  TGroupBox(QWidget* Parent, const TControlProps& props);

  // Inside the frame and below the caption: two pixels of frame on each
  // side, and the caption's text height on top.
  QRect AlignRect() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text box. Its Lines are either a view over the document the
// box shows (the user sees and edits them) or a plain list the box keeps
// apart and never draws, for a hidden box that only holds data.
class TMemo : public LinesView, public TWinControl {
  Q_OBJECT

 public:
  enum TLinesStore { lsDocument, lsList };
  struct Options {
    TScrollStyle ScrollBars = ssNone;
    bool WordWrap = true;  // a horizontal scroll bar turns wrapping off
    bool WantReturns = true;
    bool WantTabs = false;
    TLinesStore Store = lsDocument;
  };
  TMemo(QWidget* Parent, const TControlProps& props, const Options& options);
  ~TMemo() override;

  bool WantReturns() const { return wantReturns_; }

  TStrings* const Lines;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void SetTabStops();

  bool wantReturns_;
};

// An editable combo box (a text field with a drop-down list). Every
// character that reaches it as a key press, or that an input method
// commits, goes through OnKeyPress first. Its text has no length limit and
// is laid out only as far as it shows; Enter never adds the text to the
// list, and the arrow drops the list down even when it is empty.
class TComboBox : public QComboBox, public TWinControl {
  Q_OBJECT

 public:
  struct Options {
    int DropDownCount = 8;
  };
  TComboBox(QWidget* Parent, const TControlProps& props, const Options& options);
  TComboBox(QWidget* Parent, const TControlProps& props) : TComboBox(Parent, props, Options{}) {}

  String Text() const { return edit_->text(); }
  void SetText(const String& value) { edit_->setText(value); }
  int ItemCount() const { return count(); }
  // Empties the list and the text.
  void Clear();
  // The text field inside the box.
  LongLineEdit* Editor() const { return edit_; }
  // The list shown in place of the toolkit's own while there are no items.
  QWidget* EmptyList() const;

  void showPopup() override;
  void hidePopup() override;

  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnDblClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Runs OnKeyPress on each unit; returns the units that remain, in order.
  std::u16string KeyPress(const std::u16string& chars);
  void PlaceEditor();

  LongLineEdit* edit_;
  QListView* emptyList_ = nullptr;
};

}  // namespace vcl
