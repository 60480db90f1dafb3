// Helpers the window tests share. Tests reach the Qt widget behind a control
// through the backend's accessor, vcl::qt::Widget.
#pragma once

#include "Forms.h"
#include "QtBackend.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using vcl::qt::Widget;

inline QString Q(const vcl::String& text) { return vcl::qt::ToQString(text); }

// A plain form to put controls on.
class FixtureForm : public vcl::TForm {
 public:
  FixtureForm() {
    InitForm({.Name = "Fixture", .ClientWidth = 300, .ClientHeight = 200, .BorderStyle = vcl::bsSingle});
  }
};

// Shows the window and waits until it has the keyboard.
inline bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}
inline bool ShowActive(vcl::TForm* form) { return ShowActive(Widget(form)); }

// The name of the control that holds the focus.
inline QString FocusedControl() {
  vcl::TControl* control = vcl::qt::ControlOf(QApplication::focusWidget());
  return control ? QString::fromStdString(control->Name) : QString();
}

// The text a control shows: caption, title or edit text.
inline QString ShownText(const QWidget* widget) {
  if (auto* w = qobject_cast<const QPushButton*>(widget)) return w->text();
  if (auto* w = qobject_cast<const QLabel*>(widget)) return w->text();
  if (auto* w = qobject_cast<const QGroupBox*>(widget)) return w->title();
  // The combo box's text field is our own; the box knows its text.
  if (auto* box = dynamic_cast<vcl::TComboBox*>(vcl::qt::ControlOf(widget)); box && Widget(box) == widget) {
    return Q(box->Text());
  }
  if (auto* w = qobject_cast<const QLineEdit*>(widget)) return w->text();
  return widget->windowTitle();
}
