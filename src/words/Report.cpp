/*
 * Tallies a word-list run: countCharacters counts the characters read, found, notFound and blank
 * count the items written, and foundCharacter checks each distinct found character once against
 * the built-in stroke orders. text turns the totals into a summary, one fact per line, followed by
 * up to kListed of the characters not found.
 */
#include "Report.h"

#include "CharacterLookup.h"
#include "Han.h"
#include "StrokeOrder.h"
#include "Utf.h"

namespace quorravel::words {

void Report::countCharacters(std::u16string_view text) {
  for (const CharacterInText& c : CharactersOf(text)) {
    ++characters_;
    // Chinese characters are counted apart from the rest, and the rest count as other only if they
    // show something, so characters_ can exceed chinese_ plus other_ by the white space and format
    // characters.
    if (IsHan(c.codePoint)) ++chinese_, distinctChinese_.insert(c.codePoint);
    else if (!ShowsNothing(c.codePoint)) ++other_;
  }
}

void Report::notFound(char32_t character, std::uint64_t items) {
  items_ += items;
  notFound_ += items;
  // A character below U+10000 that is missing again stops at the bitset without hashing; the first
  // time, it still goes into missing_, so missing_.size() counts every distinct character not
  // found.
  if (character < missingBmp_.size()) {
    if (missingBmp_.test(character)) return;
    missingBmp_.set(character);
  }
  if (!missing_.insert(character).second) return;
  // listed_ stops growing at kListed (50), but chineseMissing_ keeps every distinct Chinese
  // character not found.
  if (listed_.size() < kListed) listed_.push_back(character);
  if (IsHan(character)) chineseMissing_.push_back(character);
}

void Report::foundCharacter(char32_t character) {
  found();
  strokeOrdersChecked_ = true;
  if (character < seenBmp_.size()) {
    if (seenBmp_.test(character)) return;
    seenBmp_.set(character);
  } else if (!seen_.insert(character).second) {
    return;
  }
  if (BuiltinStrokeOrder().find(character).empty()) ++withoutStrokeOrder_;
}

std::string Report::text() const {
  std::string text = "characters read: " + std::to_string(characters_) + "\n汉字: " + std::to_string(chinese_) +
                     "\nother: " + std::to_string(other_) + "\nitems: " + std::to_string(items_) +
                     "\nfound: " + std::to_string(found_) + "\nnot found: " + std::to_string(notFound_) + "\n";
  if (strokeOrdersChecked_)
    text += "found characters without a stroke order: " + std::to_string(withoutStrokeOrder_) + "\n";
  if (blank_) text += "white space, control and format (empty lines): " + std::to_string(blank_) + "\n";
  for (const char32_t c : listed_) {
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;  // cannot be written as UTF-8
    text += "  " + (surrogate ? std::string() : ToUtf8(UnitsOf(c)) + " ") + CodePointLabel(c) + "\n";
  }
  // For example, 53 distinct characters not found with 50 listed adds the line "and 3 more
  // characters not found".
  if (missing_.size() > listed_.size())
    text += "  and " + std::to_string(missing_.size() - listed_.size()) + " more characters not found\n";
  return text;
}

}  // namespace quorravel::words
