// Arbitrary bytes as inline markup.
#include "fuzz/checks/fuzz_checks.h"
#include "fuzz/fuzz_target.h"

TALVOREN_FUZZ_TARGET(CheckMarkupText)
