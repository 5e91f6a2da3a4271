// The results of one recomputation: validity, geometry, the check list and every value
// that the report, the figures, the schedule and the exports read.
#pragma once

#include "calc/geometry.h"
#include "doc/utilisation.h"

#include <array>
#include <string>
#include <vector>

// One verification row of the summary.
struct TCheck {
  std::string name, combo, unit, clause; // markup
  double Ed = 0, Rd = 0, eta = 0;
  int decimals = 0;
};

// Bar diameters in mm, ascending: the diameters the selection tries and the order of
// TResults::massByDia.
inline constexpr std::array<int, 10> BarDiameters = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28};
static_assert(BarDiameters.size() == 10);

// One shaped bar mark.
struct TBar {
  int mark = 0;
  int dia = 0;        // mm
  double spacing = 0; // mm
  TPtArray shape;     // bar axis, open polyline, m
  int lenCm = 0;      // developed length, cm
  int color = 0;      // RGB, red in the low byte
  std::string desc, shapeName;
};

// One row of the bar schedule over the wall length.
struct TSchedRow {
  int mark = 0;
  int dia = 0;
  double spacing = 0; // mm
  int lenCm = 0;
  int count = 0;
  double totalLen = 0; // m
  double mass = 0;     // kg
  std::string desc, shapeName;
};

struct TResults {
  bool valid = false;
  std::string error;
  TGeo geo;
  std::vector<TCheck> checks;
  bool allOk = false;
  double etaMax = 0;
  // Earth pressure on the fictitious plane (characteristic).
  int nDiag = 60;
  std::vector<double> pG, pGQ;
  double Hv = 0, EhG = 0, yG = 0, EhQ = 0, yQ = 0, EvG = 0, EvQ = 0;
  // Passive resistance in front of the wall.
  bool hasPassive = false;
  double EpMob = 0, yP = 0, hp = 0, Kp = 0, sigPBot = 0, sigPTop = 0;
  // Characteristic resultant and contact stress.
  double Vk = 0, xRk = 0, sigL = 0, sigR = 0, Lc = 0;
  bool triangular = false;
  bool stressOk = false;
  // Internal-force diagrams.
  std::vector<double> stemZ, stemM, stemV;
  std::vector<double> toeX, toeM, toeV;
  std::vector<double> heelX, heelM, heelV;
  std::vector<double> keyZ, keyM, keyV;
  // Bars.
  std::vector<TBar> bars;
  TPtArray distPts;
  int phS = 0, phF = 0, phU = 0, phT = 0, phH = 0, phK = 0, phD = 0; // mm
  double sW = 0, sF = 0, sK = 0;                                     // mm
  double sDW = 0, sDF = 0;                                           // mm
  // Schedule and quantities.
  std::vector<TSchedRow> sched;
  double steelMass = 0, steelPerM = 0;
  std::array<double, BarDiameters.size()> massByDia{}; // kg, by the diameters of BarDiameters
  double concVol = 0, concPerM = 0, formwork = 0, concArea = 0;
  // Governing design moments.
  double MEdWall = 0, MEdToe = 0, MEdHeel = 0, MEdKey = 0;
  // Sliding through the key bottom (only with a key).
  double slideHd = 0, slideRpd = 0, slideRd = 0;
};

// The results record being filled while the driver runs; null otherwise. Owns nothing.
extern TResults *CurrentResults;

// Appends one row to CurrentResults->checks; does nothing without current results.
void AddCheck(const std::string &name, const std::string &combo, const std::string &unit, double Ed,
              double Rd, double eta, const std::string &clause, int decimals);
