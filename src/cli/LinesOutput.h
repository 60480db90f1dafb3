// The lines format: the table's line for every UTF-16 code unit, exactly as
// the window shows them, or with --by-character for every character (a
// character above U+FFFF is then one line, from the supplementary table).
// Written as the text is read, so memory stays flat.
#pragma once

#include "CharLookup.h"
#include "CharacterLookup.h"
#include "Output.h"
#include "Report.h"

#include <string>
#include <string_view>

namespace quorravel::cli {

class LinesOutput {
 public:
  // `report` is null when nobody asks what was found (the fast path).
  LinesOutput(const CharLookup& units, const CharacterLookup& characters, bool byCharacter, words::Output& out,
              words::Report* report)
      : units_(units), characters_(characters), byCharacter_(byCharacter), out_(out), report_(report) {}

  // A chunk of the text, in order; chunks never split a character.
  void add(std::u16string_view chunk);

 private:
  void count(std::u16string_view chunk);

  const CharLookup& units_;
  const CharacterLookup& characters_;
  bool byCharacter_;
  words::Output& out_;
  words::Report* report_;
  std::u16string lines_;
};

}  // namespace quorravel::cli
