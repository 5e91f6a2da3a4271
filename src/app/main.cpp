// talvoren: the program window. A .pzid file given as the argument is opened at start.
#include "app/main_window.h"
#include "app/report_view.h"
#include "app/shell_dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv) {
  PrepareWebEngine();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Talvoren"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/talvoren/talvoren.png")));
  // Qt's own dialogs (file dialogs, standard buttons) in Croatian where the translation is
  // installed.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Croatian), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  TQtShellDialogs dialogs;
  TMainForm form(dialogs);
  form.show();
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) form.OpenFile(args.at(1));
  return QApplication::exec();
}
