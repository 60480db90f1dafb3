// --report and --strict: what was read, how many items the output holds, how
// many of them the table knows, and which characters it does not.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quorravel::words {

class Report {
 public:
  // Every character of the text, white space included; and apart, the
  // Chinese characters and the others that show something.
  void countCharacters(std::u16string_view text);
  void found(std::uint64_t items = 1) { items_ += items, found_ += items; }
  void notFound(char32_t character, std::uint64_t items = 1);
  // A character the table knows, for the count of those without a stroke order.
  void foundCharacter(char32_t character);
  // Empty lines: white space, control and format characters (the lines format only).
  void blank(std::uint64_t items) { items_ += items, blank_ += items; }

  bool anythingNotFound() const noexcept { return notFound_ > 0; }
  std::uint64_t charactersRead() const noexcept { return characters_; }
  std::uint64_t chineseCharacters() const noexcept { return chinese_; }
  std::size_t distinctChinese() const noexcept { return distinctChinese_.size(); }
  std::uint64_t otherCharacters() const noexcept { return other_; }
  std::size_t distinctNotFound() const noexcept { return missing_.size(); }
  // Those of them that are Chinese characters, in order of first occurrence.
  const std::vector<char32_t>& chineseNotFound() const noexcept { return chineseMissing_; }
  // The first distinct characters not found, in order of first occurrence.
  const std::vector<char32_t>& firstNotFound() const noexcept { return listed_; }
  // The summary, one fact a line.
  std::string text() const;

 private:
  static constexpr std::size_t kListed = 50;
  std::uint64_t characters_ = 0, chinese_ = 0, other_ = 0, items_ = 0, found_ = 0, notFound_ = 0, blank_ = 0;
  std::unordered_set<char32_t> missing_;  // distinct characters not found
  std::bitset<0x10000> missingBmp_;       // those below U+10000 again: asked for every item, cheaply
  std::vector<char32_t> listed_;          // the first kListed of them, in order
  std::unordered_set<char32_t> seen_;     // distinct characters found, each checked for a stroke order once
  std::bitset<0x10000> seenBmp_;
  std::uint64_t withoutStrokeOrder_ = 0;  // distinct characters found that have none
  bool strokeOrdersChecked_ = false;      // only word lists show stroke orders
  std::vector<char32_t> chineseMissing_;  // every Chinese one of them, in order
  std::unordered_set<char32_t> distinctChinese_;
};

}  // namespace quorravel::words
