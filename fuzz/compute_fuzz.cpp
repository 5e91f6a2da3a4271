// A parameter set from arbitrary bytes, computed with or without its document.
#include "fuzz/checks/fuzz_checks.h"
#include "fuzz/fuzz_target.h"

TALVOREN_FUZZ_TARGET(CheckComputeBytes)
