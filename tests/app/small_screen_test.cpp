// The window on small screens: at 1366 × 768 and 1280 × 720 the whole window, the status line
// included, lies on the screen at start; at 1024 × 700 every command is still reachable through
// the menu bar; the window is never larger than the screen. Each screen size runs in a child
// process of its own, on the offscreen platform configured with that screen.
#include "fake_dialogs.h"

#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

class TSmallScreenTest : public QObject {
  Q_OBJECT
private slots:
  void WholeWindowOnTheScreen();
};

void TSmallScreenTest::WholeWindowOnTheScreen() {
  QTemporaryDir scratch;
  UseScratchSettings(scratch.path());
  TFakeDialogs dialogs;
  TMainForm form(dialogs, false);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(50); // the second fit, once the frame is placed
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  qInfo() << "screen" << free << "window" << form.frameGeometry() << "minimum"
          << form.minimumSize();

  // The frame and everything in it on the screen.
  QVERIFY(free.contains(form.frameGeometry()));
  QVERIFY(form.minimumWidth() <= free.width() && form.minimumHeight() <= free.height());
  // The status line at the bottom, visible and as wide as the window.
  QStatusBar *status = form.statusBar();
  QVERIFY(status->isVisible());
  const QRect line(status->mapToGlobal(QPoint(0, 0)), status->size());
  QVERIFY(free.contains(line));
  QCOMPARE(status->width(), form.width());
  QVERIFY(status->height() >= 15);

  // Every command in a menu that fits on the menu bar.
  QMenuBar *bar = form.menuBar();
  int commands = 0;
  for (QAction *menu : bar->actions()) {
    const QRect at = bar->actionGeometry(menu);
    QVERIFY2(at.right() < bar->width() && at.isValid(), qPrintable(menu->text()));
    for (QAction *a : menu->menu()->actions())
      if (!a->isSeparator() && !a->menu()) ++commands;
  }
  // Novi, Otvori, Spremi, Spremi kao, Izlaz; Poništi, Ponovi; Proračun, Optimiraj; the five
  // exports; O programu.
  QCOMPARE(commands, 15);
  // What the toolbar holds beyond the window's right edge is in the menus.
  for (QPushButton *button : form.Buttons)
    if (button->geometry().right() >= form.width())
      qInfo() << "button beyond the edge, in the menu:" << button->text();
}

namespace {

// The offscreen platform with one screen of the size.
std::string ScreenConfig(const QString &folder, int width, int height) {
  const std::string path = (folder + "/screen.json").toStdString();
  std::ofstream(path) << "{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"small\", "
                         "\"x\": 0, \"y\": 0, \"width\": "
                      << width << ", \"height\": " << height
                      << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
  return path;
}

} // namespace

int main(int argc, char **argv) {
  if (argc == 4 && std::string(argv[1]) == "--screen") {
    // A child: the test on one screen.
    const std::string platform = std::string("offscreen:configfile=") + argv[3];
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    QApplication app(argc, argv);
    TSmallScreenTest test;
    char *args[] = {argv[0], nullptr};
    return QTest::qExec(&test, 1, args);
  }
  const std::pair<int, int> screens[] = {{1366, 768}, {1280, 720}, {1024, 700}};
  QTemporaryDir folder; // QtCore alone, no application needed
  int failed = 0;
  for (const auto &[w, h] : screens) {
    std::printf("screen %d x %d\n", w, h);
    std::fflush(stdout);
    const std::string command = std::string("'") + argv[0] + "' --screen " + std::to_string(w) +
                                "x" + std::to_string(h) + " '" + ScreenConfig(folder.path(), w, h) +
                                "'";
    if (std::system(command.c_str()) != 0) ++failed;
  }
  return failed == 0 ? 0 : 1;
}

#include "small_screen_test.moc"
