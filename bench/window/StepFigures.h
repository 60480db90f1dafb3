// What the window benchmarks that run on any backend share: a step's timings
// over several runs, printed as median and range, and the text to query,
// read from a UTF-8 file.
#pragma once

#include "Utf.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quorravel::bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

struct Figure {
  std::vector<double> runs;
  void Print(const char* what) {
    std::sort(runs.begin(), runs.end());
    std::printf("  %-32s median %9.1f ms   (min %.1f, max %.1f)\n", what, runs[runs.size() / 2], runs.front(),
                runs.back());
  }
};

inline std::u16string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromUtf8(utf8);
}

}  // namespace quorravel::bench
