// The report of the default wall as the HTML page and as the Word file (figures left out: their
// pictures are measured by the Qt benchmarks).
#include "bench_iterations.h"
#include "bench_walls.h"
#include "report/compute.h"
#include "report/html_writer.h"
#include "report/rtf_writer.h"

#include <benchmark/benchmark.h>

namespace {

TDoc DefaultReport() {
  TDoc doc;
  TResults results;
  ComputeAll(BenchWall(), &doc, results);
  return doc;
}

void BM_WriteHtml(benchmark::State &state) {
  const TDoc doc = DefaultReport();
  for (auto _ : state) {
    std::string page = WriteHtml(doc, "Talvoren");
    benchmark::DoNotOptimize(page);
  }
}
TALVOREN_BENCHMARK(BM_WriteHtml);

void BM_WriteRtf(benchmark::State &state) {
  const TDoc doc = DefaultReport();
  for (auto _ : state) {
    std::string file = WriteRtf(doc, "Talvoren");
    benchmark::DoNotOptimize(file);
  }
}
TALVOREN_BENCHMARK(BM_WriteRtf);

} // namespace
