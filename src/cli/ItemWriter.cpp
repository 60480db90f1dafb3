/*
 * Formats readings and a character's built-in words as UTF-8 text for the item writers, and picks
 * the writer for an output format.
 */
#include "ItemWriter.h"

#include "CharWords.h"
#include "Utf.h"

namespace quorravel::cli {

const std::string& ReadingText::operator()(std::u16string_view reading) {
  // Only the first call with a reading formats it; later calls return the stored string.
  const auto [it, added] = cache_.try_emplace(reading.data());
  if (added) it->second = ToUtf8(FormatReading(reading, style_, ascii_));
  return it->second;
}

std::vector<WordsText::Word> WordsText::operator()(char32_t codePoint) const {
  std::vector<Word> out;
  for (const CharWord& found : BuiltinCharWords().find(codePoint, limit_)) {
    Word& word = out.emplace_back();
    word.word = ToUtf8(found.word);
    std::u16string_view rest = found.reading;
    // Each space-separated syllable is formatted on its own, then joined: with spaces for zhuyin,
    // directly for every other style.
    for (bool first = true; !rest.empty(); first = false) {
      const std::size_t space = rest.find(u' ');
      const std::u16string syllable = FormatReading(rest.substr(0, space), style_, ascii_);
      rest = space == std::u16string_view::npos ? std::u16string_view() : rest.substr(space + 1);
      if (!first && style_ == ToneStyle::Zhuyin) word.reading += ' ';
      // A syllable starting with a, o or e after another takes an apostrophe (xī'ān).
      const bool apostrophe = !first && !syllable.empty() && (style_ == ToneStyle::Marks || style_ == ToneStyle::None) &&
                              std::u16string_view(u"aɑāáǎàoōóǒòeēéěè").find(syllable.front()) != std::u16string_view::npos;
      if (apostrophe) word.reading += '\'';
      AppendUtf8(syllable, word.reading);
    }
  }
  return out;
}

std::string WordsText::cell(char32_t codePoint) const {
  std::string text;
  for (const Word& word : (*this)(codePoint)) {
    // Words are joined by 、, each written as the word, a space and its reading.
    if (!text.empty()) text += "、";
    text += word.word + " " + word.reading;
  }
  return text;
}

std::unique_ptr<ItemWriter> MakeItemWriter(Output& out, const Options& options) {
  switch (options.format) {
    case Format::Json: return MakeJsonWriter(out, options);
    case Format::Html: return MakeHtmlWriter(out, options);
    // Every other format, lines included, gets the delimited writer.
    default: return MakeDelimitedWriter(out, options);
  }
}

}  // namespace quorravel::cli
