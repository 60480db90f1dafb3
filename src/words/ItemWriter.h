// The word-list formats (tsv, csv, json, and the pages of src/pages) write items: one character
// each, with what the table says of it. Each format is one ItemWriter.
#pragma once

#include "CharEntry.h"
#include "CharacterLookup.h"
#include "ContextReadings.h"
#include "Output.h"
#include "Pinyin.h"
#include "WordListOptions.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorravel::words {

struct Item {
  TextCharacter character;
  const CharResult* result;
  std::uint64_t count;  // how often it occurs; written with --count only
  // The same for every occurrence of a character, counted from 0: a writer
  // keeps what it made of a character under it and reuses it.
  std::uint32_t id;
  // The reading the text means here (with --unique, the one it uses most);
  // empty when context decides nothing and the table's readings stand.
  std::u16string_view reading = {};
  words::ReadingSource readingSource = words::ReadingSource::None;
  // With --unique: every reading the text gives the character, most used
  // first (`reading` is the first); empty otherwise.
  std::span<const std::u16string_view> readingsInText = {};
};

// The table's readings of an item, the usual reading first, then the others
// in the table's order.
std::vector<std::u16string_view> ReadingsOf(const Item& item);
// The reading of an item at its place: the one found in context, else the
// first of ReadingsOf; empty for a character without readings.
std::u16string_view ReadingOf(const Item& item);
// Whether the item's reading is the usual reading of a character of several
// readings, taken because nothing in its context decided.
bool ReadingOnlyUsual(const Item& item);
// Whether the item's reading can be relied on: the character has one reading,
// or its word decided, or the usual reading it took is one that is seldom
// anything else (WordTable::usualReadingSure: 的 de). A rule's reading, which
// weighs only a few neighbours, is not. False marks the doubtful few.
bool ReadingCertain(const Item& item);

class ItemWriter {
 public:
  virtual ~ItemWriter() = default;
  virtual void begin() {}
  virtual void item(const Item& item) = 0;
  // White space and control characters between the items: only a format that
  // shows the running text (html) writes them.
  virtual void between(const TextCharacter&) {}
  virtual void end() {}
};

// The readings of the table in the chosen tone style, as UTF-8, worked out
// once per reading: a reading is a view into the table, so its address
// names it.
class ReadingText {
 public:
  ReadingText(ToneStyle style, bool ascii) : style_(style), ascii_(ascii) {}
  const std::string& operator()(std::u16string_view reading);
  // All readings of an entry, each text once, in order of first appearance:
  // without tones, zhòng and zhōng are both zhong. Valid until the next call.
  // The usual reading comes first (ReadingsOf).
  const std::vector<const std::string*>& of(const Item& item);

 private:
  ToneStyle style_;
  bool ascii_;
  std::unordered_map<const char16_t*, std::string> cache_;
  std::vector<const std::string*> distinct_;
};

// What a writer keeps for each character, under the item's id: a long text
// repeats the same few thousand characters.
template <typename Kept>
class ItemSlots {
 public:
  // What is kept for this item's character; value-initialised the first time.
  Kept& operator[](const Item& item) {
    if (item.id >= slots_.size()) slots_.resize(item.id + 1);
    return slots_[item.id];
  }

 private:
  std::vector<Kept> slots_;
};

// A character's words (组词) with their readings in the chosen tone style, as
// UTF-8: a reading's syllables written together as pinyin writes a word
// (yínháng, xī'ān; zhuyin keeps a space between syllables).
class WordsText {
 public:
  WordsText(ToneStyle style, bool ascii, unsigned limit) : style_(style), ascii_(ascii), limit_(limit) {}
  struct Word {
    std::string word, reading;
  };
  // The first `limit` words; with `first`, a word for each of these readings
  // of the character comes ahead, in their order, where there is one.
  std::vector<Word> operator()(char32_t codePoint, std::span<const std::u16string_view> first = {}) const;
  // The words in one cell: "银行 yínháng、行走 xíngzǒu".
  std::string cell(char32_t codePoint, std::span<const std::u16string_view> first = {}) const;

 private:
  ToneStyle style_;
  bool ascii_;
  unsigned limit_;
};

// The text of an item's reading (ReadingOf) in the tone style, remembered
// per character for the reading it had last: most characters keep theirs.
// With --unique, the readings the text gives it, comma-joined.
class PlacedReadingText {
 public:
  PlacedReadingText(ToneStyle style, bool ascii) : texts_(style, ascii) {}
  const std::string& operator()(const Item& item);

 private:
  ReadingText texts_;
  std::vector<std::pair<const char16_t*, const std::string*>> last_;
  const std::string empty_;
  ItemSlots<std::string> joined_;
};

// What a writer made of each character; empty the first time.
using RenderedItems = ItemSlots<std::string>;

// The writer of options.format: tsv, csv or json (html: the pages of src/pages).
std::unique_ptr<ItemWriter> MakeItemWriter(Output& out, const WordListOptions& options);

std::unique_ptr<ItemWriter> MakeDelimitedWriter(Output& out, const WordListOptions& options);  // tsv, csv
std::unique_ptr<ItemWriter> MakeJsonWriter(Output& out, const WordListOptions& options);

}  // namespace quorravel::words
