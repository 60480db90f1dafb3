// The lines of a text box as a view over the document it shows, with the
// rules no toolkit decides written once: line i runs up to the i-th line
// break; a text added without a final line break gets one; a final empty
// line is no line (a text that ends in a line break); new lines start below
// text the user typed without a final line break; a line outside the lines
// is an error.
//
// A backend derives from it for its own document and gives the hooks below.
// When the document takes what is added is the backend's: at once, or
// gathered until the update ends (override UpdateEnded), as long as reads
// see every change.
#pragma once

#include "Classes.h"

#include <cstddef>
#include <string_view>

namespace vcl {

class TMemoLines : public TStrings {
 public:
  int Count() const final;
  String Strings(int Index) const final;
  void AddText(std::u16string_view Text) final;
  void AddText(std::size_t Length, const TTextPieces& Pieces) final;
  void Clear() final;

 protected:
  // The document's lines as the document counts them, with everything added
  // so far: a text that ends in a line break has a final empty line, and an
  // empty document one empty line.
  virtual int DocumentLineCount() const = 0;  // backend
  // The document's line at Index, without its line break.
  virtual String DocumentLine(int Index) const = 0;  // backend
  // Whether the last line, with everything added so far, is empty (the text
  // is empty or ends in a line break).
  virtual bool LastLineEmpty() const = 0;  // backend
  // Empties the document.
  virtual void ClearDocument() = 0;  // backend
  // Appends text to the document as it is.
  virtual void AppendToDocument(std::u16string_view Text) = 0;  // backend
  // Appends a text of Length code units given in pieces, as it is; Pieces
  // may be asked for them more than once.
  virtual void AppendPiecesToDocument(std::size_t Length, const TTextPieces& Pieces) = 0;  // backend

 private:
  void StartNewLine();
};

}  // namespace vcl
