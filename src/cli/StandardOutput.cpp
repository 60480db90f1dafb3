/*
 * Sends the program's output to standard output or, for -o, to a WholeFile that takes the path's
 * name only at the end, and messages to standard error. OpenOutputFile comes before any output and
 * FinishOutputFile last, with the run's status.
 */
#include "StandardOutput.h"

#include "ExitStatus.h"
#include "Platform.h"
#include "Utf.h"

#include <cstdlib>
#include <string>

namespace quorravel::cli {

void WriteToStandardOutput(std::string_view bytes) {
  std::string error;
  if (!WriteStandardOutput(bytes, error)) {
    ReportError("cannot write output: " + error);
    std::exit(ExitCode(ExitStatus::Failure));
  }
}

std::unique_ptr<WholeFile> OpenOutputFile(const std::string& utf8Path) {
  std::u16string path;
  // WholeFile takes a UTF-16 path, so a name that is not UTF-8 is refused here.
  if (DecodeUtf8(utf8Path, false, path).invalid) {
    ReportError("--output: the path is not UTF-8");
    return nullptr;
  }
  auto file = std::make_unique<WholeFile>(path);
  if (!file->error()) return file;
  ReportError("cannot make a new file in the folder of '" + utf8Path + "'");
  return nullptr;
}

ExitStatus FinishOutputFile(std::unique_ptr<WholeFile> file, const std::string& utf8Path, ExitStatus status) {
  if (status != ExitStatus::Done) return status;  // the file goes; what was there stays
  const std::optional<WholeFileError> error = file->commit();
  if (!error) return status;
  // Any step other than Replace is reported as the write itself failing.
  if (error->step == WholeFileError::Step::Replace) ReportError("cannot replace '" + utf8Path + "': " + error->detail);
  else ReportError("cannot write '" + utf8Path + "' (is the disk full?)");
  return ExitStatus::Failure;
}

void ReportError(std::string_view message) { WriteStandardError("quorravel-lookup: " + std::string(message) + "\n"); }

}  // namespace quorravel::cli
