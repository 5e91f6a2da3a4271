// The one exception type for arithmetic faults, file faults and broken invariants.
// Its message is written for the user; engineering failures are data, never a TFault.
#pragma once

#include <stdexcept>
#include <string>

struct TFault : std::runtime_error {
  explicit TFault(const std::string &message) : std::runtime_error(message) {}
};
