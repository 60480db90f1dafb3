// Each character's structure (结构: 独体, 左右, 上下, 半包围（左上）...) as
// primary schools teach it, built into the program from data/structures.txt
// (tools/gen_structures.py). Characters of the Basic Multilingual Plane only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorravel {

class Structures {
 public:
  // lines: "CHARACTER<TAB>STRUCTURE"; a line of a character above U+FFFF is skipped.
  explicit Structures(const std::vector<std::u16string_view>& lines);

  // The structure's name; empty for a character the data does not describe.
  std::u16string_view find(char32_t codePoint) const;
  std::size_t characterCount() const { return characterCount_; }

 private:
  std::vector<std::u16string_view> names_;  // each name once
  std::vector<std::uint8_t> nameOf_;        // by code unit: index into names_ + 1, or 0
  std::size_t characterCount_ = 0;
};

// The built-in data, read once on first use.
const Structures& BuiltinStructures();

}  // namespace quorravel
