// The exports of talvoren-cli that draw pictures (the report page, the Word and PDF reports). They
// need Qt, which a run without them never loads: they live in a module of their own,
// talvoren-cli-pictures, opened only when one of them is asked for.
#pragma once

#include "calc/results.h"
#include "doc/document.h"
#include "input/parameters.h"

#include <string>
#include <vector>

// The outputs with pictures of one run; an empty path asks for nothing.
struct TPictureOutputs {
  std::string html; // folder of the report page and its figure bitmaps
  std::string rtf;  // the Word report
  std::string pdf;  // the PDF report

  bool Any() const { return !html.empty() || !rtf.empty() || !pdf.empty(); }
};

// Writes every output asked for of the computed wall (report: its report document), each on
// its own: one that fails leaves the others to be written. Returns the messages of the faults,
// in the order of the outputs; empty when everything was written. A module that cannot be
// opened is one such fault. A Qt platform that cannot start ends the process with status 3.
std::vector<std::string> ExportPictures(const TParamValues &params, const TResults &results,
                                        const TDoc &report, const TPictureOutputs &outputs);

// The module's one entry: ExportPictures with the answer in faults. It is looked up by this
// name, which C linkage keeps unmangled.
using TPictureExportEntry = void(const TParamValues &params, const TResults &results,
                                 const TDoc &report, const TPictureOutputs &outputs,
                                 std::vector<std::string> &faults);
inline constexpr const char *PictureExportEntryName = "talvoren_export_pictures";
