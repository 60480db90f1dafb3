/*
 * Writes the table's lines for each chunk of text as it arrives. When a report is kept, a second
 * pass over the same chunk looks each character up again to count it as blank, found or not found.
 */
#include "LinesOutput.h"

namespace quorravel::cli {

void LinesOutput::add(std::u16string_view chunk) {
  // One buffer, emptied and reused for every chunk.
  lines_.clear();
  if (byCharacter_) {
    for (const CharacterInText& c : CharactersOf(chunk)) {
      if (const auto line = characters_.lineFor(c.units)) lines_ += *line;
      else lines_ += NotFoundText(c.units);
      lines_ += u'\n';
    }
  } else {
    units_.appendBatch(chunk, lines_);
  }
  out_.appendUtf16(lines_);
  if (report_) count(chunk);
}

void LinesOutput::count(std::u16string_view chunk) {
  for (const CharacterInText& c : CharactersOf(chunk)) {
    // One line per code unit, or one per character.
    const std::uint64_t lines = byCharacter_ ? 1 : c.units.size();
    if (ShowsNothing(c.codePoint)) report_->blank(lines);
    else if (byCharacter_ ? characters_.lineFor(c.units).has_value() : units_.findLine(c.units).has_value())
      report_->found(lines);
    else report_->notFound(c.codePoint, lines);
  }
}

}  // namespace quorravel::cli
