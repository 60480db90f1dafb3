#include "MemoLines.h"

#include <stdexcept>

namespace vcl {

int TMemoLines::Count() const {
  // Reads see every change: what was gathered goes to the document first.
  const_cast<TMemoLines*>(this)->Flush();
  const int lines = DocumentLineCount();
  return LastLineEmpty() ? lines - 1 : lines;
}

String TMemoLines::Strings(int Index) const {
  if (Index < 0 || Index >= Count()) throw std::out_of_range("TMemo: line index out of range");
  return DocumentLine(Index);
}

void TMemoLines::AddText(std::u16string_view Text) {
  if (Text.empty()) return;
  Text.copy(Gather(Text.size()), Text.size());
  gathered_ += Text.size();
  EndWithBreak(Text.back());
  FlushUnlessUpdating();
}

void TMemoLines::AddText(std::size_t Length, const std::function<void(char16_t*)>& Write) {
  if (Length == 0) return;
  char16_t* text = Gather(Length);
  Write(text);
  gathered_ += Length;
  EndWithBreak(text[Length - 1]);
  FlushUnlessUpdating();
}

void TMemoLines::Clear() {
  DropGathered();
  gathered_ = 0;
  cleared_ = true;
  FlushUnlessUpdating();
}

void TMemoLines::EndWithBreak(char16_t last) {
  if (last == u'\n') return;
  *Gather(1) = u'\n';
  ++gathered_;
}

void TMemoLines::FlushUnlessUpdating() {
  if (!Updating()) Flush();
}

void TMemoLines::Flush() {
  if (cleared_) {
    ReplaceDocument();
  } else if (gathered_ > 0) {
    // Text the user typed may lack a final line break; the new lines start below it.
    AppendToDocument(!LastLineEmpty());
  }
  gathered_ = 0;
  cleared_ = false;
}

}  // namespace vcl
