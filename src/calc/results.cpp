// The check recorder.
#include "calc/results.h"

void AddCheck(TResults &res, const std::string &name, const std::string &combo,
              const std::string &unit, double Ed, double Rd, double eta, const std::string &clause,
              int decimals) {
  res.checks.push_back(TCheck{.name = name,
                              .combo = combo,
                              .unit = unit,
                              .clause = clause,
                              .Ed = Ed,
                              .Rd = Rd,
                              .eta = eta,
                              .decimals = decimals});
}
