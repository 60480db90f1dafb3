// What every page shares: the head with its print rules, the title line, and
// text made safe for HTML.
#pragma once

#include "Output.h"

#include <string>
#include <string_view>

namespace quorravel::pages {

// UTF-8 text as HTML text or attribute value: & < > " ' become references,
// line breaks and other control characters become spaces, so that nothing
// given (a title, a character) is ever markup.
void AppendEscaped(std::string_view utf8, std::string& out);
std::string Escaped(std::string_view utf8);

// The page up to its body's content: the shared style, `style` (the page's
// own) and the title line. `title` is UTF-8, escaped here.
void BeginPage(words::Output& out, std::string_view title, std::string_view style);
// The note of a page without Chinese characters, then the end of the page.
void EndPage(words::Output& out, bool anyChinese);

// A reading as printed: the letters a and g, never U+0251 or U+0261.
std::string PrintedReading(std::string_view utf8);

}  // namespace quorravel::pages
