// The window class and the application object.
//
// A form is a top-level window of fixed frame whose children are controls.
// It runs the keyboard the way dialog windows of the component library do:
// Tab and Shift+Tab walk the controls in tab order; Enter clicks the focused
// button, or else the visible default button, unless the focused control
// takes Enter itself; Space clicks the focused button; Esc clicks nothing.
// These rules live here, once; the backends only report the keys.
#pragma once

#include "Controls.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vcl {

class TButton;

enum TBorderStyle { bsSingle, bsSizeable };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum TPosition { poDesigned, poDesktopCenter };

struct TFormProps {
  const char* Name = "";
  int ClientWidth = 0;
  int ClientHeight = 0;
  TBorderStyle BorderStyle = bsSizeable;
  int BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition Position = poDesigned;
  std::optional<TFont> Font;
};

// The native window's handle, as an owner of requests to the desktop. The
// same name in windows.h is another type: qualify it where both are seen.
using HWND = std::uintptr_t;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* Owner = nullptr);  // backend
  ~TForm() override;                            // backend

  String Caption() const;                  // backend
  void SetCaption(const String& caption);  // backend
  // The native window, as owner of requests to the desktop.
  HWND Handle() const;  // backend
  void Show();          // backend
  void Close();         // backend
  const TFormProps& FormProps() const { return props_; }

  // The controls the focus walk visits, in order: the windowed children in
  // tab order, each followed at once by its own windowed children.
  std::vector<TWinControl*> TabWalk() const;
  // Whether the focus walk stops at a control: a tab stop, shown and enabled.
  static bool CanTabTo(const TWinControl* control);
  // The visible button whose Default is on, if any.
  TButton* VisibleDefaultButton() const;
  // The control that holds the focus, or null.
  TWinControl* ActiveControl() const;  // backend

  // What the backends call for the keyboard. The next (or previous) control
  // of the walk that can take the focus, from the focused one, wrapping
  // round; null if none can.
  TWinControl* FindNextControl(bool forward) const;
  // A plain Enter (no Shift, Ctrl or Alt) went down on focused; returns
  // whether a button took it. When none does, the control gets it as a
  // character.
  bool EnterKey(TWinControl* focused);
  // Ctrl+Tab (forward) or Ctrl+Shift+Tab went down: the page control that
  // holds the focus, else the window's first one, shows its next (previous)
  // page, wrapping round. Returns whether the window has a page control.
  bool CtrlTabKey(bool forward);
  // Alt with a character went down: the shown, enabled control whose caption
  // marks that character with '&' (复制(&C)) takes it: a button is clicked, a
  // check box takes the focus and changes, a label gives the focus to its
  // FocusControl. Returns whether one took it.
  bool AcceleratorKey(char16_t key);
  // That control (in tab order, labels after the windowed controls), or null.
  TControl* AcceleratorControl(char16_t key) const;
  // The window shows for the first time: the first control of the walk that
  // can take the focus gets it, unless one has it already.
  void FirstShow();
  // Where a window of this outer size goes on this desktop (the rectangle
  // bounding all monitors): its centre.
  static TRect CenteredOn(const TRect& desktop, int outerWidth, int outerHeight);

  TNotifyEvent OnCreate;

 protected:
  // The window's own settings from the description; call first.
  void InitForm(const TFormProps& props);
  // Runs OnCreate; call once the description has been loaded.
  void DoCreate();

 private:
  void NativeInitForm();  // backend; frame, size, font
  TFormProps props_;
};

// The application: initialises the toolkit, creates the main form, runs the
// message loop and ends when the main form closes. The program takes no
// command line: the toolkit sees none of its arguments.
class TApplication {
 public:
  TApplication(int& argc, char** argv);  // backend
  ~TApplication();                       // backend
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Takes the application icon from the program's embedded images.
  void Initialize();  // backend
  // The program's id (a reverse domain name), set by the program before its
  // first form: where the system has desktop entries, the program's entry
  // and metainfo go by this name. Elsewhere it is kept for nothing.
  void SetAppId(const String& id);  // backend
  // The main form owns the taskbar button and shows its caption there; this
  // is how every top-level window of the toolkits behaves, so it is kept as
  // a setting only.
  bool MainFormOnTaskBar = false;

  // Creates a form and sets Reference to it; the first form created is the
  // main form. The application owns its forms.
  template <class Form>
  void CreateForm(Form** Reference) {
    auto form = std::make_unique<Form>();
    *Reference = form.get();
    forms_.push_back(std::move(form));
  }
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  // Shows the main form and runs the message loop until it closes; returns
  // the loop's exit code.
  int Run();  // backend
  // Handles the messages waiting in the queue, then returns.
  void ProcessMessages();  // backend

 private:
  struct TNativeApplication;  // backend
  std::unique_ptr<TNativeApplication> native_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

}  // namespace vcl
