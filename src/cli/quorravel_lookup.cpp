// quorravel-lookup: the window's batch lookup for scripts and large texts.
// Prints one UTF-8 line per UTF-16 code unit of the text, exactly the lines
// the window shows. The text comes from the arguments or, with none, from
// standard input as UTF-8, read in fixed-size chunks so memory stays flat.
#include "CharLookup.h"
#include "CharTable.h"
#include "Utf.h"
#include "Version.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::string_view kProgram = "quorravel-lookup";
constexpr std::size_t kChunkBytes = 64 * 1024;

constexpr int kExitFailure = 1;  // reading or writing failed
constexpr int kExitUsage = 2;    // unknown option or invalid UTF-8

// A closed pipe ends the program the way it ends every Unix filter: killed by
// SIGPIPE, without a word. The disposition and mask may be inherited from a
// parent that ignores or blocks it, so both are set back here.
void RestoreDefaultSigpipe() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

[[noreturn]] void Fail(int status, const std::string& message) {
  const std::string line = std::string(kProgram) + ": " + message + "\n";
  (void)!write(STDERR_FILENO, line.data(), line.size());
  std::exit(status);
}

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) {  // only if SIGPIPE could not be delivered
        RestoreDefaultSigpipe();
        raise(SIGPIPE);
        _exit(128 + SIGPIPE);
      }
      Fail(kExitFailure, std::string("cannot write output: ") + std::strerror(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string HexBytes(const std::uint8_t* bytes, std::size_t count) {
  std::string text;
  char buf[8];
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(buf, sizeof buf, "%s0x%02X", i ? " " : "", bytes[i]);
    text += buf;
  }
  return text;
}

// Decodes UTF-8 with ICU's validating U8_NEXT, appending UTF-16 to `out`.
// Stops at the first ill-formed sequence, or (when more bytes may follow)
// before a sequence that the end of the bytes cuts short.
struct Decoded {
  std::size_t end = 0;     // bytes consumed
  bool invalid = false;    // stopped at an ill-formed sequence starting at `end`
  std::size_t badEnd = 0;  // end of that sequence's ill-formed part
};

Decoded DecodeUtf8(const std::uint8_t* bytes, std::size_t length, bool moreMayFollow, std::u16string& out) {
  const auto n = static_cast<std::int32_t>(length);  // callers pass at most one chunk or one argument
  out.reserve(out.size() + length);
  std::int32_t i = 0;
  while (i < n) {
    const std::int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, n, c);
    if (c < 0) {
      if (moreMayFollow && i == n && U8_IS_LEAD(bytes[start])) return {std::size_t(start), false, 0};
      return {std::size_t(start), true, std::size_t(i)};
    }
    if (c <= 0xFFFF) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      out.push_back(static_cast<char16_t>(U16_LEAD(c)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
  }
  return {length, false, 0};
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
  std::vector<std::uint8_t> buffer(4 + kChunkBytes);
  std::size_t carried = 0;
  std::uint64_t bufferOffset = 0;  // byte offset in the input of buffer[0]
  std::u16string units, lines;
  std::string utf8;
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer.data() + carried, kChunkBytes);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(kExitFailure, std::string("cannot read standard input: ") + std::strerror(errno));
    }
    const bool atEnd = n == 0;
    const std::size_t length = carried + static_cast<std::size_t>(n);
    units.clear();
    const Decoded decoded = DecodeUtf8(buffer.data(), length, !atEnd, units);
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
  RestoreDefaultSigpipe();

  bool help = false, version = false, optionsEnded = false;
  std::vector<int> textArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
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
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(argv[textArgs[k]]);
    const std::size_t length = std::strlen(argv[textArgs[k]]);
    if (length > static_cast<std::size_t>(INT32_MAX)) Fail(kExitUsage, "argument " + std::to_string(textArgs[k]) + " is too long");
    const Decoded decoded = DecodeUtf8(bytes, length, false, texts[k]);
    if (decoded.invalid)
      Fail(kExitUsage, "argument " + std::to_string(textArgs[k]) + " is not valid UTF-8 at byte offset " +
                           std::to_string(decoded.end) + ": " + HexBytes(bytes + decoded.end, decoded.badEnd - decoded.end));
  }
  std::u16string lines;
  std::string utf8;
  for (const auto& text : texts) LookUpAndWrite(lookup, text, lines, utf8);
  return 0;
}
