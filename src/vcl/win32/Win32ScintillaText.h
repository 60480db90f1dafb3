// The text of a Scintilla box as the result box needs it: a document
// without style bytes, text appended from UTF-16 in pieces with the room
// for it made once, and a copy that goes from the document straight into
// the clipboard. A whole book's lines (tens of megabytes) are held once.
#pragma once

#include "Classes.h"
#include "Win32Backend.h"

#include <Scintilla.h>

#include <string>
#include <string_view>

namespace vcl::win32 {

inline sptr_t Sci(::HWND sci, unsigned int message, uptr_t wParam = 0, sptr_t lParam = 0) {
  return static_cast<sptr_t>(::SendMessageW(sci, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
}

// Gives the box a document of its own that keeps no style per byte: the
// box is drawn in one style, and a style byte per text byte would double
// its memory.
void UsePlainDocument(::HWND sci);

// The document's text is UTF-8; the layer's is UTF-16.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// Empties the document, keeping no undo history.
void ClearText(::HWND sci);
// Appends text at the document's end, as UTF-8, keeping no undo history.
void AppendText(::HWND sci, std::u16string_view text);
// Appends a text of Length code units given in pieces: measured first, so
// that the document grows once, by exactly what it needs.
void AppendPieces(::HWND sci, std::size_t length, const TStrings::TTextPieces& pieces);

// Copies a simple selection to the clipboard as UTF-16, straight from the
// document; false where Scintilla's own copy is needed (several or
// rectangular selections, an empty one that copies its line).
bool CopySelection(::HWND sci);
// Lets Ctrl+C, Ctrl+Insert and WM_COPY use CopySelection.
void CopyWithoutDetour(::HWND sci);

}  // namespace vcl::win32
