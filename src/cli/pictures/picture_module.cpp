// The module talvoren-cli-pictures: the exports with pictures of talvoren-cli, with Qt's GUI
// layer started for them on the offscreen platform (no display needed).
#include "cli/picture_export.h"

#include "input/fault.h"
#include "project/pictures/pdf_report.h"
#include "project/pictures/report_files.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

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

// Starts Qt's GUI layer (fonts need it) on the offscreen platform unless the environment names
// another; keep it while pictures are drawn. Null when it already runs.
std::unique_ptr<QGuiApplication> StartGui() {
  if (QGuiApplication::instance()) return nullptr;
  qInstallMessageHandler(QtMessages);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application keeps references to its arguments.
  static int argc = 1;
  static char name[] = "talvoren-cli";
  static char *argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void
talvoren_export_pictures(const TParamValues &params, const TResults &results, const TDoc &report,
                         const TPictureOutputs &outputs, std::vector<std::string> &faults) {
  static_assert(std::is_same_v<decltype(talvoren_export_pictures), TPictureExportEntry>);
  // The error page of invalid input draws nothing; every other output draws figures.
  std::unique_ptr<QGuiApplication> gui;
  if ((!outputs.html.empty() && results.valid) || !outputs.rtf.empty() || !outputs.pdf.empty())
    gui = StartGui();
  const auto write = [&](const std::string &path, const std::function<void()> &exportFile) {
    if (path.empty()) return;
    try {
      exportFile();
    } catch (const TFault &f) {
      faults.push_back(f.what());
    }
  };
  write(outputs.html, [&] { ExportReportPage(outputs.html, params, results, report); });
  write(outputs.rtf, [&] { ExportWordReport(outputs.rtf, params, results, report); });
  write(outputs.pdf, [&] { ExportPdfReport(outputs.pdf, params, results, report); });
}
