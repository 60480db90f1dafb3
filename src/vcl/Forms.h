// The window class and the application object.
//
// A form is a top-level window of fixed frame whose children are controls.
// It runs the keyboard the way dialog windows of the component library do:
// Tab and Shift+Tab walk the controls in tab order; Enter clicks the focused
// button, or else the visible default button, unless the focused control
// takes Enter itself; Space clicks the focused button; Esc clicks nothing.
#pragma once

#include "Controls.h"

#include <QWidget>

#include <memory>
#include <vector>

class QApplication;
class QIcon;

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

using HWND = WId;

class TForm : public QWidget, public TWinControl {
  Q_OBJECT

 public:
  explicit TForm(TComponent* Owner = nullptr);
  ~TForm() override;

  String Caption() const { return windowTitle(); }
  void SetCaption(const String& caption) { setWindowTitle(caption); }
  // The native window, as owner of requests to the desktop.
  HWND Handle() { return winId(); }
  void Close() { close(); }

  // The controls the focus walk visits, in order: the windowed children in
  // tab order, each followed at once by its own windowed children.
  std::vector<TWinControl*> TabWalk() const;
  // The visible button whose Default is on, if any.
  TButton* VisibleDefaultButton() const;

  TNotifyEvent OnCreate;

 protected:
  // The window's own settings from the description; call first.
  void InitForm(const TFormProps& props);
  // Runs OnCreate; call once the description has been loaded.
  void DoCreate();

  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool CanTabTo(const TWinControl* control) const;
  bool EnterKey(QWidget* focus);
  void CenterOnDesktop();

  TPosition position_ = poDesigned;
  bool shown_ = false;
  bool framedCentre_ = false;  // centred with the window manager's frame
};

// The application: initialises the toolkit, creates the main form, runs the
// message loop and ends when the main form closes. The program takes no
// command line: of its arguments the toolkit sees only the program's name,
// so that none of the toolkit's own options (-reverse, -style...) applies.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Takes the application icon from the embedded images under ":/icons".
  void Initialize();
  // The main form owns the taskbar button and shows its caption there; this
  // is how every top-level window of the toolkit behaves, so it is kept as a
  // setting only.
  bool MainFormOnTaskBar = false;

  // Creates a form and sets Reference to it; the first form created is the
  // main form. The application owns its forms.
  template <class Form>
  void CreateForm(Form** Reference) {
    auto form = std::make_unique<Form>();
    *Reference = form.get();
    AddForm(std::move(form));
  }
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  // Shows the main form and runs the message loop until it closes; returns
  // the loop's exit code.
  int Run();

 private:
  void AddForm(std::unique_ptr<TForm> form);

  int argc_;
  char* argv_[2];
  std::unique_ptr<QApplication> app_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// The application's icon: every image embedded under ":/icons", one per size.
QIcon MainIcon();

}  // namespace vcl
