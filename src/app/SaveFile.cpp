/*
 * Turns failed whole-file saves into Chinese messages for the user, both for bytes given at once
 * and for output that a callback writes piece by piece into a WholeFile. TemporaryFolder makes its
 * folder on the first newPath call and removes it, with its contents, when destroyed.
 */
#include "SaveFile.h"

#include "Utf.h"

#include <system_error>

namespace quorravel::app {

namespace fs = std::filesystem;

namespace {

std::string ReasonOf(const WholeFileError& error) {
  switch (error.step) {
    case WholeFileError::Step::Create:
      return "无法在这个文件夹里新建文件。";
    case WholeFileError::Step::Write:
      return "无法写入文件（磁盘是否已满？）。";
    case WholeFileError::Step::Replace:
      break;
  }
  // Only a failed replace adds the system's detail, and any step the switch does not return for
  // also ends here.
  return "无法替换原有的文件：" + error.detail;
}

}  // namespace

std::optional<std::string> SaveFileWhole(std::u16string_view path, std::string_view bytes) {
  if (const std::optional<WholeFileError> error = quorravel::SaveFileWhole(path, bytes)) return ReasonOf(*error);
  return std::nullopt;
}

std::optional<std::string> SaveFileWhole(std::u16string_view path, const std::function<void(words::Output&)>& write) {
  WholeFile file(path);
  if (file.error()) return ReasonOf(*file.error());
  {
    words::Output out([&file](std::string_view bytes) { file.write(bytes); });
    write(out);
  }
  if (const std::optional<WholeFileError> error = file.commit()) return ReasonOf(*error);
  return std::nullopt;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

std::u16string TemporaryFolder::newPath(std::u16string_view suffix, std::string& error) {
  if (folder_.empty()) {
    std::error_code failed;
    const fs::path temporary = fs::temp_directory_path(failed);
    fs::path folder = temporary / fs::path(TemporaryFilePath(u"quorravel", u"")).filename();
    if (!failed) fs::create_directory(folder, failed);
    if (failed) {
      error = "无法在临时文件夹里新建文件夹：\n" + ToUtf8(folder.u16string()) + "\n\n" + failed.message();
      return {};
    }
    folder_ = std::move(folder);
  }
  // Files are numbered from 1 within the folder, so the first call with u".html" gives page-1.html
  // and the next gives page-2.html.
  const std::string number = std::to_string(++files_);
  return (folder_ / fs::path(u"page-" + std::u16string(number.begin(), number.end()) + std::u16string(suffix)))
      .u16string();
}

}  // namespace quorravel::app
