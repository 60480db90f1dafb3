// The file dialogs on Win32: the system's GetSaveFileNameW and GetOpenFileNameW.
#include "Dialogs.h"

#include "Win32Backend.h"

#include <commdlg.h>

namespace vcl {

namespace {

// What both dialogs are given: the filter, the file name's room, the title.
struct FileDialogFields {
  std::u16string filter, file;
  OPENFILENAMEW ofn{};

  FileDialogFields(HWND ParentWnd, const String& Title, const String& Filter, const String& FileName, int FilterIndex)
      : filter(Filter.u16()), file(32768, u'\0') {  // a long path, as the system allows
    // "CSV|*.csv|TSV|*.tsv" as the system's filter: pairs ended by NUL, then one more.
    for (char16_t& c : filter) {
      if (c == u'|') c = u'\0';
    }
    filter.append(2, u'\0');
    file.replace(0, FileName.View().size(), FileName.View());
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = reinterpret_cast<::HWND>(ParentWnd);
    ofn.lpstrFilter = reinterpret_cast<const wchar_t*>(filter.c_str());
    ofn.nFilterIndex = static_cast<DWORD>(FilterIndex);
    ofn.lpstrFile = reinterpret_cast<wchar_t*>(file.data());
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrTitle = Title.IsEmpty() ? nullptr : win32::Wide(Title);
  }
  String chosen() const { return String(std::u16string(file.c_str())); }
};

}  // namespace

bool TSaveDialog::Execute(HWND ParentWnd) {
  FileDialogFields fields(ParentWnd, Title, Filter, FileName, FilterIndex);
  OPENFILENAMEW& ofn = fields.ofn;
  // Set, the extension of the chosen type goes to a name given without one.
  ofn.lpstrDefExt = win32::Wide(DefaultExt);
  // The program writes the file and says itself when that fails; the dialog
  // makes no trial file of its own.
  ofn.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
              OFN_NOTESTFILECREATE;
  if (!::GetSaveFileNameW(&ofn)) return false;
  FileName = fields.chosen();
  FilterIndex = static_cast<int>(ofn.nFilterIndex);
  return true;
}

bool TOpenDialog::Execute(HWND ParentWnd) {
  FileDialogFields fields(ParentWnd, Title, Filter, FileName, 1);
  fields.ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (!::GetOpenFileNameW(&fields.ofn)) return false;
  FileName = fields.chosen();
  return true;
}

}  // namespace vcl
