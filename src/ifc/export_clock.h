// The wall clock and the random identifiers of an export made by a user (tests pass fixed ones).
#pragma once

#include "ifc/step_writer.h"

// The local time now, for the file header.
TLocalTime LocalTimeNow();

// Seeded from the clock once per export, so the model's identifiers differ between exports.
TRandomSource ClockSeededRandom();
