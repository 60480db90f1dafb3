#include "MemoLines.h"

#include <stdexcept>

namespace vcl {

int TMemoLines::Count() const {
  const int lines = DocumentLineCount();
  return LastLineEmpty() ? lines - 1 : lines;
}

String TMemoLines::Strings(int Index) const {
  if (Index < 0 || Index >= Count()) throw std::out_of_range("TMemo: line index out of range");
  return DocumentLine(Index);
}

void TMemoLines::StartNewLine() {
  // Text the user typed may lack a final line break; new lines start below it.
  if (!LastLineEmpty()) AppendToDocument(u"\n");
}

// Each text is one change: a backend that gathers changes takes it whole.
void TMemoLines::AddText(std::u16string_view Text) {
  if (Text.empty()) return;
  BeginUpdate();
  StartNewLine();
  AppendToDocument(Text);
  if (Text.back() != u'\n') AppendToDocument(u"\n");
  EndUpdate();
}

void TMemoLines::AddText(std::size_t Length, const TTextPieces& Pieces) {
  if (Length == 0) return;
  BeginUpdate();
  StartNewLine();
  char16_t last = 0;
  AppendPiecesToDocument(Length, [&](const auto& Put) {
    Pieces([&](std::u16string_view piece) {
      if (!piece.empty()) last = piece.back();
      Put(piece);
    });
  });
  if (last != 0 && last != u'\n') AppendToDocument(u"\n");
  EndUpdate();
}

void TMemoLines::Clear() { ClearDocument(); }

}  // namespace vcl
