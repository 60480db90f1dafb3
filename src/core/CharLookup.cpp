#include "CharLookup.h"

#include "Unit_Sorvek_Function.h"
#include "Utf.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <map>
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
  if (codePoint > 0x10FFFF) return false;
  // The last range that starts at or before the code point.
  const auto after = std::upper_bound(std::begin(kInvisibleRanges), std::end(kInvisibleRanges), codePoint,
                                      [](char32_t c, const CodePointRange& range) { return c < range.first; });
  return after == std::begin(kInvisibleRanges) || codePoint > std::prev(after)->last;
}

std::string_view VisibilityUnicodeVersion() noexcept { return kInvisibleRangesUnicodeVersion; }

std::u16string NotFoundText(std::u16string_view query) {
  if (query.empty()) return {};
  for (std::size_t i = 0; i < query.size();) {
    if (!IsVisibleCodePoint(NextCodePoint(query, i))) return {};  // a lone surrogate is invisible
  }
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

  std::map<std::u16string, std::uint32_t, std::less<>> longKeys;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto key = KeyOf(lines[i]);
    // An empty key, or one holding a unit normalisation removes, equals no
    // normalised query.
    if (!key || key->empty() || std::any_of(key->begin(), key->end(), IsRemovedByNormalising)) continue;
    const auto line = static_cast<std::uint32_t>(i);
    if (key->size() == 1) {
      direct_[AsciiUpper(key->front())] = line + 1;  // a later line overwrites
    } else {
      std::u16string upper(key->size(), u'\0');
      std::transform(key->begin(), key->end(), upper.begin(), AsciiUpper);
      longKeys.insert_or_assign(std::move(upper), line);
    }
  }
  longKeys_.assign(longKeys.begin(), longKeys.end());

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
  std::array<char16_t, kMaxKeyLength> normalised{};
  std::size_t length = 0;
  for (const char16_t unit : query) {
    if (IsRemovedByNormalising(unit)) continue;
    if (length == normalised.size()) return std::nullopt;
    normalised[length++] = AsciiUpper(unit);
  }
  if (length == 0) return std::nullopt;
  if (length == 1) return findLine(std::u16string_view(normalised.data(), 1));
  const std::u16string_view key(normalised.data(), length);
  const auto it = std::lower_bound(longKeys_.begin(), longKeys_.end(), key,
                                   [](const auto& entry, std::u16string_view k) { return entry.first < k; });
  if (it == longKeys_.end() || it->first != key) return std::nullopt;
  return it->second;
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
  std::size_t total = text.size();  // the line ends
  for (const char16_t unit : text) total += resultSize(direct_[unit]);

  const std::size_t start = out.size();
  out.resize(start + total);
  char16_t* p = out.data() + start;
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
