#include "ContextReadings.h"

#include "CharacterLookup.h"
#include "Han.h"
#include "ReadingRules.h"
#include "Utf.h"

#include <algorithm>

namespace quorravel::words {
namespace {

// Rules look back over at most this many code units before a run.
constexpr std::size_t kContext = 16;
// 以…为…, 把…落在, 被…选为 hold within a short phrase: 以空环境为起点.
constexpr std::size_t kYiReach = 10;

// Unicode's mandatory line breaks (UAX #14: BK, CR, LF, NL): a line is a text of its own, a list's item.
bool IsLineBreak(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }
// What shows nothing (white space of any width, a zero-width space, a control): the same words
// and rules with or without it. A line break stays one: it ends a run of Chinese.
bool IsSpace(char32_t c) { return ShowsNothing(c); }
bool IsGap(char32_t c) { return ShowsNothing(c) && !IsLineBreak(c); }
bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

ReadingStream::ReadingStream(const WordTable& table, std::size_t maxRun)
    : table_(table), maxRun_(std::max<std::size_t>(maxRun, 2)) {}

void ReadingStream::append(std::u16string_view text) {
  buffer_ += text;
  // The last natural cut, or forced cuts of over-long runs, settle what lies before them.
  for (;;) {
    const std::size_t limit = settled_ + maxRun_;
    std::size_t cut = 0;
    for (std::size_t p = std::min(limit, buffer_.size() - (buffer_.empty() ? 0 : 1)); p > settled_; --p) {
      if (p >= buffer_.size()) continue;
      // Between two code units that are no Chinese character, the first no white space.
      const char16_t a = buffer_[p - 1], b = buffer_[p];
      if (IsHigh(a) || IsLow(b) || IsHigh(b) || IsLow(a)) continue;
      if (!IsHan(a) && !IsSpace(a) && !IsHan(b)) {
        cut = p;
        break;
      }
    }
    if (cut) {
      settle(cut);
    } else if (buffer_.size() > limit) {
      std::size_t forced = limit;
      if (IsLow(buffer_[forced]) && IsHigh(buffer_[forced - 1])) --forced;
      settle(forced);
    } else {
      break;
    }
  }
}

void ReadingStream::finish() {
  if (buffer_.size() > settled_) settle(buffer_.size());
}

void ReadingStream::reset() {
  buffer_.clear();
  readings_.clear();
  settled_ = taken_ = 0;
}

ReadingStream::Piece ReadingStream::take() {
  if (settled_ == taken_) readings_.clear();  // nothing new: the last piece's readings are gone
  const std::u16string_view text(buffer_.data() + taken_, settled_ - taken_);
  taken_ = settled_;
  return {text, readings_};
}

void ReadingStream::settle(std::size_t end) {
  // Drop what was taken, keeping a little context before the text to settle.
  if (taken_ == settled_ && settled_ > kContext) {
    std::size_t drop = settled_ - kContext;
    if (IsLow(buffer_[drop])) --drop;
    buffer_.erase(0, drop);
    settled_ -= drop;
    taken_ -= drop;
    end -= drop;
  }
  if (taken_ == settled_) readings_.clear();
  const std::size_t start = settled_;
  // A whole text appended at once settles in many runs: one allocation, not one per doubling.
  readings_.reserve(buffer_.size() - taken_);
  readings_.resize(readings_.size() + (end - start));
  for (std::size_t i = start; i < end;) {
    std::size_t j = i;
    if (!IsHan(NextCodePoint(buffer_, j))) {
      i = j;
      continue;
    }
    // A run: Chinese characters, and what shows nothing between them, read as if it were not there.
    runUnits_.clear();
    runAt_.clear();
    std::size_t runEnd = i;
    for (std::size_t k = i; k < end;) {
      const std::size_t from = k;
      const char32_t c = NextCodePoint(buffer_, k);
      if (IsHan(c)) {
        for (std::size_t u = from; u < k; ++u) {
          runUnits_.push_back(buffer_[u]);
          runAt_.push_back(static_cast<std::uint32_t>(u));
        }
        runEnd = k;
      } else if (!IsGap(c)) {
        break;
      }
    }
    readRun(i, runEnd);
    i = runEnd;
  }
  settled_ = end;
}

// The usual reading of the character at word[at..end): a word of that one
// character already holds it (WordTable::usualReading), found by the segmentation.
std::u16string_view ReadingStream::usualReadingAt(std::u16string_view word, std::size_t at, std::size_t end,
                                                  const WordInfo& info) const {
  if (at > 0 || end < word.size()) return table_.usualReading(word.substr(at, end - at));
  return info.reading ? table_.syllable(info.reading[0]) : std::u16string_view{};
}

void ReadingStream::readRun(std::size_t start, std::size_t end) {
  const std::u16string_view run = runUnits_;
  const std::size_t n = run.size();
  best_.assign(n + 1, 0);
  next_.assign(n + 1, 0);
  chosen_.assign(n + 1, WordInfo{});
  const std::size_t maxUnits = table_.maxWordUnits();
  // The best path from each character to the run's end, from the right.
  for (std::size_t i = n; i-- > 0;) {
    if (IsLow(run[i])) continue;
    std::size_t j = i;
    NextCodePoint(run, j);
    std::uint64_t hash = WordTable::kHashStart;
    for (std::size_t k = i; k < j; ++k) hash = WordTable::ExtendHash(hash, run[k]);
    const WordTable::Found single = table_.find(run.substr(i, j - i), hash);
    std::int64_t best = (single.isWord ? single.word.weight : table_.unknownWeight()) + best_[j];
    std::uint32_t bestEnd = static_cast<std::uint32_t>(j);
    WordInfo bestInfo = single.isWord ? single.word : WordInfo{};
    bool more = single.longerMayFollow && j < n && table_.mayStartWith(run[i], run[i + 1]);
    while (more && j < n && j - i < maxUnits) {
      const std::size_t from = j;
      NextCodePoint(run, j);
      for (std::size_t k = from; k < j; ++k) hash = WordTable::ExtendHash(hash, run[k]);
      const WordTable::Found found = table_.find(run.substr(i, j - i), hash);
      if (found.isWord) {
        const std::int64_t w = found.word.weight + best_[j];
        if (w >= best) {
          best = w;
          bestEnd = static_cast<std::uint32_t>(j);
          bestInfo = found.word;
        }
      }
      more = found.longerMayFollow;
    }
    best_[i] = best;
    next_[i] = bestEnd;
    chosen_[i] = bestInfo;
  }

  // Readings, word by word, left to right.
  auto placedAt = [&](std::size_t i) -> PlacedReading& { return readings_[runAt_[i] - taken_]; };
  auto wordAt = [&](std::size_t i) -> std::u16string_view { return run.substr(i, next_[i] - i); };
  // The character before the run, white space skipped.
  char32_t beforeRun = 0;
  bool lineBreakBeforeRun = false;
  for (std::size_t k = start; k > 0;) {
    --k;
    if (k > 0 && IsLow(buffer_[k]) && IsHigh(buffer_[k - 1])) --k;
    std::size_t at = k;
    const char32_t c = NextCodePoint(buffer_, at);
    if (!IsSpace(c)) {
      beforeRun = c;
      break;
    }
    lineBreakBeforeRun = lineBreakBeforeRun || c == U'\n' || c == U'\r';
    if (start - k > kContext) break;
  }
  char32_t afterRun = 0;
  for (std::size_t k = end; k < buffer_.size() && k < end + kContext;) {
    const char32_t c = NextCodePoint(buffer_, k);
    if (!IsSpace(c)) {
      afterRun = c;
      break;
    }
  }

  std::u16string_view previousWord;
  char previousClass = 0;
  char32_t previousChar = beforeRun;
  std::size_t yiAt = n;   // where the last 以 standing alone is, n if none
  std::size_t baAt = n;   // 把
  std::size_t beiAt = n;  // 被
  for (std::size_t i = 0; i < n;) {
    const std::u16string_view word = wordAt(i);
    const WordInfo& info = chosen_[i];
    const std::size_t wordEnd = i + word.size();
    const std::u16string_view nextWord = wordEnd < n ? wordAt(wordEnd) : std::u16string_view{};
    const std::uint16_t* syllables = word.size() > 1 ? info.reading : nullptr;
    std::size_t characterIndex = 0;
    bool alone = true;
    {
      std::size_t k = 0;
      NextCodePoint(word, k);
      alone = k == word.size();
    }
    for (std::size_t k = 0; k < word.size();) {
      const std::size_t at = k;
      const char32_t c = NextCodePoint(word, k);
      const std::u16string_view syllable =
          syllables ? table_.syllable(syllables[characterIndex++]) : std::u16string_view{};
      PlacedReading& placed = placedAt(i + at);
      std::u16string_view rule;
      bool overrides = false;
      if (HasRule(c)) {
        RuleContext context;
        context.character = c;
        context.before = previousChar;
        if (k < word.size()) {
          std::size_t m = k;
          context.after = NextCodePoint(word, m);
        } else if (!nextWord.empty()) {
          std::size_t m = 0;
          context.after = NextCodePoint(nextWord, m);
        } else {
          context.after = afterRun;
        }
        context.beforeClass = previousClass;
        context.beforeWord = previousWord;
        context.afterClass = nextWord.empty() ? 0 : chosen_[wordEnd].wordClass;
        if (const std::size_t past = wordEnd + nextWord.size(); !nextWord.empty() && past < n) {
          std::size_t m = past;
          context.afterNext = NextCodePoint(run, m);
        } else if (!nextWord.empty()) {
          context.afterNext = afterRun;
        }
        context.lineBreakBefore = i + at == 0 && lineBreakBeforeRun;
        context.alone = alone;
        context.wordClass = info.wordClass;
        context.firstInWord = at == 0;
        context.afterWord = nextWord;
        context.yiBefore = yiAt < i && i - yiAt <= kYiReach;
        context.baBefore = baAt < i && i - baAt <= kYiReach;
        context.beiBefore = beiAt < i && i - beiAt <= kYiReach;
        rule = RuleReading(context);
        overrides = !rule.empty() && RuleOverridesWord(context);
      }
      if (!syllable.empty() && !overrides) {
        placed = {syllable, ReadingSource::Word};
      } else if (!rule.empty()) {
        placed = {rule, ReadingSource::Rule};
      } else if (const std::u16string_view usual = usualReadingAt(word, at, k, info); !usual.empty()) {
        placed = {usual, ReadingSource::Usual};
      }
      previousChar = c;
    }
    if (word == u"以") yiAt = i;
    if (word == u"把") baAt = i;
    if (word == u"被") beiAt = i;
    previousWord = word;
    previousClass = info.wordClass;
    i = wordEnd;
  }
}

std::vector<PlacedReading> ReadInContext(std::u16string_view text, const WordTable& table) {
  ReadingStream stream(table);
  stream.append(text);
  stream.finish();
  const ReadingStream::Piece piece = stream.take();
  return piece.readings;
}

}  // namespace quorravel::words
