// One parameter set computed by the compute driver and condensed to what a search or a batch
// run compares and lists.
#pragma once

#include "design/cost.h"
#include "input/parameters.h"

#include <string>

struct TEvaluation {
  bool valid = false;     // computed from valid input
  std::string error;      // validation text; empty when valid
  std::string fault;      // arithmetic or file fault that stopped the computation; else empty
  bool allOk = false;     // every check satisfied
  double etaMax = 0;      // largest utilisation
  std::string governing;  // name and combination of the check with the largest utilisation,
                          // plain text
  std::string bars;       // the bar choice, plain text with decimal points (the CSV table's)
  std::string barsShown;  // the same with decimal commas, as the program shows numbers
  TQuantities quantities; // per metre run
  double cost = 0;        // €/m
};

// Runs ComputeAll without a document. Never throws for the wall's sake: a fault is returned in
// the record (valid false).
TEvaluation EvaluateParams(const TParamValues &params, const TPrices &prices);

// "Poz1 fi16/15, Poz2 fi14/17.5, ..." with spacings in cm (shortest form, the given decimal
// separator): the bars in use, the key's only when the wall has one.
std::string BarChoiceText(const TResults &results, char decimal = '.');
