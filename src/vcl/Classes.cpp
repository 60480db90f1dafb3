#include "Classes.h"

#include <stdexcept>

namespace vcl {

void TStrings::Add(const String& S) {
  String line;
  line.reserve(S.size() + 1);
  line += S;
  line += u'\n';
  AddText(line);
}

void TStrings::AddText(std::size_t Length, const std::function<void(char16_t*)>& Write) {
  String text(static_cast<qsizetype>(Length), Qt::Uninitialized);
  Write(reinterpret_cast<char16_t*>(text.data()));
  AddText(QStringView(text));
}

void TStrings::BeginUpdate() {
  if (updateCount_++ == 0) UpdateStarted();
}

void TStrings::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) UpdateEnded();
}

String TStringList::Strings(int Index) const {
  if (Index < 0 || Index >= Count()) throw std::out_of_range("TStringList: line index out of range");
  return items_[static_cast<std::size_t>(Index)];
}

void TStringList::AddText(QStringView Text) {
  qsizetype start = 0;
  while (start < Text.size()) {
    qsizetype end = Text.indexOf(u'\n', start);
    if (end < 0) end = Text.size();
    items_.push_back(Text.mid(start, end - start).toString());
    start = end + 1;
  }
}

}  // namespace vcl
