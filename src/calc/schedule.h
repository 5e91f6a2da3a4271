// The bar schedule over the wall length, steel masses in total and per diameter, and the
// quantities of concrete, formwork and blinding concrete.
#pragma once

#include "calc/geometry.h"
#include "calc/results.h"
#include "input/wall_input.h"

#include <string>

// Appends one schedule row; its total length (m) and mass (0,00617 dia^2 kg/m) follow.
void AddSchedRow(TResults &res, int mark, int dia, int lenCm, const std::string &shapeName,
                 const std::string &desc, int count, double spacing);

// Bar mark of the distribution bar at p: 9 below the footing base (key), 6 up to 1 cm above the
// footing's top surface at that x (also where toe or heel thicken towards their ends), else 5.
int DistBarMark(const TWallInput &in, const TGeo &geo, const TPt &p);

// Turns res.bars and res.distPts into the schedule for the wall length and fills the steel
// masses and the concrete and formwork quantities of res.
void BuildSchedule(const TWallInput &in, const TGeo &geo, TResults &res);

// Blinding concrete 0,1 m thick under the footing base, m3/m; with a key the base line grows by
// its two faces, taken as 2 kh.
double BlindingPerM(const TGeo &geo);

// Report sections 12, 13 and 14 (written only while a report is being written).
void ReportSchedule(const TWallInput &in, const TGeo &geo, const TResults &res);
