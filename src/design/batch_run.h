// Many parameter files computed side by side, one condensed outcome per file.
#pragma once

#include "design/evaluation.h"
#include "design/parallel_for.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct TBatchRow {
  std::string file;
  TEvaluation eval; // eval.fault holds a file that cannot be read
};

// Reads each file as Open does (defaults first), applies the sets (parameter number, value) in
// order, computes; a file without a single parameter line is invalid input. Rows come in the order
// of the files whatever the threads do. progress(done) is called after every file, one call at a
// time, from any of the threads.
std::vector<TBatchRow> RunBatch(const std::vector<std::string> &files,
                                const std::vector<std::pair<int, double>> &sets, int threads,
                                const std::function<void(size_t done)> &progress = {});
