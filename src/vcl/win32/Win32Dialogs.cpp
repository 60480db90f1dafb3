// The save dialog on Win32: the system's GetSaveFileNameW.
#include "Dialogs.h"

#include "Win32Backend.h"

#include <commdlg.h>

namespace vcl {

bool TSaveDialog::Execute(HWND ParentWnd) {
  // "CSV|*.csv|TSV|*.tsv" as the system's filter: pairs ended by NUL, then one more.
  std::u16string filter = Filter.u16();
  for (char16_t& c : filter) {
    if (c == u'|') c = u'\0';
  }
  filter.append(2, u'\0');
  std::u16string file(32768, u'\0');  // a long path, as the system allows
  file.replace(0, FileName.View().size(), FileName.View());
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = reinterpret_cast<::HWND>(ParentWnd);
  ofn.lpstrFilter = reinterpret_cast<const wchar_t*>(filter.c_str());
  ofn.nFilterIndex = static_cast<DWORD>(FilterIndex);
  ofn.lpstrFile = reinterpret_cast<wchar_t*>(file.data());
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrTitle = Title.IsEmpty() ? nullptr : win32::Wide(Title);
  // Set, the extension of the chosen type goes to a name given without one.
  ofn.lpstrDefExt = win32::Wide(DefaultExt);
  // The program writes the file and says itself when that fails; the dialog
  // makes no trial file of its own.
  ofn.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
              OFN_NOTESTFILECREATE;
  if (!::GetSaveFileNameW(&ofn)) return false;
  FileName = String(std::u16string(file.c_str()));
  FilterIndex = static_cast<int>(ofn.nFilterIndex);
  return true;
}

}  // namespace vcl
