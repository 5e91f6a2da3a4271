// talvoren-cli --batch: many parameter files computed side by side into one CSV table.
#pragma once

#include "cli/cli_options.h"

// Computes every file, writes the table and a closing line on standard error. Returns the
// exit status of the worst file (a fault before invalid input before a failed check).
int RunBatchCommand(const TCliOptions &options);
