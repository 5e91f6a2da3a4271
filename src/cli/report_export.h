// The report page and the Word report of talvoren-cli, with their figures drawn through the
// Qt canvas on the offscreen platform (no display needed).
#pragma once

#include "calc/results.h"
#include "doc/document.h"
#include "input/parameters.h"

#include <memory>
#include <string>

class QGuiApplication;

// Starts Qt's GUI layer (fonts need it) on the offscreen platform unless the environment names
// another; keep it while pictures are drawn. Null when it already runs.
std::unique_ptr<QGuiApplication> StartPictures();

// Both need StartPictures.
// folder/proracun.html and its figure bitmaps fig_1_N.bmp beside it, the folder made when
// missing; for invalid results the error page alone. Throws TFault on a file fault.
void ExportHtml(const std::string &folder, const TParamValues &params, const TResults &results,
                const TDoc &report);

// The Word report (RTF) with the logo in its header and every figure as a metafile picture;
// the caller writes it only for valid results. Throws TFault on a file fault.
void ExportRtf(const std::string &path, const TParamValues &params, const TResults &results,
               const TDoc &report);
