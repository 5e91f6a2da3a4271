// The entry point of one libFuzzer target: its check, and a stop at the first problem.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Expands to the function libFuzzer calls with each input. The bytes are viewed as text without a
// copy and given to check, which answers with a problem text, or an empty string when nothing is
// wrong. A problem is printed to stderr and the process aborted, which libFuzzer reports as a
// crash.
#define TALVOREN_FUZZ_TARGET(check)                                                                \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {                        \
    const std::string problem =                                                                    \
        check(std::string_view(reinterpret_cast<const char *>(data), size));                       \
    if (!problem.empty()) {                                                                        \
      std::fprintf(stderr, "talvoren fuzz check: %s\n", problem.c_str());                          \
      std::abort();                                                                                \
    }                                                                                              \
    return 0;                                                                                      \
  }
