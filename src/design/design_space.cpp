// Free parameters, their grids and the grid points of a design space.
#include "design/design_space.h"

#include "input/param_applies.h"
#include "input/wall_input.h"

#include <algorithm>
#include <cmath>

namespace {

// Parameter numbers of the dimensions a search frees by default.
constexpr int ParB1 = pnB1, ParB3 = pnB3, ParTTop = pnTTop, ParTBot = pnTBot, ParDf = pnDf,
              ParD1 = pnD1, ParD3 = pnD3;
constexpr int ParUseKey = pnUseKey, ParKx = pnKx, ParKh = pnKh, ParKbt = pnKbt, ParKbb = pnKbb,
              ParH = pnH;
constexpr int DefaultFree[] = {ParB1,     ParB3, ParTBot, ParDf,  ParD1, ParD3,
                               ParUseKey, ParKx, ParKh,   ParKbt, ParKbb};
static_assert(std::size(DefaultFree) == 11);

constexpr double LengthStep = 0.05;

// The finite test is needed because infinity equals its own floor.
bool IsWhole(double x) {
  return std::isfinite(x) && x == std::floor(x);
}

} // namespace

// The division can land just under a whole number, and floor would then drop the last value; the
// 1e-6 makes up for it. From 0.25 to 0.5 by 0.05 gives 5 steps, so 6 values. Needs a step above
// zero, and a min not above max for a count of at least one.
int ValueCount(const TFreeParam &p) {
  return static_cast<int>(std::floor((p.max - p.min) / p.step + 1e-6)) + 1;
}

double GridValue(const TFreeParam &p, int k) {
  return std::round((p.min + k * p.step) * 1e6) / 1e6;
}

int NearestIndex(const TFreeParam &p, double value) {
  // Only NaN differs from itself. It has to leave here, since clamp would pass it through and
  // converting it to int is undefined.
  if (!(value == value)) return 0;
  const double k = std::round((value - p.min) / p.step);
  // Clamped while still a double, so that a value far outside the range cannot overflow the int.
  // With min 0.2 and step 0.05, 0.37 gives 3.4 and so index 3.
  return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(ValueCount(p) - 1)));
}

// The order matters: NaN would slip through the later comparisons, and the step must be known to
// be positive before it divides. Returns the first fault met. The index itself is not checked and
// must be a valid one for ParDefs.
TRangeFault CheckFreeParam(const TFreeParam &p) {
  if (!std::isfinite(p.min) || !std::isfinite(p.max) || !std::isfinite(p.step))
    return TRangeFault::NotFinite;
  if (!(p.step > 0)) return TRangeFault::StepNotPositive;
  if (p.min > p.max) return TRangeFault::MinAboveMax;
  // A quotient equal to the limit already means one value too many, because both ends count.
  if ((p.max - p.min) / p.step >= MaxGridValues) return TRangeFault::TooManyValues;
  if (ParDefs[p.index].kind == pkChoice) {
    if (!IsWhole(p.min) || !IsWhole(p.max) || !IsWhole(p.step)) return TRangeFault::ChoiceNotWhole;
    if (p.min < 0 || p.max > ChoiceCount(p.index) - 1) return TRangeFault::ChoiceOutOfRange;
  }
  return TRangeFault::None;
}

double DefaultStep(int index) {
  if (ParDefs[index].kind == pkChoice) return 1;
  return std::find(std::begin(DefaultFree), std::end(DefaultFree), index) != std::end(DefaultFree)
             ? LengthStep
             : 0;
}

std::vector<TFreeParam> DefaultFreeParams(const TParamValues &base) {
  const double h = base[ParH];
  // The maxima include the base values here already, because the range of kx sums them. With h =
  // 4, tTop = 0.3 and smaller base values they are 4, 6 and 1.1, so kx runs to 11.1 - 0.2 = 10.9.
  const double b1Max = std::max(base[ParB1], h);
  const double b3Max = std::max(base[ParB3], 1.5 * h);
  const double tBotMax = std::max(base[ParTBot], base[ParTTop] + 0.2 * h);
  const double slabMax = std::max(0.5, 0.25 * h);
  // Only the upper bound gives way to the base value. A base value below min stays off the grid,
  // and NearestIndex maps it to index 0.
  const auto length = [&](int index, double min, double max) {
    return TFreeParam{index, min, std::max(max, base[index]), LengthStep};
  };
  return {
      length(ParB1, 0, b1Max),
      length(ParB3, LengthStep, b3Max),
      length(ParTBot, base[ParTTop], tBotMax),
      length(ParDf, 0.25, slabMax),
      length(ParD1, 0.25, slabMax),
      length(ParD3, 0.25, slabMax),
      TFreeParam{ParUseKey, 0, 1, 1},
      length(ParKx, 0, b1Max + tBotMax + b3Max - 0.2),
      length(ParKh, 0.2, 0.3 * h),
      length(ParKbt, 0.2, 1.0),
      length(ParKbb, 0.2, 1.0),
  };
}

TDesignSpace MakeDesignSpace(const TParamValues &base, std::vector<TFreeParam> free) {
  TDesignSpace s;
  s.base = base;
  s.free = std::move(free);
  // keySwitch and keyDims store positions in free, not parameter numbers, so free must not be
  // reordered or shortened afterwards.
  for (int d = 0; d < static_cast<int>(s.free.size()); ++d) {
    const int index = s.free[d].index;
    if (index == ParUseKey) s.keySwitch = d;
    // What applies only with the key keeps its input value while the key is off.
    if (AppliesWhen(index) == awShearKey) s.keyDims.push_back(d);
  }
  return s;
}

TParamValues ParamsAt(const TDesignSpace &space, const TGridPoint &point) {
  TParamValues p = space.base;
  for (size_t d = 0; d < space.free.size(); ++d)
    if (point[d] >= 0) p[space.free[d].index] = GridValue(space.free[d], point[d]);
  return p;
}

// Two points that differ only in key dimensions become equal once the key is off, which lets the
// search use the result as a map key. When the switch is not free, the base alone decides for
// every point.
TGridPoint Canonical(const TDesignSpace &space, TGridPoint point) {
  if (space.keyDims.empty()) return point;
  TParamValues p = space.base;
  if (space.keySwitch >= 0)
    p[ParUseKey] = GridValue(space.free[space.keySwitch], point[space.keySwitch]);
  if (!BuildWallInput(p).useKey)
    for (int d : space.keyDims)
      point[d] = -1;
  return point;
}

// The result is a full point: key dimensions get an index even with the key off, so pass it
// through Canonical before comparing designs.
TGridPoint NearestPoint(const TDesignSpace &space, const TParamValues &params) {
  TGridPoint point(space.free.size());
  for (size_t d = 0; d < space.free.size(); ++d)
    point[d] = NearestIndex(space.free[d], params[space.free[d].index]);
  return point;
}

// Counts in double, since the product of many ranges can exceed an integer. With 6 combinations of
// the other parameters, 20 of the key dimensions and a switch with one value off and one on, the
// total is 6 + 6 * 20 = 126.
double DistinctDesignCount(const TDesignSpace &space) {
  double other = 1, key = 1;
  for (int d = 0; d < static_cast<int>(space.free.size()); ++d) {
    const bool isKeyDim =
        std::find(space.keyDims.begin(), space.keyDims.end(), d) != space.keyDims.end();
    (isKeyDim ? key : other) *= ValueCount(space.free[d]);
  }
  if (space.keyDims.empty()) return other;
  // Count the switch's values: those with the key off collapse the key dimensions to one.
  if (space.keySwitch < 0) return BuildWallInput(space.base).useKey ? other * key : other;
  const TFreeParam &sw = space.free[space.keySwitch];
  const double perSwitch = other / ValueCount(sw);
  double total = 0;
  for (int k = 0; k < ValueCount(sw); ++k) {
    TParamValues p = space.base;
    p[ParUseKey] = GridValue(sw, k);
    total += BuildWallInput(p).useKey ? perSwitch * key : perSwitch;
  }
  return total;
}
