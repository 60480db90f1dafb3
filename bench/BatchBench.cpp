// The batch over 1,000,000 code units of realistic Chinese text: every unit's
// line appended to one result buffer, as the window and quorravel-lookup do.
#include "CharLookup.h"
#include "RealisticText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t kUnits = 1000000;

const std::u16string& Text() {
  static const std::u16string text = quorravel::bench::RealisticText(kUnits);
  return text;
}

// A fresh result buffer each time, as for one click of the search button.
void BM_Batch1M(benchmark::State& state) {
  const quorravel::CharLookup lookup(quorravel::BuiltinCharTable());
  const std::u16string& text = Text();
  std::size_t resultUnits = 0;
  for (auto _ : state) {
    std::u16string out;
    lookup.appendBatch(text, out);
    resultUnits = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["result_units"] = static_cast<double>(resultUnits);
}
BENCHMARK(BM_Batch1M)->Unit(benchmark::kMillisecond);

// The same into a buffer kept from the last run, as quorravel-lookup does
// chunk by chunk: the lookups and copies alone.
void BM_Batch1MReusedBuffer(benchmark::State& state) {
  const quorravel::CharLookup lookup(quorravel::BuiltinCharTable());
  const std::u16string& text = Text();
  std::u16string out;
  for (auto _ : state) {
    out.clear();
    lookup.appendBatch(text, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Batch1MReusedBuffer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
