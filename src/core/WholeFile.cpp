/*
 * Writes a file through a temporary part file in the target's folder, which commit renames over
 * the target. The constructor opens the part file and write appends to it. Commit closes the part
 * file and renames it. The first error is recorded, and every later step returns early once it is
 * set. The destructor removes the part file unless commit succeeded or the file was never created.
 */
#include "WholeFile.h"

#include <atomic>
#include <chrono>
#include <system_error>

namespace quorravel {

namespace fs = std::filesystem;

namespace {

// A name no other file of this program made at the same moment has.
std::u16string UniqueSuffix() {
  // The atomic counter keeps names apart when two files are made within the same clock tick, even
  // on different threads.
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::string digits = std::to_string(now) + "-" + std::to_string(counter++);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

WholeFile::WholeFile(std::u16string_view path) : target_(std::u16string(path)) {
  // A short name of its own: the target's name with a suffix could be too long.
  part_ = target_.parent_path() / fs::path(u".quorravel-" + UniqueSuffix() + u".part");
  // The part file sits in the target's own folder, so the rename in commit stays within one
  // filesystem.
  out_.open(part_, std::ios::binary | std::ios::trunc);
  if (!out_) error_ = WholeFileError{WholeFileError::Step::Create, {}};
}

WholeFile::~WholeFile() {
  // After a Create failure no part file exists to remove.
  if (committed_ || (error_ && error_->step == WholeFileError::Step::Create)) return;
  out_.close();
  std::error_code ignored;
  fs::remove(part_, ignored);
}

void WholeFile::write(std::string_view bytes) {
  if (error_) return;
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out_) error_ = WholeFileError{WholeFileError::Step::Write, {}};
}

std::optional<WholeFileError> WholeFile::commit() {
  if (error_) return error_;
  out_.close();
  // Closing flushes buffered bytes, so a full disk may show only here.
  if (!out_) return error_ = WholeFileError{WholeFileError::Step::Write, {}};
  std::error_code failure;
  fs::rename(part_, target_, failure);
  if (failure) return error_ = WholeFileError{WholeFileError::Step::Replace, failure.message()};
  committed_ = true;
  return std::nullopt;
}

std::optional<WholeFileError> SaveFileWhole(std::u16string_view path, std::string_view bytes) {
  WholeFile file(path);
  file.write(bytes);
  return file.commit();
}

std::u16string TemporaryFilePath(std::u16string_view stem, std::u16string_view suffix) {
  std::error_code error;
  fs::path folder = fs::temp_directory_path(error);
  // Falls back to the current folder when no temporary folder is available.
  if (error) folder = fs::current_path(error);
  return (folder / fs::path(std::u16string(stem) + u"-" + UniqueSuffix() + std::u16string(suffix))).u16string();
}

}  // namespace quorravel
