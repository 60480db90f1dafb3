// The window's saves: a whole file or nothing (WholeFile.h), with the reason
// of a failure in the user's words.
#pragma once

#include "WholeFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorravel::app {

// Writes `bytes` to `path`; returns why it failed (UTF-8, for the user), or
// nothing when it worked.
std::optional<std::string> SaveFileWhole(std::u16string_view path, std::string_view bytes);

using quorravel::TemporaryFilePath;

}  // namespace quorravel::app
