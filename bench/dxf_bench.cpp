// The DXF drawing sheet of the default wall.
#include "bench_iterations.h"
#include "bench_walls.h"
#include "draw/dxf_sheet.h"
#include "report/compute.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DxfSheet(benchmark::State &state) {
  const TParamValues params = BenchWall();
  TResults results;
  // Computed once, before the timed loop, so that the measured time is that of the sheet alone;
  // the null document leaves the report text out.
  ComputeAll(params, nullptr, results);
  for (auto _ : state) {
    std::string bytes = DxfSheetBytes(params, results, TLocalTime{2026, 1, 1});
    benchmark::DoNotOptimize(bytes);
  }
}
TALVOREN_BENCHMARK(BM_DxfSheet);

} // namespace
