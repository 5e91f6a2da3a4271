// Qt's GUI layer as talvoren-cli starts it for the pictures of its exports.
#include "cli/report_export.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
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
