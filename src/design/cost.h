// Cost of a wall per metre run from its concrete volume, steel mass and formwork area.
#pragma once

#include "calc/results.h"
#include "input/parameters.h"

// Unit prices in euro. The defaults are Croatian market prices of 2024 for work in place:
// ready-mixed concrete C30/37 delivered, pumped and compacted; B500B bars supplied, cut, bent
// and fixed; wall and footing formwork erected and struck.
struct TPrices {
  double concrete = 150; // €/m3
  double steel = 1.5;    // €/kg
  double formwork = 35;  // €/m2
};

// Quantities per metre run of wall.
struct TQuantities {
  double concrete = 0; // m3/m
  double steel = 0;    // kg/m
  double formwork = 0; // m2/m
};

// The quantities of a computed wall, from its schedule (L is the wall length, m).
TQuantities QuantitiesOf(const TResults &results, double L);

// The concrete and formwork of the parameter set's cross-section, reckoned as the schedule
// does but without computing the wall; steel is zero.
TQuantities GeometricQuantities(const TParamValues &params);

// Price of the quantities, €/m.
double CostPerMetre(const TQuantities &q, const TPrices &prices);
