// Conversion of the parameter set into the typed design-input record.
#include "input/wall_input.h"

#include <climits>
#include <cmath>

namespace {

// Nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14). Values beyond the
// range of int saturate and NaN gives 0, so no input can make the conversion undefined.
int RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  double r = std::floor(x);
  const double diff = x - r;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

// The option index of choice parameter i: rounded, then limited to its options, first to the
// last one, then to zero.
int ChoiceIndex(const TParamValues &p, TParNumber i) {
  int v = RoundHalfEven(p[i]);
  if (v > ChoiceCount(i) - 1) v = ChoiceCount(i) - 1;
  if (v < 0) v = 0;
  return v;
}

bool YesNo(double x) {
  return RoundHalfEven(x) == 1;
}

} // namespace

TWallInput BuildWallInput(const TParamValues &p) {
  TWallInput in;
  in.h = p[pnH];
  in.tTop = p[pnTTop];
  in.tBot = p[pnTBot];
  in.L = p[pnL];
  in.b1 = p[pnB1];
  in.b3 = p[pnB3];
  in.df = p[pnDf];
  in.d1 = p[pnD1];
  in.d3 = p[pnD3];
  in.useKey = YesNo(p[pnUseKey]);
  in.kx = p[pnKx];
  in.kh = p[pnKh];
  in.kbt = p[pnKbt];
  in.kbb = p[pnKbb];
  in.hf = p[pnHf];
  in.beta = p[pnBeta];
  in.cls = ChoiceIndex(p, pnCls);
  in.stl = ChoiceIndex(p, pnStl);
  in.exp = ChoiceIndex(p, pnExp);
  in.gc = p[pnGc];
  in.gmc = p[pnGmc];
  in.gms = p[pnGms];
  in.cnom = p[pnCnom];
  in.wmax = p[pnWmax];
  in.crp = p[pnCrp];
  in.drn = YesNo(p[pnDrn]);
  in.gF = p[pnGF];
  in.phiF = p[pnPhiF];
  in.cF = p[pnCF];
  in.cuF = p[pnCuF];
  in.usePas = YesNo(p[pnUsePas]);
  in.etaP = p[pnEtaP];
  in.useDa = YesNo(p[pnUseDa]);
  in.gB = p[pnGB];
  in.phiB = p[pnPhiB];
  in.cB = p[pnCB];
  in.dV = p[pnDV];
  in.dWr = p[pnDWr];
  in.OCR = p[pnOCR];
  in.kType = ChoiceIndex(p, pnKType);
  in.kappa = p[pnKappa];
  in.kTypeS = ChoiceIndex(p, pnKTypeS);
  in.kappaS = p[pnKappaS];
  in.qG = p[pnQG];
  in.qQ = p[pnQQ];
  in.Vg = p[pnVg];
  in.Hg = p[pnHg];
  in.Vq = p[pnVq];
  in.Hq = p[pnHq];
  in.psi2 = p[pnPsi2];
  in.eq = YesNo(p[pnEq]);
  in.agR = p[pnAgR];
  in.gI = p[pnGI];
  in.gt = ChoiceIndex(p, pnGt);
  in.r = p[pnR];
  in.kvUse = YesNo(p[pnKvUse]);
  in.gRd = ChoiceIndex(p, pnGRd);
  in.EMphi = p[pnEMphi];
  in.EMcu = p[pnEMcu];
  in.A1G = p[pnA1G];
  in.A1Gf = p[pnA1Gf];
  in.A1Q = p[pnA1Q];
  in.A2G = p[pnA2G];
  in.A2Gf = p[pnA2Gf];
  in.A2Q = p[pnA2Q];
  in.M2phi = p[pnM2phi];
  in.M2c = p[pnM2c];
  in.M2cu = p[pnM2cu];
  in.R3 = p[pnR3];
  in.EGd = p[pnEGd];
  in.EGs = p[pnEGs];
  in.EQd = p[pnEQd];
  in.Ephi = p[pnEphi];
  in.autoSel = YesNo(p[pnAuto]);
  in.phS = RoundHalfEven(p[pnPhS]);
  in.phF = RoundHalfEven(p[pnPhF]);
  in.phU = RoundHalfEven(p[pnPhU]);
  in.phT = RoundHalfEven(p[pnPhT]);
  in.phH = RoundHalfEven(p[pnPhH]);
  in.phK = RoundHalfEven(p[pnPhK]);
  in.phD = RoundHalfEven(p[pnPhD]);
  in.sW = p[pnSW] / 100;
  in.sF = p[pnSF] / 100;
  in.sK = p[pnSK] / 100;
  return in;
}
