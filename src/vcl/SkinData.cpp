#include "SkinData.h"

#include "Controls.h"

#include <QApplication>
#include <QFile>

namespace vcl {

namespace {

bool HasTag(QWidget* widget, int tag) {
  const auto* control = dynamic_cast<TControl*>(widget);
  return control && control->Tag() == tag;
}

// Whether widget or anything inside it carries the tag.
bool HoldsTag(QWidget* widget, int tag) {
  if (HasTag(widget, tag)) return true;
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    if (HasTag(child, tag)) return true;
  }
  return false;
}

// The largest parts of the widget tree that hold no tagged control: a
// sheet set on one of them reaches all of it and nothing else.
void CollectUntagged(QWidget* widget, int tag, std::vector<QWidget*>& out) {
  if (HasTag(widget, tag)) return;
  if (!HoldsTag(widget, tag)) {
    out.push_back(widget);
    return;
  }
  for (QObject* child : widget->children()) {
    if (auto* w = qobject_cast<QWidget*>(child)) CollectUntagged(w, tag, out);
  }
}

}  // namespace

TSkinData::TSkinData(TComponent* Owner) : QObject(Owner) {}

TSkinData::~TSkinData() { Remove(); }

void TSkinData::SetActive(bool value) {
  if (value == active_) return;
  if (!value) {
    Remove();
    active_ = false;
    return;
  }
  QFile file(SkinFile);
  if (SkinFile.isEmpty() || !file.open(QIODevice::ReadOnly)) return;
  const String sheet = String::fromUtf8(file.readAll());
  if (file.error() != QFileDevice::NoError || sheet.trimmed().isEmpty()) return;
  Apply(sheet);
  active_ = true;
}

void TSkinData::Apply(const String& sheet) {
  std::vector<QWidget*> targets;
  bool tagged = false;
  for (QWidget* window : QApplication::topLevelWidgets()) tagged = tagged || HoldsTag(window, DisableTag);
  if (!tagged) {
    // The usual case: the whole application, windows opened later included.
    appSheetBefore_ = qApp->styleSheet();
    qApp->setStyleSheet(sheet);
    ownsAppSheet_ = true;
    return;
  }
  // A style sheet set on a widget reaches all inside it, so a tagged control
  // is kept out by skinning only the parts around it, one by one.
  for (QWidget* window : QApplication::topLevelWidgets()) CollectUntagged(window, DisableTag, targets);
  for (QWidget* widget : targets) {
    widget->setStyleSheet(sheet);
    skinnedWidgets_.emplace_back(widget);
  }
}

void TSkinData::Remove() {
  if (ownsAppSheet_ && qApp) {
    qApp->setStyleSheet(appSheetBefore_);
    ownsAppSheet_ = false;
  }
  for (const QPointer<QWidget>& widget : skinnedWidgets_) {
    if (widget) widget->setStyleSheet(QString());
  }
  skinnedWidgets_.clear();
}

}  // namespace vcl
