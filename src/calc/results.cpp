// The current results reference and the check recorder.
#include "calc/results.h"

// Keeps the pointer to the results record being filled and appends verification rows to it, so a
// calculation can record a check without being handed the record.
TResults *CurrentResults = nullptr;

// eta is stored as passed, not derived from Ed and Rd, so the caller must keep the three
// consistent.
void AddCheck(const std::string &name, const std::string &combo, const std::string &unit, double Ed,
              double Rd, double eta, const std::string &clause, int decimals) {
  if (!CurrentResults) return;
  CurrentResults->checks.push_back(TCheck{.name = name,
                                          .combo = combo,
                                          .unit = unit,
                                          .clause = clause,
                                          .Ed = Ed,
                                          .Rd = Rd,
                                          .eta = eta,
                                          .decimals = decimals});
}
