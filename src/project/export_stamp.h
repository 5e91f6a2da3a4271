// The clock and the identifiers of an export made by the user, the same in the window and in
// talvoren-cli.
#pragma once

#include "ifc/step_writer.h"

struct TExportStamp {
  TLocalTime time;
  TRandomSource random;
};

// Now, and identifiers seeded from the clock. When the environment sets SOURCE_DATE_EPOCH (the
// reproducible-builds convention: seconds since 1970), that moment in UTC instead, with
// identifiers seeded from it, so that the same wall exports byte for byte the same file.
TExportStamp UserExportStamp();
