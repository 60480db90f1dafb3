// The lines of a text box as a view over the document it shows, with the
// rules no toolkit decides written once: line i runs up to the i-th line
// break; a text added without a final line break gets one; a final empty
// line is no line (a text that ends in a line break); changes made during an
// update are gathered and given to the document at once when it ends, so
// that a long batch fills the box once; reads see every change.
//
// A backend derives from it for its own document and gives the hooks below:
// the document's lines, and the gathered text, which it keeps in the form its
// document takes whole, so that a long text is never copied on its way there.
#pragma once

#include "Classes.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace vcl {

class TMemoLines : public TStrings {
 public:
  int Count() const final;
  String Strings(int Index) const final;
  void AddText(std::u16string_view Text) final;
  void AddText(std::size_t Length, const std::function<void(char16_t*)>& Write) final;
  void Clear() final;

 protected:
  void UpdateEnded() final { Flush(); }

  // The document's lines as the document counts them: a text that ends in a
  // line break has a final empty line, and an empty document one empty line.
  virtual int DocumentLineCount() const = 0;  // backend
  // The document's line at Index, without its line break.
  virtual String DocumentLine(int Index) const = 0;  // backend
  // Whether the document's last line is empty (it is empty or ends in a line break).
  virtual bool LastLineEmpty() const = 0;  // backend

  // Makes room for Length more code units at the end of the gathered text
  // and returns where they start.
  virtual char16_t* Gather(std::size_t Length) = 0;  // backend
  // Forgets the gathered text.
  virtual void DropGathered() = 0;  // backend
  // The document's text becomes the gathered text; the gathered text is then empty.
  virtual void ReplaceDocument() = 0;  // backend
  // The gathered text goes after the document's text (after a line break
  // first when breakFirst); the gathered text is then empty.
  virtual void AppendToDocument(bool breakFirst) = 0;  // backend

 private:
  // Appends a line break unless the gathered text ends in one.
  void EndWithBreak(char16_t last);
  // Gives what was gathered to the document, unless an update is on.
  void FlushUnlessUpdating();
  void Flush();

  std::size_t gathered_ = 0;  // code units gathered since the last flush
  bool cleared_ = false;      // the document's text goes when the gathered text comes
};

}  // namespace vcl
