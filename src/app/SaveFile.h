// The window's saves: a whole file or nothing (WholeFile.h), with the reason
// of a failure in the user's words; and the program's own temporary folder for
// the pages it opens in the browser.
#pragma once

#include "Output.h"
#include "WholeFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorravel::app {

// Writes `bytes` to `path`; returns why it failed (UTF-8, for the user), or
// nothing when it worked.
std::optional<std::string> SaveFileWhole(std::u16string_view path, std::string_view bytes);
// The same for what `write` writes as it goes: a large page never stays in memory.
std::optional<std::string> SaveFileWhole(std::u16string_view path, const std::function<void(words::Output&)>& write);

using quorravel::TemporaryFilePath;

// The program's own folder in the system's temporary folder, for the pages it
// opens in the browser: made when first asked for, removed with all it holds
// when this is destroyed (at the program's exit).
class TemporaryFolder {
 public:
  TemporaryFolder() = default;
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();
  // A new file's path in the folder, ending in `suffix`; why the folder
  // cannot be made, in `error` (UTF-8, for the user), and empty.
  std::u16string newPath(std::u16string_view suffix, std::string& error);

 private:
  std::filesystem::path folder_;
  unsigned files_ = 0;
};

}  // namespace quorravel::app
