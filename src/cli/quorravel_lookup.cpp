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
#include "Pages.h"
#include "Platform.h"
#include "Report.h"
#include "StandardOutput.h"
#include "StartHint.h"
#include "SupplementaryTable.h"
#include "TextReader.h"
#include "Utf.h"
#include "Version.h"
#include "WordList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The writer of the chosen format: a page for html.
std::unique_ptr<ItemWriter> WriterFor(const Options& options, Output& out) {
  if (options.format == Format::Html) return pages::MakePageWriter(out, options, options.page);
  return MakeItemWriter(out, options);
}

// --report on the 字帖: the characters drawn from the font, for want of outlines.
void ReportWithoutOutlines(const Options& options, const ItemWriter& writer) {
  const auto* page = dynamic_cast<const pages::PageWriter*>(&writer);
  if (!options.report || !page || page->withoutOutlines().empty()) return;
  std::string names;
  for (const char32_t c : page->withoutOutlines()) AppendUtf8(UnitsOf(c), names += ' ');
  WriteStandardError("without stroke outlines (drawn from the font):" + names + "\n");
}

// The characters of a text, its white space included.
std::uint64_t CharactersIn(std::u16string_view chunk) {
  std::uint64_t n = 0;
  for (const char16_t unit : chunk) n += unit < 0xDC00 || unit > 0xDFFF;
  return n;
}

// A word list: nothing is written before the whole text has been read.
// Invalid UTF-8 writes nothing; a file that cannot be read leaves the list of
// the files before it, written whole.
ExitStatus WriteWordList(const Options& options, const CharacterLookup& characters, Output& out, Report& report) {
  const bool counting = options.report || options.strict;
  TextReader reader(options);
  WordList list(options, characters);
  const auto writer = WriterFor(options, out);
  const bool textPage = options.format == Format::Html && options.page.page == pages::Page::Text;
  std::uint64_t read = 0;
  // In text order, a text that can be read again is checked first and then
  // written as it is read a second time.
  const bool twoReadings = !options.unique && options.sort == SortOrder::Text && reader.canReadAgain();
  ExitStatus status = ExitStatus::Done;
  std::size_t files = SIZE_MAX;
  try {
    reader.read([&](std::u16string_view chunk) {
      read += CharactersIn(chunk);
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
  if (textPage && read > pages::kMaxTextPageCharacters) {
    ReportError("the text has " + std::to_string(read) + " characters: a page of more than " +
                std::to_string(pages::kMaxTextPageCharacters) +
                " is more than a browser can show; split the text, or choose --page=list or --page=practice");
    return ExitStatus::Usage;
  }
  if (!twoReadings) {
    list.write(*writer, report);
    ReportWithoutOutlines(options, *writer);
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
  ReportWithoutOutlines(options, *writer);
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
  const std::vector<std::string> arguments = ArgumentsAsUtf8(argc, argv);
  if (ShowsStartHint(arguments.size(), ConsoleAtStart())) {
    WriteToStandardOutput(StartHintText());
    WaitForKey();
    return ExitCode(ExitStatus::Done);
  }
  Options options;
  try {
    options = ParseOptions(arguments);
  } catch (const UsageError& e) {
    ReportError(e.what());
    return ExitCode(ExitStatus::Usage);
  }
  std::unique_ptr<WholeFile> file;
  if (!options.output.empty() && !options.help && !options.version) {
    file = OpenOutputFile(options.output);
    if (!file) return ExitCode(ExitStatus::Failure);
  }
  Output out(file ? Output::Sink([&file](std::string_view bytes) { file->write(bytes); })
                  : Output::Sink(WriteToStandardOutput));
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
  ExitStatus status = LookUp(options, out, report);
  out.flush();
  if (file) status = FinishOutputFile(std::move(file), options.output, status);
  if (status == ExitStatus::Usage) return ExitCode(status);  // invalid UTF-8: no report on a text not read
  if (options.report) WriteStandardError(report.text());
  if (status == ExitStatus::Done && options.strict && report.anythingNotFound()) return ExitCode(ExitStatus::NotFound);
  return ExitCode(status);
}
