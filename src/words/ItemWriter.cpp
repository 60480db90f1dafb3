/*
 * Turns a looked-up character item into the texts that writers show: readings formatted in the
 * chosen tone style, a character's words with given readings put first, the reading at a place and
 * whether it is certain, and the writer for a format. ReadingText and PlacedReadingText cache
 * formatted text by the address of the reading's code units, so equal readings stored at different
 * addresses are formatted once each. Items of one character share an id, which indexes the
 * per-item caches. Only json, tsv and csv have a writer here.
 */
#include "ItemWriter.h"

#include "CharWords.h"
#include "Utf.h"

#include <algorithm>
#include <stdexcept>

namespace quorravel::words {

const std::string& ReadingText::operator()(std::u16string_view reading) {
  // Keyed by the view's data pointer, not its text, so a lookup is one pointer hash and the
  // returned reference stays valid as long as the cache lives.
  const auto [it, added] = cache_.try_emplace(reading.data());
  if (added) it->second = ToUtf8(FormatReading(reading, style_, ascii_));
  return it->second;
}

namespace {

// The words of a character, with a word for each of `first` (readings as the
// table writes them) ahead where there is one, then the others in order.
std::vector<CharWord> WordsFor(char32_t codePoint, std::span<const std::u16string_view> first, std::size_t limit) {
  // With nothing to put first, the table's order and limit are taken directly; otherwise every
  // word is fetched, so that a matching word beyond the limit can still move ahead.
  if (first.empty()) return BuiltinCharWords().find(codePoint, limit);
  std::vector<CharWord> all = BuiltinCharWords().find(codePoint, SIZE_MAX);
  const std::u16string units = UnitsOf(codePoint);
  // The syllable of the word that belongs to the character: words are
  // written one syllable per character.
  const auto readsAs = [&](const CharWord& word, std::u16string_view reading) {
    const std::size_t at = word.word.find(units);
    if (at == std::u16string_view::npos) return false;
    // Counts characters, not code units, before the character, so a surrogate pair earlier in the
    // word counts as one syllable.
    auto syllable = static_cast<std::size_t>(std::ranges::distance(CharactersOf(word.word.substr(0, at))));
    std::u16string_view rest = word.reading;
    // Skips that many space-separated syllables: for the third character of a word, two syllables
    // are skipped and the third is compared. A reading with fewer syllables leaves `rest` empty.
    for (; syllable > 0 && !rest.empty(); --syllable) {
      const std::size_t space = rest.find(u' ');
      rest = space == std::u16string_view::npos ? std::u16string_view() : rest.substr(space + 1);
    }
    return rest.substr(0, rest.find(u' ')) == reading;
  };
  std::vector<CharWord> ordered;
  for (const std::u16string_view reading : first) {
    // Each reading in `first` brings forward at most one word, the first that reads so; erasing it
    // keeps it from being listed twice.
    const auto it = std::find_if(all.begin(), all.end(), [&](const CharWord& w) { return readsAs(w, reading); });
    if (it == all.end()) continue;
    ordered.push_back(*it);
    all.erase(it);
  }
  ordered.insert(ordered.end(), all.begin(), all.end());
  // The limit is applied after reordering, so the brought-forward words are always the ones kept.
  if (ordered.size() > limit) ordered.resize(limit);
  return ordered;
}

}  // namespace

std::vector<WordsText::Word> WordsText::operator()(char32_t codePoint,
                                                   std::span<const std::u16string_view> first) const {
  std::vector<Word> out;
  for (const CharWord& found : WordsFor(codePoint, first, limit_)) {
    Word& word = out.emplace_back();
    word.word = ToUtf8(found.word);
    std::u16string_view rest = found.reading;
    for (bool firstSyllable = true; !rest.empty(); firstSyllable = false) {
      const std::size_t space = rest.find(u' ');
      const std::u16string syllable = FormatReading(rest.substr(0, space), style_, ascii_);
      rest = space == std::u16string_view::npos ? std::u16string_view() : rest.substr(space + 1);
      // Zhuyin syllables are separated by spaces; pinyin syllables are written together.
      if (!firstSyllable && style_ == ToneStyle::Zhuyin) word.reading += ' ';
      // A syllable starting with a, o or e after another takes an apostrophe (xī'ān).
      const bool apostrophe =
          !firstSyllable && !syllable.empty() && (style_ == ToneStyle::Marks || style_ == ToneStyle::None) &&
          std::u16string_view(u"aɑāáǎàoōóǒòeēéěè").find(syllable.front()) != std::u16string_view::npos;
      if (apostrophe) word.reading += '\'';
      AppendUtf8(syllable, word.reading);
    }
  }
  return out;
}

std::string WordsText::cell(char32_t codePoint, std::span<const std::u16string_view> first) const {
  std::string text;
  for (const Word& word : (*this)(codePoint, first)) {
    // Words are separated by 、, and each word by a space from its reading, e.g. "中国 zhōngguó、中间
    // zhōngjiān".
    if (!text.empty()) text += "、";
    text += word.word + " " + word.reading;
  }
  return text;
}

const std::string& PlacedReadingText::operator()(const Item& item) {
  // Several readings in the text are joined by commas, each distinct formatted text once in
  // first-seen order; the string is rebuilt on every call.
  if (item.readingsInText.size() > 1) {
    // Each text once: without tones, wéi and wèi are both wei.
    std::string& joined = joined_[item];
    joined.clear();
    std::vector<const std::string*> written;
    for (const std::u16string_view reading : item.readingsInText) {
      const std::string* text = &texts_(reading);
      if (std::any_of(written.begin(), written.end(), [&](const std::string* w) { return *w == *text; })) continue;
      (joined += written.empty() ? "" : ",") += *text;
      written.push_back(text);
    }
    return joined;
  }
  // Per id, the last reading pointer and its text: most occurrences of a character keep one
  // reading, so the formatting is looked up again only when the pointer changes.
  if (item.id >= last_.size()) last_.resize(item.id + 1, {nullptr, nullptr});
  auto& [reading, text] = last_[item.id];
  if (text && reading == item.reading.data()) return *text;
  const std::u16string_view placed = ReadingOf(item);
  reading = item.reading.data();
  // No reading anywhere gives the shared empty string.
  text = placed.empty() ? &empty_ : &texts_(placed);
  return *text;
}

std::vector<std::u16string_view> ReadingsOf(const Item& item) {
  std::vector<std::u16string_view> readings;
  const auto& entry = item.result->entry;
  if (!entry) return readings;
  // The usual reading comes first when the entry has it; the loop below then adds every reading
  // that differs from the first, in table order.
  const std::u16string_view usual = words::WordTable::BuiltIn().usualReading(item.character.units);
  if (!usual.empty())
    for (const auto reading : entry->readings)
      if (reading == usual) readings.push_back(reading);
  for (const auto reading : entry->readings)
    if (readings.empty() || reading != readings.front()) readings.push_back(reading);
  return readings;
}

std::u16string_view ReadingOf(const Item& item) {
  // The reading placed in the text wins; otherwise the usual reading if the entry has it,
  // otherwise its first.
  if (!item.reading.empty()) return item.reading;
  const auto& entry = item.result->entry;
  if (!entry || entry->readings.empty()) return {};
  const std::u16string_view usual = words::WordTable::BuiltIn().usualReading(item.character.units);
  for (const auto reading : entry->readings)
    if (reading == usual) return reading;
  return entry->readings.front();
}

bool ReadingOnlyUsual(const Item& item) {
  const auto& entry = item.result->entry;
  const bool several = entry && entry->readings.size() > 1;
  return several &&
         (item.readingSource == words::ReadingSource::Usual || item.readingSource == words::ReadingSource::None);
}

bool ReadingCertain(const Item& item) {
  const auto& entry = item.result->entry;
  // A character with one reading or none, or not found, cannot be read wrongly.
  if (!entry || entry->readings.size() < 2) return true;
  switch (item.readingSource) {
    case words::ReadingSource::Word:
      return true;
    case words::ReadingSource::Usual:
      // A usual reading counts as certain only where the table marks it as nearly always right.
      return words::WordTable::BuiltIn().usualReadingSure(item.character.units);
    default:  // a rule weighs a few neighbours: likely, not sure
      return false;
  }
}

const std::vector<const std::string*>& ReadingText::of(const Item& item) {
  distinct_.clear();
  for (const auto reading : ReadingsOf(item)) {
    // Deduplicated by formatted text, since a style without tones can make two readings one.
    const std::string* text = &(*this)(reading);
    if (std::none_of(distinct_.begin(), distinct_.end(), [&](const std::string* seen) { return *seen == *text; }))
      distinct_.push_back(text);
  }
  return distinct_;
}

std::unique_ptr<ItemWriter> MakeItemWriter(Output& out, const WordListOptions& options) {
  // Lines and html fall through to the throw below.
  switch (options.format) {
    case Format::Json:
      return MakeJsonWriter(out, options);
    case Format::Tsv:
    case Format::Csv:
      return MakeDelimitedWriter(out, options);
    case Format::Lines:
    case Format::Html:
      break;
  }
  // The lines are the table's own (quorravel-lookup's LinesOutput), the pages
  // are src/pages'.
  throw std::invalid_argument("no item writer for the lines or the pages");
}

}  // namespace quorravel::words
