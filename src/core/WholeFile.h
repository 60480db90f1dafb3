// Writing a whole file or nothing: the bytes go to a new file in the target's
// folder, which takes the target's name only once it is complete, so a
// failure (a full disk, a folder that cannot be written, a program stopped
// half-way) never leaves a half-written file or harms the file that was there.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace quorravel {

struct WholeFileError {
  enum class Step { Create, Write, Replace } step;
  std::string detail;  // the system's words, for Replace
};

class WholeFile {
 public:
  // Makes the new file beside `path`; error() says when it could not.
  explicit WholeFile(std::u16string_view path);
  // Removes the new file unless Commit gave it the target's name.
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // Appends bytes; after a failure, writes nothing more.
  void write(std::string_view bytes);
  // Closes the new file and renames it to the target; the failure, if any.
  std::optional<WholeFileError> commit();
  const std::optional<WholeFileError>& error() const { return error_; }

 private:
  std::filesystem::path target_, part_;
  std::ofstream out_;
  std::optional<WholeFileError> error_;
  bool committed_ = false;
};

// Writes `bytes` to `path` through a WholeFile.
std::optional<WholeFileError> SaveFileWhole(std::u16string_view path, std::string_view bytes);

// A path for a new file in the system's temporary folder, ending in `suffix`.
std::u16string TemporaryFilePath(std::u16string_view stem, std::u16string_view suffix);

}  // namespace quorravel
