// The window on the offscreen platform with the dialogs answered by the test: start-up,
// recomputation, the file commands, the exports and the result views.
#include "fake_dialogs.h"

#include "app/dpi_aware.h"
#include "app/figure_view.h"
#include "app/in_place_edit.h"
#include "app/main_window.h"
#include "app/param_editor.h"
#include "app/report_view.h"
#include "app/view_texts.h"
#include "doc/format.h"
#include "input/pzid_file.h"
#include "report/compute.h"
#include "window_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "draw/canvas_painter.h"

#include <memory>
#include <random>
#include <sys/stat.h>

namespace {

const int ParH = FindParam("h");
const int ParBeta = FindParam("beta");
const int ParGc = FindParam("gc");

// The action of a menu by its text (without the accelerator marks), or null.
QAction *MenuAction(QMainWindow &window, const QString &menu, const QString &text) {
  for (QAction *m : window.menuBar()->actions())
    if (m->text().remove('&') == menu && m->menu())
      for (QAction *a : m->menu()->actions())
        if (a->text().remove('&') == text) return a;
  return nullptr;
}

QString ReadText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

} // namespace

class TMainWindowTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();

  void StartsWithTheDefaultWallComputed();
  void LayoutAtTheScreensResolution();
  void InvalidInputShowsTheValidationText();
  void TypingRecomputesOncePausedAndSaveTakesTheTypedText();
  void TextThatIsNoNumberKeepsTheLastValue();
  void NewSaveOpenRoundTrip();
  void FileThatCannotBeReadOrWrittenKeepsTheState();
  void FaultKeepsThePreviousResults();
  void ExportsProposeTheirNames();
  void ExportsWriteTheirFiles();
  void ExportsRefuseInvalidInput();
  void UnsavedEditsAreAskedFor();
  void ReportIsBuiltWhenShown();
  void ShortcutsAndAbout();
  void FigureViewsDrawFromTheirCaches();
  void ReportBitmapsAreNamedPerBuild();

private:
  // Types text into a parameter's number field as a user would (the pause timer starts).
  void Type(int param, const QString &text) { Editor(*form)->NumberField(param)->setText(text); }

  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<TFakeDialogs> dialogs;
  std::unique_ptr<TMainForm> form;
};

void TMainWindowTest::init() {
  dir = std::make_unique<QTemporaryDir>();
  UseScratchSettings(dir->filePath("settings"));
  dialogs = std::make_unique<TFakeDialogs>();
  form = std::make_unique<TMainForm>(*dialogs, false);
}

void TMainWindowTest::cleanup() {
  form.reset();
  dialogs.reset();
  dir.reset();
}

void TMainWindowTest::StartsWithTheDefaultWallComputed() {
  TParamValues defaults;
  LoadDefaults(defaults);
  QVERIFY(form->Project().Params() == defaults);
  TResults expected;
  ComputeAll(defaults, nullptr, expected);
  QVERIFY(form->Project().Results().valid);
  QCOMPARE(form->Project().Results().etaMax, expected.etaMax);
  QVERIFY(form->Project().FileName().empty());
  QVERIFY(form->Project().Report().Count() > 0);

  // Two blanks, then one of the two conclusions; the bars of Poz 1 with the spacing in cm.
  const QString status = StatusText(*form)->text();
  QVERIFY2(status.startsWith("  SVI DOKAZI ZADOVOLJAVAJU  |  eta_max = ") ||
               status.startsWith("  NEKI DOKAZI NE ZADOVOLJAVAJU  |  eta_max = "),
           qPrintable(status));
  QVERIFY(status.contains("  |  Armatura: Poz1 fi" + QString::number(expected.phS) + "/" +
                          QString::fromStdString(F1(expected.sW / 10)) + ", Poz2 fi"));
  QVERIFY(ErrorLabel(*form)->text().isEmpty());

  // One summary row per check; the rows not satisfied in red, the others in the normal colour.
  QCOMPARE(SummaryList(*form)->rowCount(), int(expected.checks.size()));
  int red = 0;
  for (int r = 0; r < SummaryList(*form)->rowCount(); ++r) {
    const bool ok = CheckOk(expected.checks[r].eta);
    QCOMPARE(SummaryList(*form)->item(r, 5)->text(), ok ? QString("OK") : QString("NE"));
    for (int c = 0; c < 7; ++c) {
      const QBrush brush = SummaryList(*form)->item(r, c)->foreground();
      QCOMPARE(brush.style() != Qt::NoBrush && brush.color() == QColor(Qt::red), !ok);
    }
    red += ok ? 0 : 1;
  }
  QVERIFY(red > 0); // the default wall fails the seismic sliding and bearing checks

  // The schedule's rows, then the three totals.
  const int n = int(expected.sched.size());
  QVERIFY(n > 0);
  QCOMPARE(ScheduleGrid(*form)->rowCount(), n + 3);
  QCOMPARE(ScheduleGrid(*form)->item(0, 0)->text(), QString::number(expected.sched[0].mark));
  QCOMPARE(ScheduleGrid(*form)->item(n, 1)->text(), QString("UKUPNO armatura B500B"));
  QCOMPARE(ScheduleGrid(*form)->item(n, 8)->text(), QString::fromStdString(F2(expected.steelMass)));
  // Numbers flush right, texts at the left.
  const auto right = [](const QTableWidgetItem *item) {
    return (item->textAlignment() & Qt::AlignRight) != 0;
  };
  QVERIFY(right(SummaryList(*form)->item(0, 2)) && right(SummaryList(*form)->item(0, 4)));
  QVERIFY(!right(SummaryList(*form)->item(0, 0)) && !right(SummaryList(*form)->item(0, 5)));
  QVERIFY(right(ScheduleGrid(*form)->item(0, 2)) && right(ScheduleGrid(*form)->item(n, 8)));
  QVERIFY(!right(ScheduleGrid(*form)->item(0, 1)));
  QCOMPARE(ScheduleGrid(*form)->item(n + 1, 1)->text(), QString("Beton C30/37 [m3]"));
  QCOMPARE(ScheduleGrid(*form)->item(n + 1, 8)->text(),
           QString::fromStdString(F2(expected.concVol)));
  QCOMPARE(ScheduleGrid(*form)->item(n + 2, 1)->text(), QString("Oplata [m2]"));
  QCOMPARE(ScheduleGrid(*form)->item(n + 2, 0)->text(), QString());

  QCOMPARE(Editor(*form)->NumberField(ParH)->text(), QString("4"));
  QCOMPARE(form->windowTitle(), QString(MainCaption) + "[*]");
  QVERIFY(!form->isWindowModified());
}

void TMainWindowTest::LayoutAtTheScreensResolution() {
  const QStringList buttons = {"Novi",      "Otvori...", "Spremi...",  "Proračun",   "Ispis u Word",
                               "Izvoz DXF", "Izvoz IFC", "O programu", "Ispis u PDF"};
  // The PDF report's button stands beside the Word report's.
  const int lefts[] = {220, 336, 452, 580, 708, 940, 1056, 1184, 824};
  for (int i = 0; i < 9; ++i) {
    QCOMPARE(ToolbarButton(*form, i)->text(), buttons[i]);
    QCOMPARE(ToolbarButton(*form, i)->geometry(),
             QRect(ScaleDpi(lefts[i]), ScaleDpi(10), ScaleDpi(112), ScaleDpi(28)));
  }
  const QStringList pages = {"Ulazni podaci i geometrija", "Pregled dokaza", "Proračun",
                             "Dijagrami", "Nacrt i iskaz armature"};
  QCOMPARE(Pages(*form)->count(), 5);
  for (int i = 0; i < 5; ++i)
    QCOMPARE(Pages(*form)->tabText(i), pages[i]);
  QCOMPARE(FigureTabs(*form)->tabText(0), QString("Geometrija – klik na plavu kotu za izmjenu"));
  QCOMPARE(FigureTabs(*form)->tabText(1),
           QString("Opterećenja – klik na plavu vrijednost za izmjenu"));
  QCOMPARE(SummaryList(*form)->horizontalHeaderItem(4)->text(), QString("eta = Ed/Rd"));
  QCOMPARE(SummaryList(*form)->columnWidth(0), ScaleDpi(260));
  QCOMPARE(ScheduleGrid(*form)->horizontalHeaderItem(3)->text(), QString("Razmak [cm]"));
  QCOMPARE(ScheduleGrid(*form)->height(), ScaleDpi(230));
  QCOMPARE(DiagramChoice(*form)->count(), 6);
  QCOMPARE(DiagramChoice(*form)->currentText(), QString("Momenti savijanja MEd"));
  QVERIFY(EditTimer(*form)->isSingleShot());
  QCOMPARE(EditTimer(*form)->interval(), 450);
  QVERIFY(!EditTimer(*form)->isActive());
  QVERIFY(InPlaceEdit(*form)->isHidden());
}

void TMainWindowTest::InvalidInputShowsTheValidationText() {
  Type(ParBeta, "40"); // steeper than the backfill's angle of friction
  QVERIFY(form->Recompute());
  const QString error = "Nagib terena mora biti 0 <= beta <= fi'k zasipa.";
  QVERIFY(!form->Project().Results().valid);
  QCOMPARE(ErrorLabel(*form)->text(), "  " + error);
  QCOMPARE(StatusText(*form)->text(), QString("  Neispravni ulazni podaci."));
  QCOMPARE(SummaryList(*form)->rowCount(), 0);
  QCOMPARE(ScheduleGrid(*form)->rowCount(), 0);

  // The report page: the error page with the text escaped, shown as text.
  Pages(*form)->setCurrentIndex(pgReport);
  const QString page = ReadText(form->TempFolder() + "proracun.html");
  QCOMPARE(page, QString("<!DOCTYPE html>\r\n<html><head><meta charset=\"windows-1250\">"
                         "<title>Talvoren</title></head><body style=\"font-family:Arial\">"
                         "<p style=\"color:#b2342b\">"
                         "<b>Prora&#269;un nije proveden:</b> Nagib terena mora biti 0 &lt;= "
                         "beta &lt;= fi'k zasipa.</p></body></html>\r\n"));
  QCOMPARE(ReportView(*form)->TextView()->toPlainText().trimmed(),
           "Proračun nije proveden: " + error);

  // Back to a valid wall: everything is filled again.
  Type(ParBeta, "0");
  QVERIFY(form->Recompute());
  QVERIFY(form->Project().Results().valid);
  QVERIFY(ErrorLabel(*form)->text().isEmpty());
  QVERIFY(SummaryList(*form)->rowCount() > 0);
  QVERIFY(ReportView(*form)->TextView()->toPlainText().contains(
      "STATIČKI PRORAČUN AB KONZOLNOG POTPORNOG ZIDA"));
}

void TMainWindowTest::TypingRecomputesOncePausedAndSaveTakesTheTypedText() {
  Type(ParH, "4,1");
  QVERIFY(EditTimer(*form)->isActive());
  QTest::qWait(300);
  Type(ParH, "4,2"); // restarts the pause
  QTest::qWait(300);
  // 600 ms after the first keystroke, but only 300 after the last: nothing computed yet.
  QCOMPARE(form->Project().Params()[ParH], 4.0);
  QTRY_COMPARE_WITH_TIMEOUT(form->Project().Params()[ParH], 4.2, 2000);
  QCOMPARE(form->Project().Results().geo.H, 4.2 + 0.5);
  QVERIFY(!EditTimer(*form)->isActive());

  // A value typed just before Save is in the file, though not yet computed.
  const QString path = dir->filePath("typed.pzid");
  dialogs->savePath = path;
  Type(ParH, "4,35");
  QVERIFY(form->CmdSave());
  TParamValues saved;
  LoadParams(saved, path.toStdString());
  QCOMPARE(saved[ParH], 4.35);
  // The saved set is a committed change: computed, one step of the history.
  QCOMPARE(form->Project().Results().geo.H, 4.35 + 0.5);
  QVERIFY(!form->isWindowModified());
}

void TMainWindowTest::TextThatIsNoNumberKeepsTheLastValue() {
  Type(ParH, "12a");
  QVERIFY(form->Recompute());
  QCOMPARE(form->Project().Params()[ParH], 4.0);
  QCOMPARE(Editor(*form)->NumberField(ParH)->palette().color(QPalette::Base),
           QColor(0xFF, 0xC0, 0xC0));
  Type(ParH, " 5 ");
  QVERIFY(form->Recompute());
  QCOMPARE(form->Project().Params()[ParH], 5.0);
  QVERIFY(Editor(*form)->NumberField(ParH)->palette().color(QPalette::Base) !=
          QColor(0xFF, 0xC0, 0xC0));
}

void TMainWindowTest::NewSaveOpenRoundTrip() {
  // Save after start proposes no name.
  const QString path = dir->filePath("zid1.pzid");
  dialogs->savePath = path;
  Type(ParH, "4,5");
  QVERIFY(form->CmdSave());
  QCOMPARE(dialogs->saveSpecs.back().initialName, QString());
  QCOMPARE(dialogs->saveSpecs.back().filter, QString("Talvoren – ulazni podaci (*.pzid)"));
  QCOMPARE(dialogs->saveSpecs.back().defaultSuffix, QString("pzid"));
  QVERIFY(QFile::exists(path));
  QCOMPARE(QString::fromStdString(form->Project().FileName()), path);
  QCOMPARE(form->windowTitle(), "zid1.pzid[*] – " + QString(MainCaption));
  QVERIFY(!form->isWindowModified());

  // New: the defaults again, no question since everything is saved.
  form->CmdNew();
  QVERIFY(dialogs->saveChangesQuestions.isEmpty());
  QCOMPARE(form->Project().Params()[ParH], 4.0);
  QCOMPARE(Editor(*form)->NumberField(ParH)->text(), QString("4"));
  QVERIFY(form->Project().FileName().empty());
  QCOMPARE(form->Project().Results().geo.H, 4.5);
  dialogs->savePath.clear();
  form->CmdSave();
  QCOMPARE(dialogs->saveSpecs.back().initialName, QString());

  // Open: the file's values in the editors and in the results.
  dialogs->openPath = path;
  form->CmdOpen();
  QCOMPARE(dialogs->openSpecs.back().filter,
           QString("Talvoren – ulazni podaci (*.pzid);;Sve datoteke (*)"));
  QCOMPARE(dialogs->openSpecs.back().defaultSuffix, QString("pzid"));
  QCOMPARE(form->Project().Params()[ParH], 4.5);
  QCOMPARE(Editor(*form)->NumberField(ParH)->text(), QString("4,5"));
  QCOMPARE(form->Project().Results().geo.H, 5.0);
  QCOMPARE(QString::fromStdString(form->Project().FileName()), path);
  QVERIFY(!form->HasUnsavedEdits());
  form->CmdSaveAs();
  QCOMPARE(dialogs->saveSpecs.back().initialName, QString("zid1.pzid"));
  QCOMPARE(dialogs->saveSpecs.back().directory, dir->path());

  // Cancelling the open dialog changes nothing.
  dialogs->openPath.clear();
  form->CmdOpen();
  QCOMPARE(QString::fromStdString(form->Project().FileName()), path);
  QCOMPARE(form->Project().Params()[ParH], 4.5);

  // A file given by a relative name (the command line) is kept with its full path.
  QDir::setCurrent(dir->path());
  QVERIFY(form->OpenFile("zid1.pzid"));
  QCOMPARE(QString::fromStdString(form->Project().FileName()), path);
}

void TMainWindowTest::FileThatCannotBeReadOrWrittenKeepsTheState() {
  Type(ParH, "4,5");
  QVERIFY(form->Recompute());
  const TParamValues before = form->Project().Params();
  dialogs->openPath = dir->filePath("missing.pzid");
  dialogs->saveChanges = TSaveChangesAnswer::Discard;
  form->CmdOpen();
  QCOMPARE(dialogs->errors.size(), 1);
  QVERIFY(dialogs->errors[0].contains("missing.pzid"));
  QVERIFY(form->Project().Params() == before);
  QVERIFY(form->Project().FileName().empty());
  QCOMPARE(Editor(*form)->NumberField(ParH)->text(), QString("4,5"));

  dialogs->savePath = dir->filePath("no/such/folder/zid.pzid");
  QVERIFY(!form->CmdSave());
  QCOMPARE(dialogs->errors.size(), 2);
  QVERIFY(dialogs->errors[1].contains("no/such/folder/zid.pzid"));
  QVERIFY(form->Project().FileName().empty());
  QVERIFY(form->isWindowModified());

  // A file in which not a single line sets a parameter (a report, binary garbage) and a FIFO
  // are refused with a message naming the file; parameters, results and file name stay.
  const QString saved = dir->filePath("zid.pzid");
  dialogs->savePath = saved;
  QVERIFY(form->CmdSave());
  const double eta = form->Project().Results().etaMax;
  const QString report = dir->filePath("izvjestaj.rtf"), garbage = dir->filePath("smece.pzid"),
                fifo = dir->filePath("cijev.pzid");
  {
    QFile r(report);
    QVERIFY(r.open(QIODevice::WriteOnly));
    r.write("{\\rtf1\\ansi Prora\xC4\x8Dun: h = 4 m, L = 10 m}\r\n");
    QFile g(garbage);
    QVERIFY(g.open(QIODevice::WriteOnly));
    std::mt19937 rng(7);
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
      bytes.append(static_cast<char>(rng() & 0xFF));
    g.write(bytes);
  }
  QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const struct {
    QString path, reason;
  } refused[] = {
      {report, "nije datoteka ulaznih podataka"},
      {garbage, "nije datoteka ulaznih podataka"},
      {fifo, "nije obična datoteka"},
  };
  for (const auto &c : refused) {
    const qsizetype errors = dialogs->errors.size();
    dialogs->openPath = c.path;
    form->CmdOpen();
    QCOMPARE(dialogs->errors.size(), errors + 1);
    QVERIFY2(dialogs->errors.last().contains(c.path) && dialogs->errors.last().contains(c.reason),
             qPrintable(dialogs->errors.last()));
    QVERIFY(form->Project().Params() == before);
    QCOMPARE(form->Project().Results().etaMax, eta);
    QCOMPARE(QString::fromStdString(form->Project().FileName()),
             QFileInfo(saved).absoluteFilePath());
    QVERIFY(!form->isWindowModified());
  }
}

void TMainWindowTest::FaultKeepsThePreviousResults() {
  const TResults before = form->Project().Results();
  const int rows = SummaryList(*form)->rowCount();
  const int counter = form->FigCounter();
  Type(ParGc, "1e308"); // the self-weight overflows
  QVERIFY(!form->Recompute());
  QCOMPARE(dialogs->errors.size(), 1);
  QVERIFY2(dialogs->errors[0].contains("Proračun je prekinut"), qPrintable(dialogs->errors[0]));
  // The typed value stays in the editor; results and views are those of the last calculation.
  QCOMPARE(form->Project().Params()[ParGc], 1e308);
  QVERIFY(form->Project().Results().valid);
  QCOMPARE(form->Project().Results().etaMax, before.etaMax);
  QCOMPARE(form->Project().Results().checks.size(), before.checks.size());
  QCOMPARE(SummaryList(*form)->rowCount(), rows);
  QCOMPARE(form->FigCounter(), counter);
  QVERIFY(StatusText(*form)->text().startsWith("  Proračun nije proveden"));
  // Exports stop at the fault without a dialog.
  form->CmdIfc();
  QVERIFY(dialogs->saveSpecs.empty());
  QCOMPARE(dialogs->errors.size(), 2);

  Type(ParGc, "25");
  QVERIFY(form->Recompute());
  QVERIFY(StatusText(*form)->text().startsWith("  SVI") ||
          StatusText(*form)->text().startsWith("  NEKI"));
}

void TMainWindowTest::ExportsProposeTheirNames() {
  form->CmdWord();
  QCOMPARE(dialogs->saveSpecs.back().initialName, QString("Staticki_proracun_potpornog_zida.rtf"));
  QCOMPARE(dialogs->saveSpecs.back().filter,
           QString("Word dokument (RTF) (*.rtf);;Word 97-2003 (*.doc)"));
  QCOMPARE(dialogs->saveSpecs.back().defaultSuffix, QString("rtf"));
  form->CmdDxf();
  QCOMPARE(dialogs->saveSpecs.back().initialName, QString("Potporni_zid_armatura.dxf"));
  QCOMPARE(dialogs->saveSpecs.back().filter, QString("AutoCAD DXF (*.dxf)"));
  QCOMPARE(dialogs->saveSpecs.back().defaultSuffix, QString("dxf"));
  form->CmdIfc();
  QCOMPARE(dialogs->saveSpecs.back().initialName, QString("Potporni_zid.ifc"));
  QCOMPARE(dialogs->saveSpecs.back().filter, QString("IFC 2x3 (*.ifc)"));
  QCOMPARE(dialogs->saveSpecs.back().defaultSuffix, QString("ifc"));
  // Cancelled: no file, no message.
  QVERIFY(QDir(dir->path()).isEmpty());
  QVERIFY(dialogs->informations.isEmpty() && dialogs->questions.isEmpty());
  QVERIFY(dialogs->errors.isEmpty());

  // After opening zid1.pzid the Word report is proposed as zid1.rtf.
  const QString path = dir->filePath("zid1.pzid");
  SaveParams(form->Project().Params(), path.toStdString());
  QVERIFY(form->OpenFile(path));
  form->CmdWord();
  QCOMPARE(dialogs->saveSpecs.back().initialName, QString("zid1.rtf"));
}

void TMainWindowTest::ExportsWriteTheirFiles() {
  // Through the toolbar's buttons. DXF: the drawing sheet, then the message with the path.
  const QString dxf = dir->filePath("zid.dxf");
  dialogs->savePath = dxf;
  ToolbarButton(*form, 5)->click();
  QCOMPARE(dialogs->informations.last(), "DXF datoteka je spremljena:\n" + dxf);
  const QString dxfText = ReadText(dxf);
  QVERIFY(dxfText.startsWith("0\r\nSECTION\r\n2\r\nHEADER\r\n"));
  QVERIFY(dxfText.contains("ARMATURA") && dxfText.endsWith("EOF\r\n"));

  // IFC: the model.
  const QString ifc = dir->filePath("zid.ifc");
  dialogs->savePath = ifc;
  ToolbarButton(*form, 6)->click();
  QCOMPARE(dialogs->informations.last(), "IFC datoteka je spremljena:\n" + ifc);
  const QString ifcText = ReadText(ifc);
  QVERIFY(ifcText.startsWith("ISO-10303-21;"));
  QVERIFY(ifcText.contains("IFCREINFORCINGBAR") && ifcText.contains("END-ISO-10303-21;"));

  // Word: the RTF report, the question, and the file opened only on Yes.
  const QString rtf = dir->filePath("zid.rtf");
  dialogs->savePath = rtf;
  dialogs->yes = false;
  ToolbarButton(*form, 4)->click();
  QCOMPARE(dialogs->questions.last(),
           "Izvještaj je spremljen u datoteku:\n" + rtf + "\n\nOtvoriti ga u Wordu?");
  QVERIFY(dialogs->opened.isEmpty());
  const QString rtfText = ReadText(rtf);
  QVERIFY(rtfText.startsWith("{\\rtf1"));
  QVERIFY(rtfText.contains("Talvoren \\u8211? stati\\u269?ki prora\\u269?un AB konzolnog "
                           "potpornog zida"));
  QVERIFY(rtfText.contains("STATI\\u268?KI PRORA\\u268?UN"));
  QVERIFY(rtfText.contains("\r\n") && !rtfText.contains(QRegularExpression("[^\r]\n")));
  dialogs->yes = true;
  ToolbarButton(*form, 4)->click();
  QCOMPARE(dialogs->opened, QStringList{rtf});
  QVERIFY(dialogs->errors.isEmpty());

  // PDF: the same report as a PDF, composed as talvoren-cli composes it.
  const QString pdf = dir->filePath("zid.pdf");
  dialogs->savePath = pdf;
  dialogs->yes = false;
  ToolbarButton(*form, 8)->click();
  QCOMPARE(dialogs->saveSpecs.back().filter, QString("PDF dokument (*.pdf)"));
  QCOMPARE(dialogs->questions.last(),
           "Izvještaj je spremljen u datoteku:\n" + pdf + "\n\nOtvoriti ga?");
  QFile pdfFile(pdf);
  QVERIFY(pdfFile.open(QIODevice::ReadOnly));
  const QByteArray pdfBytes = pdfFile.readAll();
  QVERIFY(pdfBytes.startsWith("%PDF-"));
  QVERIFY(pdfBytes.contains("/MediaBox [0 0 595.000000 842.000000]")); // A4
  QCOMPARE(dialogs->opened, QStringList{rtf});
  QVERIFY(dialogs->errors.isEmpty());

  // An export that cannot be written keeps the file that was there.
  QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::ExeOwner);
  dialogs->savePath = dxf;
  ToolbarButton(*form, 5)->click();
  QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QCOMPARE(dialogs->errors.size(), 1);
  QVERIFY(dialogs->errors[0].contains(dxf));
  QCOMPARE(ReadText(dxf), dxfText);
}

void TMainWindowTest::ExportsRefuseInvalidInput() {
  Type(ParBeta, "40");
  for (auto command : {&TMainForm::CmdWord, &TMainForm::CmdDxf, &TMainForm::CmdIfc}) {
    dialogs->errors.clear();
    (form.get()->*command)();
    QCOMPARE(dialogs->errors, QStringList{"Proračun nije moguće provesti: Nagib terena mora biti "
                                          "0 <= beta <= fi'k zasipa."});
  }
  QVERIFY(dialogs->saveSpecs.empty());
  // The recomputation before the export did happen.
  QVERIFY(!form->Project().Results().valid);
  QCOMPARE(StatusText(*form)->text(), QString("  Neispravni ulazni podaci."));
}

void TMainWindowTest::UnsavedEditsAreAskedFor() {
  form->show();
  Type(ParH, "5");
  // Cancel: nothing changes, the typed value stays.
  dialogs->saveChanges = TSaveChangesAnswer::Cancel;
  form->CmdNew();
  QCOMPARE(dialogs->saveChangesQuestions.size(), 1);
  QCOMPARE(Editor(*form)->NumberField(ParH)->text(), QString("5"));
  QCOMPARE(form->Project().Params()[ParH], 5.0);
  dialogs->openPath = dir->filePath("other.pzid");
  form->CmdOpen();
  QVERIFY(dialogs->openSpecs.empty());
  QVERIFY(!form->close());
  QVERIFY(form->isVisible());

  // Save: the edits are written first, then New goes on.
  const QString path = dir->filePath("saved.pzid");
  dialogs->saveChanges = TSaveChangesAnswer::Save;
  dialogs->savePath = path;
  form->CmdNew();
  TParamValues saved;
  LoadParams(saved, path.toStdString());
  QCOMPARE(saved[ParH], 5.0);
  QCOMPARE(form->Project().Params()[ParH], 4.0);
  // Saving cancelled in its dialog drops the action.
  Type(ParH, "6");
  dialogs->savePath.clear();
  form->CmdNew();
  QCOMPARE(form->Project().Params()[ParH], 6.0);

  // Discard: the window closes.
  dialogs->saveChanges = TSaveChangesAnswer::Discard;
  QVERIFY(form->close());
  QCOMPARE(dialogs->saveChangesQuestions.size(), 6);
}

void TMainWindowTest::ReportIsBuiltWhenShown() {
  const QString folder = form->TempFolder();
  QVERIFY(folder.endsWith('/'));
  QCOMPARE(QFileInfo(folder).permissions() &
               ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                 QFile::WriteUser | QFile::ExeUser),
           QFileDevice::Permissions());
  // Not built while another page shows.
  QVERIFY(form->ReportDirty());
  QCOMPARE(form->FigCounter(), 0);
  QVERIFY(!QFile::exists(folder + "proracun.html"));

  QFile stale(folder + "fig_0_1.png");
  QVERIFY(stale.open(QIODevice::WriteOnly));
  stale.close();
  Pages(*form)->setCurrentIndex(pgReport);
  QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
  QVERIFY(!form->ReportDirty());
  QCOMPARE(form->FigCounter(), 1);
  QVERIFY(!QFile::exists(folder + "fig_0_1.png"));
  const QString page = ReadText(folder + "proracun.html");
  QVERIFY(page.contains("STATI&#268;KI PRORA&#268;UN AB KONZOLNOG POTPORNOG ZIDA"));
  QVERIFY(page.endsWith("</html>\r\n"));
  QCOMPARE(ReportView(*form)->PageUrl(), QUrl::fromLocalFile(folder + "proracun.html"));
  QVERIFY(ReportView(*form)->TextView()->toPlainText().contains("PREGLED DOKAZA NOSIVOSTI"));

  // Shown again without a recomputation: not rebuilt. Recomputed while shown: rebuilt at once.
  Pages(*form)->setCurrentIndex(pgSummary);
  QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
  QCOMPARE(form->FigCounter(), 1);
  Pages(*form)->setCurrentIndex(pgReport);
  QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
  QCOMPARE(form->FigCounter(), 1);
  QVERIFY(form->Recompute());
  QCOMPARE(form->FigCounter(), 2);
  QVERIFY(!form->ReportDirty());
  // Calculate recomputes (the report shows: rebuilt), then shows the summary; a recomputation
  // there leaves the report stale until it shows again.
  form->CmdCalculate();
  QCOMPARE(form->FigCounter(), 3);
  QCOMPARE(Pages(*form)->currentIndex(), int(pgSummary));
  QVERIFY(form->Recompute());
  QVERIFY(form->ReportDirty());
  QCOMPARE(form->FigCounter(), 3);
  Pages(*form)->setCurrentIndex(pgReport);
  QCOMPARE(form->FigCounter(), 4);

  // A folder removed while the program runs is replaced by a new private one.
  QDir(folder).removeRecursively();
  QVERIFY(form->Recompute());
  QVERIFY(dialogs->errors.isEmpty());
  QVERIFY(form->TempFolder() != folder);
  QVERIFY(QFile::exists(form->TempFolder() + "proracun.html"));
}

void TMainWindowTest::ShortcutsAndAbout() {
  // Every command in its menu with its shortcut; the toolbar's buttons name them.
  const std::vector<std::array<QString, 3>> commands = {
      {"Datoteka", "Novi", "Ctrl+N"},
      {"Datoteka", "Otvori...", "Ctrl+O"},
      {"Datoteka", "Spremi", "Ctrl+S"},
      {"Datoteka", "Spremi kao...", "Ctrl+Shift+S"},
      {"Uredi", "Poništi", "Ctrl+Z"},
      {"Uredi", "Ponovi", "Ctrl+Shift+Z"},
      {"Proračun", "Proračun", "F9"},
      {"Proračun", "Optimiraj...", "Ctrl+Shift+O"},
      {"Izvoz", "Ispis u Word...", "Ctrl+Shift+W"},
      {"Izvoz", "Ispis u PDF...", "Ctrl+Shift+P"},
      {"Izvoz", "Izvoz DXF...", "Ctrl+Shift+D"},
      {"Izvoz", "Izvoz IFC...", "Ctrl+Shift+I"},
      {"Izvoz", "Izvoz HTML...", "Ctrl+Shift+H"},
      {"Pomoć", "O programu", "F1"}};
  QStringList menus;
  for (QAction *menu : form->menuBar()->actions())
    menus << menu->text().remove('&');
  QCOMPARE(menus, QStringList({"Datoteka", "Uredi", "Proračun", "Izvoz", "Pomoć"}));
  for (const auto &[menu, text, key] : commands) {
    QAction *action = MenuAction(*form, menu, text);
    QVERIFY2(action, qPrintable(text));
    QCOMPARE(action->shortcut(), QKeySequence(key));
  }
  QCOMPARE(MenuAction(*form, "Uredi", "Ponovi")->shortcuts().value(1), QKeySequence("Ctrl+Y"));
  QCOMPARE(ToolbarButton(*form, 2)->toolTip(), QString("Spremi... (Ctrl+S)"));

  form->show();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
  QTRY_COMPARE(dialogs->saveSpecs.size(), size_t(1));
  QTest::keyClick(form->windowHandle(), Qt::Key_F9);
  QTRY_COMPARE(Pages(*form)->currentIndex(), int(pgSummary));
  // The exports by their keys: each asks for its file.
  QTest::keyClick(form->windowHandle(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(dialogs->saveSpecs.back().defaultSuffix, QString("dxf"));
  QTest::keyClick(form->windowHandle(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(dialogs->saveSpecs.back().defaultSuffix, QString("ifc"));
  QTest::keyClick(form->windowHandle(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(dialogs->saveSpecs.back().defaultSuffix, QString("rtf"));
  QTest::keyClick(form->windowHandle(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(dialogs->folderSpecs.size(), size_t(1));

  form->CmdAbout();
  const QStringList lines = dialogs->informations.last().split('\n');
  QCOMPARE(lines.size(), 7);
  QCOMPARE(lines[0], QString("Talvoren 1.1"));
  QCOMPARE(lines[1], QString("AB konzolni potporni zid s posmičnim zubom"));
  QCOMPARE(lines[4], QString());
  QCOMPARE(lines[6], QString("Rezultate treba provjeriti odgovorni projektant."));
}

namespace {

// Whether anything but white was drawn.
bool Drawn(const QImage &image) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

bool HasKey(const std::vector<THitRect> &hits, const std::string &key) {
  for (const THitRect &r : hits)
    if (r.key == key) return true;
  return false;
}

} // namespace

void TMainWindowTest::FigureViewsDrawFromTheirCaches() {
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  // The input figure: the geometry with its clickable values inside the view.
  QTRY_VERIFY(form->FigValid()[0]);
  const QSize view = InputView(*form)->size();
  QCOMPARE(form->FigCache()[0].size(), view);
  QVERIFY(Drawn(form->FigCache()[0]));
  QVERIFY(HasKey(form->HitRects(), "b1") && HasKey(form->HitRects(), "h"));
  QVERIFY(HasKey(form->HitRects(), "B")); // the footing width, which the editor turns into b3
  for (const THitRect &r : form->HitRects())
    QVERIFY(r.Left >= 0 && r.Top >= 0 && r.Right <= view.width() && r.Bottom <= view.height() &&
            r.Left < r.Right && r.Top < r.Bottom);

  // Painted again without a change: the cached picture, not a new one.
  const qint64 picture = form->FigCache()[0].cacheKey();
  InputView(*form)->repaint();
  QCOMPARE(form->FigCache()[0].cacheKey(), picture);

  // The loads tab: figure 2 with its own values.
  FigureTabs(*form)->setCurrentIndex(1);
  QVERIFY(!form->FigValid()[0]);
  QTRY_VERIFY(form->FigValid()[0]);
  QVERIFY(HasKey(form->HitRects(), "qQ") && !HasKey(form->HitRects(), "b1"));

  // The diagram and the drawing are drawn when their pages show.
  Pages(*form)->setCurrentIndex(pgDiagrams);
  QTRY_VERIFY(form->FigValid()[1]);
  QVERIFY(Drawn(form->FigCache()[1]));
  Pages(*form)->setCurrentIndex(pgDrawing);
  QTRY_VERIFY(form->FigValid()[2]);
  QVERIFY(Drawn(form->FigCache()[2]));
  // Another diagram: only its slot is redrawn.
  DiagramChoice(*form)->setCurrentIndex(0);
  QVERIFY(!form->FigValid()[1] && form->FigValid()[2]);

  // Invalid input: the drawing (and every other figure) shows the validation text in place of
  // a wall that would stand on its head.
  Type(ParBeta, "40");
  QVERIFY(form->Recompute());
  QVERIFY(!form->FigValid()[0] && !form->FigValid()[1] && !form->FigValid()[2]);
  QTRY_VERIFY(form->FigValid()[2]);
  QVERIFY(Drawn(form->FigCache()[2]));
  Pages(*form)->setCurrentIndex(pgInput);
  QTRY_VERIFY(form->FigValid()[0]);
  QVERIFY(Drawn(form->FigCache()[0]));
}

void TMainWindowTest::ReportBitmapsAreNamedPerBuild() {
  std::vector<int> figures;
  for (int i = 0; i < form->Project().Report().Count(); ++i)
    if (form->Project().Report().Item(i).kind == dkFigure)
      figures.push_back(form->Project().Report().Item(i).figure);
  QVERIFY(figures.size() >= 3);
  const QString folder = form->TempFolder();
  Pages(*form)->setCurrentIndex(pgReport);
  const QString page = ReadText(folder + "proracun.html");
  for (int f : figures) {
    QVERIFY(QFile::exists(folder + QString("fig_1_%1.png").arg(f)));
    QVERIFY(page.contains(QString("src=\"fig_1_%1.png\"").arg(f)));
  }
  // Figure 1 is 16 × 11 cm on the page: 605 × 416 pixels at 96 dpi.
  QVERIFY(page.contains("src=\"fig_1_1.png\" width=\"605\" height=\"416\""));
  QImage bitmap(folder + "fig_1_1.png");
  QCOMPARE(bitmap.size(), QSize(605, 416));
  QVERIFY(Drawn(bitmap));

  // The next build: new names, the old pictures gone.
  QVERIFY(form->Recompute());
  for (int f : figures) {
    QVERIFY(!QFile::exists(folder + QString("fig_1_%1.png").arg(f)));
    QVERIFY(QFile::exists(folder + QString("fig_2_%1.png").arg(f)));
  }
  QCOMPARE(QDir(folder).entryList({"fig_*.png"}).size(), qsizetype(figures.size()));

  // The Word report carries the figures as metafiles and the logo as PNG.
  const QString rtf = dir->filePath("zid.rtf");
  dialogs->savePath = rtf;
  form->CmdWord();
  const QString text = ReadText(rtf);
  QCOMPARE(text.count("\\pict\\emfblip"), qsizetype(figures.size()));
  QVERIFY(text.contains("\\pict\\pngblip"));
}

QTEST_MAIN(TMainWindowTest)
#include "main_window_test.moc"
