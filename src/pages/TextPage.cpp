// 注音课文: the text as textbooks set it. Every character stands in a cell of
// one width with its reading centred above it; punctuation and characters
// the table does not know have a cell without a reading; line breaks stay.
// A reading wider than its cell reaches evenly into its neighbours' margins.
// A polyphonic character whose reading is only a likely guess (no word or
// rule decided it, and its usual reading is not nearly always the one) is
// marked on screen (not in print) for the teacher to check; the particles
// 的 了 着 地 得 read as particles are not: that reading is nearly always right.
// The page is written as the items come, so a long text never stays in memory.
#include "PageHtml.h"
#include "Pages.h"
#include "Sandhi.h"

#include "Han.h"
#include "Utf.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorravel::pages {
namespace {

constexpr std::string_view kStyle = R"(.t { font-size: 16pt; line-height: 1; }
.c { display: inline-block; width: 2em; text-align: center; vertical-align: top; margin-bottom: 0.4em; break-inside: avoid; }
.c.n { width: auto; min-width: 0.3em; }
.c.s { width: 0.5em; }
.p { display: block; height: 1.2em; margin: 0 -1em; font-size: 0.58em; line-height: 1.2; white-space: nowrap; }
@media screen { .u .p { color: #9a3412; background: #fff1e6; } }
)";

bool IsParticle(char32_t c, std::u16string_view reading) {
  constexpr std::u16string_view kParticles[] = {u"de", u"le", u"zhe"};
  if (c != U'的' && c != U'了' && c != U'着' && c != U'地' && c != U'得') return false;
  for (const auto particle : kParticles)
    if (reading == particle) return true;
  return false;
}

class TextPage : public PageWriter {
 public:
  TextPage(words::Output& out, const words::WordListOptions& list, const PageOptions& options)
      : out_(out),
        title_(options.title.empty() ? "注音课文" : options.title),
        sandhi_(options.sandhi),
        readings_(list.tone, list.ascii) {}

  void begin() override {
    BeginPage(out_, title_, kStyle);
    out_.append("<div class=\"t\">");
  }

  void item(const words::Item& item) override {
    const char32_t c = item.character.codePoint;
    const std::u16string_view reading = words::ReadingOf(item);
    if (words::IsHan(c)) anyChinese_ = true;
    if (pending_) settle(Tone(reading), c);
    const Kept& kept = keep(item);
    const bool check = kept.several && !words::ReadingCertain(item) && !IsParticle(c, reading);
    if (sandhi_ && ChangesTone(c, reading)) {
      pending_ = Pending{&kept, check};
      pendingCharacter_ = c;
      pendingAfterNumeral_ = IsNumeral(previous_);
    } else {
      write(kept, check, reading);
    }
    previous_ = c;
  }

  void between(const TextCharacter& c) override {
    if (pending_) settle(0, 0);
    previous_ = 0;
    if (c.codePoint == u'\n') out_.append("<br>\n");
    else if (c.codePoint == 0x3000) out_.append("<span class=\"c\"><span class=\"p\"></span>\u3000</span>");
    else if (c.codePoint == u' ' || c.codePoint == u'\t') out_.append("<span class=\"c s\"></span>");
  }

  void end() override {
    if (pending_) settle(0, 0);
    out_.append("</div>\n");
    EndPage(out_, anyChinese_);
  }

 private:
  // What stays the same for every occurrence of a character: its cell's
  // opening with the title of its readings, and its text.
  struct Kept {
    bool made = false;
    bool narrow = false;   // Latin letters, digits and the like keep their own width, so words hold together
    bool several = false;  // more than one reading as the tone style writes them
    std::string title, character;
  };
  struct Pending {
    const Kept* kept;
    bool check;
  };

  const Kept& keep(const words::Item& item) {
    Kept& kept = kept_[item];
    if (kept.made) return kept;
    kept.made = true;
    std::string text;
    // A combining mark alone is shown on the dotted circle, as fonts expect.
    if (IsCombiningMark(item.character.codePoint)) text += "\u25CC";
    AppendUtf8(item.character.units, text);  // a lone surrogate as U+FFFD
    kept.character = Escaped(text);
    kept.narrow = item.character.codePoint < 0x2E80 && !IsCombiningMark(item.character.codePoint);
    std::vector<std::string> shown;
    for (const std::string* reading : readings_.of(item))
      if (!reading->empty()) shown.push_back(PrintedReading(*reading));
    kept.several = shown.size() > 1;
    if (kept.several) {
      std::string all;
      for (std::size_t i = 0; i < shown.size(); ++i) (all += i ? ", " : "") += shown[i];
      kept.title = " title=\"" + Escaped(all) + '"';
    }
    return kept;
  }

  // 一 before a numeral or after one (第一, 十一) keeps its tone.
  void settle(int nextTone, char32_t next) {
    const Pending pending = *pending_;
    pending_.reset();
    const bool counting = pendingAfterNumeral_ || IsDigitNumeral(next);
    write(*pending.kept, pending.check, SandhiReading(pendingCharacter_, nextTone, counting));
  }

  void write(const Kept& kept, bool check, std::u16string_view reading) {
    out_.append(check ? "<span class=\"c u\"" : kept.narrow ? "<span class=\"c n\"" : "<span class=\"c\"");
    out_.append(kept.title);
    out_.append("><span class=\"p\">");
    if (!reading.empty()) out_.append(printed(reading));
    out_.append("</span>");
    out_.append(kept.character);
    out_.append("</span>");
  }

  // A reading as printed, escaped, made once.
  const std::string& printed(std::u16string_view reading) {
    const auto [it, added] = printed_.try_emplace(reading.data());
    if (added) it->second = Escaped(PrintedReading(readings_(reading)));
    return it->second;
  }

  words::Output& out_;
  std::string title_;
  bool sandhi_;
  words::ReadingText readings_;
  words::ItemSlots<Kept> kept_;
  std::unordered_map<const char16_t*, std::string> printed_;  // by the reading's place, as ReadingText
  bool anyChinese_ = false;
  char32_t previous_ = 0;
  std::optional<Pending> pending_;  // 一 or 不 waiting for the tone after it
  char32_t pendingCharacter_ = 0;
  bool pendingAfterNumeral_ = false;
};

}  // namespace

std::unique_ptr<PageWriter> MakeTextPage(words::Output& out, const words::WordListOptions& list,
                                         const PageOptions& options) {
  return std::make_unique<TextPage>(out, list, options);
}

}  // namespace quorravel::pages
