// Controls on Qt widgets: the widget's place, font, visibility and focus.
#include "QtBackend.h"

#include "Forms.h"
#include "Keys.h"

#include <QFont>
#include <QKeyEvent>
#include <QPalette>

namespace vcl {

namespace {

// Bind stores the control pointer under this dynamic property, and ControlOf reads it back.
constexpr const char* kControlProperty = "vclControl";

// Where a face is not installed, its substitutes stand in (a Qt font
// substitution). The controls keep asking for the original face, so the real
// one wins wherever it exists.
void RegisterFontSubstitutes(const String& face) {
  const QString name = qt::ToQString(face);
  // Substitutes are registered only once per face; any face that already has some, from anywhere,
  // is left as it is.
  if (!QFont::substitutes(name).isEmpty()) return;
  QStringList substitutes;
  for (const String& substitute : FontSubstitutes(face)) substitutes << qt::ToQString(substitute);
  // If no substitutes are known, the face gets none, and Qt's own fallback applies.
  if (!substitutes.isEmpty()) QFont::insertSubstitutions(name, substitutes);
}

}  // namespace

// Deleting the widget also deletes its child widgets, by Qt's parent ownership, before the holder
// goes.
void TNativeDeleter::operator()(TNativeControl* native) const {
  delete native->widget;
  delete native;
}

namespace qt {

void Bind(QWidget* widget, TControl* control) {
  // The widget only points at its control and does not own it.
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(control)));
}

TControl* ControlOf(const QWidget* widget) {
  // Walks up from inner child widgets to the nearest bound one; it returns null when no ancestor
  // is bound.
  for (; widget; widget = widget->parentWidget()) {
    const QVariant bound = widget->property(kControlProperty);
    if (bound.isValid()) return static_cast<TControl*>(bound.value<void*>());
  }
  return nullptr;
}

void ApplyFont(QWidget* widget, const TFont& font) {
  RegisterFontSubstitutes(font.Name);
  QFont f = widget->font();
  f.setFamilies({ToQString(font.Name)});
  // A negative height means a pixel height (-12 gives 12 px); zero or positive keeps the widget's
  // current size.
  if (font.Height < 0) f.setPixelSize(-font.Height);
  widget->setFont(f);
  // The colour goes on three roles that cover label text, editable text and button text.
  if (font.Color != clDefault) {
    const QColor color(GetRValue(font.Color), GetGValue(font.Color), GetBValue(font.Color));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
  }
}

std::u16string KeyPressChars(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  TKeyStroke stroke;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      stroke.Key = TKeyStroke::kEnter;
      break;
    case Qt::Key_Backspace:
      stroke.Key = TKeyStroke::kBackspace;
      break;
    case Qt::Key_Escape:
      stroke.Key = TKeyStroke::kEscape;
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      stroke.Key = TKeyStroke::kTab;
      break;
    default:
      // Key_A to Key_Z are contiguous, so Key_C gives 'C' whether or not Shift is held.
      if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        stroke.Letter = static_cast<char16_t>(u'A' + (event.key() - Qt::Key_A));
      }
      break;
  }
  stroke.Ctrl = mods.testFlag(Qt::ControlModifier);
  stroke.Alt = mods.testFlag(Qt::AltModifier);
  const QString text = event.text();
  stroke.Text =
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
  // The typed text and the recognised key travel together, so that Keys.h decides which code units
  // result.
  return vcl::KeyPressChars(stroke);
}

}  // namespace qt

void TControl::NativeInit(const TControlProps& props) {
  QWidget* widget = native_->widget;
  qt::Bind(widget, this);
  widget->setObjectName(QString::fromUtf8(props.Name));
  if (props.Font) qt::ApplyFont(widget, *props.Font);
  // Only hiding is done here; a visible control shows when its parent shows.
  if (!props.Visible) widget->setVisible(false);
}

void TControl::NativeBoundsChanged() {
  QWidget* widget = native_->widget;
  if (widget->isWindow()) {
    // For a window, Left and Top are not applied; only its size is set.
    widget->resize(Width(), Height());  // a window's place is its own business
  } else {
    widget->setGeometry(Left(), Top(), Width(), Height());
  }
}

bool TControl::Showing() const { return native_->widget->isVisible(); }

bool TControl::Enabled() const { return native_->widget->isEnabled(); }

void TControl::Repaint() { native_->widget->repaint(); }

void TControl::NativeHintChanged() { native_->widget->setToolTip(qt::ToQString(hint_)); }

void TWinControl::SetFocus() { native_->widget->setFocus(Qt::OtherFocusReason); }

}  // namespace vcl
