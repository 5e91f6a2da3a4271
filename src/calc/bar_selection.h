// Automatic selection of bar diameters and spacings from the governing section demands, and
// the opening of report section 11 that documents the choice.
#pragma once

#include "calc/results.h"

#include <array>
#include <string>
#include <vector>

struct TMaterial;
struct TWallInput;
struct TGeo;
struct TSectionData;

// Trial spacings in mm, in the order they are tried (largest first).
constexpr std::array<int, 5> TrialSpacings = {200, 175, 150, 125, 100};
static_assert(TrialSpacings.size() == 5);

struct TSpacingChoice {
  double s = TrialSpacings.back(); // mm
  bool found = false;
};

struct TBarChoice {
  int dia = BarDiameters.back();
  double s = TrialSpacings.back(); // mm
  bool found = false;
};

// Tries the five spacings for one diameter; the largest that satisfies bending, shear and crack
// width wins. With rows given, appends one table row per spacing.
TSpacingChoice EvalSpacings(const TSectionData &sec, int dia, const TMaterial &mat,
                            const TWallInput &input, std::vector<std::string> *rows);

// The smallest diameter >= start with a satisfying spacing; Ø28/100 and found = false if none.
TBarChoice SelectDiameter(int start, const TSectionData &sec, const TMaterial &mat,
                          const TWallInput &input);

// The entered bars in use: phS .. phD of results as entered, sW, sF, sK from m to mm. The driver
// starts every recomputation with them; without `auto` they stay.
void UseEnteredBars(const TWallInput &input, TResults &results);

// Replaces phS .. phD and sW, sF, sK of results by the selection (between the two passes).
void SelectReinforcement(const TWallInput &input, TResults &results);

// Section 11 up to the anchorage lengths. Report pass only.
void ReportReinforcementChoice(const TWallInput &input, const TGeo &geo, const TResults &results,
                               const TMaterial &mat);
