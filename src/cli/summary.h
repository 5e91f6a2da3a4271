// The summary that talvoren-cli prints when no other output is asked for.
#pragma once

#include "calc/results.h"
#include "input/wall_input.h"

#include <string>

// The status line of the main window, without its leading blanks.
std::string StatusLine(const TResults &results);

// Status line, then the check table: a header and one tab-separated plain-text line per row.
std::string SummaryText(const TResults &results);
