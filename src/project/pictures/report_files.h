// The exports with pictures, composed once for the window and talvoren-cli: the report page
// with its figure bitmaps and the Word report with its metafile figures. They draw through the
// Qt canvas, so a Qt GUI application must run.
#pragma once

#include "calc/results.h"
#include "doc/document.h"
#include "input/file_io.h"
#include "input/parameters.h"

#include <string>
#include <vector>

// The title of the Word report.
extern const char *const WordReportTitle;

// The report page "proracun.html" and one bitmap "fig_<counter>_<figure>.png" per figure, all
// for folder (with its trailing separator), the bitmaps holding s pixels per logical pixel;
// for invalid results the error page alone. Nothing is written.
std::vector<TFileBytes> ReportPageFiles(const std::string &folder, int counter, double s,
                                        const TParamValues &params, const TResults &results,
                                        const TDoc &report);

// The report page exported: ReportPageFiles at 96 dpi with counter 1, written together into
// folder, which is made when missing (and removed again when the write fails). Throws TFault.
void ExportReportPage(const std::string &folder, const TParamValues &params,
                      const TResults &results, const TDoc &report);

// The Word report (RTF) with the logo in its header and every figure as a metafile picture.
std::string WordReport(const TParamValues &params, const TResults &results, const TDoc &report);
// WordReport written to path (atomically). Throws TFault.
void ExportWordReport(const std::string &path, const TParamValues &params, const TResults &results,
                      const TDoc &report);
