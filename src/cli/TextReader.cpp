#include "TextReader.h"

#include "Platform.h"
#include "Utf.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace quorravel::cli {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

std::string HexBytes(const char* bytes, std::size_t count) {
  std::string text;
  char buf[8];
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(buf, sizeof buf, "%s0x%02X", i ? " " : "", static_cast<unsigned char>(bytes[i]));
    text += buf;
  }
  return text;
}

// Reads up to `size` bytes: the count, 0 at the end, or nullopt with the reason.
using ReadFunction = std::function<std::optional<std::size_t>(char* buffer, std::size_t size, std::string& error)>;

// Decodes one stream chunk by chunk. `name` names it in messages
// ("standard input", "'a.txt'"), `where` too ("on standard input", "in 'a.txt'").
void DecodeStream(const std::string& name, const std::string& where, const ReadFunction& read, const TextSink& sink) {
  // Room for an incomplete sequence carried over from the previous chunk.
  std::vector<char> buffer(4 + kChunkBytes);
  std::size_t carried = 0;
  std::uint64_t bufferOffset = 0;  // byte offset in the input of buffer[0]
  std::u16string units;
  for (;;) {
    std::string error;
    const auto n = read(buffer.data() + carried, kChunkBytes, error);
    if (!n) throw InputError(ExitStatus::Failure, "cannot read " + name + ": " + error);
    const bool atEnd = *n == 0;
    const std::size_t length = carried + *n;
    units.clear();
    const Utf8Decoded decoded = DecodeUtf8({buffer.data(), length}, !atEnd, units);
    if (!units.empty()) sink(units);  // the text before a bad byte first
    if (decoded.invalid) {
      const std::string at = "invalid UTF-8 " + where + " at byte offset " + std::to_string(bufferOffset + decoded.end);
      const std::string bytes = HexBytes(buffer.data() + decoded.end, decoded.badEnd - decoded.end);
      if (atEnd && decoded.badEnd == length)
        throw InputError(ExitStatus::Usage, at + ": incomplete sequence " + bytes + " at the end of the input");
      throw InputError(ExitStatus::Usage, at + ": " + bytes);
    }
    if (atEnd) return;
    carried = length - decoded.end;
    std::memmove(buffer.data(), buffer.data() + decoded.end, carried);
    bufferOffset += decoded.end;
  }
}

void DecodeStandardInput(const TextSink& sink) {
  DecodeStream("standard input", "on standard input", ReadStandardInput, sink);
}

void DecodeFile(const std::string& path, const TextSink& sink) {
  if (path == "-") return DecodeStandardInput(sink);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenForReading(path), std::fclose);
  if (!file) throw InputError(ExitStatus::Failure, "cannot open '" + path + "': " + std::strerror(errno));
  DecodeStream(
      "'" + path + "'", "in '" + path + "'",
      [&](char* buffer, std::size_t size, std::string& error) -> std::optional<std::size_t> {
        const std::size_t n = std::fread(buffer, 1, size, file.get());
        if (n == 0 && std::ferror(file.get())) {
          error = std::strerror(errno);
          return std::nullopt;
        }
        return n;
      },
      sink);
}

}  // namespace

TextReader::TextReader(const Options& options) : options_(options), inputStart_(StandardInputPosition()) {
  std::error_code error;
  const auto again = [&](const std::string& path) {
    // The name is UTF-8 on every platform (a narrow path would be the ANSI code page on Windows).
    return path == "-" ? inputStart_.has_value()
                       : std::filesystem::is_regular_file(std::u8string(path.begin(), path.end()), error);
  };
  if (!options.texts.empty()) canReadAgain_ = true;
  else if (options.files.empty()) canReadAgain_ = inputStart_.has_value();
  else canReadAgain_ = std::all_of(options.files.begin(), options.files.end(), again);
}

void TextReader::read(const TextSink& sink, std::size_t files) {
  // Standard input starts again where it stood for the first reading.
  if (reads_++ > 0 && inputStart_ && !SeekStandardInput(*inputStart_))
    throw InputError(ExitStatus::Failure, "cannot read standard input again");
  filesRead_ = 0;
  if (!options_.texts.empty()) {
    std::vector<std::u16string> texts(options_.texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const auto& [argument, utf8] = options_.texts[k];
      const Utf8Decoded decoded = DecodeUtf8(utf8, false, texts[k]);
      if (decoded.invalid)
        throw InputError(ExitStatus::Usage, "argument " + std::to_string(argument) +
                                                " is not valid UTF-8 at byte offset " + std::to_string(decoded.end) +
                                                ": " +
                                                HexBytes(utf8.data() + decoded.end, decoded.badEnd - decoded.end));
    }
    for (const auto& text : texts)
      if (!text.empty()) sink(text);
    return;
  }
  if (options_.files.empty()) return DecodeStandardInput(sink);
  for (const std::string& path : options_.files) {
    if (filesRead_ == files) return;
    DecodeFile(path, sink);
    ++filesRead_;
  }
}

}  // namespace quorravel::cli
