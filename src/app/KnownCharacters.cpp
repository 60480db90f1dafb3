/*
 * Reads the chosen file whole, checks that it is UTF-8, and returns its distinct Chinese
 * characters, or a Chinese message for the user saying why it could not.
 */
#include "KnownCharacters.h"

#include "Han.h"
#include "Utf.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quorravel::app {

std::variant<std::u32string, std::u16string> ReadKnownCharacters(std::u16string_view path) {
  std::error_code error;
  const std::filesystem::path file(path);
  if (!std::filesystem::is_regular_file(file, error)) return std::u16string(u"找不到这个文件，或者它不是文件。");
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::u16string(u"无法读取这个文件。");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::u16string(u"无法读取这个文件。");
  std::u16string text;
  // If DecodeUtf8 reports anything invalid, the whole file is refused, so no partial set is ever
  // returned.
  if (DecodeUtf8(bytes, false, text).invalid) return std::u16string(u"这个文件不是 UTF-8 文本。");
  return words::DistinctChinese(text);
}

}  // namespace quorravel::app
