// quorravel-lookup's command line: what each option asks for, and the rules
// for which options make sense together.
#pragma once

#include "Pages.h"
#include "WordListOptions.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorravel::cli {

using words::Column;
using words::Format;
using words::Header;
using words::SortOrder;

// The word list's choices (WordListOptions.h), and what only the command line has.
struct Options : words::WordListOptions {
  bool byCharacter = false;  // lines: one per character instead of one per UTF-16 code unit
  bool report = false;
  bool strict = false;
  bool help = false;
  bool version = false;
  pages::PageOptions page;  // --format=html

  struct Text {
    std::size_t argument;  // its place on the command line, from 1
    std::string utf8;
  };
  std::vector<Text> texts;
  std::vector<std::string> files;  // "-" is standard input
  std::string output;              // -o: a file written whole; empty for standard output
  // --only-file and --known-file: read (ReadChosenCharacters) before the text.
  std::string onlyFile, knownFile;

  // Every output but the lines takes the text character by character.
  bool wholeCharacters() const { return byCharacter || format != Format::Lines; }
  bool readsStandardInput() const { return texts.empty() && files.empty(); }
};

// A command line that cannot be carried out; the message says why.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program's name (UTF-8). Throws UsageError
// for an unknown option, a missing or unknown value, an empty path, an option
// of one value given twice, or a combination that means nothing (the message
// names both options).
Options ParseOptions(const std::vector<std::string>& args);

// The characters a --only, --only-file or --known-file gives: its Chinese
// characters, each once, in order; `strict` (--only) refuses anything else
// but white space with a UsageError naming it.
std::u32string ChosenCharacters(std::u16string_view text, std::string_view option, bool strict);

// The --help text.
const std::string& HelpText();

}  // namespace quorravel::cli
