// Candidates per second: walls computed by the dimensioning on one thread and on every core,
// as a batch of 64 designs and as the whole search on the default wall.
#include "bench_iterations.h"
#include "design/optimizer.h"
#include "input/parameters.h"

#include <benchmark/benchmark.h>

namespace {

// One thread, and every core when the computation may run on several.
void ThreadCounts(benchmark::internal::Benchmark *b) {
  b->Arg(1);
  if (DefaultThreadCount() > 1) b->Arg(DefaultThreadCount());
  b->UseRealTime();
}

TParamValues DefaultWall() {
  TParamValues p{};
  LoadDefaults(p);
  return p;
}

// 8 toes by 8 heels around the default wall, each computed in full.
void BM_DesignsPerSecond(benchmark::State &state) {
  const TDesignSpace space =
      MakeDesignSpace(DefaultWall(), {TFreeParam{FindParam("b1"), 0.5, 2.25, 0.25},
                                      TFreeParam{FindParam("b3"), 1.5, 5, 0.5}});
  std::vector<TParamValues> designs;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j)
      designs.push_back(ParamsAt(space, {i, j}));
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<TEvaluation> out(designs.size());
    ParallelFor(designs.size(), threads,
                [&](size_t i) { out[i] = EvaluateParams(designs[i], TPrices{}); });
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(designs.size()));
}
BENCHMARK(BM_DesignsPerSecond)
    ->Apply(ThreadCounts)
    ->Apply(FixedIterationsFromEnvironment)
    ->Unit(benchmark::kMillisecond);

// The whole search with its default free geometry: candidates computed per second of it.
void BM_OptimizeDefaultWall(benchmark::State &state) {
  const TParamValues base = DefaultWall();
  const TDesignSpace space = MakeDesignSpace(base, DefaultFreeParams(base));
  TSearchSettings settings;
  settings.threads = static_cast<int>(state.range(0));
  long evaluations = 0;
  for (auto _ : state) {
    const TSearchResult r = OptimizeWall(space, settings);
    evaluations += r.evaluations;
    state.counters["cost"] = r.best.eval.cost;
  }
  state.SetItemsProcessed(evaluations);
}
BENCHMARK(BM_OptimizeDefaultWall)
    ->Apply(ThreadCounts)
    ->Iterations(1)
    ->Apply(FixedIterationsFromEnvironment)
    ->Unit(benchmark::kSecond);

} // namespace
