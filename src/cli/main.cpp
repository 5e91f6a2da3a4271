// talvoren-cli: the wall computed in batch, for scripts and tests.
#include "cli/batch_command.h"
#include "cli/cli_options.h"
#include "cli/exit_status.h"
#include "cli/interrupt.h"
#include "cli/optimize_command.h"
#include "cli/parameter_list.h"
#include "cli/picture_export.h"
#include "cli/summary.h"
#include "project/json_writer.h"

#include "calc/results.h"
#include "doc/document.h"
#include "draw/dxf_sheet.h"
#include "ifc/ifc_model.h"
#include "ifc/version.h"
#include "input/fault.h"
#include "input/file_io.h"
#include "input/parameters.h"
#include "input/pzid_file.h"
#include "project/export_stamp.h"
#include "report/compute.h"
#include "report/plain_text.h"

#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

void Print(std::FILE *stream, const std::string &text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// Every message on standard error names the program first. Usage errors are written in
// English like the usage text; what concerns the wall and its files (validation, faults) in
// Croatian like every other message of the program.
void Message(const std::string &text) {
  Print(stderr, "talvoren-cli: " + text + "\n");
}

int Run(const TCliOptions &o) {
  TParamValues params;
  LoadDefaults(params);
  TProjectInfo info;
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
    // A file without a single parameter line (a report, a wrong file) is not taken for the
    // default wall: nothing is computed or written from it.
    if (!o.file.empty() && LoadParams(params, o.file, &info) == 0) {
      results.error = NotAParameterFile(o.file);
      read = false;
    }
  } catch (const TFault &f) {
    note(f);
    read = false;
  }
  if (read) {
    for (const auto &[index, value] : o.sets)
      params[index] = value;
    for (const auto &[field, text] : o.texts)
      info[field] = text;
    // The report document is assembled only for the outputs that show it.
    const bool needReport = o.text || !o.html.empty() || !o.rtf.empty() || !o.pdf.empty();
    bool computed = true;
    try {
      ComputeAll(params, needReport ? &doc : nullptr, results, info);
    } catch (const TFault &f) {
      note(f);
      computed = false;
    }
    // The parameter set is saved even when it cannot be computed, as the window's Save does.
    try {
      if (!o.save.empty()) SaveParams(params, o.save, info);
    } catch (const TFault &f) {
      note(f);
    }
    // The model is written only for a wall that was computed from valid input.
    try {
      if (!o.ifc.empty() && results.valid) {
        const TExportStamp stamp = UserExportStamp();
        ExportIfc(o.ifc, params, results, stamp.time, stamp.random, info);
      }
    } catch (const TFault &f) {
      note(f);
    }
    // The drawing sheet likewise, as the window's DXF command does.
    try {
      if (!o.dxf.empty() && results.valid) ExportDxf(o.dxf, params, results, info);
    } catch (const TFault &f) {
      note(f);
    }
    // The report page shows the validation text for invalid input, as the window's report
    // page does; the Word report, like the window's Word command, needs valid input.
    // A build without Qt refuses these options before anything is read.
#ifdef TALVOREN_PICTURES
    TPictureOutputs pictures;
    if (computed) pictures.html = o.html;
    if (computed && results.valid) pictures.rtf = o.rtf;
    if (computed && results.valid) pictures.pdf = o.pdf;
    for (const std::string &message : ExportPictures(params, results, doc, pictures))
      note(TFault(message));
#endif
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
    Message(fault);
    return ExitFault;
  }
  if (o.text) Print(stdout, DocToPlainText(doc));
  // The summary stands in for every other output.
  if (o.json.empty() && !o.text && o.save.empty() && o.ifc.empty() && o.dxf.empty() &&
      o.html.empty() && o.rtf.empty() && o.pdf.empty())
    Print(stdout, SummaryText(results));
  if (!results.valid) {
    Message(results.error);
    return ExitInvalidInput;
  }
  return results.allOk ? ExitAllOk : ExitCheckFailed;
}

// Everything written to standard output reached it: its buffer empties, and no write before
// failed (a write larger than the buffer fails at once and leaves nothing to flush).
bool StandardOutputWritten() {
  return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

} // namespace

int main(int argc, char **argv) {
  PrepareStandardStreams();
  ExitOnInterrupt();
  TCliOptions options;
  try {
    options = ParseCliOptions(ProgramArguments(argc, argv));
  } catch (const TUsageError &e) {
    Message(e.message + "\nTry 'talvoren-cli --help'.");
    return ExitUsage;
  }
  try {
    int status = ExitAllOk;
    if (options.help)
      Print(stdout, std::string(CliUsage) + DesignUsage);
    else if (options.version)
      Print(stdout, std::string("talvoren-cli (Talvoren) ") + TalvorenVersion + "\n");
    else if (options.params)
      Print(stdout, ParameterList());
    else if (options.design.optimize)
      status = RunOptimize(options);
    else if (options.design.batch)
      status = RunBatchCommand(options);
    else
      status = Run(options);
    if (!StandardOutputWritten()) {
      Message("Standardni izlaz se ne može zapisati.");
      return ExitFault;
    }
    return status;
  } catch (const TFault &f) {
    Message(f.what());
  } catch (const std::bad_alloc &) {
    Message("Nema dovoljno memorije.");
  } catch (const std::exception &e) {
    Message(std::string("Neočekivana pogreška: ") + e.what());
  }
  return ExitFault;
}
