// The system's file dialogs: where to save a file, and of which type; which
// file to open.
#pragma once

#include "Classes.h"
#include "Forms.h"

namespace vcl {

class TSaveDialog {
 public:
  String Title;
  // Pairs of a description and its pattern, separated by '|':
  // u"CSV|*.csv|TSV|*.tsv".
  String Filter;
  int FilterIndex = 1;  // the chosen pair, from 1
  String FileName;      // the chosen file, a full path after Execute
  String DefaultExt;    // added, without its dot, to a name given without one

  // Shows the dialog over ParentWnd and waits; true when the user chose a
  // file (FileName and FilterIndex then say which), false when cancelled.
  bool Execute(HWND ParentWnd);  // backend
};

class TOpenDialog {
 public:
  String Title;
  String Filter;    // as TSaveDialog's
  String FileName;  // the chosen file, a full path after Execute

  // Shows the dialog over ParentWnd and waits; true when the user chose a
  // file that exists, false when cancelled.
  bool Execute(HWND ParentWnd);  // backend
};

}  // namespace vcl
