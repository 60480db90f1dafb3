// One lookup through the key index against one through the reference scan
// of the whole table, and the ratio of the two. Queries cycle through 4,096
// characters of realistic text, so neither path sees one key only.
#include "CharLookup.h"
#include "RealisticText.h"
#include "SupplementaryTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using quorravel::BuiltinCharTable;
using quorravel::CharLookup;

constexpr std::size_t kQueries = 4096;  // a power of two: the next index is a mask, not a division

const std::u16string& Queries() {
  static const std::u16string text = quorravel::bench::RealisticText(kQueries);
  return text;
}

// Runs `look` once per iteration on the next query character.
template <typename Look>
void OverQueries(benchmark::State& state, Look look) {
  const std::u16string& queries = Queries();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(look(std::u16string_view(&queries[i], 1)));
    i = (i + 1) & (kQueries - 1);
  }
}

void BM_LookupIndex(benchmark::State& state) {
  const CharLookup lookup(BuiltinCharTable());
  OverQueries(state, [&](std::u16string_view query) { return lookup.findLine(query); });
}
BENCHMARK(BM_LookupIndex);

void BM_LookupScan(benchmark::State& state) {
  const quorravel::CharTable& table = BuiltinCharTable();
  OverQueries(state, [&](std::u16string_view query) { return quorravel::FindLineByScan(table, query); });
  state.counters["lines"] = static_cast<double>(table.lineCount());
}
BENCHMARK(BM_LookupScan)->Unit(benchmark::kMicrosecond);

// The result text as the window gets it (a copy of the line).
void BM_ResultFor(benchmark::State& state) {
  const CharLookup lookup(BuiltinCharTable());
  OverQueries(state, [&](std::u16string_view query) { return lookup.resultFor(query); });
}
BENCHMARK(BM_ResultFor);

// Building the index, once per table.
void BM_BuildIndex(benchmark::State& state) {
  for (auto _ : state) {
    const CharLookup lookup(BuiltinCharTable());
    benchmark::DoNotOptimize(&lookup);
  }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMicrosecond);

// A whole character above U+FFFF in the supplementary table: a two-unit key, found
// in the sorted list of the index's longer keys (70,004 of them). The keys cycle
// through 4,096 lines spread over the table.
void BM_LookupWholeCharacter(benchmark::State& state) {
  const quorravel::CharTable& table = quorravel::BuiltinSupplementaryTable();
  const CharLookup lookup(table);
  std::vector<std::u16string_view> keys;
  for (std::size_t i = 0; i < kQueries; ++i)
    keys.push_back(*quorravel::KeyOf(table.line(i * table.lineCount() / kQueries)));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup.findLine(keys[i]));
    i = (i + 1) & (kQueries - 1);
  }
}
BENCHMARK(BM_LookupWholeCharacter);

void BM_BuildSupplementaryIndex(benchmark::State& state) {
  for (auto _ : state) {
    const CharLookup lookup(quorravel::BuiltinSupplementaryTable());
    benchmark::DoNotOptimize(&lookup);
  }
}
BENCHMARK(BM_BuildSupplementaryIndex)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's time per iteration in ns.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const double ns = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      nanoseconds[run.run_name.function_name] = ns;
    }
  }
  std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto& ns = reporter.nanoseconds;
  if (ns.count("BM_LookupIndex") && ns.count("BM_LookupScan")) {
    std::printf("\none lookup: index %.2f ns, scan %.0f ns over %zu lines; the index is %.0f times faster\n",
                ns.at("BM_LookupIndex"), ns.at("BM_LookupScan"), BuiltinCharTable().lineCount(),
                ns.at("BM_LookupScan") / ns.at("BM_LookupIndex"));
  }
  return 0;
}
