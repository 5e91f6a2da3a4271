// What every input of the fuzz targets must come to: the libFuzzer targets stop at the first
// input that does not, and the suite replays the kept corpora through the same functions.
#pragma once

#include "input/parameters.h"

#include <string>
#include <string_view>

// Each check returns an empty string when the input was handled soundly, else what went wrong.

// A .pzid file of arbitrary bytes: read forgivingly into finite values, written back and read
// again to the same file, and the wall read from it computed soundly.
std::string CheckPzidText(std::string_view bytes);

// Arbitrary bytes as inline markup: well-formed runs, valid UTF-8 plain text, ASCII-only HTML
// and RTF with balanced groups.
std::string CheckMarkupText(std::string_view bytes);

// Arbitrary bytes as a number of a .pzid file and as the value of talvoren-cli's --set, the
// first byte choosing the parameter.
std::string CheckNumberText(std::string_view bytes);

// A parameter set from arbitrary bytes (any values, choices out of range included), computed
// as CheckCompute checks it. The first byte says how: bit 0 with a document, bit 2 then also
// without one; bit 1 the set in table order from the following doubles, else changes of the
// default wall, each a parameter number byte and a double.
std::string CheckComputeBytes(std::string_view bytes);

// How one computation of a parameter set ended.
enum class TOutcome { Satisfied, Failing, Invalid, Faulted };

struct TComputeCheck {
  TOutcome outcome = TOutcome::Invalid;
  std::string problem; // empty when the computation ended soundly
};

// How a computation is checked: without a document, with one, or with one and then again without
// it, which must give the same results.
enum class TDocUse { None, Document, Both };

// Computes params as docUse says and checks the ending: valid with finite numbers in the
// results and the report text, or invalid with the validation message, or a TFault with its
// message and the results left invalid. Any other exception is a problem.
TComputeCheck CheckCompute(const TParamValues &params, TDocUse docUse);
