// A parameter set through the compute driver, condensed.
#include "design/evaluation.h"

#include "doc/markup.h"
#include "input/fault.h"
#include "report/compute.h"

#include <charconv>

namespace {

// Spacing in mm as cm, shortest round-trip form with a decimal point (150 -> "15",
// 175 -> "17.5").
std::string Centimetres(double mm) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, mm / 10);
  return std::string(buf, r.ptr);
}

std::string Bar(int mark, int dia, double spacing) {
  return "Poz" + std::to_string(mark) + " fi" + std::to_string(dia) + "/" + Centimetres(spacing);
}

} // namespace

std::string BarChoiceText(const TResults &r) {
  std::string s = Bar(1, r.phS, r.sW) + ", " + Bar(2, r.phT, r.sF) + ", " + Bar(3, r.phH, r.sF) +
                  ", " + Bar(4, r.phF, r.sW) + ", " + Bar(7, r.phU, r.sW);
  if (r.geo.hasKey) s += ", " + Bar(8, r.phK, r.sK);
  return s + ", Poz5/6/9 fi" + std::to_string(r.phD);
}

TEvaluation EvaluateParams(const TParamValues &params, const TPrices &prices) {
  TEvaluation e;
  TResults r;
  try {
    ComputeAll(params, nullptr, r);
  } catch (const TFault &f) {
    e.fault = f.what();
    return e;
  }
  e.error = r.error;
  if (!r.valid) return e;
  e.valid = true;
  e.allOk = r.allOk;
  e.etaMax = r.etaMax;
  // The first row with the largest utilisation governs.
  for (const TCheck &c : r.checks) {
    if (c.eta == r.etaMax) {
      e.governing = MarkupToPlain(c.name) + ", " + MarkupToPlain(c.combo);
      break;
    }
  }
  e.bars = BarChoiceText(r);
  e.quantities = QuantitiesOf(r, BuildWallInput(params).L);
  e.cost = CostPerMetre(e.quantities, prices);
  return e;
}
