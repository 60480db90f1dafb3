/*
 * Builds the shared HTML frame for printed pages. BeginPage writes the doctype, the head with
 * shared then page-specific style, and the title as a heading. A page's rows come after BeginPage.
 * EndPage closes the document, adding a notice when no Chinese appeared. AppendEscaped escapes
 * text for element and attribute content. PrintedReading swaps two letter forms in a reading for
 * plain ASCII.
 */
#include "PageHtml.h"

namespace quorravel::pages {
namespace {

// Sizes in print units: the page is made for A4 and shown as it will print.
constexpr std::string_view kSharedStyle = R"(@page { size: A4; margin: 15mm; }
html { background: #fff; color: #000; }
body { margin: 0 auto; max-width: 180mm; font-family: KaiTi, STKaiti, "AR PL UKai CN", "Kaiti SC", "Noto Serif CJK SC", serif; }
h1 { font-size: 18pt; font-weight: normal; text-align: center; margin: 0 0 6mm; }
.none { font-size: 14pt; text-align: center; margin-top: 20mm; }
.py, .p { font-family: Andika, "Andika New Basic", "Century Gothic", Futura, "Avenir Next", sans-serif; }
@media screen { body { padding: 10mm 0; } }
)";

}  // namespace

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
      case '\'':
        out += "&#39;";
        break;
      default:
        // Control bytes and DEL become spaces. Bytes from 0x80 up pass unchanged, so UTF-8
        // multi-byte sequences survive intact.
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
  }
}

std::string Escaped(std::string_view utf8) {
  std::string out;
  AppendEscaped(utf8, out);
  return out;
}

void BeginPage(words::Output& out, std::string_view title, std::string_view style) {
  // Escaped once and reused for both the title element and the heading.
  const std::string escaped = Escaped(title);
  out.append(
      "<!DOCTYPE html>\n<html lang=\"zh-Hans\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"generator\" content=\"quorravel-lookup\">\n<title>");
  out.append(escaped);
  out.append("</title>\n<style>\n");
  out.append(kSharedStyle);
  // The page's style follows the shared one, so its rules of equal specificity override the shared
  // rules.
  out.append(style);
  out.append("</style>\n</head>\n<body>\n<h1>");
  out.append(escaped);
  out.append("</h1>\n");
}

void EndPage(words::Output& out, bool anyChinese) {
  // The notice appears only when the page reported no Chinese rows.
  if (!anyChinese) out.append("<p class=\"none\">这段文字里没有汉字。</p>\n");
  out.append("</body>\n</html>\n");
}

std::string PrintedReading(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // A two-byte sequence C9 91 or C9 A1 becomes one ASCII letter, and i skips its second byte.
    // Example: "hɑo" becomes "hao".
    if (utf8[i] == '\xC9' && i + 1 < utf8.size() && (utf8[i + 1] == '\x91' || utf8[i + 1] == '\xA1')) {
      out += utf8[++i] == '\x91' ? 'a' : 'g';  // U+0251, U+0261
      continue;
    }
    // Every other byte, including other parts of multi-byte sequences, is copied unchanged.
    out += utf8[i];
  }
  return out;
}

}  // namespace quorravel::pages
