// Cost of the input path (conversion, geometry, validation, file text) and of one full
// recomputation of the default wall.
#include "calc/geometry.h"
#include "input/parameters.h"
#include "input/pzid_file.h"
#include "calc/validation.h"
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
BENCHMARK(BM_BuildAndValidateDefaults);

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
BENCHMARK(BM_ReadParameterText);

static void BM_ComputeAllDefaults(benchmark::State &state) {
  TParamValues params;
  LoadDefaults(params);
  for (auto _ : state) {
    TDoc doc;
    TResults results;
    ComputeAll(params, &doc, results);
    benchmark::DoNotOptimize(results.etaMax);
  }
}
BENCHMARK(BM_ComputeAllDefaults);
