// The characters of a UTF-16 text, one at a time: a surrogate pair is one
// character, a lone surrogate half stands for itself, as its own code point.
// Every loop over a text's characters goes through here.
#pragma once

#include "Utf.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace quorravel {

// One character of a UTF-16 text: a surrogate pair, or a single code unit.
struct TextCharacter {
  char32_t codePoint = 0;
  std::u16string_view units;
};

// The character that starts at `pos` (pos < text.size()).
// Inline: a word list asks this of every character.
inline TextCharacter CharacterAt(std::u16string_view text, std::size_t pos) noexcept {
  std::size_t next = pos;
  const char32_t codePoint = NextCodePoint(text, next);
  return {codePoint, text.substr(pos, next - pos)};
}

// A character and where it starts in its text.
struct CharacterInText : TextCharacter {
  std::size_t offset = 0;
};

// The characters of a text in order, for a range-for:
//   for (const CharacterInText& c : CharactersOf(text)) ...
class CharactersOf {
 public:
  explicit constexpr CharactersOf(std::u16string_view text) noexcept : text_(text) {}

  class iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = CharacterInText;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(std::u16string_view text, std::size_t offset) noexcept : text_(text) { moveTo(offset); }

    const CharacterInText& operator*() const noexcept { return current_; }
    const CharacterInText* operator->() const noexcept { return &current_; }
    iterator& operator++() noexcept {
      moveTo(current_.offset + current_.units.size());
      return *this;
    }
    void operator++(int) noexcept { ++*this; }
    bool operator==(std::default_sentinel_t) const noexcept { return current_.offset >= text_.size(); }

   private:
    void moveTo(std::size_t offset) noexcept {
      current_.offset = offset;
      if (offset < text_.size()) static_cast<TextCharacter&>(current_) = CharacterAt(text_, offset);
    }

    std::u16string_view text_;
    CharacterInText current_;
  };

  iterator begin() const noexcept { return iterator(text_, 0); }
  std::default_sentinel_t end() const noexcept { return {}; }

 private:
  std::u16string_view text_;
};

}  // namespace quorravel
