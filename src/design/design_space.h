// The parameters a search may change, each on a grid of values, and the points of that grid.
#pragma once

#include "input/parameters.h"

#include <vector>

// One free parameter: its values are min, min + step, ... up to max (a value that overshoots
// max by less than a millionth of a step still counts).
struct TFreeParam {
  int index = 0; // parameter number
  double min = 0, max = 0, step = 0;
};

// Number of grid values.
int ValueCount(const TFreeParam &p);

// Grid value k, rounded to six decimals as the .pzid file writes it, so that a saved design
// reads back to the very number that was computed.
double GridValue(const TFreeParam &p, int k);

// The grid value nearest to value (NaN gives the first).
int NearestIndex(const TFreeParam &p, double value);

// Why a range cannot serve as a free parameter.
enum class TRangeFault {
  None,
  NotFinite,        // a bound or the step is not a finite number
  StepNotPositive,  //
  MinAboveMax,      //
  TooManyValues,    // more than MaxGridValues
  ChoiceNotWhole,   // a choice's bounds or step are not whole option numbers
  ChoiceOutOfRange, // a choice's bounds lie outside its options
};
constexpr int MaxGridValues = 100000;

TRangeFault CheckFreeParam(const TFreeParam &p);

// The geometry that dimensioning frees by default, with ranges scaled by the wall height h:
// toe b1 0 .. h, heel b3 0.05 .. 1.5 h, stem base tBot tTop .. tTop + 0.2 h, footing
// thicknesses df, d1, d3 0.25 .. max(0.5, 0.25 h), key on or off, key position kx 0 .. the widest
// footing, key height kh 0.2 .. 0.3 h, key widths kbt and kbb 0.2 .. 1.0; every length on 5 cm.
// An upper bound below the base set's value is raised to it.
std::vector<TFreeParam> DefaultFreeParams(const TParamValues &base);

// The step that --vary uses when none is given: 5 cm for the default free lengths, 1 for a
// choice, 0 (none) for the rest.
double DefaultStep(int index);

// A base parameter set and its free parameters. The key's position and sizes matter only while
// the key is on: with the key off they keep the base values.
struct TDesignSpace {
  TParamValues base{};
  std::vector<TFreeParam> free;
  int keySwitch = -1;       // position of useKey in free; -1 when it is held
  std::vector<int> keyDims; // positions of kx, kh, kbt and kbb in free
};

TDesignSpace MakeDesignSpace(const TParamValues &base, std::vector<TFreeParam> free);

// A point of the grid: one value index per free parameter, in the order of free.
using TGridPoint = std::vector<int>;

// The same design in one spelling: with the key off its key dimensions are -1.
TGridPoint Canonical(const TDesignSpace &space, TGridPoint point);

// The parameter set of a point: the base with every free value set (key dimensions that are -1
// keep the base values).
TParamValues ParamsAt(const TDesignSpace &space, const TGridPoint &point);

// The grid point nearest to a parameter set.
TGridPoint NearestPoint(const TDesignSpace &space, const TParamValues &params);

// Number of distinct designs on the grid (designs without key counted once).
double DistinctDesignCount(const TDesignSpace &space);
