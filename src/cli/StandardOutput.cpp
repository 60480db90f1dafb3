#include "StandardOutput.h"

#include "ExitStatus.h"
#include "Platform.h"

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

void ReportError(std::string_view message) { WriteStandardError("quorravel-lookup: " + std::string(message) + "\n"); }

}  // namespace quorravel::cli
