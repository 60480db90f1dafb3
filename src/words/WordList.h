// The word-list formats' pipeline: nothing is written before the whole text
// has proved to be valid UTF-8. Then the items go to an ItemWriter: in text
// order, or each character once with --unique, and sorted with --sort.
//
// In text order, a text that can be read twice (arguments, regular files) is
// checked in a first reading and written in a second, chunk by chunk
// (writeText), so memory stays flat. Otherwise it is collected (add) and
// written at the end (write): with --unique or --sort only each distinct
// character and its count (sorted, a character's occurrences stand together)
// and, sorted without --unique, which of the character's few readings in
// context each occurrence has (two bytes an occurrence, where it has more than
// one); else the text itself as UTF-16 (two bytes a code unit).
#pragma once

#include "CharacterLookup.h"
#include "ItemWriter.h"
#include "Report.h"
#include "WordListOptions.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorravel::words {

class WordList {
 public:
  WordList(const WordListOptions& options, const CharacterLookup& lookup) : options_(options), lookup_(lookup) {}

  // Collects a chunk of the text, in order; chunks never split a character.
  void add(std::u16string_view chunk);
  // Writes what was collected, whole (begin, the items, end), and counts
  // each item as found or not in `report`.
  void write(ItemWriter& writer, Report& report);
  // Writes the items of a chunk in text order, between the writer's begin
  // and end, which the caller calls; finishText writes the items whose
  // readings waited for the text that follows.
  void writeText(std::u16string_view chunk, ItemWriter& writer, Report& report);
  void finishText(ItemWriter& writer, Report& report);
  // The distinct characters met so far (each collected one with --unique,
  // else those written).
  std::size_t distinctCharacters() const noexcept { return known_.size(); }

 private:
  struct PlacedCount {
    std::u16string_view reading;
    std::uint64_t count;
    words::ReadingSource source;  // where its first occurrence's reading came from
  };
  struct Known {
    std::u16string units;
    CharResult result;
    std::uint64_t count = 0;
    std::uint32_t id = 0;
    // With --unique: each reading the text gives it, and how often; and
    // then, when written, those readings most used first.
    std::vector<PlacedCount> readings;
    std::vector<std::u16string_view> used;
    // Sorted without --unique: each distinct reading in context (and its
    // source), in order of first appearance, and the one of each occurrence,
    // in text order; `placingOf` stays empty while every occurrence has the first.
    std::vector<words::PlacedReading> placings;
    std::vector<std::uint16_t> placingOf;
  };
  Known& known(const TextCharacter& c);
  Item uniqueItem(Known& k);
  std::vector<Item> chosenItems();
  Item itemOf(const TextCharacter& c);
  void writeItem(ItemWriter& writer, Report& report, const Item& item);
  void writePiece(ItemWriter& writer, Report& report);
  void countPiece();
  void place(Known& k, const words::PlacedReading& placed);
  void writeSorted(ItemWriter& writer, Report& report);

  const WordListOptions& options_;
  const CharacterLookup& lookup_;
  // Every distinct item, looked up once; found through a direct index for
  // the Basic Multilingual Plane (a deque never moves what it holds).
  std::deque<Known> known_;
  std::vector<std::uint32_t> bmpIndex_ = std::vector<std::uint32_t>(0x10000, kNone);
  std::unordered_map<char32_t, std::uint32_t> otherIndex_;
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::u16string text_;            // in text order, without --unique: the whole text
  words::ReadingStream readings_;  // the readings of the text as it comes
};

}  // namespace quorravel::words
