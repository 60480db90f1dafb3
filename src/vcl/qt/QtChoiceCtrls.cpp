// The check box and the drop-down list on Qt widgets.
#include "QtBackend.h"

#include "StdCtrls.h"

#include <QCheckBox>
#include <QComboBox>

namespace vcl {

// The check box is created as a child of the parent's widget, and native_ deletes it with the
// control.
TCheckBox::TCheckBox(TWinControl* Parent, const TControlProps& props, bool checked) : TWinControl(Parent, true) {
  auto* box = new QCheckBox(qt::Widget(Parent));
  native_.reset(new TNativeControl{box});
  box->setText(qt::ToQString(props.Caption));
  // The state is set before the toggled connection exists, so construction raises no Click.
  box->setChecked(checked);
  // toggled also fires when SetChecked changes the state, since SetChecked blocks no signals; so
  // Click runs for both the user and code.
  QObject::connect(box, &QCheckBox::toggled, box, [this] { Click(); });
  Init(props);
}

String TCheckBox::Caption() const { return qt::FromQString(qt::Widget<QCheckBox>(this)->text()); }

bool TCheckBox::Checked() const { return qt::Widget<QCheckBox>(this)->isChecked(); }

void TCheckBox::SetChecked(bool value) { qt::Widget<QCheckBox>(this)->setChecked(value); }

TDropDownList::TDropDownList(TWinControl* Parent, const TControlProps& props, const std::vector<String>& items,
                             int itemIndex)
    : TWinControl(Parent, true) {
  auto* box = new QComboBox(qt::Widget(Parent));
  native_.reset(new TNativeControl{box});
  box->setEditable(false);
  for (const String& item : items) box->addItem(qt::ToQString(item));
  // The index is set before connecting, so the initial choice raises no Change.
  box->setCurrentIndex(itemIndex);
  // Only the user's choice: SetItemIndex blocks the signal.
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [this] { Change(); });
  Init(props);
}

int TDropDownList::ItemCount() const { return qt::Widget<QComboBox>(this)->count(); }

String TDropDownList::Items(int Index) const { return qt::FromQString(qt::Widget<QComboBox>(this)->itemText(Index)); }

// The combo box gives -1 when the list is empty or nothing is chosen.
int TDropDownList::ItemIndex() const { return qt::Widget<QComboBox>(this)->currentIndex(); }

void TDropDownList::SetItemIndex(int Index) {
  QComboBox* box = qt::Widget<QComboBox>(this);
  // The blocker restores signals when it goes out of scope, after the change is made.
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(Index);
}

}  // namespace vcl
