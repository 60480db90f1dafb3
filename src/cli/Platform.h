// What quorravel-lookup needs of the operating system, and nothing more. Each
// platform implements it in one file (PlatformPosix.cpp, PlatformWin32.cpp);
// the program above never names a platform.
#pragma once

#include "StartHint.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel::cli {

// Called first thing: standard input and output carry bytes unchanged (no
// line-end translation), and a closed output pipe will end the program quietly.
void PrepareStandardStreams();

// The arguments after the program's name, as UTF-8. On POSIX they are the
// bytes as given; on Windows they come from the wide command line, whatever
// the code page (a lone surrogate in it becomes its three-byte form, which
// UTF-8 decoding then rejects with its byte offset).
std::vector<std::string> ArgumentsAsUtf8(int argc, char** argv);

// Opens a file for reading bytes by its UTF-8 name (on Windows through the
// wide API, so any name works); nullptr with errno set when it cannot.
std::FILE* OpenForReading(const std::string& utf8Path);

// Reads up to `size` bytes of standard input into `buffer`: the count read,
// 0 at its end, or nullopt with the reason in `error`.
std::optional<std::size_t> ReadStandardInput(char* buffer, std::size_t size, std::string& error);

// Where standard input stands, when it is a regular file that can be read
// again from there (for a second pass); nullopt for a pipe or a terminal.
std::optional<std::uint64_t> StandardInputPosition();
// Moves standard input back to a position StandardInputPosition gave.
bool SeekStandardInput(std::uint64_t position);

// Writes all of `bytes` (whole UTF-8 sequences) to standard output: to a
// console as text the user can read, elsewhere as the bytes. A closed pipe
// ends the program quietly, as it ends every filter; any other failure
// returns false with the reason in `error`.
bool WriteStandardOutput(std::string_view bytes, std::string& error);

// Writes a message to standard error, as well as it can.
void WriteStandardError(std::string_view bytes);

// The console the program was started in (none on POSIX, where a terminal
// belongs to the shell that started it).
ConsoleAtStartup ConsoleAtStart();
// Waits until a key is pressed on the console.
void WaitForKey();

}  // namespace quorravel::cli
