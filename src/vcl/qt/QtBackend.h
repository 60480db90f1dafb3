// The Qt 6 Widgets backend of the component layer: what its files share, and
// the small accessor through which tests reach the widget behind a control.
#pragma once

#include "Controls.h"

#include <QString>
#include <QWidget>

#include <string>

class QIcon;
class QKeyEvent;

namespace vcl {

// Every control stands on one widget; the widget knows its control.
struct TNativeControl {
  QWidget* widget = nullptr;
};

namespace qt {

// The widget behind a control, as the widget class the backend made it of
// (QPushButton for TButton, QPlainTextEdit for TMemo, QComboBox for
// TComboBox...); null for the wrong class.
inline QWidget* Widget(const TControl* control) { return control && control->Native() ? control->Native()->widget : nullptr; }
template <class W>
W* Widget(const TControl* control) {
  return qobject_cast<W*>(Widget(control));
}

// The control a widget belongs to: the widget itself or its nearest ancestor
// that stands behind a control (the inner parts of a control are no controls).
TControl* ControlOf(const QWidget* widget);
// Ties a widget to its control; the backend does it for every control.
void Bind(QWidget* widget, TControl* control);

inline QString ToQString(const String& text) {
  return QString::fromUtf16(text.View().data(), static_cast<qsizetype>(text.View().size()));
}
inline String FromQString(const QString& text) {
  return String(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

// Sets a font on a widget: face, pixel height and, if set, text colour.
void ApplyFont(QWidget* widget, const TFont& font);

// The code units a key press types, by the rule of Keys.h.
std::u16string KeyPressChars(const QKeyEvent& event);

// The application's icon: every image embedded under ":/icons", one per size.
QIcon MainIcon();

}  // namespace qt
}  // namespace vcl
