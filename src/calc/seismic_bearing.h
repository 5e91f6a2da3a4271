// Bearing capacity of the strip footing in the seismic situation (HRN EN 1998-5, Annex F).
#pragma once

#include "doc/utilisation.h"
#include "input/parameters.h"
#include "input/wall_input.h"

#include <algorithm>
#include <array>

// Parameters of HRN EN 1998-5, Table F.1 for one soil kind.
struct TAnnexFParams {
  double a, b, c, d, e, f, m, k, kp, cT, cM, cMp, beta, gamma;
};
// Index 0: purely frictional soil (drained), 1: purely cohesive soil (undrained).
constexpr std::array<TAnnexFParams, 2> AnnexFParams = {{
    {0.92, 1.25, 0.92, 1.25, 0.41, 0.32, 0.96, 1.00, 0.39, 1.14, 1.01, 1.01, 2.90, 2.80},
    {0.70, 1.29, 2.14, 1.81, 0.21, 0.44, 0.21, 1.22, 1.00, 2.00, 2.00, 1.00, 2.57, 1.85},
}};
static_assert(AnnexFParams.size() == 2);

// Model factor gamma_Rd by the soil class of `gRd` (HRN EN 1998-5, Table F.2): medium-dense to
// dense sand, loose dry sand, loose saturated sand, non-sensitive clay, sensitive clay.
constexpr std::array<double, 5> ModelFactorRd = {1.0, 1.15, 1.5, 1.0, 1.15};
static_assert(static_cast<int>(ModelFactorRd.size()) == ChoiceCount(pnGRd));
// The model factor of the input's soil class.
inline double ModelFactor(const TWallInput &in) {
  return ModelFactorRd[static_cast<size_t>(std::clamp(in.gRd, 0, ChoiceCount(pnGRd) - 1))];
}

struct TSeismicBearing {
  bool ok = false; // false: a limit of Annex F is exceeded, the caller uses Phi = NotEstablished
  double Phi = NotEstablished;   // left-hand side of (F.2)
  double F = 0;                  // normalised soil inertia force
  double Nmax = 0;               // ultimate vertical load under a centred vertical force, kN/m
  double gRd = 1;                // model factor
  double Nr = 0, Vr = 0, Mr = 0; // normalised vertical force, horizontal force and moment
};

// Left-hand side of (F.2) for soil factor S, ground acceleration ag (g), design undrained
// strength cu (kPa), design friction angle phi (degrees), vertical factor vf = 1 +- k_v,
// moment M about the footing centre, horizontal force Hn and vertical force V (signs of M and
// Hn ignored), footing width B. Reads drn and gF.
TSeismicBearing SeismicBearing(const TWallInput &in, double S, double ag, double cu, double phi,
                               double vf, double M, double Hn, double V, double B);
