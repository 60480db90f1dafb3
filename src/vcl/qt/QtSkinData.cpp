// The skin on Qt: the style sheet applied to the whole application, or, when
// a control carries the disable tag, to the parts around it one by one.
#include "QtBackend.h"

#include "SkinData.h"

#include <QApplication>
#include <QFile>
#include <QPointer>

#include <vector>

namespace vcl {

namespace {

bool HasTag(QWidget* widget, int tag) {
  const TControl* control = qt::ControlOf(widget);
  return control && qt::Widget(control) == widget && control->Tag() == tag;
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

struct TSkinData::TNativeSkin {
  bool ownsAppSheet = false;
  QString appSheetBefore;
  std::vector<QPointer<QWidget>> skinnedWidgets;
};

TSkinData::TSkinData(TComponent* Owner) : TComponent(Owner), native_(std::make_unique<TNativeSkin>()) {}

TSkinData::~TSkinData() { Remove(); }

bool TSkinData::Apply() {
  QFile file(qt::ToQString(SkinFile));
  if (SkinFile.IsEmpty() || !file.open(QIODevice::ReadOnly)) return false;
  const QString sheet = QString::fromUtf8(file.readAll());
  if (file.error() != QFileDevice::NoError || sheet.trimmed().isEmpty()) return false;

  bool tagged = false;
  for (QWidget* window : QApplication::topLevelWidgets()) tagged = tagged || HoldsTag(window, DisableTag);
  if (!tagged) {
    // The usual case: the whole application, windows opened later included.
    native_->appSheetBefore = qApp->styleSheet();
    qApp->setStyleSheet(sheet);
    native_->ownsAppSheet = true;
    return true;
  }
  // A style sheet set on a widget reaches all inside it, so a tagged control
  // is kept out by skinning only the parts around it, one by one.
  std::vector<QWidget*> targets;
  for (QWidget* window : QApplication::topLevelWidgets()) CollectUntagged(window, DisableTag, targets);
  for (QWidget* widget : targets) {
    widget->setStyleSheet(sheet);
    native_->skinnedWidgets.emplace_back(widget);
  }
  return true;
}

void TSkinData::Remove() {
  if (native_->ownsAppSheet && qApp) {
    qApp->setStyleSheet(native_->appSheetBefore);
    native_->ownsAppSheet = false;
  }
  for (const QPointer<QWidget>& widget : native_->skinnedWidgets) {
    if (widget) widget->setStyleSheet(QString());
  }
  native_->skinnedWidgets.clear();
}

}  // namespace vcl
