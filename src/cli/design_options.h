// The command-line options of dimensioning (--optimize) and batch runs (--batch).
#pragma once

#include "design/cost.h"
#include "design/design_space.h"

#include <functional>
#include <string>
#include <vector>

struct TDesignOptions {
  bool optimize = false;
  bool exhaustive = false;      // every design of the grid instead of the descent
  std::vector<TFreeParam> vary; // freed or bounded parameters, in the given order
  std::vector<int> fix;         // parameters held at their value
  TPrices prices;               // --cost
  bool batch = false;
  std::vector<std::string> files; // further positional arguments (the batch's files)
  std::string csv;                // the batch table; "-" for standard output
  int threads = 0;                // 0: the default
};

struct TCliOptions;

// Takes name when it is one of these options (value() reads its value, noValue() refuses
// one); false when it is not. Throws TUsageError.
bool ParseDesignOption(const std::string &name, const std::function<std::string()> &value,
                       const std::function<void()> &noValue, TDesignOptions &o);

// Checks how these options combine with the others once every argument is read, and moves
// the input file among the batch's files. Throws TUsageError.
void CheckDesignOptions(TCliOptions &o);

// The part of --help on dimensioning and batch runs.
extern const char *const DesignUsage;
