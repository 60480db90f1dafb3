// The file of characters a class knows, which the 生字表 page leaves out:
// any UTF-8 text (a list of learnt characters, earlier lessons), read whole
// each time the user chooses it. The window keeps no settings.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace quorravel::app {

// The Chinese characters of the file, each once; or why it cannot be read
// (for the user).
std::variant<std::u32string, std::u16string> ReadKnownCharacters(std::u16string_view path);

}  // namespace quorravel::app
