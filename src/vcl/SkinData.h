// The skin: one look of our own for every window of the application, kept as
// a Qt style sheet embedded in the program.
#pragma once

#include "System.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace vcl {

class TSkinData : public QObject {
  Q_OBJECT

 public:
  explicit TSkinData(TComponent* Owner);
  ~TSkinData() override;

  // Where the skin is read from: an embedded resource or a file.
  String SkinFile;
  // A control whose Tag equals this keeps the system's look.
  int DisableTag = 99;

  bool Active() const { return active_; }
  // Switching on reads the skin and applies it to every window of the
  // application. A skin that is missing, empty or unreadable switches the
  // component off again and leaves the system's look, without a word.
  void SetActive(bool value);

 private:
  void Apply(const String& sheet);
  void Remove();

  bool active_ = false;
  bool ownsAppSheet_ = false;
  String appSheetBefore_;
  std::vector<QPointer<QWidget>> skinnedWidgets_;
};

}  // namespace vcl
