// quorravel-lookup: the window's lookup for scripts, large texts and word
// lists. By default it prints exactly the lines the window shows, one per
// UTF-16 code unit; --format=tsv|csv|json|html give word lists and ruby
// pages, one item per character. Options.h holds the command line,
// TextReader.h where the text comes from, LinesOutput.h and the word lists
// (src/words/WordList.h) the two kinds of output, Platform.h what is asked of
// the operating system.
#include "CharLookup.h"
#include "CharTable.h"
#include "CharacterLookup.h"
#include "ExitStatus.h"
#include "ItemWriter.h"
#include "LinesOutput.h"
#include "Options.h"
#include "Output.h"
#include "Platform.h"
#include "Report.h"
#include "StandardOutput.h"
#include "SupplementaryTable.h"
#include "TextReader.h"
#include "Version.h"
#include "WordList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace quorravel;
using namespace quorravel::cli;
using namespace quorravel::words;

// The lines: written as the text is read.
ExitStatus WriteLines(const Options& options, const CharLookup& units, const CharacterLookup& characters, Output& out,
                      Report& report) {
  const bool counting = options.report || options.strict;
  LinesOutput lines(units, characters, options.byCharacter, out, counting ? &report : nullptr);
  try {
    TextReader(options).read([&](std::u16string_view chunk) {
      if (counting) report.countCharacters(chunk);
      lines.add(chunk);
    });
  } catch (const InputError& e) {
    out.flush();  // the lines before the fault
    ReportError(e.what());
    return e.exitStatus;
  }
  return ExitStatus::Done;
}

// A word list: nothing is written before the whole text has been read.
// Invalid UTF-8 writes nothing; a file that cannot be read leaves the list of
// the files before it, written whole.
ExitStatus WriteWordList(const Options& options, const CharacterLookup& characters, Output& out, Report& report) {
  const bool counting = options.report || options.strict;
  TextReader reader(options);
  WordList list(options, characters);
  const auto writer = MakeItemWriter(out, options);
  // In text order, a text that can be read again is checked first and then
  // written as it is read a second time.
  const bool twoReadings = !options.unique && options.sort == SortOrder::Text && reader.canReadAgain();
  ExitStatus status = ExitStatus::Done;
  std::size_t files = SIZE_MAX;
  try {
    reader.read([&](std::u16string_view chunk) {
      if (twoReadings) return;
      if (counting) report.countCharacters(chunk);
      list.add(chunk);
    });
  } catch (const InputError& e) {
    ReportError(e.what());
    if (e.exitStatus == ExitStatus::Usage) return e.exitStatus;
    status = e.exitStatus;
    files = reader.filesRead();
  }
  if (!twoReadings) {
    list.write(*writer, report);
    return status;
  }
  writer->begin();
  try {
    reader.read(
        [&](std::u16string_view chunk) {
          if (counting) report.countCharacters(chunk);
          list.writeText(chunk, *writer, report);
        },
        files);
  } catch (const InputError& e) {  // the text changed since the first reading: no end, no whole list
    ReportError(e.what());
    return e.exitStatus;
  }
  list.finishText(*writer, report);
  writer->end();
  return status;
}

// The characters --only-file and --known-file choose, read whole before
// anything is written: a file that cannot be read, or is not UTF-8, stops
// the program before any output.
ExitStatus ReadChosenFiles(Options& options) {
  const auto charactersOf = [](const std::string& path, std::string_view option) {
    Options file;
    file.files = {path};
    std::u16string text;
    try {
      TextReader(file).read([&](std::u16string_view chunk) { text += chunk; });
    } catch (const InputError& e) {
      throw InputError(e.exitStatus, std::string(option) + ": " + e.what());
    }
    return ChosenCharacters(text, option, false);
  };
  try {
    if (!options.onlyFile.empty()) options.only = charactersOf(options.onlyFile, "--only-file");
    if (!options.knownFile.empty()) options.known = charactersOf(options.knownFile, "--known-file");
  } catch (const InputError& e) {
    ReportError(e.what());
    return e.exitStatus;
  }
  return ExitStatus::Done;
}

// Reads the text and writes the output; returns the exit status.
ExitStatus LookUp(const Options& options, Output& out, Report& report) {
  const CharLookup units(BuiltinCharTable());
  // The table above U+FFFF is indexed only when characters are taken whole,
  // and only once the text has one.
  std::optional<CharLookup> supplementary;
  const auto indexSupplementary = [&supplementary]() -> const CharLookup* {
    return &supplementary.emplace(BuiltinSupplementaryTable());
  };
  const CharacterLookup characters =
      options.wholeCharacters() ? CharacterLookup(units, indexSupplementary) : CharacterLookup(units);
  if (options.format == Format::Lines) return WriteLines(options, units, characters, out, report);
  return WriteWordList(options, characters, out, report);
}

}  // namespace

int main(int argc, char** argv) {
  PrepareStandardStreams();
  Options options;
  try {
    options = ParseOptions(ArgumentsAsUtf8(argc, argv));
  } catch (const UsageError& e) {
    ReportError(e.what());
    return ExitCode(ExitStatus::Usage);
  }
  Output out(WriteToStandardOutput);
  if (options.help) {
    out.append(HelpText());
    out.flush();
    return ExitCode(ExitStatus::Done);
  }
  if (options.version) {
    out.append("quorravel-lookup " + std::string(kVersionText) +
               "\ncharacter table: " + std::to_string(BuiltinCharTable().lineCount()) + " lines\n");
    out.flush();
    return ExitCode(ExitStatus::Done);
  }

  if (const ExitStatus chosen = ReadChosenFiles(options); chosen != ExitStatus::Done) return ExitCode(chosen);
  if (options.only && options.only->empty()) ReportError("--only gives no Chinese character: nothing is listed");
  Report report;
  const ExitStatus status = LookUp(options, out, report);
  out.flush();
  if (status == ExitStatus::Usage) return ExitCode(status);  // invalid UTF-8: no report on a text not read
  if (options.report) WriteStandardError(report.text());
  if (status == ExitStatus::Done && options.strict && report.anythingNotFound()) return ExitCode(ExitStatus::NotFound);
  return ExitCode(status);
}
