// A .pzid file of arbitrary bytes.
#include "fuzz/checks/fuzz_checks.h"
#include "fuzz/fuzz_target.h"

TALVOREN_FUZZ_TARGET(CheckPzidText)
