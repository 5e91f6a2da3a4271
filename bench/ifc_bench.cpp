// The IFC model of a 10 m and a 100 m wall with every spacing 10 cm: time and bytes per bar,
// which should stay flat from one length to the other (linear in the bar count).
#include "bench_iterations.h"
#include "bench_walls.h"
#include "ifc/ifc_model.h"
#include "report/compute.h"

#include <benchmark/benchmark.h>

namespace {

void BM_IfcModel(benchmark::State &state) {
  const TParamValues params = LongWall(static_cast<double>(state.range(0)));
  TResults results;
  ComputeAll(params, nullptr, results);
  if (!results.valid) {
    state.SkipWithError("the benchmark wall is not valid");
    return;
  }
  double bars = 0;
  for (const TSchedRow &row : results.sched)
    bars += row.count;
  uint32_t seed = 1;
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = IfcModelText(params, results, "zid.ifc", {2026, 12, 16, 9, 0, 0},
                                          [&seed] { return seed = seed * 1664525u + 1013904223u; });
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bars"] = bars;
  state.counters["bytes_per_bar"] = static_cast<double>(bytes) / bars;
  // Seconds per bar (shown with an SI prefix: 6u is 6 microseconds).
  state.counters["time_per_bar"] = benchmark::Counter(
      bars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
TALVOREN_BENCHMARK(BM_IfcModel)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
