// The report page and the Word report written by talvoren-cli.
#include "cli/report_export.h"

#include "input/fault.h"
#include "input/file_io.h"
#include "qtcanvas/figure_pictures.h"
#include "report/html_writer.h"
#include "report/rtf_writer.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// Standard error carries the program's own messages; Qt's notes about its environment (a
// missing runtime folder and the like) are dropped, its errors kept. A platform named in the
// environment that cannot start ends the program as a fault, not with an abort.
void QtMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  std::fprintf(stderr, "talvoren-cli: %s\n", message.toLocal8Bit().constData());
  if (type == QtFatalMsg) {
    std::fflush(stderr);
    std::_Exit(3);
  }
}

} // namespace

std::unique_ptr<QGuiApplication> StartPictures() {
  if (QGuiApplication::instance()) return nullptr;
  qInstallMessageHandler(QtMessages);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application keeps references to its arguments.
  static int argc = 1;
  static char name[] = "talvoren-cli";
  static char *argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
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

void ExportHtml(const std::string &folder, const TParamValues &params, const TResults &results,
                const TDoc &report) {
  const std::vector<std::filesystem::path> made = MakeFolder(folder);
  const std::string dir = folder.back() == '/' ? folder : folder + "/";
  // The page and its pictures are replaced together or not at all: a page beside the pictures
  // of another wall would tell a wrong story.
  std::vector<TFileBytes> files;
  try {
    std::string page;
    if (results.valid) {
      const TFigureFiles figures{dir, 1, &params, &results, 1.0, &files};
      page = WriteHtml(report, "Talvoren", [&](int figure, double w, double h) {
        return FigureBitmapFile(figures, figure, w, h);
      });
    } else {
      page = HtmlErrorPage(results.error);
    }
    files.push_back({dir + "proracun.html", std::move(page)});
    WriteFilesTogether(files);
  } catch (...) {
    // A folder this run made holds nothing of anyone else's: it goes again.
    std::error_code ec;
    for (auto p = made.rbegin(); p != made.rend(); ++p)
      std::filesystem::remove(*p, ec);
    throw;
  }
}

void ExportRtf(const std::string &path, const TParamValues &params, const TResults &results,
               const TDoc &report) {
  const std::string rtf =
      WriteRtf(report, "Talvoren – statički proračun AB konzolnog potpornog zida", LogoPicture(),
               [&](int figure, double w, double h) {
                 return FigureEmfPicture(params, results, figure, w, h);
               });
  WriteFileAtomically(path, rtf);
}
