// Files read, changed and computed on several threads.
#include "design/batch_run.h"

#include "input/fault.h"
#include "input/pzid_file.h"

#include <mutex>

std::vector<TBatchRow> RunBatch(const std::vector<std::string> &files,
                                const std::vector<std::pair<int, double>> &sets, int threads,
                                const std::function<void(size_t done)> &progress) {
  // Sized in advance, so each call writes only its own element: rows need no lock and keep the
  // order of files.
  std::vector<TBatchRow> rows(files.size());
  std::mutex progressLock;
  size_t done = 0;
  ParallelFor(files.size(), threads, [&](size_t i) {
    TBatchRow &row = rows[i];
    row.file = files[i];
    TParamValues params;
    try {
      // A file without a single parameter would pass for the default wall.
      if (LoadParams(params, files[i]) == 0) {
        row.eval.error = NotAParameterFile(files[i]);
      } else {
        // When a parameter is set twice, the later value wins.
        for (const auto &[index, value] : sets)
          params[index] = value;
        row.eval = EvaluateParams(params, TPrices{});
      }
    } catch (const TFault &f) {
      // Clears the row's outcome so that it carries nothing but the fault; the other files are
      // still computed.
      row.eval = TEvaluation{};
      row.eval.fault = f.what();
    }
    // The lock covers both count and callback, so done rises by one per call. A slow callback
    // holds up the other threads as they finish a file.
    const std::lock_guard<std::mutex> lock(progressLock);
    ++done;
    if (progress) progress(done);
  });
  return rows;
}
