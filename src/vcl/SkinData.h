// The skin: one look of our own for every window of the application, kept
// as a style sheet embedded in the program (skin/quorravel.qss). The Qt
// backend applies the whole sheet; the Win32 backend takes its colours.
#pragma once

#include "Controls.h"
#include "System.h"

#include <memory>

namespace vcl {

class TSkinData : public TComponent {
 public:
  explicit TSkinData(TComponent* Owner);  // backend
  ~TSkinData() override;                  // backend

  // Where the skin is read from: a file, or with a name beginning ":/" the
  // program's embedded resource of that name.
  String SkinFile;
  // A control whose Tag equals this keeps the system's look.
  int DisableTag = 99;

  bool Active() const { return active_; }
  // Switching on reads the skin and applies it to every window of the
  // application. A skin that is missing, empty or unreadable switches the
  // component off again and leaves the system's look, without a word.
  void SetActive(bool value);

 private:
  struct TNativeSkin;  // backend
  bool Apply();        // backend; reads SkinFile and applies it
  void Remove();       // backend

  bool active_ = false;
  std::unique_ptr<TNativeSkin> native_;
};

}  // namespace vcl
