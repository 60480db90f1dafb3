// make_bench_text UNITS OUTPUT: writes the benchmarks' text (UNITS characters,
// all in the Basic Multilingual Plane) to OUTPUT as UTF-8, for comparing
// whole programs on the same input.
#include "RealisticText.h"

#include "Utf.h"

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
  const std::string utf8 = quorravel::ToUtf8(text);
  std::ofstream out(argv[2], std::ios::binary);
  out.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
  return out ? 0 : 1;
}
