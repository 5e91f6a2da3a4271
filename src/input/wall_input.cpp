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

// Rounded, then limited: first to the upper bound, then to zero.
int Clamped(double x, int upper) {
  int v = RoundHalfEven(x);
  if (v > upper) v = upper;
  if (v < 0) v = 0;
  return v;
}

bool YesNo(double x) {
  return RoundHalfEven(x) == 1;
}

} // namespace

TWallInput BuildWallInput(const TParamValues &p) {
  TWallInput in;
  in.h = p[0];
  in.tTop = p[1];
  in.tBot = p[2];
  in.L = p[3];
  in.b1 = p[4];
  in.b3 = p[5];
  in.df = p[6];
  in.d1 = p[7];
  in.d3 = p[8];
  in.useKey = YesNo(p[9]);
  in.kx = p[10];
  in.kh = p[11];
  in.kbt = p[12];
  in.kbb = p[13];
  in.hf = p[14];
  in.beta = p[15];
  in.cls = Clamped(p[16], 6);
  in.stl = Clamped(p[17], 2);
  in.exp = Clamped(p[24], 10);
  in.gc = p[18];
  in.gmc = p[19];
  in.gms = p[20];
  in.cnom = p[21];
  in.wmax = p[22];
  in.crp = p[23];
  in.drn = YesNo(p[25]);
  in.gF = p[26];
  in.phiF = p[27];
  in.cF = p[28];
  in.cuF = p[29];
  in.usePas = YesNo(p[30]);
  in.etaP = p[31];
  in.useDa = YesNo(p[32]);
  in.gB = p[33];
  in.phiB = p[34];
  in.cB = p[35];
  in.dV = p[36];
  in.dWr = p[37];
  in.OCR = p[38];
  in.kType = Clamped(p[39], 2);
  in.kappa = p[40];
  in.kTypeS = Clamped(p[41], 2);
  in.kappaS = p[42];
  in.qG = p[43];
  in.qQ = p[44];
  in.Vg = p[45];
  in.Hg = p[46];
  in.Vq = p[47];
  in.Hq = p[48];
  in.psi2 = p[49];
  in.eq = YesNo(p[50]);
  in.agR = p[51];
  in.gI = p[52];
  in.gt = Clamped(p[53], 4);
  in.r = p[54];
  in.kvUse = YesNo(p[55]);
  in.EMphi = p[56];
  in.EMcu = p[57];
  in.A1G = p[58];
  in.A1Gf = p[59];
  in.A1Q = p[60];
  in.A2G = p[61];
  in.A2Gf = p[62];
  in.A2Q = p[63];
  in.M2phi = p[64];
  in.M2c = p[65];
  in.M2cu = p[66];
  in.R3 = p[67];
  in.EGd = p[68];
  in.EGs = p[69];
  in.EQd = p[70];
  in.Ephi = p[71];
  in.autoSel = YesNo(p[72]);
  in.phS = RoundHalfEven(p[73]);
  in.phF = RoundHalfEven(p[74]);
  in.phU = RoundHalfEven(p[75]);
  in.phT = RoundHalfEven(p[77]);
  in.phH = RoundHalfEven(p[78]);
  in.phK = RoundHalfEven(p[80]);
  in.phD = RoundHalfEven(p[82]);
  in.sW = p[76] / 100;
  in.sF = p[79] / 100;
  in.sK = p[81] / 100;
  return in;
}
