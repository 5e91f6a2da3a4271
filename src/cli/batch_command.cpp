// The batch command: files computed on every core, table written atomically.
#include "cli/batch_command.h"

#include "cli/exit_status.h"
#include "cli/progress_line.h"
#include "design/batch_csv.h"
#include "design/batch_run.h"
#include "doc/format.h"
#include "input/fault.h"
#include "input/file_io.h"

#include <algorithm>
#include <cstdio>
#include <string>

// Computes every file of a batch through RunBatch with the --set changes applied, counts the
// returned rows by outcome, writes the CSV table and turns the counts into the exit status.
// CheckDesignOptions must have run before, since it gathers the input files into d.files and makes
// sure d.csv is set. The closing line goes to standard error, so with "-" it stays out of the
// table on standard output.
int RunBatchCommand(const TCliOptions &o) {
  const TDesignOptions &d = o.design;
  const int threads = d.threads ? d.threads : DefaultThreadCount();
  const size_t total = d.files.size();
  TProgressLine line;
  const std::vector<TBatchRow> rows = RunBatch(d.files, o.sets, threads, [&](size_t done) {
    line.Update(std::to_string(done) + " / " + std::to_string(total) + " datoteka");
  });
  line.Finish();

  size_t ok = 0, failed = 0, invalid = 0, faults = 0;
  for (const TBatchRow &row : rows) {
    const TEvaluation &e = row.eval;
    // The order of the tests puts each row into exactly one count: validity matters only without a
    // fault, and allOk only for a valid row.
    ++(!e.fault.empty() ? faults : !e.valid ? invalid : e.allOk ? ok : failed);
  }
  const std::string csv = BatchCsv(rows);
  bool written = true;
  if (d.csv == "-") {
    std::fwrite(csv.data(), 1, csv.size(), stdout);
  } else {
    try {
      WriteFileAtomically(d.csv, csv);
    } catch (const TFault &f) {
      std::fprintf(stderr, "talvoren-cli: %s\n", f.what());
      written = false;
    }
  }
  std::fprintf(stderr,
               "talvoren-cli: datoteka %zu, %s s, dretvi %d: zadovoljava %zu, ne zadovoljava "
               "%zu, neispravni ulazni podaci %zu, pogreške %zu\n",
               total, F1(line.Seconds()).c_str(), threads, ok, failed, invalid, faults);
  // A table that could not be written counts as a fault even when every wall passed.
  if (!written || faults) return ExitFault;
  if (invalid) return ExitInvalidInput;
  return failed ? ExitCheckFailed : ExitAllOk;
}
