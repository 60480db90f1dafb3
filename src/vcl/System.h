// The basic types the window unit is written in, mapped onto Qt: the UTF-16
// string, one UTF-16 code unit, the object that sends an event, and the
// event signatures the controls call their handlers with.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace vcl {

using String = QString;     // UTF-16, lengths in code units
using WideChar = char16_t;  // one UTF-16 code unit
using TObject = QObject;
using TComponent = QObject;  // the owner of a component frees it

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the typed code unit; a handler may change it, and 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, WideChar& Key)>;

// Binds a handler method of a form to an event, as the window description does.
template <class Form>
TNotifyEvent Handler(Form* form, void (Form::*method)(TObject*)) {
  return [form, method](TObject* Sender) { (form->*method)(Sender); };
}
template <class Form>
TKeyPressEvent Handler(Form* form, void (Form::*method)(TObject*, WideChar&)) {
  return [form, method](TObject* Sender, WideChar& Key) { (form->*method)(Sender, Key); };
}

}  // namespace vcl
