// One figure (the geometry of the default wall) rendered at 605 × 416 pixels: drawn three times
// larger on the Qt canvas and reduced by averaging, as the window and the report page draw it.
#include "bench_iterations.h"
#include "bench_walls.h"
#include "qtcanvas/figure_pictures.h"
#include "report/compute.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void BM_RenderFigure(benchmark::State &state) {
  const TParamValues params = BenchWall();
  TResults results;
  ComputeAll(params, nullptr, results);
  QImage target(605, 416, QImage::Format_RGB32);
  for (auto _ : state) {
    RenderFigure(target, static_cast<int>(state.range(0)), params, results, 1.0, false);
    benchmark::DoNotOptimize(target.constBits());
  }
}
TALVOREN_BENCHMARK(BM_RenderFigure)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
