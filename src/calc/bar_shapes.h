// Anchorage and lap lengths, the shape of every main bar mark in the cross-section and the
// positions of the longitudinal distribution bars (HRN EN 1992-1-1, 8.4, 8.7, 9.3.1.1, 9.6.3).
#pragma once

#include "calc/geometry.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "input/wall_input.h"

#include <string>

// Drawing colours of the bar marks (RGB, red in the low byte).
constexpr int ColorPoz1 = 2633414;
constexpr int ColorPoz2 = 12608789;
constexpr int ColorPoz3 = 3308846;
constexpr int ColorPoz4 = 10099562;
constexpr int ColorPoz7 = 20966;
constexpr int ColorPoz8 = 9405184;

// Basic required anchorage length l_b,rqd in mm of a bar of dia mm stressed to f_yd, with bond
// condition eta1, eta2 = 1 and alpha_ct = 1 (HRN EN 1992-1-1, (8.2), (8.3), (3.16)).
// A bar length in cm or a number of bars as an integer; a value outside the integer range (a
// wall of absurd size) throws TFault instead of wrapping.
int BarInt(double v);

double AnchorageLength(int dia, const TMaterial &mat, double eta1, double gammaC);

// Spacing in mm of distribution bars of dia mm that supply AsReq mm2/m: the largest multiple of
// 25 mm that suffices, kept within 100..200 mm.
double DistSpacing(int dia, double AsReq);

// Appends one bar mark to res.bars; its length in cm is the polyline length rounded half to even.
void AddBar(TResults &res, int mark, int dia, const TPtArray &shape, const std::string &shapeName,
            const std::string &desc, int color, double spacing);

// Most distribution bars in one row: a row of 100 m at 10 cm needs a thousand.
constexpr int MaxDistBarsPerRow = 20000;

// Appends the distribution bars of one straight row from (x0, y0) to (x1, y1) at spacing s (m),
// both ends included; a row of zero length adds nothing. More than MaxDistBarsPerRow bars (or a
// length that is not finite) throw TFault.
void AddDistRow(TResults &res, double x0, double y0, double x1, double y1, double s);

// Working values of anchorage, laps and distribution bars, as the report prints them.
struct TBarDetails {
  double lb1 = 0, lb3 = 0, lb4 = 0;    // l_b,rqd of Poz 1, 3 (eta1 = 0,7), 4, mm
  double l0Back = 0, l0Front = 0;      // lap of Poz 7 with Poz 1 and Poz 4, mm
  double legU = 0;                     // leg of the U-bar, m
  double lb8 = 0, legIn = 0, hook = 0; // Poz 8: l_b,rqd, leg into the footing, hook; m
  double As1 = 0, As2 = 0, As3 = 0, As4 = 0, Asv = 0, Ac = 0; // mm2/m, Ac in mm2
  double AsReqW = 0, AsReqF = 0;                              // mm2/m
};

// Shapes the bar marks (Poz 2, 3, 1, 4, 7 and 8 with a key) into res.bars, places the
// distribution bars into res.distPts and sets res.sDW and res.sDF from the bars in use. With
// report set it writes subsections 11.1 and 11.3.
TBarDetails GenerateBars(const TWallInput &in, const TGeo &geo, const TMaterial &mat, TResults &res,
                         bool report);
