// The report page and the Word report of the window and of talvoren-cli.
#include "project/pictures/report_files.h"

#include "input/fault.h"
#include "qtcanvas/figure_pictures.h"
#include "report/html_writer.h"
#include "report/rtf_writer.h"

#include <filesystem>
#include <system_error>

const char *const WordReportTitle = "Talvoren – statički proračun AB konzolnog potpornog zida";

std::vector<TFileBytes> ReportPageFiles(const std::string &folder, int counter, double s,
                                        const TParamValues &params, const TResults &results,
                                        const TDoc &report) {
  std::vector<TFileBytes> files;
  std::string page;
  if (results.valid) {
    const TFigureFiles figures{folder, counter, &params, &results, s, &files};
    page = WriteHtml(report, "Talvoren", [&](int figure, double w, double h) {
      return FigureBitmapFile(figures, figure, w, h);
    });
  } else {
    page = HtmlErrorPage(results.error);
  }
  files.push_back({folder + "proracun.html", std::move(page)});
  return files;
}

namespace {

// Makes the folder with every missing parent; returns those it made, the outermost first.
std::vector<std::filesystem::path> MakeFolder(const std::string &folder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> made;
  std::error_code ec;
  for (fs::path p = fs::path(folder).lexically_normal(); !p.empty() && !fs::exists(p, ec);
       p = p.parent_path()) {
    made.insert(made.begin(), p);
    if (p == p.parent_path() || p.parent_path().empty()) break;
  }
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    for (auto p = made.rbegin(); p != made.rend(); ++p)
      fs::remove(*p, ec);
    throw TFault("Mapa \"" + folder + "\" se ne može napraviti: " +
                 (ec ? SystemReason(ec.value()) : std::string("postoji datoteka tog naziva")) +
                 ".");
  }
  return made;
}

} // namespace

void ExportReportPage(const std::string &folder, const TParamValues &params,
                      const TResults &results, const TDoc &report) {
  const std::vector<std::filesystem::path> made = MakeFolder(folder);
  const std::string dir = folder.back() == '/' ? folder : folder + "/";
  try {
    // The page and its pictures are replaced together or not at all: a page beside the
    // pictures of another wall would tell a wrong story.
    WriteFilesTogether(ReportPageFiles(dir, 1, 1.0, params, results, report));
  } catch (...) {
    // A folder this run made holds nothing of anyone else's: it goes again.
    std::error_code ec;
    for (auto p = made.rbegin(); p != made.rend(); ++p)
      std::filesystem::remove(*p, ec);
    throw;
  }
}

std::string WordReport(const TParamValues &params, const TResults &results, const TDoc &report) {
  return WriteRtf(report, WordReportTitle, LogoPicture(), [&](int figure, double w, double h) {
    return FigureEmfPicture(params, results, figure, w, h);
  });
}

void ExportWordReport(const std::string &path, const TParamValues &params, const TResults &results,
                      const TDoc &report) {
  WriteFileAtomically(path, WordReport(params, results, report));
}
