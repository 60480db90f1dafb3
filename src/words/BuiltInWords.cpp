#include "WordTable.h"

namespace quorravel::words {
namespace detail {
extern const WordTableArrays kBuiltInWords;  // compiled from data/words.txt by embed_words
}  // namespace detail

const WordTable& WordTable::BuiltIn() {
  static const WordTable table(detail::kBuiltInWords);
  return table;
}

}  // namespace quorravel::words
