// The main block: the application, its one window, the message loop.
#include "Unit1.h"

int main(int argc, char* argv[]) {
  vcl::TApplication application(argc, argv);
  vcl::Application->SetAppId(u"" QUORRAVEL_APP_ID);
  vcl::Application->Initialize();
  vcl::Application->MainFormOnTaskBar = true;
  vcl::Application->CreateForm(&Form1);
  vcl::Application->Run();
  return 0;
}
