// The lookup unit: the string helper the lookup takes each line's key window
// with. Lengths count UTF-16 code units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The first Count code units of Text, or all of Text when it is shorter.
std::u16string LeftChars(std::u16string_view Text, std::uint16_t Count);

namespace quorravel {

// The same rule as LeftChars, as a view into Text (no copy); the lookup's
// scans use it so that visiting a line allocates nothing.
constexpr std::u16string_view LeftCharsView(std::u16string_view Text, std::uint16_t Count) noexcept {
  return Text.substr(0, Count);
}

}  // namespace quorravel
