// Helpers the window tests share.
#pragma once

#include "Controls.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Shows the window and waits until it has the keyboard.
inline bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// The name of the control that holds the focus.
inline QString FocusedControl() {
  vcl::TControl* control = vcl::ControlOf(QApplication::focusWidget());
  return control ? control->Widget()->objectName() : QString();
}

// The text a control shows: caption, title or edit text.
inline QString ShownText(const QWidget* widget) {
  if (auto* w = qobject_cast<const QPushButton*>(widget)) return w->text();
  if (auto* w = qobject_cast<const QLabel*>(widget)) return w->text();
  if (auto* w = qobject_cast<const QGroupBox*>(widget)) return w->title();
  if (auto* w = dynamic_cast<const vcl::TComboBox*>(widget)) return w->Text();
  if (auto* w = qobject_cast<const QComboBox*>(widget)) return w->currentText();
  if (auto* w = qobject_cast<const QLineEdit*>(widget)) return w->text();
  return widget->windowTitle();
}
