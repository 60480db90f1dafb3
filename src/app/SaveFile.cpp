#include "SaveFile.h"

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
  const fs::path target{std::u16string(path)};
  // A short name of its own: the target's name with a suffix could be too long.
  const fs::path part = target.parent_path() / fs::path(u".quorravel-" + UniqueSuffix() + u".part");
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return "无法在这个文件夹里新建文件。";
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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

std::u16string TemporaryFilePath(std::u16string_view stem, std::u16string_view suffix) {
  std::error_code error;
  fs::path folder = fs::temp_directory_path(error);
  if (error) folder = fs::current_path(error);
  return (folder / fs::path(std::u16string(stem) + u"-" + UniqueSuffix() + std::u16string(suffix))).u16string();
}

}  // namespace quorravel::app
