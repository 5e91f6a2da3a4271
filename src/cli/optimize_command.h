// talvoren-cli --optimize: the least-cost design that satisfies every check.
#pragma once

#include "cli/cli_options.h"

// Reads the input design, searches, prints the outcome and saves the best design when asked.
// Returns the exit status.
int RunOptimize(const TCliOptions &options);
