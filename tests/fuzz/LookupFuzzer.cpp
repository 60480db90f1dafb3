// libFuzzer target: arbitrary UTF-16 (the input's bytes, little-endian
// pairs) against the lookup. The index must give the reference scan's line
// for every query, and the batch one result line per code unit.
//
// The first byte picks the mode: the built-in table queried with the rest as
// UTF-16; or the rest (as UTF-16, or byte by byte through a small palette of
// the units that matter, which reaches odd tables much sooner) split at
// U+000A into table lines and a final query text, so repeated keys, keys in
// either case, missing quotes and long keys are fuzzed too.
#include "CharLookup.h"
#include "CharTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quorravel::CharLookup;
using quorravel::CharTable;

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckQuery(const CharTable& table, const CharLookup& lookup, std::u16string_view query) {
  const auto byIndex = lookup.findLine(query);
  Check(byIndex == quorravel::FindLineByScan(table, query));
  const std::u16string result = lookup.resultFor(query);
  Check(byIndex ? result == table.line(*byIndex) : result == quorravel::NotFoundText(query));
}

// One line per unit, each what resultFor gives for that unit alone.
void CheckBatch(const CharLookup& lookup, std::u16string_view text) {
  std::u16string out = u"x";
  lookup.appendBatch(text, out);
  std::size_t pos = 1;
  for (const char16_t unit : text) {
    const std::u16string expected = lookup.resultFor(std::u16string_view(&unit, 1));
    Check(out.compare(pos, expected.size(), expected) == 0);
    pos += expected.size();
    Check(pos < out.size() && out[pos] == u'\n');
    ++pos;
  }
  Check(pos == out.size());
}

}  // namespace

constexpr char16_t kPalette[] = {u'"', u'"', u'\t', u'\n', u'\n', u' ',  u'\u201C', u'\u201D', u'a',  u'A',   u'b',
                                 u'B', u'z', u'1',  u'0',  u'中', u'牙', u'合',     u',',      u'\0', 0xD83D, 0xDE00};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int mode = data[0] % 3;
  ++data, --size;
  std::u16string units;
  if (mode == 2) {
    for (std::size_t i = 0; i < size; ++i) units += kPalette[data[i] % std::size(kPalette)];
  } else {
    for (std::size_t i = 0; i + 1 < size; i += 2) units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  }
  const bool ownTable = mode != 0;
  const std::u16string_view rest = units;

  if (!ownTable) {
    static const CharLookup builtin(quorravel::BuiltinCharTable());
    const CharTable& table = quorravel::BuiltinCharTable();
    CheckQuery(table, builtin, rest);
    // Each check is a full scan of the table, so only one piece more.
    CheckQuery(table, builtin, rest.substr(0, 2));
    CheckBatch(builtin, rest);
    return 0;
  }

  std::vector<std::u16string_view> lines;
  std::u16string_view query = rest;
  for (std::size_t nl; (nl = query.find(u'\n')) != std::u16string_view::npos && lines.size() < 64;) {
    lines.push_back(query.substr(0, nl));
    query.remove_prefix(nl + 1);
  }
  const CharTable table(lines);
  const CharLookup lookup(table);
  CheckQuery(table, lookup, query);
  for (std::size_t i = 0; i < query.size() && i < 64; ++i) {
    CheckQuery(table, lookup, query.substr(i, 1));
    CheckQuery(table, lookup, query.substr(i, 2));
  }
  // Every key, in lower case too, and each of its units alone.
  for (const auto line : lines) {
    CheckQuery(table, lookup, line);
    const auto key = quorravel::KeyOf(line);
    if (!key) continue;
    std::u16string lower(*key);
    for (char16_t& u : lower)
      if (u >= u'A' && u <= u'Z') u = static_cast<char16_t>(u + 32);
    CheckQuery(table, lookup, *key);
    CheckQuery(table, lookup, lower);
    for (std::size_t i = 0; i < lower.size(); ++i) {
      CheckQuery(table, lookup, key->substr(i, 1));
      CheckQuery(table, lookup, std::u16string_view(lower).substr(i, 1));
    }
  }
  CheckBatch(lookup, query);
  return 0;
}
