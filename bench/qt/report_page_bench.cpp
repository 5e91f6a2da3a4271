// The whole report page of the default wall as talvoren-cli --html writes it: the HTML page and
// its eight figure bitmaps (BMP files) in a temporary folder.
#include "bench_iterations.h"
#include "bench_walls.h"
#include "input/file_io.h"
#include "qtcanvas/figure_pictures.h"
#include "report/compute.h"
#include "report/html_writer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_ReportPage(benchmark::State &state) {
  const TParamValues params = BenchWall();
  TResults results;
  TDoc doc;
  ComputeAll(params, &doc, results);
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  int pictures = 0;
  for (auto _ : state) {
    pictures = 0;
    const TFigureFiles files{folder, 1, &params, &results, 1.0};
    const std::string page = WriteHtml(doc, "Talvoren", [&](int figure, double w, double h) {
      ++pictures;
      return FigureBitmapFile(files, figure, w, h);
    });
    WriteFileAtomically(folder + "proracun.html", page);
  }
  state.counters["bitmaps"] = pictures;
}
TALVOREN_BENCHMARK(BM_ReportPage)->Unit(benchmark::kMillisecond);

} // namespace
