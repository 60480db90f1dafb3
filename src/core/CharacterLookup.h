// Whole-character lookup, for quorravel-lookup's word-list outputs: a text is
// taken character by character rather than code unit by code unit, so a
// character above U+FFFF is one query (two code units) and finds its line in
// the supplementary table; every other character is looked up in the main
// table exactly as the window looks up a code unit.
#pragma once

#include "CharEntry.h"
#include "CharLookup.h"
#include "TextCharacters.h"
#include "Utf.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorravel {

// The UTF-16 code units of a code point (one, or a surrogate pair).
std::u16string UnitsOf(char32_t codePoint);

// "U+4E2D", "U+2B5AE": at least four upper-case hex digits.
std::string CodePointLabel(char32_t codePoint);

// What a word list leaves out, and what readings in context read through:
// white space, control characters and the other characters that show
// nothing on their own (the generated invisible ranges, IsVisibleCodePoint) (a byte-order mark, a
// zero-width space or joiner, a soft hyphen, a variation selector...), for
// which the lines print an empty line. A lone surrogate half stays in: the
// list shows that the text was broken there.
bool ShowsNothing(char32_t c) noexcept;

class CharacterLookup {
 public:
  // `supplementary` looks up the characters above U+FFFF; without one they
  // find nothing. Both lookups must outlive this object.
  explicit CharacterLookup(const CharLookup& main, const CharLookup* supplementary = nullptr)
      : main_(&main), supplementary_(supplementary) {}
  // The same with a supplementary lookup made when the first character above
  // U+FFFF is looked up: indexing its table takes longer than reading a long
  // text that has none. Not for lookups from more than one thread.
  CharacterLookup(const CharLookup& main, std::function<const CharLookup*()> makeSupplementary)
      : main_(&main), supplementary_(nullptr), makeSupplementary_(std::move(makeSupplementary)) {}

  // The line of one character (one code unit, or a surrogate pair).
  std::optional<std::u16string_view> lineFor(std::u16string_view character) const;
  // That line, or the not-found text ("x" quoted, or empty): what the
  // whole-character mode of the lines output prints.
  std::u16string resultLineFor(std::u16string_view character) const;
  // The line split into its fields, or what was not found.
  CharResult resultFor(std::u16string_view character) const;

 private:
  const CharLookup* supplementary() const;

  const CharLookup* main_;
  mutable const CharLookup* supplementary_;
  mutable std::function<const CharLookup*()> makeSupplementary_;  // empty once called
};

}  // namespace quorravel
