// html: one self-contained UTF-8 page that shows the text with each found
// character's reading in context above it (<ruby>). A character with more
// than one reading (as the tone style writes them: without tones zhòng and
// zhōng are one) has the class "several" and a title listing them all; one
// whose reading is only a likely guess (ReadingCertain: nothing in the text
// decided, and its usual reading is not the one it nearly always has) also
// has the class "usual", marked on screen (not in print) so a teacher knows
// which to check. Everything else (characters the
// table does not know, punctuation, white space) passes through, escaped;
// line breaks and spaces stay as they are (white-space: pre-wrap), other
// control characters are dropped, a lone surrogate becomes U+FFFD. The style
// sheet has a print section: black on white, no marks that need colour. Each
// annotation has some room on either side, so that neighbouring readings
// wider than their characters never run together.
#include "ItemWriter.h"

#include "Utf.h"

#include <string>
#include <vector>

namespace quorravel::words {
namespace {

constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="zh">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="generator" content="quorravel-lookup">
<title>拼音 · quorravel-lookup</title>
<style>
body { margin: 2em auto; max-width: 42em; padding: 0 1em; font-size: 1.6em; line-height: 2.4; }
.text { white-space: pre-wrap; }
ruby { ruby-position: over; ruby-align: center; }
rt { font-size: 0.45em; color: #333; padding: 0 0.25em; }
ruby.usual rt { color: #9a3412; }
ruby.usual { background: #fff1e6; border-radius: 0.15em; }
@page { margin: 2cm; }
@media print {
  body { margin: 0; max-width: none; font-size: 16pt; color: #000; background: #fff; }
  rt, ruby.usual rt { color: #000; }
  ruby.usual { background: none; }
}
</style>
</head>
<body>
<div class="text">)";

constexpr std::string_view kTail = "</div>\n</body>\n</html>\n";

void AppendEscaped(std::string_view utf8, std::string& out) {
  for (const char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

class HtmlWriter : public ItemWriter {
 public:
  HtmlWriter(Output& out, const WordListOptions& options) : out_(out), readings_(options.tone, options.ascii) {}

  void begin() override { out_.append(kHead); }

  void item(const Item& item) override {
    std::string& piece = rendered_[item];
    if (piece.empty()) render(item, piece);
    const std::u16string_view reading = ReadingOf(item);
    if (piece.front() != '<' || reading.empty()) {  // no reading: the character alone
      out_.append(piece);
      return;
    }
    // piece is <ruby>X<rp>(</rp><rt>, or <ruby class="several" title="..."> for several readings
    // (as shown: without tones there may be one): the class "usual" waits for the reading's source.
    constexpr std::string_view kSeveral = "<ruby class=\"several\"";
    if (piece.starts_with(kSeveral) && !ReadingCertain(item)) {
      out_.append("<ruby class=\"several usual\"");
      out_.append(std::string_view(piece).substr(kSeveral.size()));
    } else {
      out_.append(piece);
    }
    std::string tail;
    AppendEscaped(readings_(reading), tail);
    tail += "</rt><rp>)</rp></ruby>";
    out_.append(tail);
  }

  void between(const TextCharacter& c) override {
    // White space stays; other control characters have no place in HTML.
    if (c.codePoint == u'\n' || c.codePoint == u'\t' ||
        (c.codePoint >= 0x20 && (c.codePoint < 0x7F || c.codePoint > 0x9F)))
      out_.appendUtf16(c.units);
  }

  void end() override { out_.append(kTail); }

 private:
  void render(const Item& item, std::string& piece) {
    std::string character;
    AppendUtf8(item.character.units, character);  // a lone surrogate as U+FFFD
    shown_.clear();
    for (const std::string* reading : readings_.of(item))
      if (!reading->empty()) shown_.push_back(reading);
    if (shown_.empty()) {  // not found, or found without a reading
      AppendEscaped(character, piece);
      return;
    }
    if (shown_.size() == 1) {
      piece += "<ruby>";
    } else {
      piece += "<ruby class=\"several\" title=\"";
      std::string title;
      for (std::size_t i = 0; i < shown_.size(); ++i) (title += i ? ", " : "") += *shown_[i];
      AppendEscaped(title, piece);
      piece += "\">";
    }
    AppendEscaped(character, piece);
    piece += "<rp>(</rp><rt>";
  }

  Output& out_;
  ReadingText readings_;
  RenderedItems rendered_;
  std::vector<const std::string*> shown_;
};

}  // namespace

std::unique_ptr<ItemWriter> MakeHtmlWriter(Output& out, const WordListOptions& options) {
  return std::make_unique<HtmlWriter>(out, options);
}

}  // namespace quorravel::words
