// The report page in Qt WebEngine on the offscreen platform: the page of the default wall and
// the error page of invalid input, read back from the browser.
#include "fake_dialogs.h"

#include "app/main_window.h"
#include "app/param_editor.h"
#include "app/report_view.h"
#include "window_parts.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

class TReportWebViewTest : public QObject {
  Q_OBJECT
private slots:
  void ReportAndErrorPageInTheBrowser();

private:
  // The text the browser shows once the page that is loading now has loaded.
  static QString LoadedText(TReportView &view);
};

QString TReportWebViewTest::LoadedText(TReportView &view) {
  QSignalSpy loaded(&view, &TReportView::PageLoaded);
  if (!loaded.wait(60000)) return "(not loaded)";
  if (!loaded.first().first().toBool()) return "(load failed)";
  QString text;
  bool done = false;
  view.WebView()->page()->toPlainText([&](const QString &t) {
    text = t;
    done = true;
  });
  QElapsedTimer waited;
  waited.start();
  while (!done && waited.elapsed() < 30000)
    QTest::qWait(20);
  return done ? text : "(no text)";
}

void TReportWebViewTest::ReportAndErrorPageInTheBrowser() {
  QTemporaryDir scratch;
  UseScratchSettings(scratch.path());
  TFakeDialogs dialogs;
  TMainForm form(dialogs, true);
  QVERIFY(ReportView(form)->HasWebView());
  form.show();
  Pages(form)->setCurrentIndex(pgReport);
  const QString report = LoadedText(*ReportView(form));
  QVERIFY2(report.contains("STATIČKI PRORAČUN AB KONZOLNOG POTPORNOG ZIDA"), qPrintable(report));
  QVERIFY(report.contains("PREGLED DOKAZA NOSIVOSTI I UPORABLJIVOSTI"));
  QVERIFY(report.contains("η = Ed/Rd"));
  QCOMPARE(ReportView(form)->WebView()->url(),
           QUrl::fromLocalFile(form.TempFolder() + "proracun.html"));

  // Invalid input while the page shows: the error page with the text as typed ("<=" intact).
  Editor(form)->NumberField(FindParam("beta"))->setText("40");
  QVERIFY(form.Recompute());
  QCOMPARE(LoadedText(*ReportView(form)).trimmed(),
           QString("Proračun nije proveden: Nagib terena mora biti 0 <= beta <= fi'k zasipa."));
  QVERIFY(dialogs.errors.isEmpty());
}

int main(int argc, char **argv) {
  PrepareWebEngine();
  QApplication app(argc, argv);
  TReportWebViewTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "report_web_view_test.moc"
