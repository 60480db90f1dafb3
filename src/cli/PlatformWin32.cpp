// quorravel-lookup's platform layer on Windows: the wide command line, the
// standard handles as bytes, and the console as UTF-16 text.
//
// In a console window, output goes through WriteConsoleW as UTF-16, so Chinese
// text shows whatever the console's code page is, and nothing of the console's
// state is changed (a code page set for the run would stay set if the program
// were killed). Redirected to a file or a pipe, the output is the UTF-8 bytes
// exactly as on Linux.
#include "Platform.h"

#include "ExitStatus.h"

#include "TextCharacters.h"
#include "Utf.h"

#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace quorravel::cli {
namespace {

// WriteConsoleW takes at most this many units at a time on older Windows.
constexpr std::size_t kConsoleUnits = 8192;

bool IsConsole(HANDLE handle) {
  DWORD mode;
  return GetConsoleMode(handle, &mode) != 0;
}

std::string SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
      MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string message(reinterpret_cast<const char16_t*>(text), length);
  LocalFree(text);
  while (!message.empty() && (message.back() == u'\n' || message.back() == u'\r' || message.back() == u'.'))
    message.pop_back();
  return message.empty() ? "Windows error " + std::to_string(code) : ToUtf8(message);
}

// UTF-16 to UTF-8, keeping a lone surrogate as its three-byte form so that
// the UTF-8 check reports it instead of a replacement character hiding it.
std::string WideToUtf8(std::u16string_view text) {
  std::string utf8;
  std::size_t run = 0;  // start of the well-formed units not yet converted
  for (const CharacterInText& character : CharactersOf(text)) {
    const char32_t c = character.codePoint;
    if (c < 0xD800 || c > 0xDFFF) continue;
    AppendUtf8(text.substr(run, character.offset - run), utf8);
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
    run = character.offset + 1;
  }
  AppendUtf8(text.substr(run), utf8);
  return utf8;
}

bool WriteConsoleAll(HANDLE console, std::u16string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(std::min(text.size(), kConsoleUnits));
    if (!WriteConsoleW(console, text.data(), count, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return true;
}

// UTF-8 to a console; a sequence split across calls is completed by the next.
bool WriteUtf8ToConsole(HANDLE console, std::string_view bytes, std::string& pending) {
  pending.append(bytes);
  std::u16string text;
  std::string_view rest = pending;
  for (;;) {
    const Utf8Decoded decoded = DecodeUtf8(rest, true, text);
    rest.remove_prefix(decoded.end);
    if (!decoded.invalid) break;
    text += u'\uFFFD';  // bytes that are no UTF-8 show as the replacement character
    rest.remove_prefix(decoded.badEnd - decoded.end);
  }
  pending = std::string(rest);
  return WriteConsoleAll(console, text);
}

bool WriteFileAll(HANDLE file, std::string_view bytes, DWORD& error) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!WriteFile(file, bytes.data(), count, &written, nullptr)) {
      error = GetLastError();
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// A console's input as UTF-8, with the console's CR LF line ends as LF, so a
// typed text gives the lines it gives on Linux. A high surrogate at the end of
// one read waits for its partner; Ctrl+Z ends the input, as in cmd.
std::optional<std::size_t> ReadConsoleAsUtf8(HANDLE console, char* buffer, std::size_t size, std::string& error) {
  static std::u16string held;  // a high surrogate from the previous read
  static bool ended = false;
  if (ended) return 0;
  std::u16string text(held);
  held.clear();
  const std::size_t room = size / 3 - text.size();  // every unit takes at most three bytes
  text.resize(text.size() + room);
  DWORD read = 0;
  if (!ReadConsoleW(console, text.data() + (text.size() - room), static_cast<DWORD>(room), &read, nullptr)) {
    error = SystemMessage(GetLastError());
    return std::nullopt;
  }
  text.resize(text.size() - room + read);
  if (const std::size_t z = text.find(u'\x1A'); z != std::u16string::npos) {
    text.resize(z);
    ended = true;
  }
  for (std::size_t cr; (cr = text.find(u"\r\n")) != std::u16string::npos;) text.erase(cr, 1);
  if (!ended && !text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) {
    held = text.back();
    text.pop_back();
  }
  const std::string utf8 = WideToUtf8(text);
  std::copy(utf8.begin(), utf8.end(), buffer);
  return utf8.size();
}

}  // namespace

void PrepareStandardStreams() {
  // This layer writes through the handles, but anything using the C runtime's
  // streams gets bytes unchanged too, not LF turned into CR LF.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> ArgumentsAsUtf8(int, char**) {
  // The narrow argv holds the arguments in the ANSI code page, where Chinese
  // text becomes question marks; the wide command line has them as typed.
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide && i < count; ++i) arguments.push_back(WideToUtf8(reinterpret_cast<const char16_t*>(wide[i])));
  LocalFree(wide);
  return arguments;
}

std::FILE* OpenForReading(const std::string& utf8Path) {
  std::u16string path;
  if (DecodeUtf8(utf8Path, false, path).invalid) {
    errno = EINVAL;
    return nullptr;
  }
  return _wfopen(reinterpret_cast<const wchar_t*>(path.c_str()), L"rb");
}

std::optional<std::size_t> ReadStandardInput(char* buffer, std::size_t size, std::string& error) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (IsConsole(input)) return ReadConsoleAsUtf8(input, buffer, size, error);
  DWORD read = 0;
  if (ReadFile(input, buffer, static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)), &read, nullptr)) return read;
  const DWORD code = GetLastError();
  if (code == ERROR_BROKEN_PIPE) return 0;  // the writer closed its end: the input is complete
  error = SystemMessage(code);
  return std::nullopt;
}

std::optional<std::uint64_t> StandardInputPosition() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (GetFileType(input) != FILE_TYPE_DISK) return std::nullopt;
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(input, LARGE_INTEGER{}, &position, FILE_CURRENT)) return std::nullopt;
  return static_cast<std::uint64_t>(position.QuadPart);
}

bool SeekStandardInput(std::uint64_t position) {
  LARGE_INTEGER target{};
  target.QuadPart = static_cast<LONGLONG>(position);
  return SetFilePointerEx(GetStdHandle(STD_INPUT_HANDLE), target, nullptr, FILE_BEGIN) != 0;
}

bool WriteStandardOutput(std::string_view bytes, std::string& error) {
  static std::string pending;  // a UTF-8 sequence split across writes to a console
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (IsConsole(output)) {
    if (WriteUtf8ToConsole(output, bytes, pending)) return true;
    error = SystemMessage(GetLastError());
    return false;
  }
  DWORD code = 0;
  if (WriteFileAll(output, bytes, code)) return true;
  // A pipe whose reader has gone: ERROR_NO_DATA on Windows, ERROR_PIPE_NOT_CONNECTED under Wine.
  if (code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE || code == ERROR_PIPE_NOT_CONNECTED)
    ExitProcess(ExitCode(ExitStatus::ClosedPipe));
  error = SystemMessage(code);
  return false;
}

void WriteStandardError(std::string_view bytes) {
  static std::string pending;
  const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
  DWORD code = 0;
  if (IsConsole(errors)) WriteUtf8ToConsole(errors, bytes, pending);
  else WriteFileAll(errors, bytes, code);
}

ConsoleAtStartup ConsoleAtStart() {
  DWORD processes[2];
  return {IsConsole(GetStdHandle(STD_INPUT_HANDLE)), static_cast<unsigned>(GetConsoleProcessList(processes, 2))};
}

void WaitForKey() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(input);  // a key pressed before the hint showed does not count
  for (;;) {
    INPUT_RECORD record;
    DWORD read = 0;
    if (!ReadConsoleInputW(input, &record, 1, &read) || read == 0) return;
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
  }
}

}  // namespace quorravel::cli
