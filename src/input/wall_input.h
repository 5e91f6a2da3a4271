// The typed design-input record converted from the parameter set.
#pragma once

#include "input/parameters.h"

struct TWallInput {
  double h = 0, tTop = 0, tBot = 0, L = 0, b1 = 0, b3 = 0, df = 0, d1 = 0, d3 = 0; // m
  bool useKey = false;
  double kx = 0, kh = 0, kbt = 0, kbb = 0, hf = 0; // m
  double beta = 0;                                 // degrees
  int cls = 0, stl = 0, exp = 0;
  double gc = 0; // kN/m3
  double gmc = 0, gms = 0;
  double cnom = 0, wmax = 0; // mm
  double crp = 0;
  bool drn = false; // true = undrained
  double gF = 0, phiF = 0, cF = 0, cuF = 0;
  bool usePas = false;
  double etaP = 0;
  bool useDa = false;
  double gB = 0, phiB = 0, cB = 0, dV = 0;
  double dWr = 0, OCR = 0;
  int kType = 0;
  double kappa = 0;
  int kTypeS = 0;
  double kappaS = 0;
  double qG = 0, qQ = 0;                 // kPa
  double Vg = 0, Hg = 0, Vq = 0, Hq = 0; // kN/m
  double psi2 = 0;
  bool eq = false;
  double agR = 0, gI = 0;
  int gt = 0;
  double r = 0;
  bool kvUse = false;
  int gRd = 0; // soil class of the Annex F model factor (HRN EN 1998-5, Table F.2)
  double EMphi = 0, EMcu = 0, A1G = 0, A1Gf = 0, A1Q = 0, A2G = 0, A2Gf = 0, A2Q = 0, M2phi = 0,
         M2c = 0, M2cu = 0, R3 = 0, EGd = 0, EGs = 0, EQd = 0, Ephi = 0;
  bool autoSel = false;          // parameter key "auto"
  int phS = 0, phF = 0, phU = 0; // mm
  int phT = 0, phH = 0;
  int phK = 0;
  int phD = 0;
  double sW = 0; // m
  double sF = 0; // m
  double sK = 0; // m
};

// Never fails: choices are clamped, diameters rounded (halves to even), spacings cm -> m.
TWallInput BuildWallInput(const TParamValues &values);
