// UTF-8 and UTF-16 through ICU, for what meets the outside world in UTF-8:
// quorravel-lookup's output, the benchmarks' text files and test messages.
#pragma once

#include <string>
#include <string_view>

namespace quorravel {

// Appends text to out as UTF-8; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::u16string_view text, std::string& out);
std::string ToUtf8(std::u16string_view text);

// Throws std::invalid_argument when utf8 is not well-formed UTF-8.
std::u16string FromUtf8(std::string_view utf8);

}  // namespace quorravel
