#include "SaveFile.h"

namespace quorravel::app {

std::optional<std::string> SaveFileWhole(std::u16string_view path, std::string_view bytes) {
  const std::optional<WholeFileError> error = quorravel::SaveFileWhole(path, bytes);
  if (!error) return std::nullopt;
  switch (error->step) {
    case WholeFileError::Step::Create:
      return "无法在这个文件夹里新建文件。";
    case WholeFileError::Step::Write:
      return "无法写入文件（磁盘是否已满？）。";
    case WholeFileError::Step::Replace:
      break;
  }
  return "无法替换原有的文件：" + error->detail;
}

}  // namespace quorravel::app
