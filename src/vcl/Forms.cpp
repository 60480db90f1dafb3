#include "Forms.h"

#include "StdCtrls.h"
#include "qt/Translations.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vcl {

TApplication* Application = nullptr;

namespace {

void CollectWalk(const QWidget* parent, std::vector<TWinControl*>& walk) {
  std::vector<TWinControl*> children;
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    if (auto* control = dynamic_cast<TWinControl*>(widget)) children.push_back(control);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TWinControl* control : children) {
    walk.push_back(control);
    CollectWalk(control->Widget(), walk);
  }
}

bool IsPlainEnter(const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers held =
      key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return enter && held == Qt::NoModifier;
}

}  // namespace

TForm::TForm(TComponent* Owner)
    : QWidget(qobject_cast<QWidget*>(Owner), Qt::Window), TWinControl(this, false) {
  setAttribute(Qt::WA_StyledBackground);
  // Enter must be offered to the buttons before the focused control sees it.
  qApp->installEventFilter(this);
}

TForm::~TForm() {
  qApp->removeEventFilter(this);
  // Components (the skin) go first, while every control is still whole.
  const QObjectList owned = children();  // deleting a child changes children()
  for (QObject* child : owned) {
    if (!child->isWidgetType()) delete child;
  }
}

void TForm::InitForm(const TFormProps& props) {
  setObjectName(QString::fromUtf8(props.Name));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (props.BorderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (props.BorderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if ((props.BorderIcons & biMaximize) && props.BorderStyle == bsSizeable) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
  if (props.BorderStyle == bsSingle) {
    setFixedSize(props.ClientWidth, props.ClientHeight);
  } else {
    resize(props.ClientWidth, props.ClientHeight);
  }
  if (props.Font) ApplyFont(this, *props.Font);
  position_ = props.Position;
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

std::vector<TWinControl*> TForm::TabWalk() const {
  std::vector<TWinControl*> walk;
  CollectWalk(this, walk);
  return walk;
}

TButton* TForm::VisibleDefaultButton() const {
  for (TWinControl* control : TabWalk()) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button && button->Default() && button->isVisible() && button->isEnabled()) return button;
  }
  return nullptr;
}

bool TForm::CanTabTo(const TWinControl* control) const {
  const QWidget* w = control->Widget();
  return control->TabStop() && w->isVisible() && w->isEnabled();
}

bool TForm::focusNextPrevChild(bool next) {
  const std::vector<TWinControl*> walk = TabWalk();
  const auto n = static_cast<std::ptrdiff_t>(walk.size());
  if (n == 0) return false;
  // Start from the control that holds the focus; with none, just before the start.
  std::ptrdiff_t at = next ? -1 : n;
  if (TControl* current = ControlOf(focusWidget())) {
    const auto it = std::find(walk.begin(), walk.end(), current);
    if (it != walk.end()) at = it - walk.begin();
  }
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    const std::ptrdiff_t i = ((at + (next ? step : -step)) % n + n) % n;
    if (CanTabTo(walk[static_cast<std::size_t>(i)])) {
      walk[static_cast<std::size_t>(i)]->Widget()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

bool TForm::EnterKey(QWidget* focus) {
  TControl* control = ControlOf(focus);
  if (auto* button = dynamic_cast<TButton*>(control)) {
    button->Click();
    return true;
  }
  if (auto* memo = dynamic_cast<TMemo*>(control); memo && memo->WantReturns()) return false;
  if (TButton* button = VisibleDefaultButton()) {
    button->Click();
    return true;
  }
  return false;  // no button took it: the focused control gets it as a character
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // Only the first delivery, to the focused widget; a key that the widget
  // ignores travels on to its parents and must not be offered twice.
  auto* focus = qobject_cast<QWidget*>(watched);
  if (!focus || focus != QApplication::focusWidget() || focus->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  return IsPlainEnter(*key) && EnterKey(focus);
}

void TForm::showEvent(QShowEvent* event) {
  if (!shown_) {
    shown_ = true;
    if (position_ == poDesktopCenter) CenterOnDesktop();
    // The first control of the walk that can take the focus gets it.
    if (!focusWidget()) {
      for (TWinControl* control : TabWalk()) {
        if (CanTabTo(control)) {
          control->Widget()->setFocus(Qt::ActiveWindowFocusReason);
          break;
        }
      }
    }
  }
  QWidget::showEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event) {
  AlignControls(this);
  QWidget::resizeEvent(event);
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The window manager adds its frame after the window shows, and the
  // window learns of it on some later event; once it is known, the whole
  // frame is centred, once, before the user can have moved it.
  if (position_ == poDesktopCenter && shown_ && !framedCentre_ && frameGeometry().size() != size()) {
    framedCentre_ = true;
    CenterOnDesktop();
  }
  return handled;
}

void TForm::CenterOnDesktop() {
  // The desktop is the rectangle that bounds all screens together.
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens()) desktop = desktop.united(screen->geometry());
  if (desktop.isEmpty()) return;
  const QSize outer = frameGeometry().size();
  move(desktop.left() + (desktop.width() - outer.width()) / 2,
       desktop.top() + (desktop.height() - outer.height()) / 2);
}

TApplication::TApplication(int& argc, char** argv)
    : argc_(argc > 0 ? 1 : 0),
      argv_{argc > 0 ? argv[0] : nullptr, nullptr},
      app_(std::make_unique<QApplication>(argc_, argv_)) {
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

QIcon MainIcon() {
  QIcon icon;
  const QDir icons(QStringLiteral(":/icons"), QStringLiteral("*.png"));
  for (const QString& file : icons.entryList()) icon.addFile(icons.filePath(file));
  return icon;
}

void TApplication::Initialize() {
  // The windows show the application's icon; they have none of their own.
  const QIcon icon = MainIcon();
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

void TApplication::AddForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

int TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->show();
  } else {
    return 0;
  }
  return QApplication::exec();
}

}  // namespace vcl
