#include "Utf.h"

#include <unicode/ustring.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quorravel {
namespace {

std::int32_t Length32(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::length_error("text too long to convert");
  return static_cast<std::int32_t>(size);
}

}  // namespace

void AppendUtf8(std::u16string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + text.size() * 3);  // at most three bytes per UTF-16 unit
  std::int32_t written = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data() + start, Length32(out.size() - start), &written,
                     reinterpret_cast<const UChar*>(text.data()), Length32(text.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) {
    out.resize(start);
    throw std::runtime_error(std::string("UTF-8 conversion failed: ") + u_errorName(status));
  }
  out.resize(start + static_cast<std::size_t>(written));
}

std::string ToUtf8(std::u16string_view text) {
  std::string utf8;
  AppendUtf8(text, utf8);
  return utf8;
}

std::u16string FromUtf8(std::string_view utf8) {
  std::u16string text(utf8.size(), u'\0');  // never more units than bytes
  std::int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8(reinterpret_cast<UChar*>(text.data()), Length32(text.size()), &length, utf8.data(),
                Length32(utf8.size()), &status);
  if (U_FAILURE(status)) throw std::invalid_argument("not well-formed UTF-8");
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace quorravel
