// Internal forces of stem, footing and key; the clamped-section records; report section 9.
#include "calc/internal_forces.h"

#include "calc/calc_pass.h"
#include "calc/computation_cache.h"
#include "calc/earth_pressure.h"
#include "calc/geometry.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/section_design.h"
#include "calc/seismic.h"
#include "calc/stability.h"
#include "doc/document.h"
#include "doc/format.h"
#include "input/wall_input.h"
#include "numeric/elementary_functions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int Strips = 300; // strips of the numerical integration of pressures and stresses

} // namespace

TWallPressure StrPressure(const TWallInput &input, double c, double phi) {
  TWallPressure p;
  // Pressure at rest acts normal to the face; otherwise inclined by a share of φ'.
  p.deltaW = input.kTypeS == 1 ? 0 : input.dWr * phi;
  p.Ka = ActiveCoeff(0, 90, input.beta, p.deltaW, phi);
  p.K0 = AtRestCoeff(input.OCR, input.beta, phi);
  if (input.kTypeS == 0)
    p.K = p.Ka;
  else if (input.kTypeS == 1)
    p.K = p.K0;
  else
    p.K = p.Ka + input.kappaS * (p.K0 - p.Ka);
  // Cohesion only reduces the active pressure.
  p.c = input.kTypeS == 0 ? c : 0;
  p.gamma = input.gB;
  return p;
}

TSectionForces WallPressureForces(const TWallPressure &p, double q, double z) {
  TSectionForces f;
  if (z <= 0) return f;
  // HRN EN 1997-1, (C.1): σ_h = [K(γζ + q) − 2c√K]·cos δ_w, no tension.
  const double dz = z / Strips, sqrtK = std::sqrt(p.K), cosD = Cos(p.deltaW * DegToRad);
  for (int i = 0; i < Strips; ++i) {
    const double zeta = (i + 0.5) * dz;
    const double sigma = std::max(p.K * (q + p.gamma * zeta) - 2 * p.c * sqrtK, 0.0) * cosD;
    f.V += sigma * dz;
    f.M += sigma * dz * (z - zeta);
  }
  return f;
}

TSectionForces CombineWallForces(const TWallInput &input, const TSectionForces &g,
                                 const TSectionForces &gq, double z, double fG, double fQ,
                                 double fHG, double fHQ) {
  TSectionForces f;
  f.M = fG * g.M + fQ * (gq.M - g.M) + z * fHG * input.Hg + z * fHQ * input.Hq;
  f.V = fG * g.V + fQ * (gq.V - g.V) + fHG * input.Hg + fHQ * input.Hq;
  return f;
}

TSectionForces WallForces(const TWallInput &input, const TWallPressure &p, double z, double fG,
                          double fQ, double fHG, double fHQ) {
  const TSectionForces g = WallPressureForces(p, input.qG, z);
  const TSectionForces gq = WallPressureForces(p, input.qG + input.qQ, z);
  return CombineWallForces(input, g, gq, z, fG, fQ, fHG, fHQ);
}

double WallMqp(const TWallInput &input, const TWallPressure &p, double z) {
  const TSectionForces g = WallPressureForces(p, input.qG, z);
  const TSectionForces gq = WallPressureForces(p, input.qG + input.qQ, z);
  return z * input.Hg + g.M + input.psi2 * (gq.M - g.M + z * input.Hq);
}

TSectionForces StripFootingForces(const TWallInput &input, const TGeo &geo, const TContact &cs,
                                  const TFootingStripLoads &loads, double x, bool toe) {
  TSectionForces f;
  if (toe) {
    if (x <= 0) return f;
    // Cantilever from the front face: contact stress up, concrete and soil over the toe down.
    const double dx = x / Strips;
    for (int i = 0; i < Strips; ++i) {
      const double xi = (i + 0.5) * dx;
      const double t = FootingTopY(input, geo, xi);
      const double soil = std::max(input.hf - t, 0.0);
      const double w = t * loads.fConcrete * input.gc + loads.fSoilToe * loads.gF * soil;
      const double net = StressAt(cs, xi) - w;
      f.M += net * dx * (x - xi);
      f.V += net * dx;
    }
    return f;
  }
  // Heel cantilever from the back face: concrete, soil and surface loads down, contact stress up.
  const double dx = (geo.B - x) / Strips;
  for (int i = 0; i < Strips; ++i) {
    const double xi = x + (i + 0.5) * dx;
    const double t = FootingTopY(input, geo, xi);
    const bool loaded = xi >= geo.xBT; // surface loads start at the top of the back face
    const double yg = loaded ? geo.H + (xi - geo.xBT) * geo.tanBeta
                             : input.df + (geo.H - input.df) * (xi - geo.xB) / (geo.xBT - geo.xB);
    const double soil = std::max(yg - t, 0.0);
    double w = t * loads.fConcrete * input.gc + loads.fSoilHeel * loads.gB * soil;
    if (loaded) w += loads.qHeel;
    const double net = w - StressAt(cs, xi);
    f.M += net * dx * (xi - x);
    f.V += net * dx;
  }
  // Vertical earth-pressure component on the fictitious plane through the heel end.
  f.M += loads.Ev * (geo.B - x);
  f.V += loads.Ev;
  return f;
}

TSectionForces FootingForces(const TWallInput &input, const TGeo &geo, const TWallActions &actions,
                             const TLoadFactors &factors, double x, bool toe) {
  const TResultant r = Resultant(actions, factors, geo, input);
  const TContact cs = ContactStress(r.V, r.xR, geo.B);
  TFootingStripLoads loads;
  loads.fConcrete = factors.fWc;
  loads.fSoilToe = 1.0; // the soil over the toe counts with 1.0 in every combination
  loads.fSoilHeel = factors.fWs;
  loads.gF = actions.gFs;
  loads.gB = actions.gBs;
  loads.qHeel = factors.fQG * input.qG + factors.fQQ * input.qQ;
  loads.Ev = factors.fEvG * actions.EvG + factors.fEvQ * actions.EvQ;
  return StripFootingForces(input, geo, cs, loads, x, toe);
}

TKeyForces KeyForcesUnder(const TWallInput &input, const TGeo &geo, const TKeyPressure &p, int n) {
  TKeyForces k;
  // Soil in front of the key above the footing base, after the unforeseen excavation.
  const double b = std::max(input.hf - ExcavationAllowance(input, geo), 0.0);
  k.z.assign(n + 1, 0);
  k.M.assign(n + 1, 0);
  k.V.assign(n + 1, 0);
  for (int i = 0; i <= n; ++i)
    k.z[i] = i * geo.kh / n;
  for (int i = n - 1; i >= 0; --i) {
    const double dz = k.z[i + 1] - k.z[i];
    const double q = p.factor * (p.K * input.gF * p.vf * (b + (k.z[i] + k.z[i + 1]) / 2) + p.cTerm);
    k.M[i] = k.M[i + 1] + k.V[i + 1] * dz + q * dz * dz / 2;
    k.V[i] = k.V[i + 1] + q * dz;
  }
  k.VEd = k.V[0];
  k.MEd = k.M[0];
  k.Ep = k.VEd / p.factor;
  k.Mk = k.MEd / p.factor;
  return k;
}

TKeyForces KeyForces(const TWallInput &input, const TGeo &geo, int n) {
  // Full passive pressure (η_p = 1), characteristic foundation soil, HRN EN 1997-1, (C.2), as a
  // permanent action.
  TKeyPressure p;
  p.K = 1;
  p.cTerm = 2 * input.cuF;
  if (!input.drn) {
    p.K = PassiveCoeff(0, 90, 0, input.phiF);
    p.cTerm = 2 * input.cF * std::sqrt(p.K);
  }
  p.factor = input.A1G;
  return KeyForcesUnder(input, geo, p, n);
}

void SeismicMemberForces(const TWallInput &input, const TGeo &geo, TSeismicCase &c) {
  c.toeM = c.toeV = c.heelM = c.heelV = c.keyM = c.keyV = 0;
  if (c.lifted) return; // no contact stress: the stability rows of the case fail instead
  // Rigid footing under the case's resultant; the masses move with (1 ± k_v), the
  // quasi-permanent surface load ψ2·q_Q is added as it is, the seismic thrust's vertical
  // component acts at the heel end (HRN EN 1998-5, 7.3.2.3; HRN EN 1990, (6.12b)).
  const TContact cs = ContactStress(c.Vd, c.xR, geo.B);
  TFootingStripLoads loads;
  loads.fConcrete = loads.fSoilToe = loads.fSoilHeel = c.vf;
  loads.gF = input.gF;
  loads.gB = input.gB;
  loads.qHeel = input.qG * c.vf + input.psi2 * input.qQ;
  loads.Ev = c.EAEv;
  const TSectionForces toe = StripFootingForces(input, geo, cs, loads, geo.xF, true);
  const TSectionForces heel = StripFootingForces(input, geo, cs, loads, geo.xB, false);
  c.toeM = toe.M;
  c.toeV = toe.V;
  c.heelM = heel.M;
  c.heelV = heel.V;
  if (!geo.hasKey) return;
  // The key under the full seismic passive pressure in front of it (η_p = 1, characteristic
  // foundation soil, K_pE of the case, HRN EN 1998-5, (E.4)), factor 1.0.
  TKeyPressure p;
  p.vf = c.vf;
  p.factor = 1.0;
  if (input.drn) {
    p.K = 1;
    p.cTerm = 2 * input.cuF;
  } else if (c.theta <= input.phiF * DegToRad) {
    p.K = PassiveCoeff(c.theta, 90, 0, input.phiF);
    p.cTerm = 2 * input.cF * std::sqrt(p.K);
  } else {
    return; // the level soil in front cannot hold itself under this inertia: no passive wedge
  }
  const TKeyForces key = KeyForcesUnder(input, geo, p, 40);
  c.keyM = key.MEd;
  c.keyV = key.VEd;
}

namespace {

TFootingCombo FootingCombo(const TWallInput &input, const TGeo &geo, const TWallActions &act,
                           const TLoadFactors &factors) {
  TFootingCombo c;
  c.toe = FootingForces(input, geo, act, factors, geo.xF, true);
  c.heel = FootingForces(input, geo, act, factors, geo.xB, false);
  c.r = Resultant(act, factors, geo, input);
  return c;
}

// One row of the 9.1 stem table, with the bending and shear design for the bars in use.
struct TStemRow {
  double z = 0, t = 0, d = 0, MG = 0, MQ = 0, MEd = 0, VEd = 0;
  bool seismic = false;
  TBendResult bend;
  TShearResult shear;
};

// The stem (9.1): the design pressure on its back face and the four rows down to the base.
struct TStemDesign {
  TWallPressure pSTR;
  TStemRow rows[4];
};

// The footing (9.2) is its loads; only the section records depend on the bars.
using TFootingDesign = TFootingLoads;

// The loads of a computation, from its cache when there is one (filled on first use).
const TStemLoads &CachedStemLoads(const TWallInput &input, TComputationCache *cache,
                                  std::optional<TStemLoads> &own) {
  std::optional<TStemLoads> &slot = cache ? cache->stem : own;
  if (!slot) slot.emplace(StemLoads(input));
  return *slot;
}

const TFootingLoads &CachedFootingLoads(const TWallInput &input, const TGeo &geo,
                                        TComputationCache *cache,
                                        std::optional<TFootingLoads> &own) {
  std::optional<TFootingLoads> &slot = cache ? cache->footing : own;
  if (!slot) slot.emplace(FootingLoads(input, geo, cache));
  return *slot;
}

// The vertical wall reinforcement Poz 1 + Poz 4 against its limits, mm²/m.
struct TVerticalBars {
  double As1 = 0, As4 = 0, Asv = 0, AsvMin = 0, AsvMax = 0, eta = 0;
};

// The verifications of section 9 with the bars in use.
struct TMemberChecks {
  TSectionCheck wall, toe, heel, key;
  TVerticalBars vertical;
};

std::string PressureName(int kTypeS) {
  if (kTypeS == 1) return "tlak mirovanja K_0";
  if (kTypeS == 2) return "povećani aktivni tlak K = K_a + \\kappa(K_0 – K_a)";
  return "aktivni tlak K_a";
}

// A clamped section with bars of diameter dia (mm) under cover cnom (mm): its effective depth
// and the floor max(ρ_min·d, A_s,need) that the bar selection must reach.
TSectionData SectionRecord(const TMaterial &mat, double M, double V, double h, int dia, double cnom,
                           double Mqp) {
  TSectionData s;
  s.M = M;
  s.V = V;
  s.h = h;
  s.d = h - (dia / 2.0 + cnom) / 1000;
  s.Mqp = Mqp;
  s.AsFloor = std::max(RhoMin(mat) * s.d * 1e6, DesignBending(mat, s.d, M).AsNeed);
  s.dia = dia;
  return s;
}

} // namespace

TStemLoads StemLoads(const TWallInput &input) {
  TStemLoads s;
  // Pressure on the back face with design (M2) and with characteristic parameters.
  const double phiD = DesignAngle(input.M2phi, input.phiB);
  const double cD = input.cB / input.M2c;
  s.pSTR = StrPressure(input, cD, phiD);
  const TWallPressure &pSTR = s.pSTR;
  const TWallPressure pQP = StrPressure(input, input.cB, input.phiB);
  for (int i = 1; i <= 4; ++i) {
    TStemLoadRow &row = s.rows[i - 1];
    row.z = i * input.h / 4;
    // The two characteristic sums give both the design forces and the table's M_G,k, M_Q,k.
    const TSectionForces g = WallPressureForces(pSTR, input.qG, row.z);
    const TSectionForces gq = WallPressureForces(pSTR, input.qG + input.qQ, row.z);
    const TSectionForces f =
        CombineWallForces(input, g, gq, row.z, input.A2G, input.A2Q, input.A1G, input.A1Q);
    row.MEd = f.M;
    row.VEd = f.V;
    row.MG = g.M + input.Hg * row.z;
    row.MQ = gq.M - g.M + input.Hq * row.z;
    if (input.eq) {
      // The seismic situation governs the stem where its moment is larger.
      const TSeismicStem e = SeismicStemForces(input, row.z);
      if (e.ME > row.MEd) {
        row.MEd = e.ME;
        row.VEd = std::max(e.VE, row.VEd);
        row.seismic = true;
      }
    }
  }
  s.Mqp = WallMqp(input, pQP, input.h);
  s.z.assign(41, 0);
  s.M.assign(41, 0);
  s.V.assign(41, 0);
  for (int i = 0; i <= 40; ++i) {
    const double z = i * input.h / 40;
    const TSectionForces f = WallForces(input, pSTR, z, input.A2G, input.A2Q, input.A1G, input.A1Q);
    s.z[i] = z;
    s.M[i] = f.M;
    s.V[i] = f.V;
  }
  return s;
}

TFootingLoads FootingLoads(const TWallInput &input, const TGeo &geo, TComputationCache *cache) {
  TFootingLoads out;
  out.actSTR = WallActions(cache, input, geo, GeoSoil(input), 0, input.kappaS, input.kTypeS);
  const TWallActions &actSTR = out.actSTR;
  const TWallActions actQP =
      WallActions(cache, input, geo, CharacteristicSoil(input), 0, input.kappaS, input.kTypeS);
  const TLoadFactors f1 = MaxVFactors(input), f2 = MinVFactors(input);
  const TLoadFactors fQP = QuasiPermanentFactors(input);
  out.c1 = FootingCombo(input, geo, actSTR, f1);
  out.c2 = FootingCombo(input, geo, actSTR, f2);
  out.cQP = FootingCombo(input, geo, actQP, fQP);
  out.KQP = actQP.K;
  const TFootingCombo &c1 = out.c1, &c2 = out.c2;

  const bool toe2 = c2.toe.M > c1.toe.M; // STR-1 is kept on a tie
  const bool heel2 = c2.heel.M > c1.heel.M;
  out.MToe = toe2 ? c2.toe.M : c1.toe.M;
  out.MHeel = heel2 ? c2.heel.M : c1.heel.M;
  out.VToe = std::max(std::fabs(c1.toe.V), std::fabs(c2.toe.V));
  out.VHeel = std::max(std::fabs(c1.heel.V), std::fabs(c2.heel.V));
  out.MToeD.value = out.MToe;
  out.VToeD.value = out.VToe;
  out.MHeelD.value = out.MHeel;
  out.VHeelD.value = out.VHeel;
  if (input.eq) {
    // The seismic situation (HRN EN 1998-5, 7.3; HRN EN 1998-1, 4.4.2.2) designs the footing
    // too: its largest force at a face replaces the persistent one where it is larger.
    const TSeismicMembers e = SeismicMembers(input, geo, cache);
    if (e.inContact) {
      out.seismic = true;
      out.toeE = e.toe;
      out.heelE = e.heel;
      const auto govern = [](TGoverningForce &g, double seismic) {
        if (seismic > g.value) g = {seismic, true};
      };
      govern(out.MToeD, e.toe.M);
      govern(out.VToeD, e.toe.V);
      govern(out.MHeelD, e.heel.M);
      govern(out.VHeelD, e.heel.V);
    }
  }

  out.toeX.assign(21, 0);
  out.toeM.assign(21, 0);
  out.toeV.assign(21, 0);
  for (int i = 0; i <= 20; ++i) {
    const double x = i * geo.xF / 20;
    const TSectionForces f = FootingForces(input, geo, actSTR, toe2 ? f2 : f1, x, true);
    out.toeX[i] = x;
    out.toeM[i] = f.M;
    out.toeV[i] = f.V;
  }
  out.heelX.assign(31, 0);
  out.heelM.assign(31, 0);
  out.heelV.assign(31, 0);
  for (int i = 0; i <= 30; ++i) {
    const double x = geo.xB + (geo.B - geo.xB) * i / 30;
    const TSectionForces f = FootingForces(input, geo, actSTR, heel2 ? f2 : f1, x, false);
    out.heelX[i] = x;
    out.heelM[i] = f.M;
    out.heelV[i] = f.V;
  }
  return out;
}

namespace {

// Stem: four sections down to the clamped base, HRN EN 1990 (6.10); fills wallSec, MEdWall and
// the stem diagrams.
TStemDesign DesignStem(const TWallInput &input, const TMaterial &mat, TResults &res,
                       TComputationCache *cache) {
  std::optional<TStemLoads> own;
  const TStemLoads &loads = CachedStemLoads(input, cache, own);
  TStemDesign stem;
  stem.pSTR = loads.pSTR;
  const double As1 = BarArea(res.phS, res.sW / 1000);

  for (int i = 1; i <= 4; ++i) {
    TStemRow &row = stem.rows[i - 1];
    const TStemLoadRow &l = loads.rows[i - 1];
    row.z = l.z;
    row.t = input.tTop + (input.tBot - input.tTop) * i / 4;
    row.d = row.t - (res.phS / 2.0 + input.cnom) / 1000;
    row.MEd = l.MEd;
    row.VEd = l.VEd;
    row.MG = l.MG;
    row.MQ = l.MQ;
    row.seismic = l.seismic;
    row.bend = DesignBending(mat, row.d, row.MEd);
    row.shear = ShearResistance(mat, input.gmc, row.d, As1);
  }
  const TStemRow &base = stem.rows[3];
  res.wallSec.M = base.MEd;
  res.wallSec.V = base.VEd;
  res.wallSec.h = base.t;
  res.wallSec.d = base.d;
  res.wallSec.Mqp = loads.Mqp;
  res.wallSec.AsFloor =
      std::max(0.001 * base.t * 1e6, std::max(base.bend.AsNeed, RhoMin(mat) * base.d * 1e6));
  res.wallSec.dia = res.phS;
  res.MEdWall = base.MEd;

  // Stem diagrams: persistent situation only.
  res.stemZ = loads.z;
  res.stemM = loads.M;
  res.stemV = loads.V;
  return stem;
}

// Footing: STR-1 and STR-2 with the M2 soil set, the quasi-permanent set with M1; fills toeSec,
// heelSec, MEdToe, MEdHeel and the toe and heel diagrams.
TFootingDesign DesignFooting(const TWallInput &input, const TGeo &geo, const TMaterial &mat,
                             TResults &res, TComputationCache *cache) {
  std::optional<TFootingLoads> own;
  const TFootingLoads &out = CachedFootingLoads(input, geo, cache, own);
  res.toeX = out.toeX;
  res.toeM = out.toeM;
  res.toeV = out.toeV;
  res.heelX = out.heelX;
  res.heelM = out.heelM;
  res.heelV = out.heelV;
  // The design forces of both situations; the diagrams stay those of the persistent one.
  res.toeSec = SectionRecord(mat, std::max(out.MToeD.value, 0.0), out.VToeD.value, input.df,
                             res.phT, input.cnom, out.cQP.toe.M);
  res.heelSec = SectionRecord(mat, std::max(out.MHeelD.value, 0.0), out.VHeelD.value, input.df,
                              res.phH, input.cnom, out.cQP.heel.M);
  res.MEdToe = out.MToeD.value;
  res.MEdHeel = out.MHeelD.value;
  return out;
}

// The key's root forces: the persistent ones, or the seismic ones where larger.
struct TKeyDesign {
  TKeyForces forces; // persistent situation, with the diagrams
  TSeismicSectionForces seismicForces;
  TGoverningForce M, V;
};

// Shear key: cantilever from the footing base under the full passive resistance, in the seismic
// situation under the seismic one; fills keySec, MEdKey and the key diagrams (empty without a
// key).
TKeyDesign DesignKey(const TWallInput &input, const TGeo &geo, const TMaterial &mat, TResults &res,
                     TComputationCache *cache) {
  TKeyDesign design;
  if (geo.hasKey) {
    const TKeyForces &key = design.forces = KeyForces(input, geo, 40);
    design.M.value = key.MEd;
    design.V.value = key.VEd;
    const TSeismicMembers e = SeismicMembers(input, geo, cache);
    if (e.inContact) {
      design.seismicForces = e.key;
      if (e.key.M > design.M.value) design.M = {e.key.M, true};
      if (e.key.V > design.V.value) design.V = {e.key.V, true};
    }
    res.keyZ = key.z;
    res.keyM = key.M;
    res.keyV = key.V;
    res.keySec =
        SectionRecord(mat, design.M.value, design.V.value, geo.kbt, res.phK, input.cnom, key.Mk);
    res.MEdKey = design.M.value;
  } else {
    res.keySec = TSectionData{};
    res.keyZ.clear();
    res.keyM.clear();
    res.keyV.clear();
    res.MEdKey = 0;
  }
  return design;
}

// The bending and shear checks of the four sections and the vertical wall reinforcement.
TMemberChecks CheckMembers(const TWallInput &input, const TGeo &geo, const TMaterial &mat,
                           const TResults &res) {
  TMemberChecks c;
  const double sW = res.sW / 1000, sF = res.sF / 1000, sK = res.sK / 1000;
  const double As1 = BarArea(res.phS, sW), As4 = BarArea(res.phF, sW);
  const double As2 = BarArea(res.phT, sF), As3 = BarArea(res.phH, sF);
  c.wall =
      CheckSection(mat, input, As1, res.wallSec.d, res.wallSec.h, res.wallSec.V, res.wallSec.M);
  // Vertical wall reinforcement, HRN EN 1992-1-1, 9.6.2(1).
  TVerticalBars &v = c.vertical;
  v.As1 = As1;
  v.As4 = As4;
  v.Asv = As1 + As4;
  v.AsvMin = 0.002 * input.tBot * 1e6;
  v.AsvMax = 0.04 * input.tBot * 1e6;
  v.eta = std::max(v.AsvMin / v.Asv, v.Asv / v.AsvMax);
  c.toe = CheckSection(mat, input, As2, res.toeSec.d, res.toeSec.h, res.toeSec.V, res.toeSec.M);
  c.heel =
      CheckSection(mat, input, As3, res.heelSec.d, res.heelSec.h, res.heelSec.V, res.heelSec.M);
  if (geo.hasKey)
    c.key = CheckSection(mat, input, BarArea(res.phK, sK), res.keySec.d, res.keySec.h, res.keySec.V,
                         res.keySec.M);
  return c;
}

// 9.1: the stem table, the base section and the vertical reinforcement.
void WriteStem(TDoc &doc, const TWallInput &input, const TMaterial &mat, const TResults &res,
               const TStemDesign &stem, const TMemberChecks &checks) {
  const TWallPressure &pSTR = stem.pSTR;
  const double As1 = checks.vertical.As1;
  doc.AddSubheading("9.1 Zid (konzola upeta u temeljnu ploču)");
  const std::string deltaText = input.kTypeS == 1
                                    ? std::string("0 (tlak mirovanja)")
                                    : F2(input.dWr) + "\\cdot \\phi`_d = " + F2(pSTR.deltaW) + "°";
  doc.AddEq("Tlak na stražnje lice zida: \\delta_w = " + deltaText + " ; K_a = " + F4(pSTR.Ka) +
            " ; mjerodavni K = " + F4(pSTR.K) +
            " ; \\sigma_h(z) = [K(\\gamma z + q) – 2c`\\sqrt K]cos\\delta_w, c` = " + F2(pSTR.c) +
            " kPa" + Ref("HRN EN 1997-1, (C.1)"));
  doc.AddEq("M_{Ed}(z) = " + F2(input.A2G) + "\\cdot M_{E,G} + " + F2(input.A2Q) +
            "\\cdot M_{E,Q} + " + F2(input.A1G) + "\\cdot H_{G,k}\\cdot z + " + F2(input.A1Q) +
            "\\cdot H_{Q,k}\\cdot z" + Ref("HRN EN 1990, (6.10)"));
  doc.BeginTable("z [m]\tt [m]\td [m]\tM_{G,k}\tM_{Q,k}\tM_{Ed} [kNm/m]\tV_{Ed} [kN/m]\t\\mu_{Ed}\t"
                 "A_{s,req}\tA_{s,prov}\tV_{Rd,c}\tStatus");
  for (const TStemRow &row : stem.rows) {
    const TBendResult &bend = row.bend;
    const TShearResult &shear = row.shear;
    std::string status;
    if (bend.AsNeed > As1 || bend.overLimit)
      status = "\\cr NE\\ck";
    else
      status = shear.VRdc >= row.VEd ? "\\cg OK\\ck" : "\\cr NE\\ck";
    doc.AddRow(F2(row.z) + "\t" + F3(row.t) + "\t" + F3(row.d) + "\t" + F2(row.MG) + "\t" +
               F2(row.MQ) + "\t" + F2(row.MEd) + (row.seismic ? " (potres)" : "") + "\t" +
               F2(row.VEd) + "\t" + F4(bend.mu) + "\t" + F0(bend.AsNeed) + "\t" + F0(As1) + "\t" +
               F2(shear.VRdc) + "\t" + status);
  }
  doc.EndTable();
  // The seismic moment of section 8 enters the table only when that situation is computed.
  doc.AddNote(
      std::string("z – dubina presjeka od vrha zida. M_{G,k} i M_{Q,k} – momenti bez parcijalnih "
                  "faktora (tlak tla s parametrima M2). Moment M_{qp} za GSU računa se s "
                  "karakterističnim parametrima tla (M1).") +
      (input.eq ? " Za potresnu situaciju zid se provjerava s mjerodavnim (većim) "
                  "momentom iz t. 8."
                : ""));
  WriteSectionDesign(doc, "Presjek u dnu zida (upeti presjek)", res.phS, mat, input, res.sW / 1000,
                     checks.wall);
  const TVerticalBars &v = checks.vertical;
  doc.AddEq("Vertikalna armatura zida (Poz 1 + Poz 4): A_{s,v} = " + F0(v.As1) + " + " + F0(v.As4) +
            " = " + F0(v.Asv) + " mm^2/m ; A_{s,vmin} = 0,002 A_c = " + F0(v.AsvMin) +
            " ; A_{s,vmax} = 0,04 A_c = " + F0(v.AsvMax) + " mm^2/m" +
            Paren("HRN EN 1992-1-1, 9.6.2(1); NA:2015, 2.88") + " \\to " + StatusText(v.eta));
}

// A design force, marked when the seismic situation governs it.
std::string Governing(const TGoverningForce &g) {
  return F2(g.value) + (g.seismic ? " (potres)" : "");
}

// 9.2 to 9.4: the footing forces with the diagrams, and the toe and heel sections.
void WriteFooting(TDoc &doc, const TWallInput &input, const TGeo &geo, const TMaterial &mat,
                  const TResults &res, const TFootingDesign &footing, const TMemberChecks &checks) {
  const TWallActions &actSTR = footing.actSTR;
  const TFootingCombo &c1 = footing.c1, &c2 = footing.c2, &cQP = footing.cQP;
  doc.AddSubheading("9.2 Unutarnje sile u temeljnoj ploči");
  doc.AddPara(
      "Kontaktna naprezanja iz linearne raspodjele (kruta ploča), sile u presjecima na licima "
      "zida (x = " +
      F3(geo.xF) + " m i x = " + F3(geo.xB) +
      " m), numerička integracija. Tlak na fiktivnu ravninu s parametrima M2: K = " + F4(actSTR.K) +
      ", E_{h,G} = " + F2(actSTR.EhG) + ", E_{h,Q} = " + F2(actSTR.EhQ) +
      ", E_{v,G} = " + F2(actSTR.EvG) + " kN/m.");
  doc.BeginTable("Kombinacija\tV_d [kN/m]\te [m]\tPrednja peta M_{Ed} [kNm/m]\tPrednja peta V_{Ed} "
                 "[kN/m]\tStražnja peta M_{Ed} [kNm/m]\tStražnja peta V_{Ed} [kN/m]");
  const auto comboRow = [&doc](const std::string &name, const TFootingCombo &c) {
    doc.AddRow(name + "\t" + F2(c.r.V) + "\t" + F3(c.r.e) + "\t" + F2(c.toe.M) + "\t" +
               F2(c.toe.V) + "\t" + F2(c.heel.M) + "\t" + F2(c.heel.V));
  };
  comboRow("STR-1 (sva djelovanja nepovoljna)", c1);
  comboRow("STR-2 (vertikalna djelovanja povoljna)", c2);
  if (footing.seismic) {
    // The largest of the cases of section 8, then the design forces of both situations.
    doc.AddRow("potresna (G + A_{Ed} + \\psi_2 Q, najveće iz t. 8)\t–\t–\t" + F2(footing.toeE.M) +
               "\t" + F2(footing.toeE.V) + "\t" + F2(footing.heelE.M) + "\t" + F2(footing.heelE.V));
    doc.AddRow("mjerodavno (GSN)\t–\t–\t" + Governing(footing.MToeD) + "\t" +
               Governing(footing.VToeD) + "\t" + Governing(footing.MHeelD) + "\t" +
               Governing(footing.VHeelD));
  }
  // Named by its coefficient: this row uses the pressure type of the reinforcement design, the
  // resultant of 10.1 that of the stability checks, so their eccentricities may differ.
  doc.AddRow("nazovistalna (GSU, M1, " + PressureSymbol(input.kTypeS) + " = " + F4(footing.KQP) +
             ")\t" + F2(cQP.r.V) + "\t" + F3(cQP.r.e) + "\t" + F2(cQP.toe.M) + "\t–\t" +
             F2(cQP.heel.M) + "\t–");
  doc.EndTable();
  if (footing.seismic)
    doc.AddNote("Potresna situacija: sile na licima zida za svaki slučaj iz t. 8 istim modelom "
                "krute ploče – kontaktno naprezanje iz V_d i e slučaja; beton, tlo iznad peta i "
                "q_G s faktorom (1 ± k_v); \\psi_2 q_Q; E_{AE,v} na kraju stražnje pete; "
                "parcijalni faktori 1,0" +
                Paren("HRN EN 1998-5, 7.4.3") +
                ". Prednja i stražnja peta dimenzioniraju se s većom od sila stalne i potresne "
                "situacije (oznaka \"(potres)\").");
  doc.AddFigure(fgMoments,
                "Slika 6. Dijagram momenata savijanja M_{Ed} (proračunske vrijednosti, PP3)", 16,
                11);
  doc.AddFigure(fgShear, "Slika 7. Dijagram poprečnih sila V_{Ed} (proračunske vrijednosti, PP3)",
                16, 11);

  doc.AddSubheading("9.3 Prednja peta – donja armatura (Poz 2)");
  WriteSectionDesign(doc, "Presjek na prednjem licu zida", res.phT, mat, input, res.sF / 1000,
                     checks.toe);
  doc.AddSubheading("9.4 Stražnja peta – gornja armatura (Poz 3)");
  WriteSectionDesign(doc, "Presjek na stražnjem licu zida", res.phH, mat, input, res.sF / 1000,
                     checks.heel);
}

// 9.5: the shear key.
void WriteKey(TDoc &doc, const TWallInput &input, const TMaterial &mat, const TResults &res,
              const TKeyDesign &design, const TMemberChecks &checks) {
  const TKeyForces &key = design.forces;
  doc.AddSubheading(
      "9.5 Posmični zub – konzola upeta u temeljnu ploču, opterećena pasivnim otporom");
  doc.AddPara(
      "Zub prenosi horizontalnu reakciju tla na prednjoj plohi. Kao gornja granica uzima se "
      "puni pasivni otpor (\\eta_p = 1, karakteristični parametri temeljnog tla) na visini "
      "zuba, kao stalno djelovanje s \\gamma_G = " +
      F2(input.A1G) + Ref("HRN EN 1990, (6.10)") + ".");
  doc.AddEq("E_{p,zub} = \\int\\sigma_p dz = " + F2(key.Ep) + " kN/m ; M_k = " + F2(key.Mk) +
            " kNm/m ; V_{Ed} = " + F2(input.A1G) + "\\cdot " + F2(key.Ep) + " = " + F2(key.VEd) +
            " kN/m ; M_{Ed} = " + F2(key.MEd) + " kNm/m (vlak na prednjoj plohi)");
  if (input.eq && design.seismicForces.V > 0)
    doc.AddEq("Potresna situacija (t. 8): puni pasivni otpor s K_{pE} i (1 ± k_v), \\eta_p = 1, "
              "faktor 1,0: M_E = " +
              F2(design.seismicForces.M) + " kNm/m ; V_E = " + F2(design.seismicForces.V) +
              " kN/m ; mjerodavno M_{Ed} = " + Governing(design.M) +
              " kNm/m ; V_{Ed} = " + Governing(design.V) + " kN/m");
  WriteSectionDesign(doc, "Presjek zuba u spoju s temeljnom pločom", res.phK, mat, input,
                     res.sK / 1000, checks.key);
  doc.AddNote(
      "Moment upetosti zuba prenosi se u temeljnu ploču kao koncentrirani moment na mjestu "
      "zuba; u unutarnjim silama ploče (t. 9.2) nije uključen. Za zub blizu lica zida utjecaj "
      "je malen.");
}

// Section 9.
void WriteMemberDesign(TDoc &doc, const TWallInput &input, const TGeo &geo, const TMaterial &mat,
                       const TResults &res, const TStemDesign &stem, const TFootingDesign &footing,
                       const TKeyDesign &key, const TMemberChecks &checks) {
  doc.AddHeading("9. Dimenzioniranje armiranobetonskih elemenata – STR");
  doc.AddPara(
      "\\bf Tlak tla za dimenzioniranje armature: " + PressureName(input.kTypeS) +
      "\\bf . Proračunski pristup 3 za STR" +
      Paren("HRN EN 1997-1, 2.4.7.3.4.4; HRN EN 1990, A1.3.1(5)") +
      ": A1 na konstrukcijska djelovanja (vlastita težina AB, V_G, H_G, V_Q, H_Q), A2 na "
      "geotehnička djelovanja (tlak tla, težina tla, q_G, q_Q), parametri tla M2. Kombinacija" +
      Ref("HRN EN 1990, (6.10)") + ".");
  doc.AddNote("Konzolni zid upet u temeljnu ploču ne mora se pomaknuti dovoljno za razvoj aktivnog "
              "stanja (HRN EN 1997-1, 9.5.1 i 9.5.2); zato se za AB elemente može odabrati tlak "
              "mirovanja ili povećani aktivni tlak.");

  WriteStem(doc, input, mat, res, stem, checks);
  WriteFooting(doc, input, geo, mat, res, footing, checks);
  if (geo.hasKey) WriteKey(doc, input, mat, res, key, checks);
}

} // namespace

void DesignMembers(TCalcPass &pass, const TWallInput &input, const TGeo &geo) {
  TResults &res = pass.res;
  const TMaterial mat = MaterialProps(input);
  const TStemDesign stem = DesignStem(input, mat, res, pass.cache);
  const TFootingDesign footing = DesignFooting(input, geo, mat, res, pass.cache);
  const TKeyDesign key = DesignKey(input, geo, mat, res, pass.cache);
  const TMemberChecks checks = CheckMembers(input, geo, mat, res);
  AddSectionChecks(res, "Zid – dno", checks.wall);
  AddCheck(res, "Min./maks. vertikalna armatura zida", "Zid – dno (9.6.2)", "mm^2/m",
           checks.vertical.AsvMin, checks.vertical.Asv, checks.vertical.eta,
           "HRN EN 1992-1-1, 9.6.2", 0);
  AddSectionChecks(res, "Prednja peta", checks.toe);
  AddSectionChecks(res, "Stražnja peta", checks.heel);
  if (geo.hasKey) AddSectionChecks(res, "Posmični zub", checks.key);
  if (pass.doc) WriteMemberDesign(*pass.doc, input, geo, mat, res, stem, footing, key, checks);
}
