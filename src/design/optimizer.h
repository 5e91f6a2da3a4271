// Automatic dimensioning: the least-cost design on a grid of free parameters that satisfies
// every check, found by a coarse-to-fine descent or, for checking it, by going through the
// whole grid.
#pragma once

#include "design/design_space.h"
#include "design/evaluation.h"
#include "design/parallel_for.h"

#include <atomic>
#include <functional>

struct TSearchProgress {
  long evaluations = 0; // walls computed so far
  bool found = false;   // a design satisfying every check is known
  double bestCost = 0;  // its cost, €/m
  double bestEta = 0;   // else the least eta_max so far
};

struct TSearchSettings {
  TPrices prices;
  int threads = DefaultThreadCount();
  int alternatives = 5; // designs listed after the best
  // Called on the calling thread between rounds.
  std::function<void(const TSearchProgress &)> progress;
  // Set from anywhere to stop at the end of the current round.
  const std::atomic<bool> *cancel = nullptr;
};

// One design of the grid with its computed outcome.
struct TDesignPoint {
  TGridPoint point; // canonical
  TParamValues params{};
  TEvaluation eval;
};

struct TSearchResult {
  bool found = false;    // best satisfies every check
  bool anyValid = false; // some design had valid input
  // The cheapest design satisfying every check; without one, the least eta_max (then the
  // cheapest); without a valid design, the start.
  TDesignPoint best;
  std::vector<TDesignPoint> next; // the following designs satisfying every check, cheapest first
  long evaluations = 0;           // walls computed
  bool cancelled = false;
};

// The order of designs, a total one so that the outcome never depends on the order in which
// threads finish: satisfying every check before not, then the lower cost (among designs that
// fail, the lower eta_max first), then the grid point.
bool BetterDesign(const TGridPoint &a, const TEvaluation &ea, const TGridPoint &b,
                  const TEvaluation &eb);

// Descends from the base design and from the top of every range (each with the key on and
// off when the key is free) on grid strides 16, 8, 4, 2, 1 steps, moving each time to the best
// of all designs one stride away in one or two parameters (on single steps also up to eight
// steps along one), the key carried along with the toe and the footing, until none is better;
// polishes the best ends over three parameters at once and descends again from the cheapest
// designs seen. The result is the best design found, not proven least. A design is not
// computed when its concrete and formwork alone cost more than the current one.
TSearchResult OptimizeWall(const TDesignSpace &space, const TSearchSettings &settings);

// Every design of the grid. With prune, designs are computed in the order of their concrete
// and formwork cost, and the search stops where that alone exceeds the best satisfying design;
// the optimum is the same.
TSearchResult ExhaustiveSearch(const TDesignSpace &space, const TSearchSettings &settings,
                               bool prune);

// Largest grid ExhaustiveSearch goes through (counted over all dimensions).
constexpr double ExhaustiveLimit = 2e7;
