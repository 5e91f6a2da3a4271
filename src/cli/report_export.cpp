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

void ExportHtml(const std::string &folder, const TParamValues &params, const TResults &results,
                const TDoc &report) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder))
    throw TFault("Mapa \"" + folder + "\" se ne može napraviti: " +
                 (ec ? ec.message() : std::string("postoji datoteka tog naziva")) + ".");
  const std::string dir = folder.back() == '/' ? folder : folder + "/";
  std::string page;
  if (results.valid) {
    const TFigureFiles files{dir, 1, &params, &results, 1.0};
    page = WriteHtml(report, "Talvoren", [&](int figure, double w, double h) {
      return FigureBitmapFile(files, figure, w, h);
    });
  } else {
    page = HtmlErrorPage(results.error);
  }
  WriteFileAtomically(dir + "proracun.html", page);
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
