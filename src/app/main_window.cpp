// The window's layout, start-up and shutdown, the recomputation and the toolbar's commands.
#include "app/main_window.h"

#include "app/dpi_aware.h"
#include "app/figure_view.h"
#include "app/in_place_edit.h"
#include "app/logo_view.h"
#include "app/param_editor.h"
#include "app/report_view.h"
#include "app/shell_dialogs.h"
#include "app/view_texts.h"
#include "app/wait_cursor.h"
#include "doc/markup.h"
#include "draw/dxf_sheet.h"
#include "ifc/export_clock.h"
#include "ifc/ifc_model.h"
#include "ifc/version.h"
#include "input/fault.h"
#include "input/file_io.h"
#include "input/pzid_file.h"
#include "qtcanvas/figure_pictures.h"
#include "report/compute.h"
#include "report/rtf_writer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <ctime>
#include <memory>
#include <new>
#include <random>

const char *const MainCaption =
    "Talvoren – AB konzolni potporni zid (GSN, GSU, armatura; HRN EN 1992, 1997, 1998)";

namespace {

// The toolbar's buttons, left to right: caption, left edge at 96 dpi, command and shortcut.
struct TCommandDef {
  const char *caption;
  int left;
  void (*run)(TMainForm &form);
  const char *shortcut; // empty: none
};

const std::array<TCommandDef, 8> CommandDefs = {{
    {"Novi", 220, [](TMainForm &f) { f.CmdNew(); }, "Ctrl+N"},
    {"Otvori...", 336, [](TMainForm &f) { f.CmdOpen(); }, "Ctrl+O"},
    {"Spremi...", 452, [](TMainForm &f) { f.CmdSave(); }, "Ctrl+S"},
    {"Proračun", 580, [](TMainForm &f) { f.CmdCalculate(); }, "F9"},
    {"Ispis u Word", 708, [](TMainForm &f) { f.CmdWord(); }, ""},
    {"Izvoz DXF", 824, [](TMainForm &f) { f.CmdDxf(); }, ""},
    {"Izvoz IFC", 940, [](TMainForm &f) { f.CmdIfc(); }, ""},
    {"O programu", 1068, [](TMainForm &f) { f.CmdAbout(); }, ""},
}};
static_assert(CommandDefs.size() == 8);

const char *const PageCaptions[] = {"Ulazni podaci i geometrija", "Pregled dokaza", "Proračun",
                                    "Dijagrami", "Nacrt i iskaz armature"};

const QString OpenFilter = QStringLiteral("Talvoren – ulazni podaci (*.pzid);;Sve datoteke (*)");
const QString SaveFilter = QStringLiteral("Talvoren – ulazni podaci (*.pzid)");
const QString WordFilter = QStringLiteral("Word dokument (RTF) (*.rtf);;Word 97-2003 (*.doc)");
const QString DxfFilter = QStringLiteral("AutoCAD DXF (*.dxf)");
const QString IfcFilter = QStringLiteral("IFC 2x3 (*.ifc)");

const char *const WordTitle = "Talvoren – statički proračun AB konzolnog potpornog zida";

QString Q(const std::string &s) {
  return QString::fromStdString(s);
}

} // namespace

TMainForm::TMainForm(TShellDialogs &dialogs, bool useWebView, QWidget *parent)
    : QMainWindow(parent), dialogs_(dialogs) {
  LoadDefaults(Params);
  savedParams_ = Params;
  const std::string logo = LogoPng();
  Logo = QImage::fromData(reinterpret_cast<const uchar *>(logo.data()), int(logo.size()));
  BuildLayout();
  ReportView = new TReportView(useWebView);
  Pages->widget(pgReport)->layout()->addWidget(ReportView);
  Editor->FillEditors(Params);
  Recompute();
}

TMainForm::~TMainForm() = default;

void TMainForm::BuildLayout() {
  setWindowTitle(Q(MainCaption));
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
  // The window's size at 96 dpi, scaled, but never larger than the screen's free area.
  QSize size(ScaleDpi(1360), ScaleDpi(880));
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    size = size.boundedTo(free.size());
    resize(size);
    move(free.center() - QPoint(size.width() / 2, size.height() / 2));
  } else {
    resize(size);
  }

  BuildToolbar();
  StatusText = new QLabel;
  statusBar()->addWidget(StatusText, 1);

  Pages = new QTabWidget;
  for (const char *caption : PageCaptions) {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Pages->addTab(page, caption);
  }
  auto *central = new QWidget;
  auto *layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Toolbar);
  layout->addWidget(Pages, 1);
  setCentralWidget(central);

  BuildInputPage();
  BuildSummaryPage();
  BuildDiagramPage();
  BuildDrawingPage();

  EditTimer = new QTimer(this);
  EditTimer->setSingleShot(true);
  EditTimer->setInterval(450);
  connect(EditTimer, &QTimer::timeout, this, [this] { Recompute(); });

  connect(Pages, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == pgReport) RefreshReport();
  });
}

void TMainForm::BuildToolbar() {
  Toolbar = new QWidget;
  Toolbar->setFixedHeight(ScaleDpi(48));
  Toolbar->setAutoFillBackground(true);
  QPalette pal = Toolbar->palette();
  pal.setColor(QPalette::Window, Qt::white);
  Toolbar->setPalette(pal);
  LogoView = new TLogoView(Toolbar);
  LogoView->setGeometry(ScaleDpi(6), ScaleDpi(4), ScaleDpi(200), ScaleDpi(40));
  LogoView->SetLogo(Logo);
  for (size_t i = 0; i < CommandDefs.size(); ++i) {
    const TCommandDef &def = CommandDefs[i];
    auto *button = new QPushButton(QString::fromUtf8(def.caption), Toolbar);
    button->setGeometry(ScaleDpi(def.left), ScaleDpi(10), ScaleDpi(112), ScaleDpi(28));
    button->setAutoDefault(false);
    if (*def.shortcut) {
      button->setShortcut(QKeySequence(QString::fromLatin1(def.shortcut)));
      button->setToolTip(QString::fromUtf8(def.caption) + " (" +
                         button->shortcut().toString(QKeySequence::NativeText) + ")");
    }
    connect(button, &QPushButton::clicked, this, [this, run = def.run] { run(*this); });
    Buttons[i] = button;
  }
  // Dimensioning, right of the eight commands.
  OptimizeButton = new QPushButton(QStringLiteral("Optimiraj..."), Toolbar);
  OptimizeButton->setGeometry(ScaleDpi(1196), ScaleDpi(10), ScaleDpi(112), ScaleDpi(28));
  OptimizeButton->setAutoDefault(false);
  connect(OptimizeButton, &QPushButton::clicked, this, [this] { CmdOptimize(); });
}

void TMainForm::BuildInputPage() {
  QWidget *page = Pages->widget(pgInput);
  InputSplitter = new QSplitter(Qt::Horizontal);
  page->layout()->addWidget(InputSplitter);

  InputPanel = new QScrollArea;
  InputPanel->setWidgetResizable(false);
  InputPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  InputPanel->setBackgroundRole(QPalette::Window);
  Editor = new TParamEditor(
      Updating, [this] { EditTimer->start(); }, [this] { Recompute(); });
  Editor->BuildEditors();
  InputPanel->setWidget(Editor);
  InputSplitter->addWidget(InputPanel);

  FigurePanel = new QWidget;
  FigurePanel->setAutoFillBackground(true);
  QPalette pal = FigurePanel->palette();
  pal.setColor(QPalette::Window, Qt::white);
  FigurePanel->setPalette(pal);
  auto *layout = new QVBoxLayout(FigurePanel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FigureTabs = new QTabBar;
  FigureTabs->addTab(QStringLiteral("Geometrija – klik na plavu kotu za izmjenu"));
  FigureTabs->addTab(QStringLiteral("Opterećenja – klik na plavu vrijednost za izmjenu"));
  FigureTabs->setFixedHeight(ScaleDpi(26));
  FigureTabs->setExpanding(false);
  layout->addWidget(FigureTabs);
  InputView = new TFigureView;
  InputView->OnPaint = [this](TFigureView &view, QPainter &painter) {
    PaintFigure(view, painter, 0, true, FigureTabs->currentIndex() == 0 ? 1 : 2);
  };
  InputView->setFocusPolicy(Qt::ClickFocus); // a click on the figure ends an open entry
  InputView->OnMouseMove = [this](TFigureView &, QMouseEvent &e) {
    FigureMouseMove(e.position().toPoint());
  };
  InputView->OnMouseDown = [this](TFigureView &, QMouseEvent &e) {
    if (e.button() == Qt::LeftButton) FigureMouseDown(e.position().toPoint());
  };
  // A new size redraws the figure at another scale: the field would no longer sit on its value.
  InputView->OnResize = [this](TFigureView &) { CancelInPlace(); };
  layout->addWidget(InputView, 1);
  ErrorLabel = new QLabel;
  ErrorLabel->setWordWrap(true);
  QFont bold = ErrorLabel->font();
  bold.setBold(true);
  ErrorLabel->setFont(bold);
  QPalette red = ErrorLabel->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  ErrorLabel->setPalette(red);
  layout->addWidget(ErrorLabel);
  HintLabel = new QLabel(
      QStringLiteral("  Klik na plavi broj otvara polje za upis; Enter potvrđuje, Esc odustaje. "
                     "Crne kote su izračunate."));
  QPalette grey = HintLabel->palette();
  grey.setColor(QPalette::WindowText, grey.color(QPalette::Disabled, QPalette::WindowText));
  HintLabel->setPalette(grey);
  layout->addWidget(HintLabel);
  InPlaceEdit = new TInPlaceEdit(FigurePanel);
  InPlaceEdit->setFont(bold);
  InPlaceEdit->OnCommit = [this] { CommitInPlace(); };
  InPlaceEdit->OnCancel = [this] { CancelInPlace(); };
  InPlaceEdit->resize(ScaleDpi(80), InPlaceEdit->sizeHint().height());
  InPlaceEdit->hide();
  InputSplitter->addWidget(FigurePanel);
  InputSplitter->setStretchFactor(1, 1);
  InputSplitter->setSizes({ScaleDpi(470), width() - ScaleDpi(470)});

  connect(FigureTabs, &QTabBar::currentChanged, this, [this] {
    CancelInPlace();
    FigValid[0] = false;
    InputView->update();
  });
}

void TMainForm::BuildSummaryPage() {
  SummaryList = new QTableWidget(0, int(SummaryColumns.size()));
  for (size_t c = 0; c < SummaryColumns.size(); ++c) {
    SummaryList->setHorizontalHeaderItem(int(c), new QTableWidgetItem(SummaryColumns[c].caption));
    SummaryList->setColumnWidth(int(c), ScaleDpi(SummaryColumns[c].width));
  }
  SummaryList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SummaryList->verticalHeader()->hide();
  SummaryList->verticalHeader()->setDefaultSectionSize(ScaleDpi(19));
  SummaryList->setSelectionBehavior(QAbstractItemView::SelectRows);
  SummaryList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SummaryList->setShowGrid(true);
  SummaryList->setWordWrap(false);
  Pages->widget(pgSummary)->layout()->addWidget(SummaryList);
}

void TMainForm::BuildDiagramPage() {
  QWidget *page = Pages->widget(pgDiagrams);
  DiagramChoice = new QComboBox;
  for (const TDiagramChoice &c : DiagramChoices)
    DiagramChoice->addItem(Q(MarkupToPlain(c.name)));
  DiagramChoice->setCurrentIndex(InitialDiagramChoice);
  page->layout()->addWidget(DiagramChoice);
  DiagramView = new TFigureView;
  DiagramView->OnPaint = [this](TFigureView &view, QPainter &painter) {
    const int choice = DiagramChoice->currentIndex();
    if (choice < 0 || choice >= int(DiagramChoices.size())) {
      painter.fillRect(view.rect(), Qt::white);
      return;
    }
    PaintFigure(view, painter, 1, false, DiagramChoices[choice].figure);
  };
  page->layout()->addWidget(DiagramView);
  static_cast<QVBoxLayout *>(page->layout())->setStretchFactor(DiagramView, 1);
  connect(DiagramChoice, &QComboBox::currentIndexChanged, this, [this] {
    FigValid[1] = false;
    DiagramView->update();
  });
}

void TMainForm::BuildDrawingPage() {
  QWidget *page = Pages->widget(pgDrawing);
  DrawingView = new TFigureView;
  DrawingView->OnPaint = [this](TFigureView &view, QPainter &painter) {
    PaintFigure(view, painter, 2, false, 7);
  };
  page->layout()->addWidget(DrawingView);
  static_cast<QVBoxLayout *>(page->layout())->setStretchFactor(DrawingView, 1);
  ScheduleGrid = new QTableWidget(0, int(ScheduleColumns.size()));
  for (size_t c = 0; c < ScheduleColumns.size(); ++c) {
    ScheduleGrid->setHorizontalHeaderItem(int(c), new QTableWidgetItem(ScheduleColumns[c].caption));
    ScheduleGrid->setColumnWidth(int(c), ScaleDpi(ScheduleColumns[c].width));
  }
  ScheduleGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  ScheduleGrid->verticalHeader()->hide();
  ScheduleGrid->verticalHeader()->setDefaultSectionSize(ScaleDpi(19));
  ScheduleGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ScheduleGrid->setWordWrap(false);
  ScheduleGrid->setFixedHeight(ScaleDpi(230));
  page->layout()->addWidget(ScheduleGrid);
}

void TMainForm::UpdateTitle() {
  QString title = Q(MainCaption);
  if (!FileName.isEmpty())
    title = QFileInfo(FileName).fileName() + "[*] – " + title;
  else
    title += "[*]";
  setWindowTitle(title);
  setWindowModified(Params != savedParams_);
}

void TMainForm::ShowFault(const std::string &message) {
  dialogs_.ShowError(this, Q(message));
}

bool TMainForm::Guarded(const std::function<void()> &step) {
  try {
    step();
    return true;
  } catch (const TFault &f) {
    ShowFault(f.what());
  } catch (const std::bad_alloc &) {
    ShowFault("Nema dovoljno memorije za ovu radnju.");
  } catch (const std::exception &e) {
    ShowFault(e.what());
  }
  return false;
}

bool TMainForm::Recompute() {
  EditTimer->stop();
  Editor->ReadEditors(Params);
  Editor->UpdateEnabled(Params);
  // The new results replace the old ones only when the calculation ran through, so a fault
  // leaves the results, the report and every view as they were.
  TResults results;
  TDoc doc;
  const bool ok = Guarded([&] {
    TWaitCursor wait;
    ComputeAll(Params, &doc, results);
  });
  UpdateTitle();
  if (!ok) {
    StatusText->setText(QStringLiteral("  Proračun nije proveden za trenutačne ulazne podatke; "
                                       "prikazani su rezultati prethodnog proračuna."));
    return false;
  }
  Results = std::move(results);
  Report.Clear();
  Report.TakeItems(doc);
  RefreshViews();
  return true;
}

bool TMainForm::HasUnsavedEdits() {
  Editor->ReadEditors(Params);
  UpdateTitle();
  return Params != savedParams_;
}

bool TMainForm::ConfirmDiscardEdits() {
  if (!HasUnsavedEdits()) return true;
  switch (dialogs_.AskSaveChanges(
      this, QStringLiteral("Ulazni podaci su izmijenjeni i nisu spremljeni. Spremiti ih?"))) {
  case TSaveChangesAnswer::Save:
    return CmdSave();
  case TSaveChangesAnswer::Discard:
    return true;
  case TSaveChangesAnswer::Cancel:
    break;
  }
  return false;
}

void TMainForm::CmdNew() {
  if (!ConfirmDiscardEdits()) return;
  LoadDefaults(Params);
  savedParams_ = Params;
  FileName.clear();
  Editor->FillEditors(Params);
  Recompute();
}

void TMainForm::CmdOpen() {
  if (!ConfirmDiscardEdits()) return;
  TFileDialogRequest request{OpenFilter, QStringLiteral("pzid"), {}, {}};
  if (!FileName.isEmpty()) request.directory = QFileInfo(FileName).absolutePath();
  const QString path = dialogs_.AskOpenPath(this, request);
  if (path.isEmpty()) return;
  OpenFile(path);
}

bool TMainForm::OpenFile(const QString &path) {
  TParamValues loaded = Params;
  // A file in which not a single line sets a parameter (a report, a wrong file) would pass for
  // the default wall under its name, and Save would then write over it.
  if (!Guarded([&] {
        if (LoadParams(loaded, path.toStdString()) == 0)
          throw TFault(NotAParameterFile(path.toStdString()));
      }))
    return false;
  Params = loaded;
  savedParams_ = loaded;
  FileName = QFileInfo(path).absoluteFilePath();
  Editor->FillEditors(Params);
  Recompute();
  return true;
}

bool TMainForm::CmdSave() {
  Editor->ReadEditors(Params);
  TFileDialogRequest request{SaveFilter, QStringLiteral("pzid"), {}, {}};
  if (!FileName.isEmpty()) {
    request.initialName = QFileInfo(FileName).fileName();
    request.directory = QFileInfo(FileName).absolutePath();
  }
  const QString path = dialogs_.AskSavePath(this, request);
  if (path.isEmpty()) {
    UpdateTitle();
    return false;
  }
  const TParamValues saved = Params;
  if (!Guarded([&] { SaveParams(saved, path.toStdString()); })) return false;
  savedParams_ = saved;
  FileName = QFileInfo(path).absoluteFilePath();
  UpdateTitle();
  return true;
}

void TMainForm::CmdCalculate() {
  Recompute();
  Pages->setCurrentIndex(pgSummary);
}

bool TMainForm::RecomputeForExport() {
  if (!Recompute()) return false;
  if (!Results.valid) {
    dialogs_.ShowError(this, "Proračun nije moguće provesti: " + Q(Results.error));
    return false;
  }
  return true;
}

QString TMainForm::AskExportPath(const QString &filter, const QString &suffix,
                                 const QString &name) {
  TFileDialogRequest request{filter, suffix, name, {}};
  if (!FileName.isEmpty()) request.directory = QFileInfo(FileName).absolutePath();
  return dialogs_.AskSavePath(this, request);
}

void TMainForm::CmdWord() {
  if (!RecomputeForExport()) return;
  const QString name = FileName.isEmpty() ? QStringLiteral("Staticki_proracun_potpornog_zida.rtf")
                                          : QFileInfo(FileName).completeBaseName() + ".rtf";
  const QString path = AskExportPath(WordFilter, QStringLiteral("rtf"), name);
  if (path.isEmpty()) return;
  const bool written = Guarded([&] {
    TWaitCursor wait;
    const std::string logo = LogoPicture();
    const std::string rtf =
        WriteRtf(Report, WordTitle, logo, [this](int figure, double w, double h) {
          return FigureEmfPicture(Params, Results, figure, w, h);
        });
    WriteFileAtomically(path.toStdString(), rtf);
  });
  if (!written) return;
  if (dialogs_.AskYesNo(this,
                        "Izvještaj je spremljen u datoteku:\n" + path + "\n\nOtvoriti ga u Wordu?"))
    dialogs_.OpenWithApplication(path);
}

void TMainForm::CmdDxf() {
  if (!RecomputeForExport()) return;
  const QString path =
      AskExportPath(DxfFilter, QStringLiteral("dxf"), QStringLiteral("Potporni_zid_armatura.dxf"));
  if (path.isEmpty()) return;
  if (Guarded([&] {
        TWaitCursor wait;
        ExportDxf(path.toStdString(), Params, Results);
      }))
    dialogs_.ShowInformation(this, "DXF datoteka je spremljena:\n" + path);
}

void TMainForm::CmdIfc() {
  if (!RecomputeForExport()) return;
  const QString path =
      AskExportPath(IfcFilter, QStringLiteral("ifc"), QStringLiteral("Potporni_zid.ifc"));
  if (path.isEmpty()) return;
  if (Guarded([&] {
        TWaitCursor wait;
        ExportIfc(path.toStdString(), Params, Results, LocalTimeNow(), ClockSeededRandom());
      }))
    dialogs_.ShowInformation(this, "IFC datoteka je spremljena:\n" + path);
}

void TMainForm::CmdAbout() {
  dialogs_.ShowInformation(
      this, QStringLiteral("Talvoren ") + QString::fromUtf8(TalvorenVersion) +
                QStringLiteral(
                    "\n"
                    "AB konzolni potporni zid s posmičnim zubom\n"
                    "Proračun GSN (EQU, GEO – PP3, STR, potres) i GSU (pukotine, položaj "
                    "rezultante),\n"
                    "izbor armature, nacrt i iskaz, ispis u Word (RTF s EMF slikama), izvoz DXF i "
                    "IFC2X3.\n"
                    "\n"
                    "HRN EN 1990, HRN EN 1992-1-1, HRN EN 1997-1, HRN EN 1998-1, HRN EN 1998-5 s "
                    "nacionalnim dodacima.\n"
                    "Rezultate treba provjeriti odgovorni projektant."));
}

void TMainForm::closeEvent(QCloseEvent *event) {
  if (ConfirmDiscardEdits())
    event->accept();
  else
    event->ignore();
}

void TMainForm::resizeEvent(QResizeEvent *event) {
  if (InPlaceEdit) CancelInPlace();
  QMainWindow::resizeEvent(event);
}
