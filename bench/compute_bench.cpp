// Cost of the input path (conversion, geometry, validation, file text) and of one full
// recomputation: the default wall and a tall wall with key and seismic situation, each with its
// report document and without one (as the dimensioning and batch runs compute).
#include "bench_iterations.h"
#include "bench_walls.h"
#include "calc/geometry.h"
#include "calc/validation.h"
#include "input/parameters.h"
#include "input/pzid_file.h"
#include "input/wall_input.h"
#include "report/compute.h"

#include <benchmark/benchmark.h>

static void BM_BuildAndValidateDefaults(benchmark::State &state) {
  TParamValues params;
  LoadDefaults(params);
  for (auto _ : state) {
    const TWallInput in = BuildWallInput(params);
    const TGeo geo = BuildGeo(in);
    std::string error = ValidateInput(in, geo);
    benchmark::DoNotOptimize(error);
  }
}
TALVOREN_BENCHMARK(BM_BuildAndValidateDefaults);

static void BM_ReadParameterText(benchmark::State &state) {
  TParamValues params;
  LoadDefaults(params);
  std::string text = "; AB konzolni potporni zid - ulazni podaci\r\n";
  for (int i = 0; i < ParamCount; ++i)
    text += std::string(ParDefs[i].key) + '=' + FileNumber(params[i]) + "\r\n";
  for (auto _ : state) {
    ParamsFromText(params, text);
    benchmark::DoNotOptimize(params);
  }
}
TALVOREN_BENCHMARK(BM_ReadParameterText);

namespace {

void ComputeWith(benchmark::State &state, const TParamValues &params, bool withDoc) {
  for (auto _ : state) {
    TDoc doc;
    TResults results;
    ComputeAll(params, withDoc ? &doc : nullptr, results);
    if (!results.valid) state.SkipWithError("the benchmark wall is not valid");
    benchmark::DoNotOptimize(results.etaMax);
  }
}

} // namespace

static void BM_ComputeAllDefaults(benchmark::State &state) {
  ComputeWith(state, BenchWall(), true);
}
TALVOREN_BENCHMARK(BM_ComputeAllDefaults);

static void BM_ComputeAllDefaultsNoDoc(benchmark::State &state) {
  ComputeWith(state, BenchWall(), false);
}
TALVOREN_BENCHMARK(BM_ComputeAllDefaultsNoDoc);

static void BM_ComputeAllTallKeySeismic(benchmark::State &state) {
  ComputeWith(state, TallKeySeismicWall(), true);
}
TALVOREN_BENCHMARK(BM_ComputeAllTallKeySeismic);

static void BM_ComputeAllTallKeySeismicNoDoc(benchmark::State &state) {
  ComputeWith(state, TallKeySeismicWall(), false);
}
TALVOREN_BENCHMARK(BM_ComputeAllTallKeySeismicNoDoc);
