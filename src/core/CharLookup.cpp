#include "CharLookup.h"

#include "TextCharacters.h"
#include "Unit_Sorvek_Function.h"
#include "Utf.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace quorravel {
namespace {

constexpr char16_t kQuote = u'"';

// The units normalisation removes; a normalised query never holds them.
constexpr bool IsRemovedByNormalising(char16_t unit) noexcept {
  return unit == u'\u201C' || unit == u'\u201D' || unit == u' ';
}

bool EqualAsciiUpper(std::u16string_view a, std::u16string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

struct CodePointRange {
  char32_t first, last;
};
#include "InvisibleRanges.inc"

bool OutsideInvisibleRanges(char32_t codePoint) noexcept {
  // The last range that starts at or before the code point.
  const auto after = std::upper_bound(std::begin(kInvisibleRanges), std::end(kInvisibleRanges), codePoint,
                                      [](char32_t c, const CodePointRange& range) { return c < range.first; });
  return after == std::begin(kInvisibleRanges) || codePoint > std::prev(after)->last;
}

// The answers for the BMP, where nearly all text lies, worked out once: a
// word list asks for every character of the text.
const std::bitset<0x10000>& VisibleBmp() {
  static const std::bitset<0x10000> visible = [] {
    std::bitset<0x10000> bits;
    bits.set();
    for (const CodePointRange& range : kInvisibleRanges)
      for (char32_t c = range.first; c <= range.last && c < 0x10000; ++c) bits.reset(c);
    return bits;
  }();
  return visible;
}

// What each one-unit query yields when no line matches.
std::vector<std::uint32_t> NotFoundEntries(std::uint32_t quoted, std::uint32_t empty) {
  std::vector<std::uint32_t> entries(0x10000);
  for (char32_t c = 0; c < 0x10000; ++c) entries[c] = IsVisibleCodePoint(c) ? quoted : empty;
  return entries;
}

}  // namespace

std::u16string NormaliseQuery(std::u16string_view query) {
  std::u16string upper(query.size(), u'\0');
  std::transform(query.begin(), query.end(), upper.begin(), AsciiUpper);
  // Removing “, then ”, then spaces is the same as one pass that drops all
  // three: no removal can create a unit of another kind.
  std::erase_if(upper, IsRemovedByNormalising);
  return upper;
}

std::optional<std::u16string_view> KeyOf(std::u16string_view line) noexcept {
  const std::u16string_view window = LeftCharsView(line, kKeyWindow);
  const std::size_t open = window.find(kQuote);
  if (open == std::u16string_view::npos) return std::nullopt;
  const std::size_t close = window.find(kQuote, open + 1);
  if (close == std::u16string_view::npos) return std::nullopt;
  return window.substr(open + 1, close - open - 1);
}

bool IsVisibleCodePoint(char32_t codePoint) noexcept {
  if (codePoint < 0x10000) return VisibleBmp()[codePoint];
  return codePoint <= 0x10FFFF && OutsideInvisibleRanges(codePoint);
}

std::string_view VisibilityUnicodeVersion() noexcept { return kInvisibleRangesUnicodeVersion; }

std::u16string NotFoundText(std::u16string_view query) {
  if (query.empty()) return {};
  for (const CharacterInText& c : CharactersOf(query))
    if (!IsVisibleCodePoint(c.codePoint)) return {};  // a lone surrogate is invisible
  std::u16string text;
  text.reserve(query.size() + 2);
  text += kQuote;
  text += query;
  text += kQuote;
  return text;
}

CharLookup::CharLookup(const CharTable& table) : table_(&table) {
  const auto& lines = table.lines();
  if (lines.size() >= std::numeric_limits<std::uint32_t>::max() - 1)
    throw std::length_error("CharLookup: the table has too many lines");
  // Worked out once; every index starts from a copy.
  static const std::vector<std::uint32_t> notFound = NotFoundEntries(kNoLineQuoted, kNoLineEmpty);
  direct_ = notFound;

  // Room for a long key on every line, so up to 70,004 of them are never moved
  // while the vector grows; shrunk to what was used below.
  longKeys_.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto key = KeyOf(lines[i]);
    // An empty key, or one holding a unit normalisation removes, equals no
    // normalised query.
    if (!key || key->empty() || std::any_of(key->begin(), key->end(), IsRemovedByNormalising)) continue;
    const auto line = static_cast<std::uint32_t>(i);
    if (key->size() == 1) {
      direct_[AsciiUpper(key->front())] = line + 1;  // a later line overwrites
    } else {
      LongKey& entry = longKeys_.emplace_back();
      std::transform(key->begin(), key->end(), entry.units.begin(), AsciiUpper);
      entry.length = static_cast<std::uint8_t>(key->size());  // a window holds at most kMaxKeyLength
      entry.line = line;
    }
  }
  // Sorted by key, equal keys in table order; the later line wins, so only the
  // last of each run of equal keys stays.
  std::sort(longKeys_.begin(), longKeys_.end(),
            [](const LongKey& a, const LongKey& b) { return a.keyBefore(b) || (a.sameKey(b) && a.line < b.line); });
  auto kept = longKeys_.begin();
  for (auto it = longKeys_.begin(); it != longKeys_.end(); ++it)
    if (std::next(it) == longKeys_.end() || !std::next(it)->sameKey(*it)) *kept++ = *it;
  longKeys_.erase(kept, longKeys_.end());
  longKeys_.shrink_to_fit();

  // A one-unit query is its own normalised form, upper-cased: a to z find
  // what A to Z find. Keys were stored upper-cased, so no lower-case slot
  // holds a line of its own.
  for (char16_t lower = u'a'; lower <= u'z'; ++lower) {
    const std::uint32_t upper = direct_[AsciiUpper(lower)];
    if (upper != kNoLineEmpty && upper != kNoLineQuoted) direct_[lower] = upper;
  }
}

std::optional<std::size_t> CharLookup::findLongerLine(std::u16string_view query) const {
  // Normalise into a key-sized buffer; anything longer than a key matches nothing.
  LongKey probe;
  for (const char16_t unit : query) {
    if (IsRemovedByNormalising(unit)) continue;
    if (probe.length == probe.units.size()) return std::nullopt;
    probe.units[probe.length++] = AsciiUpper(unit);
  }
  if (probe.length == 0) return std::nullopt;
  if (probe.length == 1) return findLine(std::u16string_view(probe.units.data(), 1));
  const auto it = std::lower_bound(longKeys_.begin(), longKeys_.end(), probe,
                                   [](const LongKey& a, const LongKey& b) { return a.keyBefore(b); });
  if (it == longKeys_.end() || !it->sameKey(probe)) return std::nullopt;
  return it->line;
}

std::u16string CharLookup::resultFor(std::u16string_view query) const {
  if (const auto line = findLine(query)) return std::u16string(table_->lines()[*line]);
  return NotFoundText(query);
}

std::size_t CharLookup::resultSize(std::uint32_t entry) const noexcept {
  if (entry == kNoLineEmpty) return 0;
  if (entry == kNoLineQuoted) return 3;
  return table_->lines()[entry - 1].size();
}

void CharLookup::appendBatch(std::u16string_view text, std::u16string& out) const {
  if (text.empty()) return;
  // Size the result exactly first, so the buffer grows once.
  const std::size_t start = out.size();
  out.resize(start + batchLength(text));
  writeBatch(text, out.data() + start);
}

std::size_t CharLookup::batchLength(std::u16string_view text) const noexcept {
  std::size_t total = text.size();  // the line ends
  for (const char16_t unit : text) total += resultSize(direct_[unit]);
  return total;
}

char16_t* CharLookup::writeBatch(std::u16string_view text, char16_t* p) const noexcept {
  const auto& lines = table_->lines();
  for (const char16_t unit : text) {
    const std::uint32_t entry = direct_[unit];
    if (entry == kNoLineQuoted) {
      *p++ = kQuote;
      *p++ = unit;
      *p++ = kQuote;
    } else if (entry != kNoLineEmpty) {
      const std::u16string_view line = lines[entry - 1];
      p = std::copy(line.begin(), line.end(), p);
    }
    *p++ = u'\n';
  }
  return p;
}

std::optional<std::size_t> FindLineByScan(const CharTable& table, std::u16string_view query) {
  const std::u16string normalised = NormaliseQuery(query);
  if (normalised.empty()) return std::nullopt;
  std::optional<std::size_t> found;
  const auto& lines = table.lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto key = KeyOf(lines[i]);
    if (key && EqualAsciiUpper(*key, normalised)) found = i;  // a later match wins
  }
  return found;
}

}  // namespace quorravel
