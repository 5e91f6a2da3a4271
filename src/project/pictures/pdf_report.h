// The report as a PDF, composed once for the window and talvoren-cli: A4 pages with the logo and
// title in the header and "Stranica N od M" in the footer, searchable text in embedded fonts,
// tables that never break a number, and the figures as vector drawings. Drawn through Qt's
// PDF writer, so a Qt GUI application must run.
#pragma once

#include "calc/results.h"
#include "doc/document.h"
#include "input/parameters.h"

#include <string>

// The PDF file of the report (valid results).
std::string PdfReport(const TParamValues &params, const TResults &results, const TDoc &report);
// PdfReport written to path (atomically). Throws TFault.
void ExportPdfReport(const std::string &path, const TParamValues &params, const TResults &results,
                     const TDoc &report);
