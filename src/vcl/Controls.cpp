#include "Controls.h"

#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace vcl {

void ApplyFont(QWidget* widget, const TFont& font) {
  QFont f = widget->font();
  f.setFamilies({font.Name});
  if (font.Height < 0) f.setPixelSize(-font.Height);
  widget->setFont(f);
  if (font.Color.isValid()) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, font.Color);
    palette.setColor(QPalette::Text, font.Color);
    palette.setColor(QPalette::ButtonText, font.Color);
    widget->setPalette(palette);
  }
}

void TControl::Init(const TControlProps& props) {
  widget_->setObjectName(QString::fromUtf8(props.Name));
  widget_->setGeometry(props.Left, props.Top, props.Width, props.Height);
  if (props.Font) ApplyFont(widget_, *props.Font);
  tag_ = props.Tag;
  if (!props.Visible) widget_->setVisible(false);
  align_ = props.Align;
  if (align_ != alNone && widget_->parentWidget()) AlignControls(widget_->parentWidget());
}

QRect TWinControl::AlignRect() const { return Widget()->rect(); }

void TWinControl::Init(const TControlProps& props) {
  if (props.TabOrder >= 0) {
    tabOrder_ = props.TabOrder;
  } else if (QWidget* parent = Widget()->parentWidget()) {
    // Appended: one past the windowed siblings made before it.
    int siblings = 0;
    for (QObject* child : parent->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w && w != Widget() && dynamic_cast<TWinControl*>(w)) ++siblings;
    }
    tabOrder_ = siblings;
  }
  TControl::Init(props);
}

TControl* ControlOf(QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (auto* control = dynamic_cast<TControl*>(widget)) return control;
  }
  return nullptr;
}

void AlignControls(QWidget* parent) {
  auto* owner = dynamic_cast<TWinControl*>(parent);
  QRect area = owner ? owner->AlignRect() : parent->rect();
  std::vector<TControl*> aligned[alClient + 1];
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow() || w->isHidden()) continue;
    if (auto* control = dynamic_cast<TControl*>(w); control && control->Align() != alNone) {
      aligned[control->Align()].push_back(control);
    }
  }
  for (TControl* c : aligned[alTop]) {
    const int h = c->Widget()->height();
    c->Widget()->setGeometry(area.left(), area.top(), area.width(), h);
    area.setTop(area.top() + h);
  }
  for (TControl* c : aligned[alBottom]) {
    const int h = c->Widget()->height();
    c->Widget()->setGeometry(area.left(), area.bottom() + 1 - h, area.width(), h);
    area.setBottom(area.bottom() - h);
  }
  for (TControl* c : aligned[alLeft]) {
    const int w = c->Widget()->width();
    c->Widget()->setGeometry(area.left(), area.top(), w, area.height());
    area.setLeft(area.left() + w);
  }
  for (TControl* c : aligned[alRight]) {
    const int w = c->Widget()->width();
    c->Widget()->setGeometry(area.right() + 1 - w, area.top(), w, area.height());
    area.setRight(area.right() - w);
  }
  for (TControl* c : aligned[alClient]) c->Widget()->setGeometry(area);
}

std::u16string KeyPressChars(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool ctrl = mods.testFlag(Qt::ControlModifier);
  if (mods.testFlag(Qt::AltModifier) && !ctrl) return {};  // menu keys type nothing
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ctrl ? u"\n" : u"\r";
    case Qt::Key_Backspace:
      return ctrl ? u"\x7f" : u"\b";
    case Qt::Key_Escape:
      return u"\x1b";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return {};
    default:
      break;
  }
  if (ctrl) {
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
      return std::u16string(1, static_cast<char16_t>(event.key() - Qt::Key_A + 1));
    }
    return {};
  }
  std::u16string chars;
  const QString text = event.text();
  for (QChar c : text) {
    if (c.unicode() >= 0x20 && c.unicode() != 0x7f) chars.push_back(c.unicode());
  }
  return chars;
}

}  // namespace vcl
