// Left-hand side of the bearing inequality (F.2) of HRN EN 1998-5, Annex F, for a strip footing
// on purely cohesive or purely frictional soil.
#include "calc/seismic_bearing.h"

#include "numeric/elementary_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Real power of a non-negative base; a zero (or negative) base gives 0.
double PowOfPositive(double x, double y) {
  return x > 0 ? Pow(x, y) : 0.0;
}

} // namespace

TSeismicBearing SeismicBearing(const TWallInput &in, double S, double ag, double cu, double phi,
                               double vf, double M, double Hn, double V, double B) {
  constexpr double pi = std::numbers::pi;
  TSeismicBearing r;
  const TAnnexFParams &p = AnnexFParams[in.drn ? 1 : 0];

  if (in.drn) {
    // Cohesive soil: soil inertia (F.4) and the ultimate centred load (F.3).
    r.F = B * (ag * in.gF * S) / std::max(cu, 1e-6);
    r.Nmax = B * cu * (pi + 2);
  } else {
    // Frictional soil: soil inertia (F.5) and the ultimate centred load (F.3); the cohesion
    // is left out (on the safe side).
    // (φ·π)/180 in this order: φ·DegToRad differs from it in the last bit for some φ.
    const double tanPhi = Tan(phi * pi / 180);
    if (!(tanPhi > 0)) return r; // no friction: the frictional form does not apply
    r.F = ag / tanPhi;
    const double t45 = Tan(pi / 4 + phi * pi / 360);
    const double Nq = Exp(pi * tanPhi) * t45 * t45;
    const double Ngamma = 2 * (Nq - 1) * tanPhi;
    r.Nmax = B * B * (in.gF * 0.5 * vf) * Ngamma;
  }
  if (r.Nmax <= 0 || V <= 0) return r;

  // Limits of (F.2): soil inertia and the largest normalised vertical force.
  const double base = 1 - p.m * PowOfPositive(r.F, p.k);
  if (base <= 0) return r;
  const double L = PowOfPositive(base, p.kp);
  // The model factor scales the three normalised actions (F.6) to (F.8).
  const double gRd = ModelFactor(in);
  r.gRd = gRd;
  const double N = gRd * V / r.Nmax;
  r.Nr = N;
  if (N >= L || 1 - p.e * r.F <= 0 || 1 - p.f * r.F <= 0) return r;

  const double Vn = gRd * std::abs(Hn) / r.Nmax;
  const double Mn = gRd * std::abs(M) / (B * r.Nmax);
  r.Vr = Vn;
  r.Mr = Mn;
  // HRN EN 1998-5, (F.2).
  r.Phi = PowOfPositive(1 - p.e * r.F, p.cT) * PowOfPositive(p.beta * Vn, p.cT) /
              (PowOfPositive(N, p.a) * PowOfPositive(L - N, p.b)) +
          PowOfPositive(1 - p.f * r.F, p.cMp) * PowOfPositive(p.gamma * Mn, p.cM) /
              (PowOfPositive(N, p.c) * PowOfPositive(L - N, p.d));
  r.ok = true;
  return r;
}
