// format_units [OPTION...] HEX...: writes a word list of the UTF-16 text given
// as hexadecimal code units, through quorravel-lookup's own options and
// writers. A lone surrogate cannot reach quorravel-lookup through UTF-8, so
// the tests give it here.
#include "CharLookup.h"
#include "CharTable.h"
#include "CharacterLookup.h"
#include "ItemWriter.h"
#include "Options.h"
#include "Output.h"
#include "Pages.h"
#include "Report.h"
#include "StandardOutput.h"
#include "SupplementaryTable.h"
#include "WordList.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
  using namespace quorravel;
  using namespace quorravel::cli;
  using namespace quorravel::words;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::u16string text;
  while (!args.empty() && args.back().rfind("--", 0) != 0) {
    text.insert(text.begin(), static_cast<char16_t>(std::stoul(args.back(), nullptr, 16)));
    args.pop_back();
  }
  const Options options = ParseOptions(args);
  const CharLookup main(BuiltinCharTable()), supplementary(BuiltinSupplementaryTable());
  const CharacterLookup lookup(main, &supplementary);
  WordList list(options, lookup);
  list.add(text);
  Output out(WriteToStandardOutput);
  Report report;
  std::unique_ptr<ItemWriter> writer;
  if (options.format == Format::Html) writer = pages::MakePageWriter(out, options, options.page);
  else writer = MakeItemWriter(out, options);
  list.write(*writer, report);
  out.flush();
  return 0;
}
