// The window's layout, start-up and shutdown, the recomputation and the toolbar's commands.
#include "app/main_window.h"

#include "app/dpi_aware.h"
#include "app/figure_view.h"
#include "app/in_place_edit.h"
#include "app/logo_view.h"
#include "app/optimize_dialog.h"
#include "app/param_editor.h"
#include "app/report_view.h"
#include "app/settings.h"
#include "app/shell_dialogs.h"
#include "app/view_texts.h"
#include "app/wait_cursor.h"
#include "doc/markup.h"
#include "draw/dxf_sheet.h"
#include "ifc/ifc_model.h"
#include "ifc/version.h"
#include "input/fault.h"
#include "project/pictures/pdf_report.h"
#include "project/pictures/report_files.h"
#include "qtcanvas/figure_pictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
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

#include <algorithm>
#include <memory>
#include <new>

// Builds the main window and runs its commands. One table supplies the menus, the shortcuts and
// nine toolbar buttons, and the commands work on project_, which holds the parameters, results and
// report. Typing restarts a timer whose end calls Recompute: it reads the editors, commits them to
// the project and refreshes the views. Commands that save, export or replace the project bring
// pending typing in first. File, calculation and export steps run through Guarded, which turns an
// exception into a message.
const char *const MainCaption =
    "Talvoren – AB konzolni potporni zid (GSN, GSU, armatura; HRN EN 1992, 1997, 1998)";

namespace {

// The window's commands: the menu each stands in, its menu text, its shortcuts (the first
// shown), and its toolbar button (caption, left edge at 96 dpi; none when the caption is null).
enum TMenu { mnFile, mnEdit, mnCalc, mnExport, mnHelp };
// Indexed by TMenu, so the order here must follow that enum.
const char *const MenuCaptions[] = {"&Datoteka", "&Uredi", "&Proračun", "&Izvoz", "&Pomoć"};

// One row of the command table. run is a plain function pointer, so the lambdas in the table can
// capture nothing and get the window as their argument.
struct TCommandDef {
  TMenu menu;
  const char *text;
  void (*run)(TMainForm &form);
  std::array<const char *, 2> shortcuts; // null: none
  const char *button;
  int left;
};

// The order of the rows matters. BuildToolbar numbers buttons_ by the rows that have a caption,
// BuildMenus fills each menu in row order, and some rows are found by index: 1 is Open, 4 and 5
// are undo and redo, and the last one gets a separator before it. A row inserted in between shifts
// these indices.
const std::array<TCommandDef, 15> CommandDefs = {{
    {mnFile, "&Novi", [](TMainForm &f) { f.CmdNew(); }, {"Ctrl+N"}, "Novi", 220},
    {mnFile, "&Otvori...", [](TMainForm &f) { f.CmdOpen(); }, {"Ctrl+O"}, "Otvori...", 336},
    {mnFile, "&Spremi", [](TMainForm &f) { f.CmdSave(); }, {"Ctrl+S"}, "Spremi...", 452},
    {mnFile, "Spremi &kao...", [](TMainForm &f) { f.CmdSaveAs(); }, {"Ctrl+Shift+S"}, nullptr, 0},
    {mnEdit, "&Poništi", [](TMainForm &f) { f.CmdUndo(); }, {"Ctrl+Z"}, nullptr, 0},
    {mnEdit, "P&onovi", [](TMainForm &f) { f.CmdRedo(); }, {"Ctrl+Shift+Z", "Ctrl+Y"}, nullptr, 0},
    {mnCalc, "&Proračun", [](TMainForm &f) { f.CmdCalculate(); }, {"F9"}, "Proračun", 580},
    {mnCalc, "&Optimiraj...", [](TMainForm &f) { f.CmdOptimize(); }, {"Ctrl+Shift+O"}, nullptr, 0},
    {mnExport,
     "Ispis u &Word...",
     [](TMainForm &f) { f.CmdWord(); },
     {"Ctrl+Shift+W"},
     "Ispis u Word",
     708},
    {mnExport,
     "Izvoz &DXF...",
     [](TMainForm &f) { f.CmdDxf(); },
     {"Ctrl+Shift+D"},
     "Izvoz DXF",
     940},
    {mnExport,
     "Izvoz &IFC...",
     [](TMainForm &f) { f.CmdIfc(); },
     {"Ctrl+Shift+I"},
     "Izvoz IFC",
     1056},
    {mnExport, "Izvoz &HTML...", [](TMainForm &f) { f.CmdHtml(); }, {"Ctrl+Shift+H"}, nullptr, 0},
    {mnHelp, "&O programu", [](TMainForm &f) { f.CmdAbout(); }, {"F1"}, "O programu", 1184},
    // Listed last of the buttons (buttons_[8]), shown beside the Word report's.
    {mnExport,
     "Ispis u &PDF...",
     [](TMainForm &f) { f.CmdPdf(); },
     {"Ctrl+Shift+P"},
     "Ispis u PDF",
     824},
    {mnFile, "&Izlaz", [](TMainForm &f) { f.close(); }, {"Ctrl+Q"}, nullptr, 0},
}};
// The commands whose actions follow the history.
constexpr size_t UndoCommand = 4, RedoCommand = 5;

// The tabs are made in this order and later looked up with the pg constants, so the two must
// agree.
const char *const PageCaptions[] = {"Ulazni podaci i geometrija", "Pregled dokaza", "Proračun",
                                    "Dijagrami", "Nacrt i iskaz armature"};

const QString OpenFilter = QStringLiteral("Talvoren – ulazni podaci (*.pzid);;Sve datoteke (*)");
const QString SaveFilter = QStringLiteral("Talvoren – ulazni podaci (*.pzid)");
const QString WordFilter = QStringLiteral("Word dokument (RTF) (*.rtf);;Word 97-2003 (*.doc)");
const QString PdfFilter = QStringLiteral("PDF dokument (*.pdf)");
const QString DxfFilter = QStringLiteral("AutoCAD DXF (*.dxf)");
const QString IfcFilter = QStringLiteral("IFC 2x3 (*.ifc)");

// Reads the bytes as UTF-8, as QString::fromStdString does; a literal such as MainCaption passes
// through a temporary std::string.
QString Q(const std::string &s) {
  return QString::fromStdString(s);
}

// A window manager's frame before the window is shown, at 96 dpi: borders and title bar.
constexpr int FrameWidthGuess = 16, FrameHeightGuess = 40;

} // namespace

// The order of the steps matters. BuildToolbar uses logo_, so the logo is decoded first; the
// editors must be filled before Recompute reads them back; and the report view must exist before a
// restored page index can switch to the report tab, which calls RefreshReport.
TMainForm::TMainForm(TShellDialogs &dialogs, bool useWebView, QWidget *parent,
                     std::function<TExportStamp()> stamp)
    : QMainWindow(parent), dialogs_(dialogs), stamp_(std::move(stamp)) {
  const std::string logo = LogoPng();
  // Data that cannot be decoded gives a null image, for which TLogoView paints nothing.
  logo_ = QImage::fromData(reinterpret_cast<const uchar *>(logo.data()), int(logo.size()));
  BuildLayout();
  reportView_ = new TReportView(useWebView);
  reportView_->setObjectName(QStringLiteral("ReportView"));
  pages_->widget(pgReport)->layout()->addWidget(reportView_);
  editor_->FillEditors(project_.Params());
  editor_->FillProjectInfo(project_.Info());
  // The first calculation, from the project's starting values. A fault here is already shown
  // through dialogs_, before the window itself is visible.
  Recompute();
  setAcceptDrops(true);
  RestoreWindowState();
  FillRecentMenu();
}

TMainForm::~TMainForm() = default;

// Works from the outside in: toolbar, menus, status bar and empty tab pages first, then the
// contents of the pages, then the timer and the object names, which need the finished controls.
void TMainForm::BuildLayout() {
  setWindowTitle(Q(MainCaption));
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
  // The window's size at 96 dpi, scaled, but never larger than the screen's free area with the
  // frame around it (its real size is known once shown: FitToScreen). Small enough for a
  // 1024 × 700 screen at least.
  QSize size(ScaleDpi(1440), ScaleDpi(880));
  QSize minimum(ScaleDpi(760), ScaleDpi(520));
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    const QSize frame(ScaleDpi(FrameWidthGuess), ScaleDpi(FrameHeightGuess));
    // At 96 dpi with 1366 × 728 free, the guessed frame leaves 1350 × 688, so the wanted 1440 ×
    // 880 becomes 1350 × 688 while the minimum stays 760 × 520.
    size = size.boundedTo(free.size() - frame);
    // The minimum must not exceed the size just found, or it would push the window past the screen
    // again.
    minimum = minimum.boundedTo(size);
    resize(size);
    move(free.center() - QPoint(size.width() / 2, size.height() / 2));
  } else {
    resize(size);
  }
  setMinimumSize(minimum);

  BuildToolbar();
  BuildMenus();
  statusText_ = new QLabel;
  // The status text is cut at the window's edge rather than widening the window.
  statusText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusText_->setMinimumWidth(0);
  statusBar()->addWidget(statusText_, 1);

  pages_ = new QTabWidget;
  for (const char *caption : PageCaptions) {
    // The pages start empty but already have their layout; the page builders and the constructor
    // add their controls through page->layout().
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pages_->addTab(page, caption);
  }
  auto *central = new QWidget;
  auto *layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar_);
  layout->addWidget(pages_, 1);
  setCentralWidget(central);

  // These look up their page in pages_ and add to its layout, so they can only run after the loop
  // above.
  BuildInputPage();
  BuildSummaryPage();
  BuildDiagramPage();
  BuildDrawingPage();

  editTimer_ = new QTimer(this);
  // Each start() begins the 450 ms again, so starts at 0, 200 and 400 ms give a single timeout at
  // 850 ms and one calculation instead of three.
  editTimer_->setSingleShot(true);
  editTimer_->setInterval(450);
  connect(editTimer_, &QTimer::timeout, this, [this] { Recompute(); });

  // reportView_ is created only after BuildLayout has returned, so nothing may switch to the
  // report page before then.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == pgReport) RefreshReport();
  });

  // Object names by which the controls are found (tests, style sheets, accessibility tools).
  const std::pair<QObject *, const char *> named[] = {{toolbar_, "Toolbar"},
                                                      {logoView_, "LogoView"},
                                                      {optimizeButton_, "OptimizeButton"},
                                                      {pages_, "Pages"},
                                                      {inputSplitter_, "InputSplitter"},
                                                      {inputPanel_, "InputPanel"},
                                                      {editor_, "Editor"},
                                                      {figurePanel_, "FigurePanel"},
                                                      {figureTabs_, "FigureTabs"},
                                                      {inputView_, "InputView"},
                                                      {errorLabel_, "ErrorLabel"},
                                                      {hintLabel_, "HintLabel"},
                                                      {inPlaceEdit_, "InPlaceEdit"},
                                                      {summaryList_, "SummaryList"},
                                                      {diagramChoice_, "DiagramChoice"},
                                                      {diagramView_, "DiagramView"},
                                                      {drawingView_, "DrawingView"},
                                                      {scheduleGrid_, "ScheduleGrid"},
                                                      {statusText_, "StatusText"},
                                                      {editTimer_, "EditTimer"},
                                                      {undoAction_, "UndoAction"},
                                                      {redoAction_, "RedoAction"},
                                                      {recentMenu_, "RecentMenu"}};
  for (const auto &[object, name] : named)
    if (object) object->setObjectName(QString::fromLatin1(name));
  // The numbers follow the command table, not the place on screen: Button8 is the PDF button at
  // 824, left of Button5, the DXF button at 940.
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]) buttons_[i]->setObjectName(QStringLiteral("Button%1").arg(i));
}

// The controls have fixed positions instead of a layout. Each button is 112 wide, so Novi at 220
// ends at 332 and Otvori at 336 leaves a gap of 4. The positions and sizes are given at 96 dpi and
// go through ScaleDpi.
void TMainForm::BuildToolbar() {
  toolbar_ = new QWidget;
  toolbar_->setFixedHeight(ScaleDpi(48));
  toolbar_->setAutoFillBackground(true);
  QPalette pal = toolbar_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  toolbar_->setPalette(pal);
  logoView_ = new TLogoView(toolbar_);
  logoView_->setGeometry(ScaleDpi(6), ScaleDpi(4), ScaleDpi(200), ScaleDpi(40));
  logoView_->SetLogo(logo_);
  // Counts only the rows that have a caption, so it falls behind the table's index. There must not
  // be more such rows than places in buttons_.
  size_t b = 0;
  for (const TCommandDef &def : CommandDefs) {
    if (!def.button) continue;
    auto *button = new QPushButton(QString::fromUtf8(def.button), toolbar_);
    button->setGeometry(ScaleDpi(def.left), ScaleDpi(10), ScaleDpi(112), ScaleDpi(28));
    button->setAutoDefault(false);
    // Without a focus policy a click on the button leaves the focus in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    // The shortcut belongs to the menu's command; the button names it.
    if (def.shortcuts[0])
      button->setToolTip(
          QString::fromUtf8(def.button) + " (" +
          QKeySequence(QString::fromLatin1(def.shortcuts[0])).toString(QKeySequence::NativeText) +
          ")");
    // run is copied into the connection, so the connection does not depend on the loop variable.
    connect(button, &QPushButton::clicked, this, [this, run = def.run] { run(*this); });
    buttons_[b++] = button;
  }
  // Dimensioning, right of the nine commands.
  optimizeButton_ = new QPushButton(QStringLiteral("Optimiraj..."), toolbar_);
  optimizeButton_->setGeometry(ScaleDpi(1312), ScaleDpi(10), ScaleDpi(112), ScaleDpi(28));
  optimizeButton_->setAutoDefault(false);
  optimizeButton_->setFocusPolicy(Qt::NoFocus);
  optimizeButton_->setToolTip(
      QStringLiteral("Optimiraj... (") +
      QKeySequence(QStringLiteral("Ctrl+Shift+O")).toString(QKeySequence::NativeText) + ")");
  connect(optimizeButton_, &QPushButton::clicked, this, [this] { CmdOptimize(); });
}

// Puts the editor panel on the left and the figure on the right of a splitter. Both change the
// same parameters: a value typed into the figure is written into its editor, and Recompute reads
// it from there.
void TMainForm::BuildInputPage() {
  QWidget *page = pages_->widget(pgInput);
  inputSplitter_ = new QSplitter(Qt::Horizontal);
  page->layout()->addWidget(inputSplitter_);

  inputPanel_ = new QScrollArea;
  // The editor keeps its own size and is scrolled when the panel is smaller.
  inputPanel_->setWidgetResizable(false);
  inputPanel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  inputPanel_->setBackgroundRole(QPalette::Window);
  // The first callback delays the calculation, the second runs it at once. Both use editTimer_,
  // which BuildLayout creates only after this page, so neither may be called while the editors are
  // being built.
  editor_ = new TParamEditor(
      updating_, [this] { editTimer_->start(); }, [this] { Recompute(); });
  editor_->BuildEditors();
  editor_->SetProjectEdited([this] { Recompute(); });
  // The filter is what keeps the undo and redo keys from the line edits. A parameter without a
  // number field returns null and is passed over.
  for (int i = 0; i < ParamCount; ++i)
    if (QLineEdit *field = editor_->NumberField(i)) field->installEventFilter(this);
  for (int f = 0; f < ProjectFieldCount; ++f)
    editor_->ProjectField(f)->installEventFilter(this);
  inputPanel_->setWidget(editor_);
  inputSplitter_->addWidget(inputPanel_);

  figurePanel_ = new QWidget;
  figurePanel_->setAutoFillBackground(true);
  QPalette pal = figurePanel_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  figurePanel_->setPalette(pal);
  auto *layout = new QVBoxLayout(figurePanel_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  figureTabs_ = new QTabBar;
  figureTabs_->addTab(QStringLiteral("Geometrija – klik na plavu kotu za izmjenu"));
  figureTabs_->addTab(QStringLiteral("Opterećenja – klik na plavu vrijednost za izmjenu"));
  figureTabs_->setFixedHeight(ScaleDpi(26));
  figureTabs_->setExpanding(false);
  layout->addWidget(figureTabs_);
  inputView_ = new TFigureView;
  // The tab is read at paint time, so a change of tab needs only an invalid cache and an update.
  // The number passed to PaintFigure tells the views apart: 0 here, 1 for the diagram and 2 for
  // the drawing; figValid_ uses the same numbers.
  inputView_->OnPaint = [this](TFigureView &view, QPainter &painter) {
    PaintFigure(view, painter, 0, true, figureTabs_->currentIndex() == 0 ? fgGeometry : fgActions);
  };
  inputView_->setFocusPolicy(Qt::ClickFocus); // a click on the figure ends an open entry
  inputView_->OnMouseMove = [this](TFigureView &, QMouseEvent &e) {
    FigureMouseMove(e.position().toPoint());
  };
  inputView_->OnMouseDown = [this](TFigureView &, QMouseEvent &e) {
    if (e.button() == Qt::LeftButton) FigureMouseDown(e.position().toPoint());
  };
  // A new size redraws the figure at another scale: the field would no longer sit on its value.
  inputView_->OnResize = [this](TFigureView &) { CancelInPlace(); };
  layout->addWidget(inputView_, 1);
  errorLabel_ = new QLabel;
  errorLabel_->setWordWrap(true);
  QFont bold = errorLabel_->font();
  bold.setBold(true);
  errorLabel_->setFont(bold);
  QPalette red = errorLabel_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  errorLabel_->setPalette(red);
  layout->addWidget(errorLabel_);
  hintLabel_ = new QLabel(
      QStringLiteral("  Klik na plavi broj otvara polje za upis; Enter potvrđuje, Esc odustaje. "
                     "Crne kote su izračunate."));
  QPalette grey = hintLabel_->palette();
  grey.setColor(QPalette::WindowText, grey.color(QPalette::Disabled, QPalette::WindowText));
  hintLabel_->setPalette(grey);
  layout->addWidget(hintLabel_);
  // A child of the panel but in no layout, so that FigureMouseDown can move it over the clicked
  // value. Its position is relative to the panel, which is why the view's own offset is added
  // there.
  inPlaceEdit_ = new TInPlaceEdit(figurePanel_);
  inPlaceEdit_->setFont(bold);
  inPlaceEdit_->OnCommit = [this] { CommitInPlace(); };
  inPlaceEdit_->OnCancel = [this] { CancelInPlace(); };
  inPlaceEdit_->resize(ScaleDpi(80), inPlaceEdit_->sizeHint().height());
  inPlaceEdit_->hide();
  inPlaceEdit_->installEventFilter(this);
  inputSplitter_->addWidget(figurePanel_);
  // Extra width goes to the figure when the window grows; the editor panel keeps its own.
  inputSplitter_->setStretchFactor(1, 1);
  inputSplitter_->setSizes({ScaleDpi(470), width() - ScaleDpi(470)});

  // An open field belongs to a value of the figure being left, so it is cancelled before the other
  // figure is drawn. The cached picture must be marked invalid too, or the update would have
  // nothing new to show.
  connect(figureTabs_, &QTabBar::currentChanged, this, [this] {
    CancelInPlace();
    figValid_[0] = false;
    inputView_->update();
  });
}

void TMainForm::BuildSummaryPage() {
  summaryList_ = new QTableWidget(0, int(SummaryColumns.size()));
  for (size_t c = 0; c < SummaryColumns.size(); ++c) {
    summaryList_->setHorizontalHeaderItem(int(c), new QTableWidgetItem(SummaryColumns[c].caption));
    summaryList_->setColumnWidth(int(c), ScaleDpi(SummaryColumns[c].width));
  }
  summaryList_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  summaryList_->verticalHeader()->hide();
  summaryList_->verticalHeader()->setDefaultSectionSize(ScaleDpi(19));
  summaryList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  summaryList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  summaryList_->setShowGrid(true);
  // Long texts stay on one line, which suits the fixed row height set above.
  summaryList_->setWordWrap(false);
  pages_->widget(pgSummary)->layout()->addWidget(summaryList_);
}

// The choice list is filled from DiagramChoices in order, so the list's current index is also the
// index of the figure to draw. Sorting or filtering the list would break that.
void TMainForm::BuildDiagramPage() {
  QWidget *page = pages_->widget(pgDiagrams);
  diagramChoice_ = new QComboBox;
  // The names are written as markup, which a combo box would show literally.
  for (const TDiagramChoice &c : DiagramChoices)
    diagramChoice_->addItem(Q(MarkupToPlain(c.name)));
  diagramChoice_->setCurrentIndex(InitialDiagramChoice);
  page->layout()->addWidget(diagramChoice_);
  diagramView_ = new TFigureView;
  diagramView_->OnPaint = [this](TFigureView &view, QPainter &painter) {
    const int choice = diagramChoice_->currentIndex();
    // The index is -1 when nothing is chosen. The view must still be filled, because Qt does not
    // clear it before painting.
    if (choice < 0 || choice >= int(DiagramChoices.size())) {
      painter.fillRect(view.rect(), Qt::white);
      return;
    }
    PaintFigure(view, painter, 1, false, DiagramChoices[choice].figure);
  };
  page->layout()->addWidget(diagramView_);
  // The cast holds because BuildLayout gave every page a QVBoxLayout.
  static_cast<QVBoxLayout *>(page->layout())->setStretchFactor(diagramView_, 1);
  // Connected last, so that filling the list and setting its first choice do not call this before
  // diagramView_ exists.
  connect(diagramChoice_, &QComboBox::currentIndexChanged, this, [this] {
    figValid_[1] = false;
    diagramView_->update();
  });
}

// The schedule table has a fixed height, 230 at 96 dpi, and the drawing above it takes the rest of
// the page.
void TMainForm::BuildDrawingPage() {
  QWidget *page = pages_->widget(pgDrawing);
  drawingView_ = new TFigureView;
  drawingView_->OnPaint = [this](TFigureView &view, QPainter &painter) {
    PaintFigure(view, painter, 2, false, fgReinforcement);
  };
  page->layout()->addWidget(drawingView_);
  static_cast<QVBoxLayout *>(page->layout())->setStretchFactor(drawingView_, 1);
  scheduleGrid_ = new QTableWidget(0, int(ScheduleColumns.size()));
  for (size_t c = 0; c < ScheduleColumns.size(); ++c) {
    scheduleGrid_->setHorizontalHeaderItem(int(c),
                                           new QTableWidgetItem(ScheduleColumns[c].caption));
    scheduleGrid_->setColumnWidth(int(c), ScaleDpi(ScheduleColumns[c].width));
  }
  scheduleGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  scheduleGrid_->verticalHeader()->hide();
  scheduleGrid_->verticalHeader()->setDefaultSectionSize(ScaleDpi(19));
  scheduleGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  scheduleGrid_->setWordWrap(false);
  scheduleGrid_->setFixedHeight(ScaleDpi(230));
  page->layout()->addWidget(scheduleGrid_);
}

// Goes through the same table as the toolbar, so a menu entry and its button call the same
// function. The menus are all made first, because the rows move back and forth between them: the
// PDF row of the export menu comes after the help row.
void TMainForm::BuildMenus() {
  std::array<QMenu *, std::size(MenuCaptions)> menus{};
  for (size_t m = 0; m < menus.size(); ++m)
    menus[m] = menuBar()->addMenu(QString::fromUtf8(MenuCaptions[m]));
  for (size_t c = 0; c < CommandDefs.size(); ++c) {
    const TCommandDef &def = CommandDefs[c];
    if (c + 1 == CommandDefs.size()) menus[def.menu]->addSeparator(); // before Izlaz
    QAction *action = menus[def.menu]->addAction(QString::fromUtf8(def.text));
    // A row with one shortcut, such as Ctrl+N, has null in the second place, which is skipped;
    // redo fills both places, and either key runs it.
    QList<QKeySequence> keys;
    for (const char *key : def.shortcuts)
      if (key) keys << QKeySequence(QString::fromLatin1(key));
    action->setShortcuts(keys);
    // The shortcuts work wherever the focus is, the in-place field and the editors included.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, run = def.run] { run(*this); });
    // Kept so that UpdateTitle can enable and disable the actions and eventFilter can compare a
    // pressed key with their shortcuts.
    if (c == UndoCommand) undoAction_ = action;
    if (c == RedoCommand) redoAction_ = action;
    // The recent files follow Open.
    if (c == 1) recentMenu_ = menus[def.menu]->addMenu(QStringLiteral("&Nedavne datoteke"));
  }
}

// To be called after a change of the file name, the modified state or the history. Qt puts its
// mark for a modified window in place of [*] and shows nothing there otherwise, so the title must
// contain [*] whether or not there is a file name.
void TMainForm::UpdateTitle() {
  QString title = Q(MainCaption);
  if (!project_.FileName().empty())
    title = QFileInfo(Q(project_.FileName())).fileName() + "[*] – " + title;
  else
    title += "[*]";
  setWindowTitle(title);
  setWindowModified(project_.Modified());
  // Typing that still waits for the timer counts as something to undo, because CmdUndo first
  // commits it and only then takes the step back.
  if (undoAction_) undoAction_->setEnabled(project_.CanUndo() || editTimer_->isActive());
  if (redoAction_) redoAction_->setEnabled(project_.CanRedo());
}

void TMainForm::ShowFault(const std::string &message) {
  dialogs_.ShowError(this, Q(message));
}

// Runs step and tells whether it ended without an exception. The step's local objects, a
// TWaitCursor among them, are destroyed before the message appears. Nothing is rolled back here:
// what the step changed before it threw stays changed, and an exception of a type not caught below
// passes through.
bool TMainForm::Guarded(const std::function<void()> &step) {
  try {
    step();
    return true;
  } catch (const TFault &f) {
    ShowFault(f.what());
  } catch (const std::bad_alloc &) {
    // std::bad_alloc derives from std::exception, so its handler must stand before the general
    // one, or this text would never be shown.
    ShowFault("Nema dovoljno memorije za ovu radnju.");
  } catch (const std::exception &e) {
    ShowFault(e.what());
  }
  return false;
}

// Takes the typed values to the results: editors to params, params to the project through Commit,
// and the project to the views. False means that the calculation threw; the message has then been
// shown and the views are not refreshed. A calculation that merely finds the input invalid still
// returns true.
bool TMainForm::Recompute() {
  // Stopped first, so that a pending timeout does not repeat the work and EditsPending no longer
  // counts typing that has been read.
  editTimer_->stop();
  TParamValues params = project_.Params();
  editor_->ReadEditors(params);
  // Done before the calculation, so the enabled fields fit the typed values even when it faults.
  editor_->UpdateEnabled(params);
  // The project keeps the results, the report and so every view as they were when the
  // calculation faults.
  TProjectInfo info = project_.Info();
  editor_->ReadProjectInfo(info);
  const bool ok = Guarded([&] {
    TWaitCursor wait;
    // When Commit throws, CommitInfo is not reached. Project texts that differ from the project's
    // then stay in the editors only, and EditsPending goes on reporting them.
    project_.Commit(params);
    project_.CommitInfo(info);
  });
  // Needed after a fault as well: the timer has stopped, and the undo action's state depends on
  // it.
  UpdateTitle();
  if (!ok) {
    statusText_->setText(QStringLiteral("  Proračun nije proveden za trenutačne ulazne podatke; "
                                        "prikazani su rezultati prethodnog proračuna."));
    return false;
  }
  // Skipped after a fault, so the typed text stays in the fields for the user to correct.
  editor_->ShowNumbersAsComputed(project_.Params());
  editor_->FillProjectInfo(project_.Info()); // as the file keeps it
  RefreshViews();
  return true;
}

// The opposite direction to Recompute: the editors are overwritten with the project's values.
// Typing not yet committed is lost, so callers settle it beforehand.
void TMainForm::ShowProject() {
  editor_->FillEditors(project_.Params());
  editor_->FillProjectInfo(project_.Info());
  UpdateTitle();
  RefreshViews();
}

// A running timer stands for changed parameters. The project texts have no such sign while they
// are being typed, so they are read and compared with the project's.
bool TMainForm::EditsPending() const {
  if (editTimer_->isActive()) return true;
  TProjectInfo typed = project_.Info();
  editor_->ReadProjectInfo(typed);
  // Compared in cleaned form, so typing that the cleaning would remove again does not count as an
  // edit.
  for (int f = 0; f < ProjectFieldCount; ++f)
    if (CleanProjectText(typed[f]) != project_.Info()[f]) return true;
  return false;
}

// More than a query: it may run a calculation and so show a fault message, and it updates the
// title.
bool TMainForm::HasUnsavedEdits() {
  // Typing not yet recomputed counts as an edit.
  if (EditsPending()) Recompute();
  UpdateTitle();
  return project_.Modified();
}

// True means that the caller may replace the project or close the window. When the user chooses to
// save, the answer is that of CmdSave, so a cancelled file dialog or a failed write gives false
// and the edits stay open.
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

// After a fault the editors are still filled from what the project then holds, but the views are
// not refreshed.
void TMainForm::CmdNew() {
  if (!ConfirmDiscardEdits()) return;
  CancelInPlace();
  const bool ok = Guarded([&] {
    TWaitCursor wait;
    project_.New();
  });
  editor_->FillEditors(project_.Params());
  editor_->FillProjectInfo(project_.Info());
  UpdateTitle();
  if (ok) RefreshViews();
}

void TMainForm::CmdOpen() {
  if (!ConfirmDiscardEdits()) return;
  TFileDialogRequest request{OpenFilter, QStringLiteral("pzid"), {}, StartFolder("pzid")};
  const QString path = dialogs_.AskOpenPath(this, request);
  if (path.isEmpty()) return;
  RememberFolder("pzid", QFileInfo(path).absolutePath());
  OpenFile(path);
}

// Asks nothing about unsaved edits, so a caller that may have some must call ConfirmDiscardEdits
// first. Returns false when the file was not opened.
bool TMainForm::OpenFile(const QString &path) {
  CancelInPlace();
  // A file that cannot be read leaves the project as it was; one that was read but faults in
  // the calculation is open with the previous results shown.
  bool read = false;
  Guarded([&] {
    TWaitCursor wait;
    // Read into a separate project and moved over only after Open has returned, so an exception
    // from Open leaves project_ untouched.
    TProject opened;
    opened.Open(path.toStdString());
    project_ = std::move(opened);
    read = true;
  });
  if (!read) return false;
  AddRecentFile(Q(project_.FileName()));
  ShowProject();
  return true;
}

// Proposes the project's present name and folder, or no name and the remembered folder for a
// project without a file. An empty answer means that the user cancelled.
QString TMainForm::AskProjectPath() {
  TFileDialogRequest request{SaveFilter, QStringLiteral("pzid"), {}, StartFolder("pzid")};
  if (!project_.FileName().empty()) {
    const QFileInfo file(Q(project_.FileName()));
    request.initialName = file.fileName();
    request.directory = file.absolutePath();
  }
  return dialogs_.AskSavePath(this, request);
}

// The remembered folder and the recent files change only after a successful write, so a path that
// could not be written does not enter the list.
bool TMainForm::SaveTo(const QString &path) {
  const bool ok = Guarded([&] { project_.SaveAs(path.toStdString()); });
  UpdateTitle();
  if (ok) {
    RememberFolder("pzid", QFileInfo(path).absolutePath());
    AddRecentFile(Q(project_.FileName()));
  }
  return ok;
}

bool TMainForm::CmdSave() {
  // The set saved is the one the editors show, typed text included.
  if (EditsPending()) Recompute();
  // A project without a file has no path to write to, so the first save goes through the dialog.
  if (project_.FileName().empty()) return CmdSaveAs();
  return SaveTo(Q(project_.FileName()));
}

bool TMainForm::CmdSaveAs() {
  if (EditsPending()) Recompute();
  const QString path = AskProjectPath();
  if (path.isEmpty()) {
    UpdateTitle();
    return false;
  }
  return SaveTo(path);
}

// An entry open in the figure is committed first, so that it becomes the step that is undone
// rather than being lost beside an older one.
void TMainForm::CmdUndo() {
  CommitInPlace();
  if (EditsPending()) Recompute();
  // Asked only now, because the commits above may have added the first step to the history.
  if (!project_.CanUndo()) return;
  Guarded([&] {
    TWaitCursor wait;
    project_.Undo();
  });
  // Runs after a fault too, so the editors show the state the project is really in.
  ShowProject();
}

// Unlike in CmdUndo, an entry open in the figure is dropped: committing it would make a new change
// where a former one is to be repeated.
void TMainForm::CmdRedo() {
  CancelInPlace();
  if (EditsPending()) Recompute();
  if (!project_.CanRedo()) return;
  Guarded([&] {
    TWaitCursor wait;
    project_.Redo();
  });
  ShowProject();
}

// The page changes whether or not the calculation succeeded; after a fault the status line says
// that the results shown are the previous ones.
void TMainForm::CmdCalculate() {
  Recompute();
  pages_->setCurrentIndex(pgSummary);
}

// Tells two failures apart. Recompute returns false when the calculation threw, which Guarded has
// already reported; valid is false when it ran but could not accept the input, which is reported
// here. The exports need both to be right.
bool TMainForm::RecomputeForExport() {
  if (!Recompute()) return false;
  if (!project_.Results().valid) {
    dialogs_.ShowError(this, "Proračun nije moguće provesti: " + Q(project_.Results().error));
    return false;
  }
  return true;
}

// The suffix is also the key of the remembered folder, so each kind of file has its own. An empty
// answer means that the user cancelled, and the remembered folder then stays.
QString TMainForm::AskExportPath(const QString &filter, const QString &suffix,
                                 const QString &name) {
  TFileDialogRequest request{filter, suffix, name, StartFolder(suffix)};
  const QString path = dialogs_.AskSavePath(this, request);
  if (!path.isEmpty()) RememberFolder(suffix, QFileInfo(path).absolutePath());
  return path;
}

void TMainForm::CmdWord() {
  ExportReportFile(WordFilter, QStringLiteral("rtf"), QStringLiteral("\n\nOtvoriti ga u Wordu?"),
                   ExportWordReport);
}

void TMainForm::CmdPdf() {
  ExportReportFile(PdfFilter, QStringLiteral("pdf"), QStringLiteral("\n\nOtvoriti ga?"),
                   ExportPdfReport);
}

// The common course of the Word and PDF reports; the writer is passed in as a function and gets
// the results that RecomputeForExport has just confirmed.
void TMainForm::ExportReportFile(const QString &filter, const QString &suffix,
                                 const QString &question, TReportWriter write) {
  if (!RecomputeForExport()) return;
  // completeBaseName drops only the last suffix, so zid.v2.pzid proposes zid.v2.rtf.
  const QString name = project_.FileName().empty()
                           ? "Staticki_proracun_potpornog_zida." + suffix
                           : QFileInfo(Q(project_.FileName())).completeBaseName() + "." + suffix;
  const QString path = AskExportPath(filter, suffix, name);
  if (path.isEmpty()) return;
  const bool written = Guarded([&] {
    TWaitCursor wait;
    write(path.toStdString(), project_.Params(), project_.Results(), project_.Report());
  });
  if (!written) return;
  if (dialogs_.AskYesNo(this, "Izvještaj je spremljen u datoteku:\n" + path + question))
    dialogs_.OpenWithApplication(path);
}

void TMainForm::CmdDxf() {
  if (!RecomputeForExport()) return;
  const QString path =
      AskExportPath(DxfFilter, QStringLiteral("dxf"), QStringLiteral("Potporni_zid_armatura.dxf"));
  if (path.isEmpty()) return;
  // The success message depends on Guarded's answer; a failed write has already shown its own
  // message.
  if (Guarded([&] {
        TWaitCursor wait;
        ExportDxf(path.toStdString(), project_.Params(), project_.Results(), project_.Info());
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
        // The time and the random part come from the function given to the constructor, so a
        // caller that supplies fixed ones decides those inputs of the file.
        const TExportStamp stamp = stamp_();
        ExportIfc(path.toStdString(), project_.Params(), project_.Results(), stamp.time,
                  stamp.random, project_.Info());
      }))
    dialogs_.ShowInformation(this, "IFC datoteka je spremljena:\n" + path);
}

// Asks for a folder instead of a file name. Only a calculation that threw stops it:
// Results().valid is not asked, so the page is also written for input the calculation found
// invalid.
void TMainForm::CmdHtml() {
  if (!Recompute()) return;
  TFileDialogRequest request{{}, {}, {}, StartFolder("html")};
  const QString folder = dialogs_.AskFolder(this, request);
  if (folder.isEmpty()) return;
  RememberFolder("html", folder);
  if (Guarded([&] {
        TWaitCursor wait;
        ExportReportPage(folder.toStdString(), project_.Params(), project_.Results(),
                         project_.Report());
      }))
    dialogs_.ShowInformation(this, "Stranica proračuna je spremljena:\n" +
                                       QDir(folder).filePath(QStringLiteral("proracun.html")));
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

// Serves two kinds of watched objects: the splitter, until its saved width has been set, and the
// line edits, for the undo and redo keys.
bool TMainForm::eventFilter(QObject *watched, QEvent *event) {
  // The saved width is used only when it leaves room for the figure: with 470 saved and a handle
  // of 5, the splitter must be wider than 475. Until then the filter stays and waits for a later
  // resize.
  if (watched == inputSplitter_ && event->type() == QEvent::Resize && splitterLeft_ > 0 &&
      inputSplitter_->width() > splitterLeft_ + inputSplitter_->handleWidth()) {
    // After the splitter's own handling of this size.
    QTimer::singleShot(0, this, [this, left = splitterLeft_] {
      inputSplitter_->setSizes(
          {left, inputSplitter_->width() - left - inputSplitter_->handleWidth()});
    });
    // Done once; from here on the splitter keeps the position the user gives it. The lambda above
    // has its own copy of the width.
    splitterLeft_ = -1;
    inputSplitter_->removeEventFilter(this);
  }
  if (event->type() == QEvent::ShortcutOverride) {
    // A line edit would take these keys for its own undo of the text typed; held back from it,
    // they reach the window's commands.
    const QKeySequence key(static_cast<QKeyEvent *>(event)->keyCombination());
    for (const QAction *action : {undoAction_, redoAction_})
      if (action && action->shortcuts().contains(key)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// An ignored event keeps the window open. The window's state is written only when it is certain to
// close.
void TMainForm::closeEvent(QCloseEvent *event) {
  if (ConfirmDiscardEdits()) {
    SaveWindowState();
    event->accept();
  } else {
    event->ignore();
  }
}

// The check covers a resize that comes before BuildInputPage has made the field.
void TMainForm::resizeEvent(QResizeEvent *event) {
  if (inPlaceEdit_) CancelInPlace();
  QMainWindow::resizeEvent(event);
}

// Only the first showing fits the window to the screen, so one that is hidden and shown again
// stays where the user put it.
void TMainForm::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (fitted_) return;
  fitted_ = true;
  // The frame is known now; on some platforms only after the event loop has placed it.
  FitToScreen();
  QTimer::singleShot(0, this, [this] { FitToScreen(); });
}

// A maximized or full-screen window gets its size from the platform and is left alone.
void TMainForm::FitToScreen() {
  if (isMaximized() || isFullScreen()) return;
  const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!on) return;
  const QRect free = on->availableGeometry();
  const QRect outer = frameGeometry(), inner = geometry();
  const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
  // The largest size without the frame: 1920 × 1040 free with a frame of 16 × 39 leaves 1904 ×
  // 1001.
  const QSize most = free.size() - frame;
  if (width() > most.width() || height() > most.height()) resize(size().boundedTo(most));
  // Read again, since the resize may have changed it. For example, a frame 1456 wide at x 600 ends
  // at 2055; on an area that ends at 1919 it is moved left to 464.
  QRect placed = frameGeometry();
  // Into the free area, the top left corner first (the title bar stays reachable).
  placed.moveRight(std::min(placed.right(), free.right()));
  placed.moveBottom(std::min(placed.bottom(), free.bottom()));
  placed.moveLeft(std::max(placed.left(), free.left()));
  placed.moveTop(std::max(placed.top(), free.top()));
  if (placed.topLeft() != frameGeometry().topLeft()) move(placed.topLeft());
}

// Qt delivers no drop for a drag that was not accepted here, so this is where anything but a
// single local .pzid file is turned away.
void TMainForm::dragEnterEvent(QDragEnterEvent *event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls[0].isLocalFile() &&
      urls[0].toLocalFile().endsWith(QStringLiteral(".pzid"), Qt::CaseInsensitive))
    event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls[0].isLocalFile()) return;
  event->acceptProposedAction();
  // Copied out now, because the event and its data no longer exist when the lambda runs.
  const QString path = urls[0].toLocalFile();
  // The question and the file's messages come after the drop has ended.
  QTimer::singleShot(0, this, [this, path] {
    if (ConfirmDiscardEdits()) OpenFile(path);
  });
}

// Tries the folder last used for this kind, if it still exists, then the project's own folder, and
// otherwise returns an empty text.
QString TMainForm::StartFolder(const QString &kind) const {
  const QString last = ProgramSettings()->value("folders/" + kind).toString();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  if (!project_.FileName().empty()) return QFileInfo(Q(project_.FileName())).absolutePath();
  return {};
}

void TMainForm::RememberFolder(const QString &kind, const QString &folder) {
  ProgramSettings()->setValue("folders/" + kind, folder);
}

// The new list is stored before the menu is filled, because FillRecentMenu reads it back from the
// settings.
void TMainForm::AddRecentFile(const QString &path) {
  auto settings = ProgramSettings();
  settings->setValue("recent/files",
                     WithRecentFile(settings->value("recent/files").toStringList(), path));
  FillRecentMenu();
}

void TMainForm::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = ProgramSettings()->value("recent/files").toStringList();
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    // The second entry for zid.pzid reads "&2 zid.pzid", so the key 2 picks it. The number is put
    // in before the name, so a percent sign in a file name is not taken for a place to fill.
    QAction *action =
        recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setToolTip(path);
    action->setStatusTip(path);
    connect(action, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
  recentMenu_->setEnabled(!recent.isEmpty());
}

// A listed file may have been deleted or moved since. That is checked before the question about
// unsaved edits, which would be pointless when there is nothing to open.
void TMainForm::OpenRecentFile(const QString &path) {
  if (!QFileInfo(path).isFile()) {
    auto settings = ProgramSettings();
    QStringList recent = settings->value("recent/files").toStringList();
    recent.removeAll(path);
    settings->setValue("recent/files", recent);
    FillRecentMenu();
    dialogs_.ShowInformation(this,
                             "Datoteka više ne postoji i uklonjena je s popisa nedavnih:\n" + path);
    return;
  }
  if (ConfirmDiscardEdits()) OpenFile(path);
}

// Any of the values may be absent, as on a first start; the sizes chosen by BuildLayout then
// remain.
void TMainForm::RestoreWindowState() {
  auto settings = ProgramSettings();
  if (settings->contains("window/geometry"))
    restoreGeometry(settings->value("window/geometry").toByteArray());
  if (settings->contains("window/state"))
    restoreState(settings->value("window/state").toByteArray());
  // The editor panel's width, set once the splitter has its first real width (eventFilter).
  splitterLeft_ = settings->value("window/splitter", -1).toInt();
  // Neither the default of -1 nor a panel saved fully collapsed, as 0, installs the filter, so the
  // editor panel then opens at its built-in width.
  if (splitterLeft_ > 0) inputSplitter_->installEventFilter(this);
  const int page = settings->value("window/page", int(pgInput)).toInt();
  // A stored index that has no tab is ignored. Switching to the report page here already calls
  // RefreshReport.
  if (page >= 0 && page < pages_->count()) pages_->setCurrentIndex(page);
  // A size saved on a larger screen is cut to this one.
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    resize(size().boundedTo(screen->availableGeometry().size()));
}

// The keys must match those read in RestoreWindowState, and page numbers keep their meaning only
// while the order of the tabs stays the same.
void TMainForm::SaveWindowState() {
  auto settings = ProgramSettings();
  settings->setValue("window/geometry", saveGeometry());
  settings->setValue("window/state", saveState());
  // value(0) gives 0 for an empty list, which RestoreWindowState treats as no saved width.
  settings->setValue("window/splitter", inputSplitter_->sizes().value(0));
  settings->setValue("window/page", pages_->currentIndex());
}
