// Each character's stroke order (笔顺), built into the program from
// data/stroke-order.txt and data/stroke-forms.txt (tools/gen_stroke_order.py):
// the forms of its strokes in writing order, each with its name (横, 横折钩 ...),
// the CJK Strokes character that draws it and its five-class code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorravel {

struct StrokeForm {
  std::u16string_view name;        // 横折钩
  std::u16string_view strokeChar;  // ㇆; empty where Unicode has no character for the form
  int fiveClass = 0;               // 1 横/提, 2 竖/竖钩, 3 撇, 4 点/捺, 5 折
};

class StrokeOrder {
 public:
  // forms: "CODE<TAB>NAME<TAB>STROKE<TAB>CLASS"; orders: "CHARACTER<TAB>CODES", one
  // ASCII code per stroke. Lines that do not parse are skipped.
  StrokeOrder(const std::vector<std::u16string_view>& forms, const std::vector<std::u16string_view>& orders);

  // The character's strokes in writing order; empty when it is not known.
  std::vector<const StrokeForm*> find(char32_t codePoint) const;

 private:
  struct Entry {
    char32_t codePoint;
    std::u16string_view codes;
  };
  StrokeForm forms_[128];       // by code byte; fiveClass 0 for no form
  std::vector<Entry> entries_;  // by code point
};

// The built-in data, read once on first use.
const StrokeOrder& BuiltinStrokeOrder();

// A form as one cell: its CJK Strokes character, or its name in brackets ([竖折撇]).
std::u16string_view StrokeCell(const StrokeForm& form, std::u16string& scratch);

}  // namespace quorravel
