// The word-list formats' pipeline: the whole text is read first (nothing is
// written before the input has proved to be valid UTF-8), then its items go
// to an ItemWriter: in text order, or each character once with --unique, and
// sorted with --sort. The text is kept as UTF-16 (two bytes a code unit);
// with --unique only each distinct character and its count is kept.
#pragma once

#include "CharacterLookup.h"
#include "ItemWriter.h"
#include "Options.h"
#include "Report.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorravel::cli {

class WordList {
 public:
  WordList(const Options& options, const CharacterLookup& lookup) : options_(options), lookup_(lookup) {}

  // A chunk of the text, in order; chunks never split a character.
  void add(std::u16string_view chunk);
  // Writes the items and counts each as found or not in `report`.
  void write(ItemWriter& writer, Report& report);

 private:
  struct Known {
    std::u16string units;
    CharResult result;
    std::uint64_t count = 0;
  };
  Known& known(const TextCharacter& c);
  void writeItem(ItemWriter& writer, Report& report, const Item& item);

  const Options& options_;
  const CharacterLookup& lookup_;
  std::unordered_map<char32_t, Known> known_;  // every distinct item, looked up once
  std::vector<char32_t> firstSeen_;            // with --unique: the distinct items in order
  std::u16string text_;                        // without --unique: the whole text
};

}  // namespace quorravel::cli
