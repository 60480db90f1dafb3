// The form and the application on Qt: the window, its frame, and the keys
// and focus moves that the form's rules (Forms.cpp) decide.
#include "QtBackend.h"

#include "Forms.h"
#include "Translations.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vcl {

namespace {

bool IsPlainEnter(const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers held =
      key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return enter && held == Qt::NoModifier;
}

// Ctrl+Tab, or Ctrl+Shift+Tab (which Qt reports as Backtab).
bool IsCtrlTab(const QKeyEvent& key) {
  const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
  const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return tab && held == Qt::ControlModifier;
}

class FormWidget final : public QWidget {
 public:
  explicit FormWidget(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {
    setAttribute(Qt::WA_StyledBackground);
    // Enter must be offered to the buttons before the focused control sees it.
    qApp->installEventFilter(this);
  }
  ~FormWidget() override { Detach(); }

  // The form is going: from now on the widget is on its own.
  void Detach() {
    if (form_ && qApp) qApp->removeEventFilter(this);
    form_ = nullptr;
  }

 protected:
  bool focusNextPrevChild(bool next) override {
    if (!form_) return QWidget::focusNextPrevChild(next);
    TWinControl* target = form_->FindNextControl(next);
    if (!target) return false;
    qt::Widget(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!form_ || event->type() != QEvent::KeyPress) return false;
    // Only the first delivery, to the focused widget; a key that the widget
    // ignores travels on to its parents and must not be offered twice.
    auto* focus = qobject_cast<QWidget*>(watched);
    if (!focus || focus != QApplication::focusWidget() || focus->window() != this) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (IsCtrlTab(key)) return form_->CtrlTabKey(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    if (!IsPlainEnter(key)) return false;
    return form_->EnterKey(dynamic_cast<TWinControl*>(qt::ControlOf(focus)));
  }

  void showEvent(QShowEvent* event) override {
    if (!shown_ && form_) {
      shown_ = true;
      if (form_->FormProps().Position == poDesktopCenter) CenterOnDesktop();
      form_->FirstShow();
    }
    QWidget::showEvent(event);
  }

  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    // The window manager adds its frame after the window shows, and the
    // window learns of it on some later event; once it is known, the whole
    // frame is centred, once, before the user can have moved it.
    if (form_ && form_->FormProps().Position == poDesktopCenter && shown_ && !framedCentre_ &&
        frameGeometry().size() != size()) {
      framedCentre_ = true;
      CenterOnDesktop();
    }
    return handled;
  }

 private:
  void CenterOnDesktop() {
    // The desktop is the rectangle that bounds all screens together.
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) desktop = desktop.united(screen->geometry());
    if (desktop.isEmpty()) return;
    const QSize outer = frameGeometry().size();
    const TRect place = TForm::CenteredOn({desktop.left(), desktop.top(), desktop.right() + 1, desktop.bottom() + 1},
                                          outer.width(), outer.height());
    move(place.Left, place.Top);
  }

  TForm* form_;
  bool shown_ = false;
  bool framedCentre_ = false;  // centred with the window manager's frame
};

FormWidget* FormWidgetOf(const TForm* form) { return static_cast<FormWidget*>(qt::Widget(form)); }

}  // namespace

namespace qt {

QIcon MainIcon() {
  QIcon icon;
  const QDir icons(QStringLiteral(":/icons"), QStringLiteral("*.png"));
  for (const QString& file : icons.entryList()) icon.addFile(icons.filePath(file));
  return icon;
}

}  // namespace qt

TForm::TForm(TComponent* /*Owner*/) : TWinControl(nullptr, false) {
  native_.reset(new TNativeControl{new FormWidget(this)});
}

TForm::~TForm() {
  FormWidgetOf(this)->Detach();
  DestroyComponents();  // the skin and the controls, while the form is whole
}

void TForm::NativeInitForm() {
  QWidget* widget = qt::Widget(this);
  qt::Bind(widget, this);
  widget->setObjectName(QString::fromUtf8(props_.Name));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (props_.BorderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (props_.BorderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if ((props_.BorderIcons & biMaximize) && props_.BorderStyle == bsSizeable) flags |= Qt::WindowMaximizeButtonHint;
  widget->setWindowFlags(flags);
  if (props_.BorderStyle == bsSingle) widget->setFixedSize(props_.ClientWidth, props_.ClientHeight);
  if (props_.Font) qt::ApplyFont(widget, *props_.Font);
}

String TForm::Caption() const { return qt::FromQString(qt::Widget(this)->windowTitle()); }

void TForm::SetCaption(const String& caption) { qt::Widget(this)->setWindowTitle(qt::ToQString(caption)); }

HWND TForm::Handle() const { return static_cast<HWND>(qt::Widget(this)->winId()); }

void TForm::Show() { qt::Widget(this)->show(); }

void TForm::Close() { qt::Widget(this)->close(); }

TWinControl* TForm::ActiveControl() const {
  return dynamic_cast<TWinControl*>(qt::ControlOf(qt::Widget(this)->focusWidget()));
}

// The program takes no command line: of its arguments the toolkit sees only
// the program's name, so that none of the toolkit's own options (-reverse,
// -style...) applies.
struct TApplication::TNativeApplication {
  TNativeApplication(int givenArgc, char** givenArgv)
      : argc(givenArgc > 0 ? 1 : 0), argv{givenArgc > 0 ? givenArgv[0] : nullptr, nullptr}, app(argc, argv) {}
  int argc;
  char* argv[2];
  QApplication app;
};

TApplication::TApplication(int& argc, char** argv) : native_(std::make_unique<TNativeApplication>(argc, argv)) {
  Application = this;
#ifdef __GLIBC__
  // Large blocks (a result of millions of lines, its index) come from the
  // system and go back to it when freed, so that a second query does not
  // leave the first one's memory with the process.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  // The window speaks Chinese wherever it runs, the toolkit's menus and buttons too.
  InstallToolkitTranslations(QStringLiteral("zh_CN"));
}

TApplication::~TApplication() {
  forms_.clear();  // forms go before the toolkit they stand on
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  // The windows show the application's icon; they have none of their own.
  const QIcon icon = qt::MainIcon();
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

void TApplication::SetAppId(const String& id) { QGuiApplication::setDesktopFileName(qt::ToQString(id)); }

void TApplication::ProcessMessages() { QApplication::processEvents(); }

int TApplication::Run() {
  TForm* main = MainForm();
  if (!main) return 0;
  main->Show();
  return QApplication::exec();
}

}  // namespace vcl
