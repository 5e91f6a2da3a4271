// talvoren-cli: the wall computed in batch, for scripts and tests.
#include "cli/cli_options.h"
#include "cli/json_writer.h"
#include "cli/summary.h"

#include "calc/results.h"
#include "input/fault.h"
#include "input/file_io.h"
#include "input/parameters.h"
#include "input/pzid_file.h"
#include "report/compute.h"
#include "report/document.h"
#include "report/plain_text.h"

#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int ExitAllOk = 0;
constexpr int ExitCheckFailed = 1;
constexpr int ExitInvalidInput = 2;
constexpr int ExitFault = 3;
constexpr int ExitUsage = 64;

void Print(std::FILE *stream, const std::string &text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

int Run(const TCliOptions &o) {
  TParamValues params;
  LoadDefaults(params);
  TResults results;
  TDoc doc;
  // Read, set, compute, then write what is asked. A fault in reading stops everything; a fault
  // in computing or saving still leaves a JSON answer that names it.
  std::string fault;
  const auto note = [&](const TFault &f) {
    fault += (fault.empty() ? "" : " ") + std::string(f.what());
  };
  bool read = true;
  try {
    if (!o.file.empty()) LoadParams(params, o.file);
  } catch (const TFault &f) {
    note(f);
    read = false;
  }
  if (read) {
    for (const auto &[index, value] : o.sets)
      params[index] = value;
    try {
      ComputeAll(params, &doc, results);
    } catch (const TFault &f) {
      note(f);
    }
    // The parameter set is saved even when it cannot be computed, as the window's Save does.
    try {
      if (!o.save.empty()) SaveParams(params, o.save);
    } catch (const TFault &f) {
      note(f);
    }
  }

  if (!o.json.empty()) {
    const std::string json =
        ResultsToJson(params, results, fault.empty() ? std::nullopt : std::optional(fault));
    if (o.json == "-")
      Print(stdout, json);
    else
      WriteFileAtomically(o.json, json);
  }
  if (!fault.empty()) {
    Print(stderr, fault + "\n");
    return ExitFault;
  }
  if (o.text) Print(stdout, DocToPlainText(doc));
  // The summary stands in for every other output.
  if (o.json.empty() && !o.text && o.save.empty()) Print(stdout, SummaryText(results));
  if (!results.valid) {
    Print(stderr, results.error + "\n");
    return ExitInvalidInput;
  }
  return results.allOk ? ExitAllOk : ExitCheckFailed;
}

} // namespace

int main(int argc, char **argv) {
  TCliOptions options;
  try {
    options = ParseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const TUsageError &e) {
    Print(stderr, "talvoren-cli: " + e.message + "\nTry 'talvoren-cli --help'.\n");
    return ExitUsage;
  }
  if (options.help) {
    Print(stdout, CliUsage);
    return ExitAllOk;
  }
  try {
    const int status = Run(options);
    if (std::fflush(stdout) != 0) {
      Print(stderr, "talvoren-cli: standard output could not be written\n");
      return ExitFault;
    }
    return status;
  } catch (const TFault &f) {
    Print(stderr, std::string(f.what()) + "\n");
  } catch (const std::bad_alloc &) {
    Print(stderr, "talvoren-cli: out of memory\n");
  } catch (const std::exception &e) {
    Print(stderr, std::string("talvoren-cli: ") + e.what() + "\n");
  }
  return ExitFault;
}
