#include "SaveFile.h"

#include "Utf.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quorravel::app {

namespace fs = std::filesystem;

namespace {

// A name no other save of this program uses at the same moment.
std::u16string UniqueSuffix() {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::string digits = std::to_string(now) + "-" + std::to_string(counter++);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::optional<std::string> SaveFileWhole(std::u16string_view path, std::string_view bytes) {
  return SaveFileWhole(path, [bytes](words::Output& out) { out.append(bytes); });
}

std::optional<std::string> SaveFileWhole(std::u16string_view path, const std::function<void(words::Output&)>& write) {
  const fs::path target{std::u16string(path)};
  // A short name of its own: the target's name with a suffix could be too long.
  const fs::path part = target.parent_path() / fs::path(u".quorravel-" + UniqueSuffix() + u".part");
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return "无法在这个文件夹里新建文件。";
    {
      words::Output buffered(out);
      write(buffered);
      buffered.flush();
    }
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(part, ignored);
      return "无法写入文件（磁盘是否已满？）。";
    }
  }
  std::error_code error;
  fs::rename(part, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(part, ignored);
    return "无法替换原有的文件：" + error.message();
  }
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
    fs::path folder = temporary / fs::path(u"quorravel-" + UniqueSuffix());
    if (!failed) fs::create_directory(folder, failed);
    if (failed) {
      error = "无法在临时文件夹里新建文件夹：\n" + ToUtf8(folder.u16string()) + "\n\n" + failed.message();
      return {};
    }
    folder_ = std::move(folder);
  }
  const std::string number = std::to_string(++files_);
  return (folder_ / fs::path(u"page-" + std::u16string(number.begin(), number.end()) + std::u16string(suffix)))
      .u16string();
}

}  // namespace quorravel::app
