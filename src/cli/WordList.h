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
#include <deque>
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
    std::uint32_t id = 0;
  };
  Known& known(const TextCharacter& c);
  Item itemOf(const TextCharacter& c);
  void writeItem(ItemWriter& writer, Report& report, const Item& item);

  const Options& options_;
  const CharacterLookup& lookup_;
  // Every distinct item, looked up once; found through a direct index for
  // the Basic Multilingual Plane (a deque never moves what it holds).
  std::deque<Known> known_;
  std::vector<std::uint32_t> bmpIndex_ = std::vector<std::uint32_t>(0x10000, kNone);
  std::unordered_map<char32_t, std::uint32_t> otherIndex_;
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::u16string text_;                        // without --unique: the whole text
};

}  // namespace quorravel::cli
