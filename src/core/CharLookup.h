// The lookup: which table line a query yields, and the batch that turns every
// UTF-16 code unit of a text into one result line.
//
// The rule: a line matches when its key (the code units between the first two
// quotation marks U+0022 of its key window, LeftChars(line, 8)) equals the
// normalised query, both sides ASCII-upper-cased. The query is normalised by
// ASCII upper-casing, then removing every U+201C, every U+201D and every
// U+0020, in that order. Every line is visited in table order and a later
// match replaces an earlier one; an empty normalised query matches nothing.
//
// FindLineByScan does exactly that and is the reference. CharLookup answers
// the same from an index built once per table: a direct 65,536-entry table
// for one-unit queries and a small sorted list for the few longer keys.
// The tests prove both agree for every one-unit query and fuzz the rest.
//
// When nothing matches, the result is the not-found text: a visible
// character as a key with nothing after it ("x" with its quotation marks);
// the empty text for white space, control and format characters, surrogate
// halves and noncharacters (see IsVisibleCodePoint).
#pragma once

#include "CharTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorravel {

// How many code units of a line the lookup reads.
inline constexpr std::uint16_t kKeyWindow = 8;
// A key sits between two quotation marks inside the window.
inline constexpr std::size_t kMaxKeyLength = kKeyWindow - 2;

// a to z become A to Z; every other code unit stays.
constexpr char16_t AsciiUpper(char16_t unit) noexcept {
  return (unit >= u'a' && unit <= u'z') ? static_cast<char16_t>(unit - 32) : unit;
}

// ASCII upper-casing, then every U+201C, U+201D and U+0020 removed.
std::u16string NormaliseQuery(std::u16string_view query);

// The code units between the first two quotation marks of the line's key
// window; nullopt when the window holds fewer than two.
std::optional<std::u16string_view> KeyOf(std::u16string_view line) noexcept;

// Whether a character shows something when drawn on its own: not a control,
// format, separator or white-space character, not default-ignorable, not a
// surrogate code point and not a noncharacter. Unassigned code points count
// as visible: a character newer than our Unicode data is still shown as
// pasted, and the answer does not change when that data is updated.
// The properties come from a table generated from the Unicode Character
// Database (tools/gen_invisible_ranges.py), of this version.
bool IsVisibleCodePoint(char32_t codePoint) noexcept;
std::string_view VisibilityUnicodeVersion() noexcept;

// What the lookup yields when no line matches: the query between quotation
// marks when it is not empty and every character in it is visible (a lone
// surrogate never is), otherwise the empty text.
std::u16string NotFoundText(std::u16string_view query);

class CharLookup {
 public:
  // Builds the key index once; the table must outlive the lookup.
  // Throws std::length_error for a table of 2^32 - 1 lines or more.
  explicit CharLookup(const CharTable& table);
  CharLookup(CharTable&&) = delete;  // a temporary table would not outlive it

  // Index (from 0) of the matching line, via the index.
  std::optional<std::size_t> findLine(std::u16string_view query) const {
    if (query.size() != 1) return findLongerLine(query);
    const std::uint32_t entry = direct_[query.front()];  // inline: the batch's and the window's common case
    if (entry == kNoLineEmpty || entry == kNoLineQuoted) return std::nullopt;
    return entry - 1;
  }
  // The matched line exactly as stored, or the not-found text.
  std::u16string resultFor(std::u16string_view query) const;
  // Appends one result line and '\n' per UTF-16 code unit of text, in order;
  // a unit without a line gets its not-found text (which may be empty). The
  // empty text appends nothing. `out` grows once, to the exact size; if that
  // allocation throws, `out` is left as it was.
  void appendBatch(std::u16string_view text, std::u16string& out) const;
  // The same batch in two steps, for a caller that owns its buffer (the
  // window writes straight into the text its result box takes): the
  // batch's length in code units, then the batch written to out, which
  // must hold that many. Returns the end of what was written.
  std::size_t batchLength(std::u16string_view text) const noexcept;
  char16_t* writeBatch(std::u16string_view text, char16_t* out) const noexcept;

  const CharTable& table() const noexcept { return *table_; }

 private:
  // Marks in direct_ for a unit that no line matches.
  static constexpr std::uint32_t kNoLineEmpty = 0;
  static constexpr std::uint32_t kNoLineQuoted = 0xFFFFFFFFu;

  std::optional<std::size_t> findLongerLine(std::u16string_view query) const;
  std::size_t resultSize(std::uint32_t entry) const noexcept;

  const CharTable* table_;
  // What each one-unit query yields: line index + 1, or one of the marks.
  std::vector<std::uint32_t> direct_;
  // An upper-cased key of two units or more, zero-padded to a fixed size so
  // the index sorts and searches 70,004 of them (the table of the characters
  // above U+FFFF) without allocating, and the last line it stands in.
  struct LongKey {
    std::array<char16_t, kMaxKeyLength> units{};
    std::uint8_t length = 0;
    std::uint32_t line = 0;
    bool sameKey(const LongKey& other) const noexcept { return units == other.units && length == other.length; }
    bool keyBefore(const LongKey& other) const noexcept {
      return units != other.units ? units < other.units : length < other.length;
    }
  };
  // Sorted by key; one entry per key.
  std::vector<LongKey> longKeys_;
};

// The reference: visits every line of the table in order and returns the
// last that matches.
std::optional<std::size_t> FindLineByScan(const CharTable& table, std::u16string_view query);

}  // namespace quorravel
