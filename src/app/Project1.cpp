// The main block: the application, its one window, the message loop.
#include "Unit1.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
  vcl::TApplication application(argc, argv);
  // The desktop entry and the metainfo go by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUORRAVEL_APP_ID));
  vcl::Application->Initialize();
  vcl::Application->MainFormOnTaskBar = true;
  vcl::Application->CreateForm(&Form1);
  vcl::Application->Run();
  return 0;
}
