/*
 * Moves text between UTF-16 strings and a Scintilla box, which holds UTF-8. Clearing and appending
 * run under UndoOff, so a filled box has no undo history. AppendPieces calls the pieces callable
 * twice through ForEachWhole: first to count bytes and lines so the box can reserve room, then to
 * append, so the callable must give the same text both times. CopySelection puts a single plain
 * selection on the clipboard as UTF-16, and CopyProc, installed by CopyWithoutDetour, sends
 * Ctrl+C, Ctrl+Insert, WM_COPY and SCI_COPY to it.
 */
#include "Win32ScintillaText.h"

#include <algorithm>
#include <string>

namespace vcl::win32 {

namespace {

// The same id must be passed to SetWindowSubclass and RemoveWindowSubclass for the subclass to be
// found again.
constexpr UINT_PTR kCopyId = 3;

// Both passes cut the pieces alike: a piece that ends inside a surrogate
// pair leaves its first half to the next one.
template <class Each>
void ForEachWhole(const TStrings::TTextPieces& pieces, Each each) {
  std::u16string carried;
  pieces([&](std::u16string_view piece) {
    if (!carried.empty()) {
      carried += piece;
      piece = carried;
    }
    std::size_t end = piece.size();
    // A trailing high surrogate (0xD800 to 0xDBFF) is held back: a piece ending in L'a' plus a
    // high half yields just "a", and the high half is joined to its low half at the start of the
    // next piece.
    if (end > 0 && piece[end - 1] >= 0xD800 && piece[end - 1] <= 0xDBFF) --end;
    each(piece.substr(0, end));
    carried.assign(piece.substr(end));
  });
  // A high half left after the last piece is passed on alone.
  if (!carried.empty()) each(std::u16string_view(carried));
}

int Utf8Size(std::u16string_view text) {
  // With no output buffer, WideCharToMultiByte only returns the number of bytes needed.
  return ::WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()),
                               nullptr, 0, nullptr, nullptr);
}

void AppendUtf8(::HWND sci, std::u16string_view text) {
  if (text.empty()) return;
  const std::string utf8 = ToUtf8(text);
  // SCI_APPENDTEXT takes an explicit byte count, so the string needs no terminator.
  Sci(sci, SCI_APPENDTEXT, utf8.size(), reinterpret_cast<sptr_t>(utf8.data()));
}

// Filling keeps no undo history: undoing a query's result is no edit.
class UndoOff {
 public:
  explicit UndoOff(::HWND sci) : sci_(sci) { Sci(sci_, SCI_SETUNDOCOLLECTION, 0); }
  ~UndoOff() {
    // Emptying the buffer also drops any history recorded before the fill.
    Sci(sci_, SCI_EMPTYUNDOBUFFER);
    Sci(sci_, SCI_SETUNDOCOLLECTION, 1);
  }
  UndoOff(const UndoOff&) = delete;
  UndoOff& operator=(const UndoOff&) = delete;

 private:
  ::HWND sci_;
};

LRESULT CALLBACK CopyProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // Scintilla drops a control character typed by a key it has handled; the
  // Ctrl+C it never saw would reach it as text (U+0003) and replace the
  // selection just copied.
  static bool copiedByCtrlC = false;
  // Only Ctrl on its own counts; Ctrl+Shift or Ctrl+Alt keys go on to Scintilla.
  const bool control = ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_MENU) >= 0;
  switch (message) {
    case WM_KEYDOWN:
      copiedByCtrlC = false;
      if (control && (wParam == 'C' || wParam == VK_INSERT) && CopySelection(hwnd)) {
        // Ctrl+Insert yields no character, so only 'C' arms the flag; any later key down disarms
        // it.
        copiedByCtrlC = wParam == 'C';
        return 0;
      }
      break;
    case WM_CHAR:
      if (copiedByCtrlC && wParam == 0x03) {
        copiedByCtrlC = false;
        return 0;
      }
      break;
    case WM_COPY:
    case SCI_COPY:
      // When CopySelection declines, for example for a rectangular selection, Scintilla copies in
      // its own way.
      if (CopySelection(hwnd)) return 0;
      break;
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(hwnd, CopyProc, kCopyId);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  // Empty text sizes to zero and gives an empty string.
  std::string out(static_cast<std::size_t>(Utf8Size(text)), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()),
                        out.data(), static_cast<int>(out.size()), nullptr, nullptr);
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  const int length = static_cast<int>(text.size());
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::u16string out(static_cast<std::size_t>(size), u'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, reinterpret_cast<wchar_t*>(out.data()), size);
  return out;
}

void UsePlainDocument(::HWND sci) {
  const sptr_t document = Sci(sci, SCI_CREATEDOCUMENT, 0, SC_DOCUMENTOPTION_STYLES_NONE);
  if (!document) return;  // the box keeps the document it has
  Sci(sci, SCI_SETDOCPOINTER, 0, document);
  Sci(sci, SCI_RELEASEDOCUMENT, 0, document);  // the box holds it now
}

void ClearText(::HWND sci) {
  const UndoOff undo(sci);
  Sci(sci, SCI_CLEARALL);
}

void AppendText(::HWND sci, std::u16string_view text) {
  const UndoOff undo(sci);
  AppendUtf8(sci, text);
}

void AppendPieces(::HWND sci, std::size_t length, const TStrings::TTextPieces& pieces) {
  if (length == 0) return;
  std::size_t bytes = 0;
  std::size_t lines = 0;
  ForEachWhole(pieces, [&](std::u16string_view piece) {
    bytes += static_cast<std::size_t>(Utf8Size(piece));
    lines += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), u'\n'));
  });
  const UndoOff undo(sci);
  // Room for the present length plus the new bytes, and likewise for lines, so the appends below
  // do not grow the buffers piece by piece.
  Sci(sci, SCI_ALLOCATE, static_cast<uptr_t>(Sci(sci, SCI_GETLENGTH)) + bytes + 1);
  Sci(sci, SCI_ALLOCATELINES, static_cast<uptr_t>(Sci(sci, SCI_GETLINECOUNT)) + lines + 1);
  ForEachWhole(pieces, [&](std::u16string_view piece) { AppendUtf8(sci, piece); });
}

bool CopySelection(::HWND sci) {
  // Several or rectangular selections return false, leaving the copy to Scintilla.
  if (Sci(sci, SCI_GETSELECTIONS) != 1 || Sci(sci, SCI_SELECTIONISRECTANGLE)) return false;
  const sptr_t start = Sci(sci, SCI_GETSELECTIONSTART);
  const sptr_t end = Sci(sci, SCI_GETSELECTIONEND);
  if (end <= start) return false;
  const auto* text =
      reinterpret_cast<const char*>(Sci(sci, SCI_GETRANGEPOINTER, static_cast<uptr_t>(start), end - start));
  const int size = static_cast<int>(end - start);
  const int units = ::MultiByteToWideChar(CP_UTF8, 0, text, size, nullptr, 0);
  if (units <= 0 || !::OpenClipboard(sci)) return false;
  // The clipboard's old text goes before the new one is made.
  ::EmptyClipboard();
  // One extra unit holds the terminator; once SetClipboardData succeeds, the clipboard owns the
  // memory.
  if (::HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (static_cast<SIZE_T>(units) + 1) * sizeof(wchar_t))) {
    auto* wide = static_cast<wchar_t*>(::GlobalLock(memory));
    ::MultiByteToWideChar(CP_UTF8, 0, text, size, wide, units);
    wide[units] = L'\0';
    ::GlobalUnlock(memory);
    if (!::SetClipboardData(CF_UNICODETEXT, memory)) ::GlobalFree(memory);
  }
  ::CloseClipboard();
  // True once the clipboard opened, even if the allocation failed.
  return true;
}

void CopyWithoutDetour(::HWND sci) { ::SetWindowSubclass(sci, CopyProc, kCopyId, 0); }

}  // namespace vcl::win32
