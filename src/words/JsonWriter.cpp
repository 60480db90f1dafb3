// json: one array of objects, one object per line, strings escaped per
// RFC 8259 (quotation mark, backslash and control characters; a lone
// surrogate as its \u escape, so the output is always valid UTF-8):
//   {"character":"中","codePoint":"U+4E2D","strokes":4,"readings":["zhōng","zhòng"],"reading":"zhōng",
//    "found":true,"radical":"丨","residualStrokes":3,"strokeOrder":["竖","横折","横","竖"],
//    "words":[{"word":"其中","reading":"qízhōng"},...],"structure":"独体","initial":"Z"}
//   {"character":"x","codePoint":"U+0078","strokes":null,"readings":[],"reading":"","found":false,
//    "radical":null,"residualStrokes":null,"strokeOrder":[],"words":[],"structure":null,"initial":null}
// (each object on one line). readings lists the usual reading first; reading is
// the one the text means there (with --unique, those it uses, comma-joined).
// --words=0 leaves "words" out; with --count each object ends with "count":N.
#include "ItemWriter.h"

#include "Columns.h"
#include "Radicals.h"
#include "StrokeOrder.h"
#include "Structures.h"
#include "Utf.h"

#include <cstdio>
#include <string>

namespace quorravel::words {
namespace {

// Appends a UTF-8 text as a JSON string.
void AppendJsonString(std::string_view utf8, std::string& out) {
  out += '"';
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", byte);
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
}

// A member's name and colon, after a comma unless it is the object's first.
std::string Key(Column column, bool first = false) {
  return (first ? "\"" : ",\"") + std::string(InfoOf(column).json) + "\":";
}

class JsonWriter : public ItemWriter {
 public:
  JsonWriter(Output& out, const WordListOptions& options)
      : out_(out),
        count_(options.count),
        readings_(options.tone, options.ascii),
        placed_(options.tone, options.ascii),
        words_(options.tone, options.ascii, options.words),
        withWords_(options.words > 0) {}

  void begin() override { out_.append("["); }

  void item(const Item& item) override {
    std::string& object = rendered_[item];
    if (object.empty()) render(item, object, details_[item]);
    out_.append(first_ ? "\n" : ",\n");
    first_ = false;
    out_.append(object);
    std::string tail = Key(Column::Reading);
    AppendJsonString(placed_(item), tail);
    tail += item.result->entry ? ",\"found\":true" : ",\"found\":false";
    if (!ReadingCertain(item)) tail += ",\"certain\":false";
    out_.append(tail);
    out_.append(details_[item]);
    out_.append(Key(Column::Initial));
    const std::string initial = InitialOf(ReadingOf(item));
    if (initial.empty()) out_.append("null");
    else out_.append("\"" + initial + "\"");
    if (count_) {
      out_.append(Key(Column::Count));
      out_.append(std::to_string(item.count));
    }
    out_.append('}');
  }

  void end() override { out_.append(first_ ? "]\n" : "\n]\n"); }

 private:
  // The object up to its readings, and its radical and words: the reading and
  // found go between them, per item, and the count after.
  void render(const Item& item, std::string& object, std::string& details) {
    object = "{" + Key(Column::Character, true);
    const char32_t c = item.character.codePoint;
    if (c >= 0xD800 && c <= 0xDFFF) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\"\\u%04x\"", static_cast<unsigned>(c));
      object += buf;
    } else {
      AppendJsonString(ToUtf8(item.character.units), object);
    }
    object += Key(Column::CodePoint) + '"' + CodePointLabel(c) + '"' + Key(Column::Strokes);
    const auto& entry = item.result->entry;
    object += entry ? std::to_string(entry->strokes) : "null";
    object += Key(Column::Readings) + '[';
    for (const std::string* reading : readings_.of(item)) {
      if (object.back() != '[') object += ',';
      AppendJsonString(*reading, object);
    }
    object += ']';
    details = Key(Column::Radical);
    const auto radical = entry ? BuiltinRadicals().find(c) : std::nullopt;
    if (radical) AppendJsonString(ToUtf8(radical->radical), details);
    else details += "null";
    details += Key(Column::Residual) + (radical ? std::to_string(radical->residualStrokes) : "null");
    details += Key(Column::Order) + '[';
    for (const StrokeForm* form : BuiltinStrokeOrder().find(c)) {
      if (details.back() != '[') details += ',';
      AppendJsonString(ToUtf8(form->name), details);
    }
    details += ']';
    if (withWords_) {
      details += Key(Column::Words) + '[';
      if (entry) {
        bool first = true;
        for (const auto& word : words_(c, item.readingsInText)) {
          details += first ? "{\"word\":" : ",{\"word\":";
          first = false;
          AppendJsonString(word.word, details);
          details += ",\"reading\":";
          AppendJsonString(word.reading, details);
          details += '}';
        }
      }
      details += ']';
    }
    details += Key(Column::Structure);
    const std::u16string_view structure = BuiltinStructures().find(c);
    if (structure.empty()) details += "null";
    else AppendJsonString(ToUtf8(structure), details);
  }

  Output& out_;
  bool count_;
  bool first_ = true;
  ReadingText readings_;
  PlacedReadingText placed_;
  WordsText words_;
  bool withWords_;
  RenderedItems rendered_, details_;
};

}  // namespace

std::unique_ptr<ItemWriter> MakeJsonWriter(Output& out, const WordListOptions& options) {
  return std::make_unique<JsonWriter>(out, options);
}

}  // namespace quorravel::words
