// make_bench_text UNITS OUTPUT: writes the benchmarks' text (UNITS characters,
// all in the Basic Multilingual Plane) to OUTPUT as UTF-8, for comparing
// whole programs on the same input.
#include "RealisticText.h"

#include <unicode/ustring.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_bench_text UNITS OUTPUT\n";
    return 2;
  }
  const std::u16string text = quorravel::bench::RealisticText(std::strtoull(argv[1], nullptr, 10));
  std::string utf8(text.size() * 3, '\0');
  std::int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8(utf8.data(), static_cast<std::int32_t>(utf8.size()), &length,
              reinterpret_cast<const UChar*>(text.data()), static_cast<std::int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return 1;
  std::ofstream out(argv[2], std::ios::binary);
  out.write(utf8.data(), length);
  return out ? 0 : 1;
}
