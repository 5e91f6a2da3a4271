// Arbitrary bytes as a file number and as a --set value.
#include "fuzz/checks/fuzz_checks.h"
#include "fuzz/fuzz_target.h"

TALVOREN_FUZZ_TARGET(CheckNumberText)
