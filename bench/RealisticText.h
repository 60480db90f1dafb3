// Deterministic Chinese text for the benchmarks: characters drawn by a
// fixed-seed generator with the frequency classes of common-hanzi.txt (the
// 121 most frequent characters make about 42% of the text, as in ordinary
// modern prose), with punctuation, line breaks and the odd digit between them.
#pragma once

#include <cstddef>
#include <string>

namespace quorravel::bench {

// `units` UTF-16 code units of text (every character is one unit), the same
// for the same count on every run and machine.
std::u16string RealisticText(std::size_t units);

}  // namespace quorravel::bench
