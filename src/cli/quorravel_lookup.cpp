// quorravel-lookup: the window's batch lookup for scripts and large texts.
// Prints one UTF-8 line per UTF-16 code unit of the text, exactly the lines
// the window shows. The text comes from the arguments or, with none, from
// standard input as UTF-8, read in fixed-size chunks so memory stays flat.
#include "CharLookup.h"
#include "CharTable.h"
#include "Platform.h"
#include "Utf.h"
#include "Version.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kProgram = "quorravel-lookup";
constexpr std::size_t kChunkBytes = 64 * 1024;

constexpr int kExitFailure = 1;  // reading or writing failed
constexpr int kExitUsage = 2;    // unknown option or invalid UTF-8

[[noreturn]] void Fail(int status, const std::string& message) {
  quorravel::cli::WriteStandardError(std::string(kProgram) + ": " + message + "\n");
  std::exit(status);
}

void WriteAll(std::string_view bytes) {
  std::string error;
  if (!quorravel::cli::WriteStandardOutput(bytes, error)) Fail(kExitFailure, "cannot write output: " + error);
}

std::string HexBytes(const char* bytes, std::size_t count) {
  std::string text;
  char buf[8];
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(buf, sizeof buf, "%s0x%02X", i ? " " : "", static_cast<unsigned char>(bytes[i]));
    text += buf;
  }
  return text;
}

// Looks up every code unit of `units` and writes the lines as UTF-8. The
// buffers are the caller's so they are reused from chunk to chunk.
void LookUpAndWrite(const quorravel::CharLookup& lookup, std::u16string_view units, std::u16string& lines,
                    std::string& utf8) {
  if (units.empty()) return;
  lines.clear();
  lookup.appendBatch(units, lines);
  utf8.clear();
  quorravel::AppendUtf8(lines, utf8);
  WriteAll(utf8);
}

void LookUpStandardInput(const quorravel::CharLookup& lookup) {
  // Room for an incomplete sequence carried over from the previous chunk.
  std::vector<char> buffer(4 + kChunkBytes);
  std::size_t carried = 0;
  std::uint64_t bufferOffset = 0;  // byte offset in the input of buffer[0]
  std::u16string units, lines;
  std::string utf8;
  for (;;) {
    std::string error;
    const auto n = quorravel::cli::ReadStandardInput(buffer.data() + carried, kChunkBytes, error);
    if (!n) Fail(kExitFailure, "cannot read standard input: " + error);
    const bool atEnd = *n == 0;
    const std::size_t length = carried + *n;
    units.clear();
    const quorravel::Utf8Decoded decoded = quorravel::DecodeUtf8({buffer.data(), length}, !atEnd, units);
    // Everything before a bad byte is looked up and printed first.
    LookUpAndWrite(lookup, units, lines, utf8);
    if (decoded.invalid) {
      const std::uint64_t offset = bufferOffset + decoded.end;
      const std::string bytes = HexBytes(buffer.data() + decoded.end, decoded.badEnd - decoded.end);
      if (atEnd && decoded.badEnd == length)
        Fail(kExitUsage, "invalid UTF-8 on standard input at byte offset " + std::to_string(offset) +
                             ": incomplete sequence " + bytes + " at the end of the input");
      Fail(kExitUsage, "invalid UTF-8 on standard input at byte offset " + std::to_string(offset) + ": " + bytes);
    }
    if (atEnd) return;
    carried = length - decoded.end;
    std::memmove(buffer.data(), buffer.data() + decoded.end, carried);
    bufferOffset += decoded.end;
  }
}

constexpr std::string_view kUsage =
    "Usage: quorravel-lookup [TEXT...]\n"
    "Prints the character table's line for every UTF-16 code unit of each TEXT,\n"
    "one line per unit; a unit without a line prints \"X\" for a visible character X\n"
    "and an empty line otherwise. With no TEXT, reads UTF-8 from standard input.\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and the table's line count and exit\n"
    "  --         take every later argument as TEXT, even one starting with '-'\n";

}  // namespace

int main(int argc, char** argv) {
  quorravel::cli::PrepareStandardStreams();
  const std::vector<std::string> args = quorravel::cli::ArgumentsAsUtf8(argc, argv);

  bool help = false, version = false, optionsEnded = false;
  std::vector<std::size_t> textArgs;  // indexes into args
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") optionsEnded = true;
      else if (arg == "--help" || arg == "-h") help = true;
      else if (arg == "--version") version = true;
      else Fail(kExitUsage, "unknown option '" + std::string(arg) + "' (try --help)");
      continue;
    }
    textArgs.push_back(i);
  }
  if (help) {
    WriteAll(kUsage);
    return 0;
  }
  const quorravel::CharTable& table = quorravel::BuiltinCharTable();
  if (version) {
    WriteAll(std::string(kProgram) + " " + std::string(quorravel::kVersionText) + "\ncharacter table: " +
             std::to_string(table.lineCount()) + " lines\n");
    return 0;
  }

  const quorravel::CharLookup lookup(table);
  if (textArgs.empty()) {
    LookUpStandardInput(lookup);
    return 0;
  }
  // Every argument is checked before anything is printed.
  std::vector<std::u16string> texts(textArgs.size());
  for (std::size_t k = 0; k < textArgs.size(); ++k) {
    const std::string& arg = args[textArgs[k]];
    const std::string number = std::to_string(textArgs[k] + 1);  // counted as in argv
    const quorravel::Utf8Decoded decoded = quorravel::DecodeUtf8(arg, false, texts[k]);
    if (decoded.invalid)
      Fail(kExitUsage, "argument " + number + " is not valid UTF-8 at byte offset " + std::to_string(decoded.end) +
                           ": " + HexBytes(arg.data() + decoded.end, decoded.badEnd - decoded.end));
  }
  std::u16string lines;
  std::string utf8;
  for (const auto& text : texts) LookUpAndWrite(lookup, text, lines, utf8);
  return 0;
}
