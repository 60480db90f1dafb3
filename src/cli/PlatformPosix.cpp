// quorravel-lookup's platform layer on Linux and other POSIX systems.
#include "Platform.h"

#include "ExitStatus.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace quorravel::cli {
namespace {

static_assert(ExitCode(ExitStatus::ClosedPipe) == 128 + SIGPIPE, "the status a shell gives a filter SIGPIPE ended");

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

}  // namespace

void PrepareStandardStreams() { RestoreDefaultSigpipe(); }

std::vector<std::string> ArgumentsAsUtf8(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::FILE* OpenForReading(const std::string& utf8Path) { return std::fopen(utf8Path.c_str(), "rb"); }

std::optional<std::size_t> ReadStandardInput(char* buffer, std::size_t size, std::string& error) {
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno == EINTR) continue;
    error = std::strerror(errno);
    return std::nullopt;
  }
}

std::optional<std::uint64_t> StandardInputPosition() {
  struct stat status;
  if (fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const off_t position = lseek(STDIN_FILENO, 0, SEEK_CUR);
  if (position < 0) return std::nullopt;
  return static_cast<std::uint64_t>(position);
}

bool SeekStandardInput(std::uint64_t position) {
  const auto target = static_cast<off_t>(position);
  return lseek(STDIN_FILENO, target, SEEK_SET) == target;
}

bool WriteStandardOutput(std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) {  // only if SIGPIPE could not be delivered
        RestoreDefaultSigpipe();
        raise(SIGPIPE);
        _exit(ExitCode(ExitStatus::ClosedPipe));
      }
      error = std::strerror(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void WriteStandardError(std::string_view bytes) { (void)!write(STDERR_FILENO, bytes.data(), bytes.size()); }

ConsoleAtStartup ConsoleAtStart() { return {}; }

void WaitForKey() {}

}  // namespace quorravel::cli
