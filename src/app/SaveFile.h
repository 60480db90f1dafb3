// Writing a whole file or nothing: the bytes go to a new file in the same
// folder, which then takes the target's name, so a failure (a full disk, a
// folder that cannot be written) never leaves a half-written file or harms
// the file that was there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorravel::app {

// Writes `bytes` to `path`; returns why it failed (UTF-8, for the user), or
// nothing when it worked.
std::optional<std::string> SaveFileWhole(std::u16string_view path, std::string_view bytes);

// A path for a new file in the system's temporary folder, ending in `suffix`.
std::u16string TemporaryFilePath(std::u16string_view stem, std::u16string_view suffix);

}  // namespace quorravel::app
