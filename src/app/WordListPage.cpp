/*
 * Builds the 生字表 page's table from a text and its choices, and the summary line shown with it.
 * OptionsFor turns the choices into the WordListOptions a format is written with. The table keeps
 * the tsv set as its own, counts the text into its report, runs the text through a WordList and
 * collects the items that list writes; cell then renders those items column by column. write
 * reuses that list with a writer for the asked format, while writePage builds a second WordList
 * whose options suit the page.
 */
#include "WordListPage.h"

#include "Utf.h"

namespace quorravel::app {

namespace {

// Keeps the items it is given, in order.
class ItemCollector final : public words::ItemWriter {
 public:
  explicit ItemCollector(std::vector<words::Item>& items) : items_(items) {}
  void item(const words::Item& item) override { items_.push_back(item); }

 private:
  // A reference: each item goes straight into the table's items_, which outlives this collector.
  std::vector<words::Item>& items_;
};

// How many of the characters not found the summary names.
constexpr std::size_t kNamedNotFound = 5;

// std::to_string gives ASCII digits, so converting them from UTF-8 only widens them: 12 becomes
// u"12".
std::u16string Number(std::uint64_t n) { return FromUtf8(std::to_string(n)); }

}  // namespace

std::vector<words::Column> ListColumns(const WordListChoices& choices) {
  using C = words::Column;
  std::vector<C> columns{C::Character, C::Strokes, C::Reading, C::Readings};
  if (choices.eachOnce()) columns.push_back(C::Count);
  // With radicals and each character once this makes 4 + 1 + 6 = 11 columns; with neither, only
  // the first four.
  if (choices.radicals)
    columns.insert(columns.end(), {C::Initial, C::Radical, C::Residual, C::Structure, C::Words, C::Order});
  return columns;
}

words::WordListOptions OptionsFor(const WordListChoices& choices, words::Format format) {
  words::WordListOptions options;
  options.format = format;
  options.tone = choices.tone;
  if (format == words::Format::Html) return options;
  options.unique = choices.eachOnce();
  options.count = choices.eachOnce();
  options.sort = choices.sort;
  if (!choices.only.empty()) options.only = choices.only;
  options.known = choices.known;
  if (format == words::Format::Tsv || format == words::Format::Csv) {
    options.columns = ListColumns(choices);
    options.header = words::Header::Chinese;
  }
  return options;
}

// options_ is declared before list_ and cells_, which are built from it, so it is ready when they
// are; reordering the members in the class would break this.
WordListTable::WordListTable(std::u16string text, const WordListChoices& choices, const CharacterLookup& lookup)
    : text_(std::move(text)),
      choices_(choices),
      options_(OptionsFor(choices, words::Format::Tsv)),
      lookup_(lookup),
      list_(options_, lookup),
      cells_(options_) {
  report_.countCharacters(text_);
  list_.add(text_);
  ItemCollector collector(items_);
  // Only this write fills report_: write and writePage pass throwaway reports, so the counts stay
  // those of construction.
  list_.write(collector, report_);
}

std::u16string WordListTable::cell(std::size_t row, std::size_t column) const {
  // at throws std::out_of_range for a row or column past the end rather than reading beyond it.
  return FromUtf8(cells_(options_.columns.at(column), items_.at(row)));
}

std::string WordListTable::write(words::Format format, bool bom) const {
  std::string bytes;
  {
    words::Output out(bytes);
    if (format == words::Format::Html) {
      writePage(out, {});
    } else {
      words::WordListOptions options = OptionsFor(choices_, format);
      // A bom request is dropped for every format but csv.
      options.bom = bom && format == words::Format::Csv;
      words::Report unused;
      list_.write(*words::MakeItemWriter(out, options), unused);
    }
    // Flushed inside the scope, so everything out held is in bytes before it is returned.
    out.flush();
  }
  return bytes;
}

void WordListTable::writePage(words::Output& out, const pages::PageOptions& page) const {
  words::WordListOptions options = OptionsFor(choices_, words::Format::Html);
  if (page.page != pages::Page::Text) {  // each character once, in the list's order
    options.unique = options.count = true;
    options.sort = choices_.sort;
    using C = words::Column;
    // The printed list puts the reading before the strokes and always shows the count, unlike
    // ListColumns.
    if (page.page == pages::Page::List) options.columns = {C::Character, C::Reading, C::Strokes, C::Readings, C::Count};
    if (page.page == pages::Page::List && choices_.radicals)
      options.columns.insert(options.columns.end(),
                             {C::Initial, C::Radical, C::Residual, C::Structure, C::Words, C::Order});
    if (!choices_.only.empty()) options.only = choices_.only;
    options.known = choices_.known;
  }
  words::Report unused;
  // A list of its own, because these options differ from options_, which list_ was built with.
  words::WordList list(options, lookup_);
  list.add(text_);
  list.write(*pages::MakePageWriter(out, options, page), unused);
  out.flush();
}

std::u16string SummaryText(const WordListTable& table) {
  std::u16string text = u"共 " + Number(table.characters()) + u" 个汉字，不同的字 " + Number(table.distinct()) + u" 个";
  if (!table.choices().known.empty()) text += u"，不列已学的字";
  const auto& named = table.notFound();
  if (named.empty()) return text;
  text += u"，查不到 " + Number(named.size()) + u" 个：";
  // Names at most kNamedNotFound characters: with 7 not found, the first 5 are named, then …
  // follows.
  for (std::size_t i = 0; i < named.size() && i < kNamedNotFound; ++i) {
    if (i) text += u' ';
    text += UnitsOf(named[i]);
  }
  if (named.size() > kNamedNotFound) text += u"…";
  return text;
}

}  // namespace quorravel::app
