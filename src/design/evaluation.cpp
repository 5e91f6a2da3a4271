// A parameter set through the compute driver, condensed.
#include "design/evaluation.h"

#include "doc/markup.h"
#include "input/fault.h"
#include "report/compute.h"

#include <algorithm>
#include <charconv>

namespace {

// Spacing in mm as cm, shortest round-trip form with the given decimal separator (150 -> "15",
// 175 -> "17.5" or "17,5").
std::string Centimetres(double mm, char decimal) {
  char buf[32];
  // to_chars ignores the locale and writes a point, which the replacement below relies on. It adds
  // no terminating zero, so the string is built up to r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, mm / 10);
  std::string s(buf, r.ptr);
  std::replace(s.begin(), s.end(), '.', decimal);
  return s;
}

std::string Bar(int mark, int dia, double spacing, char decimal) {
  return "Poz" + std::to_string(mark) + " fi" + std::to_string(dia) + "/" +
         Centimetres(spacing, decimal);
}

} // namespace

std::string BarChoiceText(const TResults &r, char decimal) {
  std::string s = Bar(1, r.phS, r.sW, decimal) + ", " + Bar(2, r.phT, r.sF, decimal) + ", " +
                  Bar(3, r.phH, r.sF, decimal) + ", " + Bar(4, r.phF, r.sW, decimal) + ", " +
                  Bar(7, r.phU, r.sW, decimal);
  if (r.geo.hasKey) s += ", " + Bar(8, r.phK, r.sK, decimal);
  // Marks 5, 6 and 9 share one diameter and are listed without a spacing.
  return s + ", Poz5/6/9 fi" + std::to_string(r.phD);
}

TEvaluation EvaluateParams(const TParamValues &params, const TPrices &prices) {
  TEvaluation e;
  TResults r;
  try {
    ComputeAll(params, nullptr, r);
  } catch (const TFault &f) {
    // Only TFault is caught; other exceptions pass to the caller. The results may be half filled,
    // so nothing is taken from them.
    e.fault = f.what();
    return e;
  }
  e.error = r.error;
  // An invalid set keeps its cost and utilisation at zero, so valid must be tested before
  // comparing them, as Rank does in the optimizer.
  if (!r.valid) return e;
  e.valid = true;
  e.allOk = r.allOk;
  e.etaMax = r.etaMax;
  // The first row with the largest utilisation governs.
  for (const TCheck &c : r.checks) {
    // Exact equality relies on etaMax being the very value of one row; if no row matches,
    // governing stays empty.
    if (c.eta == r.etaMax) {
      e.governing = MarkupToPlain(c.name) + ", " + MarkupToPlain(c.combo);
      break;
    }
  }
  e.bars = BarChoiceText(r);
  e.barsShown = BarChoiceText(r, ',');
  e.quantities = QuantitiesOf(r, BuildWallInput(params).L);
  e.cost = CostPerMetre(e.quantities, prices);
  return e;
}
