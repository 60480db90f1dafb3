/*
 * Converts a toneless pinyin syllable to zhuyin by table lookups and spelling rules.
 * ZhuyinSyllable first tries whole syllables outside the scheme. Next it rewrites y- and w-
 * spellings to the finals they stand for. Otherwise it splits off the first matching initial and
 * checks the final against that initial's class before looking it up. Any combination the rules
 * reject yields nullopt. WithZhuyinTone then adds a tone mark to the result.
 */
#include "Zhuyin.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorravel {
namespace {

using Pair = std::pair<std::u16string_view, std::u16string_view>;

// zh, ch and sh come before z, c and s because the initial loop takes the first prefix that
// matches. Otherwise "zhi" would split as z plus the final "hi".
constexpr std::array<Pair, 21> kInitials{{
    {u"zh", u"ㄓ"}, {u"ch", u"ㄔ"}, {u"sh", u"ㄕ"}, {u"b", u"ㄅ"}, {u"p", u"ㄆ"}, {u"m", u"ㄇ"}, {u"f", u"ㄈ"},
    {u"d", u"ㄉ"},  {u"t", u"ㄊ"},  {u"n", u"ㄋ"},  {u"l", u"ㄌ"}, {u"g", u"ㄍ"}, {u"k", u"ㄎ"}, {u"h", u"ㄏ"},
    {u"j", u"ㄐ"},  {u"q", u"ㄑ"},  {u"x", u"ㄒ"},  {u"r", u"ㄖ"}, {u"z", u"ㄗ"}, {u"c", u"ㄘ"}, {u"s", u"ㄙ"},
}};

// Finals as written after an initial (iu, ui, un stand for iou, uei, uen).
constexpr std::array<Pair, 38> kFinals{{
    {u"a", u"ㄚ"},      {u"o", u"ㄛ"},    {u"e", u"ㄜ"},      {u"ê", u"ㄝ"},      {u"ai", u"ㄞ"},     {u"ei", u"ㄟ"},
    {u"ao", u"ㄠ"},     {u"ou", u"ㄡ"},   {u"an", u"ㄢ"},     {u"en", u"ㄣ"},     {u"ang", u"ㄤ"},    {u"eng", u"ㄥ"},
    {u"ong", u"ㄨㄥ"},  {u"er", u"ㄦ"},   {u"i", u"ㄧ"},      {u"ia", u"ㄧㄚ"},   {u"io", u"ㄧㄛ"},   {u"ie", u"ㄧㄝ"},
    {u"iao", u"ㄧㄠ"},  {u"iu", u"ㄧㄡ"}, {u"ian", u"ㄧㄢ"},  {u"in", u"ㄧㄣ"},   {u"iang", u"ㄧㄤ"}, {u"ing", u"ㄧㄥ"},
    {u"iong", u"ㄩㄥ"}, {u"u", u"ㄨ"},    {u"ua", u"ㄨㄚ"},   {u"uo", u"ㄨㄛ"},   {u"uai", u"ㄨㄞ"},  {u"ui", u"ㄨㄟ"},
    {u"uan", u"ㄨㄢ"},  {u"un", u"ㄨㄣ"}, {u"uang", u"ㄨㄤ"}, {u"ueng", u"ㄨㄥ"}, {u"ü", u"ㄩ"},      {u"üe", u"ㄩㄝ"},
    {u"üan", u"ㄩㄢ"},  {u"ün", u"ㄩㄣ"},
}};

// Syllables outside the initial-and-final scheme, and the two spellings its
// rules refuse: fiao (覅), the one i-final after f, and wong, a spelling of
// weng some sources use.
constexpr std::array<Pair, 7> kOutsideTheScheme{{
    {u"m", u"ㄇ"},
    {u"n", u"ㄋ"},
    {u"ng", u"ㄫ"},
    {u"hm", u"ㄏㄇ"},
    {u"hng", u"ㄏㄫ"},
    {u"fiao", u"ㄈㄧㄠ"},
    {u"wong", u"ㄨㄥ"},
}};

// A linear search that returns the sign of the first pair whose spelling equals key exactly.
template <std::size_t N>
std::optional<std::u16string_view> Find(const std::array<Pair, N>& table, std::u16string_view key) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const Pair& p) { return p.first == key; });
  if (it == table.end()) return std::nullopt;
  return it->second;
}

bool StartsWith(std::u16string_view s, char16_t c) { return !s.empty() && s.front() == c; }

// After j, q, x and y a written u is ü.
std::u16string UAsUmlaut(std::u16string_view final) {
  std::u16string f(final);
  // Only the first unit changes: "un" becomes "ün" and "uan" becomes "üan".
  if (StartsWith(f, u'u')) f[0] = u'ü';
  return f;
}

// The final that a y- or w- spelling stands for.
std::u16string FinalAfterY(std::u16string_view rest) {
  if (StartsWith(rest, u'i')) return std::u16string(rest);  // yi, yin, ying
  if (StartsWith(rest, u'u')) return UAsUmlaut(rest);       // yu, yue, yuan, yun
  // "you" becomes "iu", the written form of iou.
  if (rest == u"ou") return u"iu";
  // "yong" becomes "iong", which IsUmlautFinal accepts because its zhuyin is ㄩㄥ.
  if (rest == u"ong") return u"iong";
  // Example: "yang" becomes "iang" and "ye" becomes "ie".
  return u"i" + std::u16string(rest);  // ya, yo, ye, yao, yan, yang
}

std::u16string FinalAfterW(std::u16string_view rest) {
  if (rest == u"u") return u"u";
  if (rest == u"ei") return u"ui";
  if (rest == u"en") return u"un";
  if (rest == u"eng") return u"ueng";
  // Example: "wo" becomes "uo" and "wang" becomes "uang".
  return u"u" + std::u16string(rest);  // wa, wo, wai, wan, wang
}

bool IsIFinal(std::u16string_view f) { return StartsWith(f, u'i'); }
bool IsUmlautFinal(std::u16string_view f) { return StartsWith(f, u'ü') || f == u"iong"; }

}  // namespace

std::optional<std::u16string> ZhuyinSyllable(std::u16string_view s) {
  if (s.empty()) return std::nullopt;
  // Checked first so that "m", "n", "hm" and the rest win. Otherwise "n" would take initial n with
  // an empty final and be rejected.
  if (const auto whole = Find(kOutsideTheScheme, s)) return std::u16string(*whole);

  if (s.front() == u'y' || s.front() == u'w') {
    const std::u16string final = s.front() == u'y' ? FinalAfterY(s.substr(1)) : FinalAfterW(s.substr(1));
    // A y- spelling must yield an i- or ü-final and a w- spelling a u-final. For example "yeng"
    // gives "ieng", which is not in kFinals, so it returns nullopt.
    const bool fits = s.front() == u'y' ? (IsIFinal(final) || IsUmlautFinal(final)) : StartsWith(final, u'u');
    const auto zhuyin = Find(kFinals, final);
    // A lone "y" or "w" would otherwise pass as "i" or "u", since FinalAfterY("") gives "i" and
    // FinalAfterW("") gives "u".
    if (!fits || !zhuyin || s.size() == 1) return std::nullopt;
    return std::u16string(*zhuyin);
  }

  std::u16string_view initial, initialSign;
  for (const auto& [spelling, sign] : kInitials)
    if (s.starts_with(spelling)) {
      initial = spelling;
      initialSign = sign;
      break;
    }
  std::u16string final(s.substr(initial.size()));

  // With no initial, s is the whole final.
  if (initial.empty()) {  // zero initial: only the open finals stand alone
    static constexpr std::u16string_view kAlone[] = {u"a",  u"o",  u"e",  u"ê",   u"ai",  u"ei", u"ao",
                                                     u"ou", u"an", u"en", u"ang", u"eng", u"er"};
    if (std::find(std::begin(kAlone), std::end(kAlone), final) == std::end(kAlone)) return std::nullopt;
    // The dereference relies on every kAlone entry being in kFinals.
    return std::u16string(*Find(kFinals, final));
  }
  // An initial with nothing after it, such as "zh", is rejected. er, ueng and io never follow an
  // initial; io is reached only through "yo".
  if (final.empty() || final == u"er" || final == u"ueng" || final == u"io") return std::nullopt;

  const char16_t first = initial.front();
  const bool palatal = initial == u"j" || initial == u"q" || initial == u"x";
  // The two-letter initials are zh, ch and sh; with r, z, c and s they form the empty-rime group.
  const bool sibilant = initial.size() == 2 || first == u'r' || first == u'z' || first == u'c' || first == u's';
  if (palatal) {
    // Example: "ju" becomes "jü" and "quan" becomes "qüan", while "ja" is rejected because "a" is
    // neither an i- nor a ü-final.
    final = UAsUmlaut(final);
    if (!IsIFinal(final) && !IsUmlautFinal(final)) return std::nullopt;
  } else if ((first == u'n' || first == u'l') && (final == u"ue")) {
    final = u"üe";  // nue, lue: the common spelling of nüe, lüe
  } else if (IsUmlautFinal(final) && !(first == u'n' || first == u'l')) {
    return std::nullopt;
  }
  // Example: "zhi" gives ㄓ and "si" gives ㄙ, the initial's sign alone.
  if (sibilant && final == u"i") return std::u16string(initialSign);  // empty rime
  // Example: "gi", "fi" and "zhia" are rejected. "fiao" has already matched kOutsideTheScheme.
  if ((sibilant || first == u'g' || first == u'k' || first == u'h' || first == u'f') && IsIFinal(final))
    return std::nullopt;
  // ê is a syllable only without an initial.
  if (final == u"ê") return std::nullopt;
  const auto zhuyin = Find(kFinals, final);
  // A final absent from kFinals after an initial, such as the "ue" of "hue", gives nullopt here.
  if (!zhuyin) return std::nullopt;
  return std::u16string(initialSign) + std::u16string(*zhuyin);
}

std::u16string WithZhuyinTone(std::u16string zhuyin, int tone) {
  // Tone 1, and any number outside 2 to 5, returns the zhuyin unchanged. Example: ("ㄇㄚ", 5) gives
  // "˙ㄇㄚ".
  switch (tone) {
    case 2:
      return zhuyin + u"ˊ";
    case 3:
      return zhuyin + u"ˇ";
    case 4:
      return zhuyin + u"ˋ";
    case 5:
      return u"˙" + zhuyin;
    default:
      return zhuyin;
  }
}

}  // namespace quorravel
