// The table of a batch run as comma-separated values.
#pragma once

#include "design/batch_run.h"

#include <string>
#include <vector>

// RFC 4180 text, UTF-8, CR LF line ends: a header line
// "file,valid,error,allOk,etaMax,governing,bars,steelPerM,concPerM,fault" and one line per row.
// valid and allOk are 1 or 0; numbers in shortest round-trip form with a decimal point; the
// result cells stay empty where nothing was computed. A text that a spreadsheet would take for
// a formula (leading =, +, -, @) is preceded by an apostrophe.
std::string BatchCsv(const std::vector<TBatchRow> &rows);
