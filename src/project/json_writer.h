// The results of one recomputation as one JSON object (UTF-8, shortest round-trip numbers).
#pragma once

#include "calc/results.h"
#include "input/parameters.h"

#include <optional>
#include <string>
#include <string_view>

// Every field of results by its name, the geometry and check rows as objects, and the 84
// parameter values by key. `fault` is present only when a fault aborted the recomputation.
std::string ResultsToJson(const TParamValues &params, const TResults &results,
                          const std::optional<std::string> &fault);

// A JSON string literal: quotes, backslashes and control characters escaped; bytes that are
// not valid UTF-8 become U+FFFD, so the output is always valid UTF-8.
std::string JsonString(std::string_view text);

// Shortest text that reads back to the same double; null for NaN and infinities.
std::string JsonNumber(double x);
