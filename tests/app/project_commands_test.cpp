// The window as a view of the open project, driven by real key presses on the offscreen
// platform: undo and redo of every kind of committed change with the title's "*", the quick
// save, and the exports that come out byte for byte as talvoren-cli writes them.
#include "fake_dialogs.h"

#include "app/figure_view.h"
#include "app/in_place_edit.h"
#include "app/main_window.h"
#include "app/markup_label_view.h"
#include "app/param_editor.h"
#include "doc/format.h"
#include "input/pzid_file.h"
#include "project/pictures/pdf_report.h"
#include "window_parts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray ReadBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TProjectCommandsTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();

  void UndoAndRedoWalkEveryKindOfChange();
  void QuickSaveWritesTheNamedFileWithoutAsking();
  void ExportsAreTheCommandLinesByteForByte();
  void RememberedAcrossStarts();
  void RecentFilesAndDroppedFiles();
  void NumbersReadInTheProgramsFormatAndRowsExplainThemselves();
  void PdfReportRepeatsTheHeaderOfALongTable();

private:
  void ShowWindow() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTRY_VERIFY(form->FigValid()[0]);
  }
  void Keys(QKeyCombination key) {
    QTest::keyClick(form->windowHandle(), key.key(), key.keyboardModifiers());
  }
  // Clears a number field and types text into it key by key; the pause recomputes.
  void TypeKeys(int param, const QString &text) {
    QLineEdit *field = Editor(*form)->NumberField(param);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  QPoint CentreOf(const std::string &key) {
    for (const THitRect &r : form->HitRects())
      if (r.key == key) return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    return {-1, -1};
  }
  double Param(int i) const { return form->Project().Params()[i]; }
  // A parameter file setting h.
  QString WriteWall(const QString &name, double h) {
    const QString path = dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("h=" + QByteArray::number(h) + "\r\n");
    return path;
  }
  QStringList RecentTexts() const {
    QStringList texts;
    for (QAction *a : RecentMenu(*form)->actions())
      texts << a->text();
    return texts;
  }

  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<TFakeDialogs> dialogs;
  std::unique_ptr<TMainForm> form;
};

void TProjectCommandsTest::init() {
  dir = std::make_unique<QTemporaryDir>();
  UseScratchSettings(dir->filePath("settings"));
  dialogs = std::make_unique<TFakeDialogs>();
  form = std::make_unique<TMainForm>(*dialogs, false);
}

void TProjectCommandsTest::cleanup() {
  dialogs->saveChanges = TSaveChangesAnswer::Discard;
  form.reset();
  dialogs.reset();
  dir.reset();
}

void TProjectCommandsTest::UndoAndRedoWalkEveryKindOfChange() {
  ShowWindow();
  QVERIFY(!form->isWindowModified());
  QVERIFY(!UndoAction(*form)->isEnabled());

  // A burst of typing ending in its recomputation: one step.
  TypeKeys(pnH, "4.5");
  QTRY_COMPARE(Param(pnH), 4.5);
  QVERIFY(form->isWindowModified());
  // A choice: drained ground (0) to undrained (1).
  QComboBox *drain = Editor(*form)->ChoiceList(pnDrn);
  drain->setFocus();
  QTest::keyClick(drain, Qt::Key_Down);
  QCOMPARE(Param(pnDrn), 1.0);
  // A value edited in the figure: the toe b1 from 1 to 1,2 m.
  const QPoint b1 = CentreOf("b1");
  QVERIFY(b1.x() >= 0);
  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, b1);
  QTRY_VERIFY(InPlaceEdit(*form)->isVisible());
  QTest::keyClicks(InPlaceEdit(*form), "1,2");
  QTest::keyClick(InPlaceEdit(*form), Qt::Key_Return);
  QCOMPARE(Param(pnB1), 1.2);
  // A design applied from the optimiser: the heel 3,0 m.
  TParamValues design = form->Project().Params();
  design[pnB3] = 3.0;
  form->ApplyDesign(design);
  QCOMPARE(form->Project().Results().geo.B, 1.2 + 0.4 + 3.0);
  // A project text: typed into its field, committed by Enter.
  QLineEdit *name = Editor(*form)->ProjectField(pfProject);
  name->setFocus();
  QTest::keyClicks(name, "Obilaznica <Z-3>");
  QTest::keyClick(name, Qt::Key_Return);
  QCOMPARE(form->Project().Info()[pfProject], std::string("Obilaznica <Z-3>"));

  // Ctrl+Z takes them back one by one, the editors following.
  Keys(Qt::ControlModifier | Qt::Key_Z);
  QCOMPARE(form->Project().Info()[pfProject], std::string());
  QCOMPARE(name->text(), QString());
  Keys(Qt::ControlModifier | Qt::Key_Z);
  QCOMPARE(Param(pnB3), 2.2);
  QCOMPARE(Editor(*form)->NumberField(pnB3)->text(), QString("2,2"));
  Keys(Qt::ControlModifier | Qt::Key_Z);
  QCOMPARE(Param(pnB1), 1.0);
  Keys(Qt::ControlModifier | Qt::Key_Z);
  QCOMPARE(Param(pnDrn), 0.0);
  QCOMPARE(drain->currentIndex(), 0);
  QVERIFY(form->isWindowModified());
  Keys(Qt::ControlModifier | Qt::Key_Z);
  QCOMPARE(Param(pnH), 4.0);
  QCOMPARE(Editor(*form)->NumberField(pnH)->text(), QString("4"));
  QCOMPARE(form->Project().Results().geo.H, 4.5); // recomputed: h + df
  // Back at the state it started with: no "*", nothing more to undo.
  QVERIFY(!form->isWindowModified());
  QVERIFY(!UndoAction(*form)->isEnabled());

  // Ctrl+Y and Ctrl+Shift+Z go forward again.
  Keys(Qt::ControlModifier | Qt::Key_Y);
  QCOMPARE(Param(pnH), 4.5);
  Keys(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
  QCOMPARE(Param(pnDrn), 1.0);
  QVERIFY(form->isWindowModified());

  // Ctrl+Z in a field with typing not yet computed takes back that typing first.
  TypeKeys(pnH, "6");
  QVERIFY(EditTimer(*form)->isActive());
  QTest::keyClick(Editor(*form)->NumberField(pnH), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Param(pnH), 4.5);
  QCOMPARE(Editor(*form)->NumberField(pnH)->text(), QString("4,5"));
  QVERIFY(!EditTimer(*form)->isActive());
  QVERIFY(RedoAction(*form)->isEnabled());

  // New starts a new history.
  dialogs->saveChanges = TSaveChangesAnswer::Discard;
  Keys(Qt::ControlModifier | Qt::Key_N);
  QCOMPARE(Param(pnH), 4.0);
  QVERIFY(!UndoAction(*form)->isEnabled());
  QVERIFY(!RedoAction(*form)->isEnabled());
  QVERIFY(!form->isWindowModified());
}

void TProjectCommandsTest::QuickSaveWritesTheNamedFileWithoutAsking() {
  ShowWindow();
  // Without a file Ctrl+S asks.
  const QString path = dir->filePath("zid.pzid");
  dialogs->savePath = path;
  TypeKeys(pnH, "4,5");
  Keys(Qt::ControlModifier | Qt::Key_S);
  QCOMPARE(dialogs->saveSpecs.size(), size_t(1));
  QCOMPARE(form->windowTitle(), "zid.pzid[*] – " + QString(MainCaption));
  QVERIFY(!form->isWindowModified());

  // With one it writes there at once, the typed value included.
  dialogs->savePath.clear();
  TypeKeys(pnH, "5");
  QVERIFY(form->isWindowModified() || EditTimer(*form)->isActive());
  Keys(Qt::ControlModifier | Qt::Key_S);
  QCOMPARE(dialogs->saveSpecs.size(), size_t(1));
  TParamValues saved;
  QVERIFY(LoadParams(saved, path.toStdString()) > 0);
  QCOMPARE(saved[pnH], 5.0);
  QVERIFY(!form->isWindowModified());
  // Undoing past the saved state marks the window changed again; redoing clears it.
  Keys(Qt::ControlModifier | Qt::Key_Z);
  QVERIFY(form->isWindowModified());
  Keys(Qt::ControlModifier | Qt::Key_Y);
  QVERIFY(!form->isWindowModified());

  // "Spremi kao..." always asks, proposing the current file.
  Keys(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S);
  QCOMPARE(dialogs->saveSpecs.size(), size_t(2));
  QCOMPARE(dialogs->saveSpecs.back().initialName, QString("zid.pzid"));

  // A file that cannot be written keeps the "*" and says why.
  TypeKeys(pnH, "5,5");
  QTRY_COMPARE(Param(pnH), 5.5);
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  QDir(dir->path()).mkdir("locked");
  QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  Keys(Qt::ControlModifier | Qt::Key_S);
  QFile::setPermissions(dir->path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (::geteuid() != 0) { // root writes anyway
    QCOMPARE(dialogs->errors.size(), 1);
    QVERIFY(form->isWindowModified());
  }
}

void TProjectCommandsTest::ExportsAreTheCommandLinesByteForByte() {
  // One moment and one set of identifiers for both programs.
  qputenv("SOURCE_DATE_EPOCH", "1700000000");
  const QString input = dir->filePath("zid.pzid");
  {
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("h=4.6\r\nb3=2.6\r\nphS=20\r\nuseKey=1\r\nprojekt=Obilaznica <Z-3> & \"{x}\" "
               "\xC4\x8D\xC5\xBE\r\noznaka=Z-3\r\n");
  }
  QVERIFY(form->OpenFile(input));
  QVERIFY(form->Project().Results().valid);
  QDir(dir->path()).mkdir("window");
  QDir(dir->path()).mkdir("cli");
  const QString window = dir->filePath("window/"), cli = dir->filePath("cli/");

  dialogs->savePath = window + "zid.rtf";
  form->CmdWord();
  dialogs->savePath = window + "zid.dxf";
  form->CmdDxf();
  dialogs->savePath = window + "zid.ifc";
  form->CmdIfc();
  dialogs->folder = window + "html";
  form->CmdHtml();
  QCOMPARE(dialogs->errors, QStringList());

  QProcess run;
  run.start(TALVOREN_CLI, {input, "--rtf", cli + "zid.rtf", "--dxf", cli + "zid.dxf", "--ifc",
                           cli + "zid.ifc", "--html", cli + "html"});
  QVERIFY(run.waitForFinished(120000));
  qunsetenv("SOURCE_DATE_EPOCH");
  QVERIFY2(run.exitCode() <= 1, run.readAllStandardError().constData());

  QStringList files = {"zid.rtf", "zid.dxf", "zid.ifc"};
  for (const QString &name : QDir(cli + "html").entryList(QDir::Files))
    files << "html/" + name;
  QCOMPARE(QDir(window + "html").entryList(QDir::Files), QDir(cli + "html").entryList(QDir::Files));
  QVERIFY(files.size() >= 8); // the page and its figures
  for (const QString &name : files) {
    const QByteArray a = ReadBytes(window + name), b = ReadBytes(cli + name);
    QVERIFY2(a.size() > 1000 || name.endsWith(".png"), qPrintable(name));
    QVERIFY2(a == b, qPrintable(name));
  }
  // The fixed moment is stamped into the model: 2023-11-14 22:13:20 UTC.
  QVERIFY(ReadBytes(cli + "zid.ifc").contains("2023-11-14T22:13:20"));
}

void TProjectCommandsTest::RememberedAcrossStarts() {
  ShowWindow();
  // Within the offscreen platform's screen of 800 × 600.
  form->setGeometry(10, 20, 770, 530);
  QTRY_COMPARE(InputSplitter(*form)->width(), 770 - 4);
  InputSplitter(*form)->setSizes({300, 470});
  QTest::qWait(20);
  const int left = InputSplitter(*form)->sizes().value(0);
  QVERIFY(left > 200 && left < 470 - 100); // moved from its start (470)
  Pages(*form)->setCurrentIndex(pgDiagrams);
  QDir(dir->path()).mkdir("dxf");
  dialogs->savePath = dir->filePath("dxf/zid.dxf");
  form->CmdDxf();
  QVERIFY(QFile::exists(dialogs->savePath));
  QVERIFY(form->close());

  // The next start: same size, splitter, page and folders.
  form = std::make_unique<TMainForm>(*dialogs, false);
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QCOMPARE(form->size(), QSize(770, 530));
  QCOMPARE(Pages(*form)->currentIndex(), int(pgDiagrams));
  Pages(*form)->setCurrentIndex(pgInput);
  QTRY_COMPARE(InputSplitter(*form)->sizes().value(0), left);
  dialogs->savePath.clear();
  form->CmdDxf();
  QCOMPARE(dialogs->saveSpecs.back().directory, dir->filePath("dxf"));
  // Other kinds start where the project is (none here: the last folder of the dialog).
  form->CmdIfc();
  QCOMPARE(dialogs->saveSpecs.back().directory, QString());
}

void TProjectCommandsTest::RecentFilesAndDroppedFiles() {
  QVERIFY(!RecentMenu(*form)->isEnabled());
  const QString a = WriteWall("a.pzid", 4.2), b = WriteWall("b.pzid", 4.4);
  QVERIFY(form->OpenFile(a));
  dialogs->savePath = b;
  QVERIFY(form->CmdSaveAs());
  QCOMPARE(RecentTexts(), QStringList({"&1 b.pzid", "&2 a.pzid"}));
  // At most eight, the newest first; a file opened again moves to the top.
  for (int i = 0; i < 9; ++i)
    QVERIFY(form->OpenFile(WriteWall(QString("w%1.pzid").arg(i), 4 + 0.1 * i)));
  QVERIFY(form->OpenFile(dir->filePath("w3.pzid")));
  QCOMPARE(RecentTexts(), QStringList({"&1 w3.pzid", "&2 w8.pzid", "&3 w7.pzid", "&4 w6.pzid",
                                       "&5 w5.pzid", "&6 w4.pzid", "&7 w2.pzid", "&8 w1.pzid"}));

  // Kept for the next start; a file gone since is dropped with a message when chosen.
  form = std::make_unique<TMainForm>(*dialogs, false);
  QCOMPARE(RecentTexts().size(), 8);
  QVERIFY(QFile::remove(dir->filePath("w8.pzid")));
  RecentMenu(*form)->actions()[1]->trigger();
  QCOMPARE(dialogs->informations.size(), 1);
  QVERIFY(dialogs->informations[0].endsWith(dir->filePath("w8.pzid")));
  QCOMPARE(RecentTexts().size(), 7);
  QVERIFY(form->Project().FileName().empty());
  RecentMenu(*form)->actions()[1]->trigger(); // now w7
  QCOMPARE(QString::fromStdString(form->Project().FileName()), dir->filePath("w7.pzid"));
  QCOMPARE(Param(pnH), 4.7);

  // A .pzid dropped on the window opens, after the question about unsaved edits.
  form->ApplyDesign([&] {
    TParamValues p = form->Project().Params();
    p[pnB3] = 3.0;
    return p;
  }());
  QMimeData pzid, text;
  pzid.setUrls({QUrl::fromLocalFile(a)});
  text.setUrls({QUrl::fromLocalFile(dir->filePath("notes.txt"))});
  QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &refused);
  QVERIFY(!refused.isAccepted());
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &pzid, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &enter);
  QVERIFY(enter.isAccepted());
  dialogs->saveChanges = TSaveChangesAnswer::Discard;
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &pzid, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &drop);
  QTRY_COMPARE(QString::fromStdString(form->Project().FileName()), a);
  QCOMPARE(dialogs->saveChangesQuestions.size(), 1);
  QCOMPARE(Param(pnH), 4.2);
  QCOMPARE(Param(pnB3), 2.2);
}

void TProjectCommandsTest::NumbersReadInTheProgramsFormatAndRowsExplainThemselves() {
  ShowWindow();
  // Typed with a point: the field keeps what is typed while it has the focus, and shows the
  // program's "1,2" once left.
  TypeKeys(pnB1, "1.20");
  QTRY_COMPARE(Param(pnB1), 1.2);
  QCOMPARE(Editor(*form)->NumberField(pnB1)->text(), QString("1.20"));
  QTest::keyClick(Editor(*form)->NumberField(pnB1), Qt::Key_Tab);
  QCOMPARE(Editor(*form)->NumberField(pnB1)->text(), QString("1,2"));
  // A field left before the pause ended shows it after the recomputation.
  TypeKeys(pnB3, "2.50");
  Editor(*form)->NumberField(pnH)->setFocus();
  QTRY_COMPARE(Param(pnB3), 2.5);
  QCOMPARE(Editor(*form)->NumberField(pnB3)->text(), QString("2,5"));

  // Every row names its key, unit, default and the values accepted.
  QCOMPARE(
      Editor(*form)->NumberField(pnB3)->toolTip(),
      QString(
          "Duljina stražnje pete b3\nKljuč: b3\nJedinica: m\nZadano: 2,2\nDopušteno: (0, 100]"));
  QCOMPARE(Editor(*form)->NameLabel(pnB3)->toolTip(), Editor(*form)->NumberField(pnB3)->toolTip());
  const QString drain = Editor(*form)->ChoiceList(pnDrn)->toolTip();
  QVERIFY2(drain.contains("Ključ: drn\nIzbor:\n  0 = "), qPrintable(drain));
  for (int i = 0; i < ParamCount; ++i)
    QVERIFY2(
        Editor(*form)->ValueControl(i)->toolTip().contains(QString("Ključ: ") + ParDefs[i].key),
        ParDefs[i].key);
}

// The PDF report sets a table longer than a page with its header row on every page and no row
// split, as poppler reads the pages.
void TProjectCommandsTest::PdfReportRepeatsTheHeaderOfALongTable() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils is missing");
  TDoc doc;
  doc.AddHeading("1. Dugačka tablica");
  doc.BeginTable("Redak\tOpis retka\tVrijednost [kN/m]");
  for (int i = 1; i <= 120; ++i)
    doc.AddRow(std::to_string(i) + "\tredak broj " + std::to_string(i) + "\t" + F2(i * 1.25) +
               " kN/m");
  doc.EndTable();
  const QString pdf = dir->filePath("duga.pdf");
  ExportPdfReport(pdf.toStdString(), form->Project().Params(), form->Project().Results(), doc);
  QProcess text;
  text.start("pdftotext", {"-layout", pdf, "-"});
  QVERIFY(text.waitForFinished(30000));
  const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
  QVERIFY(pages.size() >= 3); // two pages at least, and what follows the last form feed
  int rows = 0;
  for (int p = 0; p + 1 < pages.size(); ++p) {
    QVERIFY2(pages[p].contains("Opis retka"), qPrintable(QString::number(p + 1)));
    QVERIFY(pages[p].contains(QString("Stranica %1 od %2").arg(p + 1).arg(pages.size() - 1)));
    rows += int(pages[p].count(QRegularExpression("redak broj \\d+ +\\d+,\\d\\d[ \\x{00A0}]kN/m")));
  }
  QCOMPARE(rows, 120);
}

QTEST_MAIN(TProjectCommandsTest)
#include "project_commands_test.moc"
