// The pages a teacher prints: the text with its readings (注音课文), the word
// list as a table (生字表) and the practice sheet (字帖). Each is one
// self-contained HTML file made for A4 paper: inline CSS and SVG, no script,
// nothing fetched. No toolkit here: quorravel-lookup and the window both
// write their pages through MakePageWriter.
#pragma once

#include "ItemWriter.h"
#include "Output.h"
#include "WordListOptions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quorravel::pages {

enum class Page { Text, List, Practice };
enum class Grid { Tian, Mi };  // 田字格, 米字格

struct PageOptions {
  Page page = Page::Text;
  std::string title;  // UTF-8; empty for the page's own name
  Grid grid = Grid::Tian;
  unsigned trace = 4;   // 字帖: cells with the character in grey to write over
  bool sandhi = false;  // 注音课文: 一 and 不 with their changed tones
};

// The most trace cells a row of the 字帖 holds (the model takes one more).
constexpr unsigned kMaxTrace = 10;

// A browser lays out a page of a million characters in many seconds and
// gigabytes; beyond this it shows nothing at all, so the text page refuses.
constexpr std::uint64_t kMaxTextPageCharacters = 1'000'000;

class PageWriter : public words::ItemWriter {
 public:
  // The characters the 字帖 drew from the font, for want of stroke outlines.
  virtual const std::u32string& withoutOutlines() const {
    static const std::u32string none;
    return none;
  }
};

// The writer of options.page; `list` holds the tone style, --columns (the
// 生字表's) and --words.
std::unique_ptr<PageWriter> MakePageWriter(words::Output& out, const words::WordListOptions& list,
                                           const PageOptions& options);

}  // namespace quorravel::pages
