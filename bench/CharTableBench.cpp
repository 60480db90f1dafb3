// Loading the built-in table into its UTF-16 lines: the time of one load, and what
// the table costs in memory (its text, the line vector, and the resident-set growth
// of the first load with every line touched).
#include "CharTable.h"
#include "SupplementaryTable.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

// Resident set size in bytes, from /proc/self/statm (0 where there is none).
std::int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4096;
}

// Measured before anything else touches the table, so the growth is the table's own.
struct FirstLoad {
  std::int64_t residentGrowth = 0;
  std::size_t units = 0;
  FirstLoad() {
    const std::int64_t before = ResidentBytes();
    const quorravel::CharTable table = quorravel::LoadBuiltinCharTable();
    for (const std::u16string_view line : table.lines())
      for (const char16_t u : line) units += u;  // touch every code unit
    benchmark::DoNotOptimize(units);
    residentGrowth = ResidentBytes() - before;
  }
};
const FirstLoad& firstLoad() {
  static const FirstLoad load;
  return load;
}

void BM_LoadBuiltinCharTable(benchmark::State& state) {
  const FirstLoad& first = firstLoad();
  std::size_t lines = 0, units = 0, vectorBytes = 0;
  for (auto _ : state) {
    quorravel::CharTable table = quorravel::LoadBuiltinCharTable();
    benchmark::DoNotOptimize(table);
    lines = table.lineCount();
    vectorBytes = table.lines().capacity() * sizeof(std::u16string_view);
  }
  for (const std::u16string_view line : quorravel::BuiltinCharTable().lines()) units += line.size();
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["text_units"] = static_cast<double>(units);
  state.counters["text_bytes"] = static_cast<double>(units * sizeof(char16_t));
  state.counters["offset_bytes"] = static_cast<double>((lines + 1) * sizeof(std::uint32_t));
  state.counters["vector_bytes"] = static_cast<double>(vectorBytes);
  state.counters["rss_growth_first_load"] = static_cast<double>(first.residentGrowth);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_LoadBuiltinCharTable)->Unit(benchmark::kMicrosecond);

// The same for the table of the ideographs above U+FFFF, which only whole-character
// lookups load.
void BM_LoadBuiltinSupplementaryTable(benchmark::State& state) {
  std::size_t lines = 0, units = 0;
  for (auto _ : state) {
    quorravel::CharTable table = quorravel::LoadBuiltinSupplementaryTable();
    benchmark::DoNotOptimize(table);
    lines = table.lineCount();
  }
  for (const std::u16string_view line : quorravel::BuiltinSupplementaryTable().lines()) units += line.size();
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["text_bytes"] = static_cast<double>(units * sizeof(char16_t));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_LoadBuiltinSupplementaryTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
