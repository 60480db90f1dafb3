// The stroke outlines of the 字帖, in writing order, as SVG path data in a
// 256-unit box (y down). Made at build time from hanzi-writer-data by
// tools/gen_stroke_graphics.py and compiled in by tools/embed_bytes.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorravel::pages {

class StrokeOutlines {
 public:
  explicit StrokeOutlines(std::string_view data) : data_(data) {}
  // Each stroke's path data ("M56 120Q68 127 78 132Z"); empty for a
  // character without outlines.
  std::vector<std::string> of(char32_t codePoint) const;
  std::size_t characters() const;

 private:
  std::string_view data_;
};

const StrokeOutlines& BuiltinStrokeOutlines();

}  // namespace quorravel::pages
