/*
 * Parses the command-line arguments into Options. Each argument is a text, the "--" that ends the
 * options, or an option written --name=value, --name value, or -fPATH and -oPATH. Given records
 * which options were written, so CheckCombinations refuses only those the user wrote that mean
 * nothing with the chosen format or page. Only after those checks are the implied settings filled
 * in: count from a count column, unique from count, from chosen characters or from a list or
 * practice page. Every refusal is a thrown UsageError.
 */
#include "Options.h"

#include "Columns.h"
#include "Han.h"
#include "Utf.h"

#include <optional>
#include <string_view>
#include <utility>

namespace quorravel::cli {
namespace {

// Value names paired with their choices; the order is the order an unknown-value error lists them
// in.
template <typename T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// clang-format off
const Choices<Format> kFormats = {
    {"lines", Format::Lines}, {"tsv", Format::Tsv}, {"csv", Format::Csv}, {"json", Format::Json}, {"html", Format::Html}};
const Choices<SortOrder> kSorts = {
    {"text", SortOrder::Text}, {"strokes", SortOrder::Strokes}, {"pinyin", SortOrder::Pinyin},
    {"codepoint", SortOrder::CodePoint}, {"radical", SortOrder::Radical}};
const Choices<Header> kHeaders = {{"en", Header::English}, {"zh", Header::Chinese}, {"none", Header::None}};
// More words than this data/char-words.txt does not keep (tools/gen_char_words.py).
constexpr unsigned kMaxWords = 6;
const Choices<ToneStyle> kTones = {
    {"marks", ToneStyle::Marks}, {"numbers", ToneStyle::Numbers}, {"none", ToneStyle::None},
    {"zhuyin", ToneStyle::Zhuyin}};
const Choices<pages::Page> kPages = {
    {"text", pages::Page::Text}, {"list", pages::Page::List}, {"practice", pages::Page::Practice}};
const Choices<pages::Grid> kGrids = {{"tian", pages::Grid::Tian}, {"mi", pages::Grid::Mi}};
// clang-format on

// The columns by their option names, from the table of columns.
const std::vector<std::pair<std::string_view, Column>>& ColumnChoices() {
  // Built on the first call only, from the table of all columns, and shared by every later call.
  static const auto choices = [] {
    std::vector<std::pair<std::string_view, Column>> named;
    for (const words::ColumnInfo& c : words::AllColumns()) named.emplace_back(c.option, c.column);
    return named;
  }();
  return choices;
}

// Returns the first choice whose name matches. Otherwise the error lists every name, joined by |:
// --tone=pin gives "unknown value 'pin' for --tone (marks|numbers|none|zhuyin)".
template <typename Range>
auto Choose(const Range& choices, std::string_view option, std::string_view value) {
  std::string names;
  for (const auto& [name, choice] : choices) {
    if (name == value) return choice;
    if (!names.empty()) names += '|';
    names += name;
  }
  throw UsageError("unknown value '" + std::string(value) + "' for " + std::string(option) + " (" + names + ")");
}

// Returns an empty view for a value not in the table.
template <typename T>
std::string_view NameOf(const Choices<T>& choices, T value) {
  for (const auto& [name, choice] : choices)
    if (choice == value) return name;
  return {};
}

// Which options were given, for the combination rules.
struct Given {
  // Set only when the option appears on the command line, unlike Options, which holds defaults; a
  // default is therefore never refused.
  bool format = false, byCharacter = false, unique = false, count = false, sort = false, tone = false, ascii = false,
       bom = false, columns = false, words = false, header = false, output = false, page = false, title = false,
       grid = false, trace = false, sandhi = false, only = false;
};

// Splits the list at commas and keeps the order: "character,count" gives {Character, Count}. An
// empty name, as in "a,,b", a trailing comma or an empty list, is refused, and so is a column
// named twice.
std::vector<Column> ParseColumns(std::string_view list) {
  std::vector<Column> columns;
  for (std::size_t start = 0;;) {
    const std::size_t comma = list.find(',', start);
    const std::string_view name = list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
    if (name.empty()) throw UsageError("--columns=" + std::string(list) + ": an empty column name");
    const Column column = Choose(ColumnChoices(), "--columns", name);
    for (const Column c : columns)
      if (c == column) throw UsageError("--columns=" + std::string(list) + ": '" + std::string(name) + "' twice");
    columns.push_back(column);
    if (comma == std::string_view::npos) return columns;
    start = comma + 1;
  }
}

unsigned ParseTrace(std::string_view value) {
  unsigned n = 0;
  for (const char c : value)
    n = c >= '0' && c <= '9' && n <= pages::kMaxTrace ? n * 10 + (c - '0') : pages::kMaxTrace + 1;
  if (value.empty() || n > pages::kMaxTrace)
    throw UsageError("--trace=" + std::string(value) + ": give a number from 0 to " + std::to_string(pages::kMaxTrace));
  return n;
}

unsigned ParseWordCount(std::string_view value) {
  // Exactly one digit from 0 to kMaxWords: "06" is refused because it has two characters.
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '0' + static_cast<int>(kMaxWords)) return value[0] - '0';
  throw UsageError("--words=" + std::string(value) + ": give a number from 0 to " + std::to_string(kMaxWords));
}

bool Has(const std::vector<Column>& columns, Column column) {
  for (const Column c : columns)
    if (c == column) return true;
  return false;
}

// Each refusal throws, so the first failing check, in this order, is the one reported. The
// format's name is followed by " (the default)" when --format was not given.
void CheckCombinations(const Options& o, const Given& given) {
  const std::string format =
      "--format=" + std::string(NameOf(kFormats, o.format)) + (given.format ? "" : " (the default)");
  const auto refuse = [](std::string_view option, const std::string& other, std::string_view why) {
    throw UsageError(std::string(option) + " means nothing with " + other + ": " + std::string(why));
  };
  // The text comes either from TEXT arguments or from --file, never both.
  if (!o.texts.empty() && !o.files.empty())
    throw UsageError("--file and a TEXT argument cannot be combined: give the text in one way");
  if (o.format == Format::Lines) {
    constexpr std::string_view why = "the lines are the table's, one per item; choose --format=tsv|csv|json|html";
    if (given.unique) refuse("--unique", format, why);
    if (given.count) refuse("--count", format, why);
    if (given.sort) refuse("--sort", format, why);
    if (given.tone) refuse("--tone", format, why);
    if (given.words) refuse("--words", format, why);
  }
  if (given.only) {
    // Names the option behind given.only: --only-file first, then --only, then --known-file, since
    // any of the three sets it.
    const std::string_view only = !o.onlyFile.empty() ? "--only-file" : o.only ? "--only" : "--known-file";
    if (o.format == Format::Lines || (o.format == Format::Html && o.page.page == pages::Page::Text))
      refuse(only, o.format == Format::Html ? format + " and --page=text" : format,
             "it chooses the characters of a list of each character once");
  }
  if (o.only && !o.onlyFile.empty()) throw UsageError("--only and --only-file cannot be combined: give one");
  if (given.byCharacter && o.format != Format::Lines)
    refuse("--by-character", format, "every format but lines takes the text character by character");
  const std::string page = "--page=" + std::string(NameOf(kPages, o.page.page)) + (given.page ? "" : " (the default)");
  if (o.format != Format::Html) {
    constexpr std::string_view why = "it is for the pages of --format=html";
    // These options are only meaningful with html; for any other format, the first one given is
    // refused.
    const std::pair<std::string_view, bool> pageOptions[] = {{"--page", given.page},
                                                             {"--title", given.title},
                                                             {"--grid", given.grid},
                                                             {"--trace", given.trace},
                                                             {"--sandhi", given.sandhi}};
    for (const auto& [option, was] : pageOptions)
      if (was) refuse(option, format, why);
  } else if (o.page.page == pages::Page::Text) {
    constexpr std::string_view why = "the page shows the text as it runs";
    if (given.unique) refuse("--unique", page, why);
    if (given.count) refuse("--count", page, why);
    if (given.sort) refuse("--sort", page, why);
    if (given.words) refuse("--words", page, why);
  }
  if (o.format == Format::Html && o.page.page != pages::Page::Practice) {
    if (given.grid) refuse("--grid", page, "it is the 字帖's (--page=practice)");
    if (given.trace) refuse("--trace", page, "it is the 字帖's (--page=practice)");
  }
  if (given.words && o.format == Format::Html && o.page.page == pages::Page::Practice)
    refuse("--words", page, "the 字帖 has no words");
  // Only html reaches this check, since --sandhi with any other format was refused above.
  if (given.sandhi && o.page.page != pages::Page::Text) refuse("--sandhi", page, "it is the text page's");
  const bool listPage = o.format == Format::Html && o.page.page == pages::Page::List;
  if (given.columns && o.format != Format::Tsv && o.format != Format::Csv && !listPage)
    refuse("--columns", format, "it chooses the columns of tsv, csv and --page=list");
  if (given.header && o.format != Format::Tsv && o.format != Format::Csv)
    refuse("--header", format, "it chooses the header row of tsv and csv");
  // An explicit --columns without count makes --count contradictory, so it is refused rather than
  // silently adding a column.
  if (given.columns && given.count && !Has(o.columns, Column::Count))
    refuse("--count", "--columns without count", "add count to the columns");
  // For tsv, csv and the list page, --words only matters when the words column is chosen; without
  // --columns, the default columns have no words.
  if (given.words && (o.format == Format::Tsv || o.format == Format::Csv || listPage) && !Has(o.columns, Column::Words))
    refuse("--words", given.columns ? "--columns without words" : format + " without --columns",
           "the words are a column only when asked for (--columns=...,words)");
  // --ascii only affects the numbers and none tone styles.
  if (given.ascii && o.tone != ToneStyle::Numbers && o.tone != ToneStyle::None)
    refuse("--ascii", "--tone=" + std::string(NameOf(kTones, o.tone)) + (given.tone ? "" : " (the default)"),
           "it writes ü as v for --tone=numbers or --tone=none");
  if (given.bom && o.format != Format::Csv)
    refuse("--bom", format, "the byte-order mark is for CSV files opened in Excel");
}

}  // namespace

std::u32string ChosenCharacters(std::u16string_view text, std::string_view option, bool strict) {
  std::u32string refused;
  // DistinctChinese gives the distinct Chinese characters of the text and puts every other
  // character into refused.
  std::u32string chosen = words::DistinctChinese(text, &refused);
  // Non-strict callers get the Chinese characters and the rest is dropped silently.
  if (!strict || refused.empty()) return chosen;
  std::string names;
  for (const char32_t c : refused) {
    names += names.empty() ? "" : ", ";
    // A lone surrogate cannot be written as UTF-8, so only its code point label is shown; any
    // other refused character is quoted before its label.
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    names += (surrogate ? std::string() : "'" + ToUtf8(UnitsOf(c)) + "' ") + CodePointLabel(c);
  }
  throw UsageError(std::string(option) + " takes Chinese characters only, not " + names);
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  Given given;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A lone "-" is a text, as is anything not starting with '-' and everything after "--". Each
    // text keeps its 1-based argument position.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      o.texts.push_back({i + 1, std::string(arg)});
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // --name=value, or --name value for the options that take one; -fPATH
    // and -oPATH as getopt reads them.
    const bool shortPath = arg.size() > 2 && (arg.starts_with("-f") || arg.starts_with("-o"));
    // For -fdata.txt the name is "-f" and the value "data.txt". A bare -f has no '=', so its value
    // comes from the next argument.
    const std::size_t equals = shortPath ? 2 : arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    std::optional<std::string_view> inlineValue;
    // An inline value may be empty: "--title=" gives an empty title.
    if (equals != std::string_view::npos) inlineValue = arg.substr(equals + (shortPath ? 0 : 1));
    // Takes the inline value if there is one, otherwise consumes the next argument and advances i.
    // A missing value at the end of the arguments is an error.
    const auto value = [&]() -> std::string_view {
      if (inlineValue) return *inlineValue;
      if (i + 1 == args.size()) throw UsageError(std::string(name) + " needs a value (try --help)");
      return args[++i];
    };
    const auto flag = [&](bool& field, bool* givenField = nullptr) {
      // A flag written with a value, such as --unique=yes, is refused.
      if (inlineValue) throw UsageError(std::string(name) + " takes no value");
      field = true;
      if (givenField) *givenField = true;
    };

    // A single-value option given twice is refused rather than one of them ignored.
    const auto once = [&](bool& givenField) {
      if (givenField) throw UsageError(std::string(name) + " is given twice: give it once");
      givenField = true;
    };
    const auto path = [&](std::string_view option, std::string_view why) -> std::string_view {
      const std::string_view p = value();
      // An empty path is refused for both --file and --output.
      if (p.empty()) throw UsageError(std::string(option) + " needs a path, not an empty one" + std::string(why));
      return p;
    };
    // A file read whole before the text, once.
    const auto chosenFile = [&](std::string& field) {
      // A non-empty field means the option was already given; empty paths are refused below, so
      // empty reliably means not given yet.
      if (!field.empty()) throw UsageError(std::string(name) + " is given twice: give it once");
      field = value();
      // "-" is refused here, unlike for --file.
      if (field.empty() || field == "-") throw UsageError(std::string(name) + " needs the path of a file");
      given.only = true;
    };

    // Every option except --file is single-valued or a flag; each --file is appended, so several
    // files are kept in order.
    if (name == "--help" || name == "-h") flag(o.help);
    else if (name == "--version") flag(o.version);
    else if (name == "--format") once(given.format), o.format = Choose(kFormats, name, value());
    else if (name == "--sort") once(given.sort), o.sort = Choose(kSorts, name, value());
    else if (name == "--tone") once(given.tone), o.tone = Choose(kTones, name, value());
    else if (name == "--columns") once(given.columns), o.columns = ParseColumns(value());
    else if (name == "--header") once(given.header), o.header = Choose(kHeaders, name, value());
    else if (name == "--words") once(given.words), o.words = ParseWordCount(value());
    else if (name == "--page") once(given.page), o.page.page = Choose(kPages, name, value());
    else if (name == "--title") once(given.title), o.page.title = value();
    else if (name == "--grid") once(given.grid), o.page.grid = Choose(kGrids, name, value());
    else if (name == "--trace") once(given.trace), o.page.trace = ParseTrace(value());
    else if (name == "--sandhi") flag(o.page.sandhi, &given.sandhi);
    else if (name == "--file" || name == "-f") o.files.emplace_back(path("--file", " (- is standard input)"));
    else if (name == "--output" || name == "-o") once(given.output), o.output = path("--output", "");
    else if (name == "--only") {
      if (o.only) throw UsageError("--only is given twice: give it once");
      const std::string_view text = value();
      std::u16string units;
      if (DecodeUtf8(text, false, units).invalid) throw UsageError("--only is not valid UTF-8");
      // strict is true, so any non-Chinese character in --only is an error rather than ignored.
      o.only = ChosenCharacters(units, name, true);
      given.only = true;
    } else if (name == "--only-file") chosenFile(o.onlyFile);
    else if (name == "--known-file") chosenFile(o.knownFile);
    else if (name == "--by-character") flag(o.byCharacter, &given.byCharacter);
    else if (name == "--unique") flag(o.unique, &given.unique);
    else if (name == "--all-characters") flag(o.allCharacters);
    else if (name == "--count") flag(o.count, &given.count);
    else if (name == "--ascii") flag(o.ascii, &given.ascii);
    else if (name == "--bom") flag(o.bom, &given.bom);
    else if (name == "--report") flag(o.report);
    else if (name == "--strict") flag(o.strict);
    else throw UsageError("unknown option '" + std::string(arg) + "' (try --help)");
  }
  // Help and version skip every check, so "--help --bom" still prints the help.
  if (o.help || o.version) return o;
  CheckCombinations(o, given);
  // The implied settings come after CheckCombinations, so the checks see only what was written:
  // --columns=character,count turns on count, and count turns on unique.
  if (Has(o.columns, Column::Count)) o.count = true;  // a count column counts
  if (o.count || given.only) o.unique = true;         // how often each character occurs, which: each once
  if (o.format == Format::Html && o.page.page != pages::Page::Text) o.unique = true;  // a row per character
  // Checked after the implications: --format=html --page=list --all-characters passes, because the
  // page has already made unique true.
  if (o.allCharacters && !o.unique)
    throw UsageError("--all-characters means nothing without --unique or --count: every occurrence is listed");
  return o;
}

}  // namespace quorravel::cli
