// The skin on Win32: the colours of the embedded style sheet, for what a
// program may colour itself (window and page backgrounds, text and edit
// colours, the status bar, the result box); the controls' shapes stay the
// system's visual styles (common controls 6).
#include "SkinData.h"

#include "Win32Backend.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace vcl {

namespace {

// ":/skin/quorravel.qss" is the resource QUORRAVEL_QSS (RCDATA): the file
// name, upper-cased, '.' as '_'.
std::wstring ResourceName(const String& path) {
  std::u16string name(path.View().substr(path.View().rfind(u'/') + 1));
  std::wstring out;
  for (char16_t c : name) out.push_back(c == u'.' ? L'_' : static_cast<wchar_t>(c < 128 ? std::toupper(c) : c));
  return out;
}

bool ReadSkin(const String& file, std::string& out) {
  if (file.IsEmpty()) return false;
  if (file.View().substr(0, 2) == u":/") {
    ::HRSRC found = ::FindResourceW(nullptr, ResourceName(file).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!found) return false;
    ::HGLOBAL loaded = ::LoadResource(nullptr, found);
    const auto* data = loaded ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
    if (!data) return false;
    out.assign(data, ::SizeofResource(nullptr, found));
    return true;
  }
  std::FILE* stream = ::_wfopen(win32::Wide(file), L"rb");
  if (!stream) return false;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) out.append(buffer, got);
  const bool ok = !std::ferror(stream);
  std::fclose(stream);
  return ok;
}

// The colours a control took when it was made follow the skin.
BOOL CALLBACK Recolor(::HWND window, LPARAM) {
  const TSkinColors& skin = win32::Skin();
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 63);
  if (std::wstring(name) == L"Scintilla") {
    win32::ColorScintilla(window, win32::ColorRef(skin.EditText, COLOR_WINDOWTEXT));
  } else if (std::wstring(name) == STATUSCLASSNAMEW) {
    ::SendMessageW(window, SB_SETBKCOLOR, 0,
                   skin.StatusFace == clDefault ? static_cast<LPARAM>(CLR_DEFAULT) : static_cast<LPARAM>(skin.StatusFace));
  }
  return TRUE;
}

BOOL CALLBACK Repaint(::HWND window, LPARAM) {
  ::EnumChildWindows(window, Recolor, 0);
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  return TRUE;
}

}  // namespace

struct TSkinData::TNativeSkin {};

TSkinData::TSkinData(TComponent* Owner) : TComponent(Owner), native_(std::make_unique<TNativeSkin>()) {}

TSkinData::~TSkinData() {
  if (active_) Remove();
}

bool TSkinData::Apply() {
  std::string sheet;
  if (!ReadSkin(SkinFile, sheet)) return false;
  if (sheet.find_first_not_of(" \t\r\n") == std::string::npos) return false;
  win32::SetSkin(ParseStyleSheetColors(sheet));
  ::EnumThreadWindows(::GetCurrentThreadId(), Repaint, 0);
  return true;
}

void TSkinData::Remove() {
  win32::SetSkin({});
  ::EnumThreadWindows(::GetCurrentThreadId(), Repaint, 0);
}

}  // namespace vcl
