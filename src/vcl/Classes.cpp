/*
 * Default appends for any line list, the nesting count of update brackets, and the plain list's
 * own storage.
 */
#include "Classes.h"

#include <stdexcept>

namespace vcl {

void TStrings::Add(const String& S) {
  std::u16string line;
  line.reserve(S.u16().size() + 1);
  line += S.View();
  line += u'\n';
  AddText(line);
}

void TStrings::AddText(std::size_t Length, const TTextPieces& Pieces) {
  std::u16string text;
  text.reserve(Length);
  Pieces([&](std::u16string_view piece) { text += piece; });
  AddText(text);
}

void TStrings::BeginUpdate() {
  // Only the outermost Begin and the last matching End notify; an End with no Begin is ignored.
  if (updateCount_++ == 0) UpdateStarted();
}

void TStrings::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) UpdateEnded();
}

String TStringList::Strings(int Index) const {
  if (Index < 0 || Index >= Count()) throw std::out_of_range("TStringList: line index out of range");
  return items_[static_cast<std::size_t>(Index)];
}

void TStringList::AddText(std::u16string_view Text) {
  std::size_t start = 0;
  // "a\nb\n" gives a and b with no empty last line, while "a\n\nb" keeps the empty middle one.
  while (start < Text.size()) {
    std::size_t end = Text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = Text.size();
    items_.emplace_back(Text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace vcl
