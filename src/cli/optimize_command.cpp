// The dimensioning command: design space from the options, search, printed outcome.
#include "cli/optimize_command.h"

#include "cli/exit_status.h"
#include "cli/progress_line.h"
#include "design/design_changes.h"
#include "design/optimizer.h"
#include "doc/format.h"
#include "input/fault.h"
#include "input/pzid_file.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

void Print(std::FILE *stream, const std::string &text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// Text for one design, built from its stored evaluation without computing the wall again. The cost
// line shows each quantity beside its unit price, so the total can be checked by hand.
std::string DesignText(const TDesignSpace &space, const TDesignPoint &d, const TPrices &prices) {
  const TEvaluation &e = d.eval;
  std::string s = "  eta_max = " + F3(e.etaMax) + " (" + e.governing + ")\n";
  s += "  Cijena " + F2(e.cost) + " €/m: beton " + F3(e.quantities.concrete) + " m3/m × " +
       FormatNum(2, prices.concrete) + " €/m3, armatura " + F1(e.quantities.steel) + " kg/m × " +
       FormatNum(2, prices.steel) + " €/kg, oplata " + F2(e.quantities.formwork) + " m2/m × " +
       FormatNum(2, prices.formwork) + " €/m2\n";
  s += "  Armatura: " + e.barsShown + "\n";
  s += "  Promijenjeni parametri:\n";
  bool any = false;
  for (const TFreeParam &f : space.free) {
    // Exact comparison: any difference from the base counts as a change, however small. Only free
    // parameters are looked at.
    if (d.params[f.index] == space.base[f.index]) continue;
    any = true;
    s += "    " + std::string(ParDefs[f.index].key) + ": " +
         ParamValueText(f.index, space.base[f.index]) + " → " +
         ParamValueText(f.index, d.params[f.index]) + "\n";
  }
  if (!any) s += "    nijedan\n";
  return s;
}

} // namespace

// Works in a fixed order: base design, free parameters, search, printed outcome, saving. Bad input
// or options return before the search starts, and the outcome is printed before saving, so a
// failed save doesn't lose it.
int RunOptimize(const TCliOptions &o) {
  const TDesignOptions &d = o.design;
  TParamValues base;
  LoadDefaults(base);
  TProjectInfo info; // kept for the saved design
  try {
    // Without a file name the defaults stay as the base. A file that yields no parameters is
    // refused, since the defaults would otherwise be optimized in its place.
    if (!o.file.empty() && LoadParams(base, o.file, &info) == 0) {
      Print(stderr, "talvoren-cli: " + NotAParameterFile(o.file) + "\n");
      return ExitInvalidInput;
    }
  } catch (const TFault &f) {
    Print(stderr, "talvoren-cli: " + std::string(f.what()) + "\n");
    return ExitFault;
  }
  // The sets must be applied before the free parameters and the design space are derived, because
  // both are built from base.
  for (const auto &[index, value] : o.sets)
    base[index] = value;
  for (const auto &[field, text] : o.texts)
    info[field] = text;

  // Default free parameters, then the --vary ranges (in place of a default one or added), less
  // the held ones.
  std::vector<TFreeParam> free = DefaultFreeParams(base);
  // Each range is matched by parameter index against the list built so far, so when a parameter is
  // varied twice the later range replaces the earlier one.
  for (const TFreeParam &v : d.vary) {
    const auto same = std::find_if(free.begin(), free.end(),
                                   [&](const TFreeParam &f) { return f.index == v.index; });
    if (same != free.end())
      *same = v;
    else
      free.push_back(v);
  }
  // Runs after the ranges are merged, so a parameter named by both --vary and --fix ends up held.
  std::erase_if(free, [&](const TFreeParam &f) {
    return std::find(d.fix.begin(), d.fix.end(), f.index) != d.fix.end();
  });
  if (free.empty()) {
    Print(stderr, "talvoren-cli: --optimize: every parameter is held; free one with --vary\n"
                  "Try 'talvoren-cli --help'.\n");
    return ExitUsage;
  }
  const TDesignSpace space = MakeDesignSpace(base, free);
  // The grid size is the product of the value counts: 10, 20 and 5 values give 1000 points. A
  // double holds it because many parameters could overflow an integer.
  double gridSize = 1;
  for (const TFreeParam &f : space.free)
    gridSize *= ValueCount(f);
  // Only the exhaustive search is limited; a grid of exactly the limit still runs.
  if (d.exhaustive && gridSize > ExhaustiveLimit) {
    Print(stderr, "talvoren-cli: --exhaustive: the grid has " + FileNumber(gridSize) +
                      " points, more than " + FileNumber(ExhaustiveLimit) +
                      "; narrow it with --vary or --fix\nTry 'talvoren-cli --help'.\n");
    return ExitUsage;
  }

  TSearchSettings settings;
  settings.prices = d.prices;
  // A thread count of zero keeps the default of TSearchSettings.
  if (d.threads) settings.threads = d.threads;
  TProgressLine line;
  // The callback holds line by reference, so line must outlive the search. Until a design
  // satisfies every check there is no price to show, and the lowest eta_max reached is shown
  // instead.
  settings.progress = [&](const TSearchProgress &p) {
    line.Update(std::to_string(p.evaluations) + " proračuna, " +
                (p.found ? "najniža cijena " + F2(p.bestCost) + " €/m"
                         : "najmanji eta_max " + F3(p.bestEta)));
  };
  const TSearchResult r =
      d.exhaustive ? ExhaustiveSearch(space, settings, true) : OptimizeWall(space, settings);
  // Must come before the printing below, or the first message would continue the open progress
  // line on a terminal.
  line.Finish();

  std::string out;
  int status = ExitAllOk;
  if (r.found) {
    // Only the whole grid proves a design the least; the descent's is the best it found.
    out += std::string(d.exhaustive ? "Najpovoljnije rješenje koje zadovoljava sve dokaze: "
                                    : "Najbolje pronađeno rješenje koje zadovoljava sve dokaze "
                                      "(lokalni optimum pretrage): ") +
           F2(r.best.eval.cost) + " €/m\n";
    out += DesignText(space, r.best, d.prices);
    if (!r.next.empty()) out += "Sljedeća rješenja:\n";
    // The best design counts as number 1, so next[0] is printed as 2.
    for (size_t i = 0; i < r.next.size(); ++i) {
      const TEvaluation &e = r.next[i].eval;
      out += "  " + std::to_string(i + 2) + ". " + F2(e.cost) + " €/m, eta_max = " + F3(e.etaMax) +
             ": " + ChangesText(space, r.next[i].params) + "\n";
    }
  } else if (r.anyValid) {
    // Some designs could be computed but none passes: r.best is then the one with the lowest
    // eta_max, shown to tell how far off the wall is.
    status = ExitCheckFailed;
    out +=
        "Nijedno rješenje ne zadovoljava sve dokaze. Najmanji eta_max = " + F3(r.best.eval.etaMax) +
        " (" + r.best.eval.governing + ") ima:\n";
    out += DesignText(space, r.best, d.prices);
  } else {
    status = ExitInvalidInput;
    out += "Nijedno rješenje nema ispravne ulazne podatke.\n";
  }
  out += std::string(d.exhaustive ? "Potpuna pretraga" : "Pretraga") + ": slobodnih parametara " +
         std::to_string(space.free.size()) + ", proračuna " + std::to_string(r.evaluations) +
         ", dretvi " + std::to_string(settings.threads) + ", " + F1(line.Seconds()) + " s" +
         (r.cancelled ? ", prekinuto" : "") + ".\n";
  Print(stdout, out);
  // Even when nothing was valid, r.best carries the reason. A fault is reported ahead of a
  // validation error.
  if (status == ExitInvalidInput) {
    const std::string why = r.best.eval.fault.empty() ? r.best.eval.error : r.best.eval.fault;
    Print(stderr, "talvoren-cli: " + why + "\n");
  }

  if (!o.save.empty()) {
    // Only a design that passes is saved. Otherwise status already holds the failure from the
    // search and is returned unchanged.
    if (!r.found) {
      Print(stderr, "talvoren-cli: " + o.save +
                        " nije spremljena: nijedno rješenje ne zadovoljava sve dokaze.\n");
      return status;
    }
    try {
      SaveParams(r.best.params, o.save, info);
    } catch (const TFault &f) {
      // A failed save replaces the successful status of the search.
      Print(stderr, "talvoren-cli: " + std::string(f.what()) + "\n");
      return ExitFault;
    }
  }
  return status;
}
