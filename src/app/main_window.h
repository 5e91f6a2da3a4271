// The program's one window: menu bar, toolbar, the five pages and the status line, a view of
// the open project (parameter set, file, results, report and undo history).
#pragma once

#include "app/temp_folder.h"
#include "draw/canvas_painter.h"
#include "project/export_stamp.h"
#include "project/project.h"

#include <QImage>
#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class TFigureView;
class TInPlaceEdit;
class TLogoView;
class TParamEditor;
class TReportView;
class TShellDialogs;
struct TOptimizeOutcome;

// Pages of the window, in tab order.
enum TPage { pgInput = 0, pgSummary = 1, pgReport = 2, pgDiagrams = 3, pgDrawing = 4 };

// Figure cache slots: the input figure, the diagram and the reinforcement drawing.
constexpr int FigureSlots = 3;

// The window's caption without a file.
extern const char *const MainCaption;

class TMainForm : public QMainWindow {
public:
  // dialogs answers every dialog and message box and must outlive the window; without the report
  // page is the rich-text view. useWebView the report page is the rich-text view. stamp gives the
  // clock and identifiers of an IFC export (tests fix them).
  explicit TMainForm(TShellDialogs &dialogs, bool useWebView = true, QWidget *parent = nullptr,
                     std::function<TExportStamp()> stamp = UserExportStamp);
  ~TMainForm() override;

  // The commands of the toolbar.
  void CmdNew();
  void CmdOpen();
  // Writes the project to its file without asking, or asks as CmdSaveAs without one. True when
  // the parameter set was written.
  bool CmdSave();
  // Asks for the file (proposing the current one) and writes the project to it.
  bool CmdSaveAs();
  // Takes back the last committed change, or commits it again; typing not yet recomputed is
  // committed first.
  void CmdUndo();
  void CmdRedo();
  // The report page with its pictures into a chosen folder, as talvoren-cli --html writes it.
  void CmdHtml();
  void CmdCalculate();
  void CmdWord();
  void CmdPdf();
  void CmdDxf();
  void CmdIfc();
  void CmdAbout();
  // The dialog "Optimiraj"; the design chosen there becomes an ordinary edit.
  void CmdOptimize();
  // Takes params as the editors' values and recomputes, as if the user had typed them.
  void ApplyDesign(const TParamValues &params);

  // Reads the file into the parameter set and recomputes, as Open does after its dialog; a
  // file that cannot be read shows its message and changes nothing. True when it was read.
  bool OpenFile(const QString &path);

  // The open project: what the window shows.
  const TProject &Project() const { return project_; }

  // Reads the editors, commits what changed as one step of the history, recomputes and
  // refreshes the views. A fault of the calculation shows its
  // message and keeps the results and views of the previous recomputation; false then.
  bool Recompute();
  // Refreshes every view from Results and Report.
  void RefreshViews();
  // Marks the three figure caches stale and repaints their views.
  void InvalidateFigures();
  // Rebuilds the report page when it is stale: the HTML page and its figure bitmaps in the
  // private temporary folder, or the error page of invalid input.
  void RefreshReport();
  // Paints a figure view from its cache slot, rendering the figure when the slot is stale or
  // the view's size changed.
  void PaintFigure(TFigureView &view, QPainter &painter, int slot, bool interactive, int figure);

  // The clickable input figure: the hand cursor over a value; a click on a value opens the
  // in-place field over it with the value selected.
  void FigureMouseMove(const QPoint &at);
  void FigureMouseDown(const QPoint &at);
  // Takes the in-place field's number into its parameter and recomputes; the footing width "B"
  // sets the heel length b3. A text that is no number, or a width that leaves no heel, changes
  // nothing. Only while the field is open.
  void CommitInPlace();
  // Closes the in-place field without taking its text.
  void CancelInPlace();
  bool InPlaceOpen() const { return inPlaceOpen_; }

  // True when the parameter set (with typing not yet recomputed) differs from the one last
  // opened, saved or started with.
  bool HasUnsavedEdits();
  // Asks whether unsaved edits are to be saved first; false when the action is to be dropped.
  bool ConfirmDiscardEdits();

  // The temporary folder of the report page, with its trailing separator.
  QString TempFolder() { return temp_.Path(); }

  // The view's own state, for tests to read.
  // Click rectangles of the input figure as last drawn, in pixels of its view.
  const std::vector<THitRect> &HitRects() const { return hitRects_; }
  const std::string &EditKey() const { return editKey_; }
  const std::array<QImage, FigureSlots> &FigCache() const { return figCache_; }
  const std::array<bool, FigureSlots> &FigValid() const { return figValid_; }
  bool ReportDirty() const { return reportDirty_; }
  int FigCounter() const { return figCounter_; }

protected:
  // Undo and redo are the project's, also while a number field has the focus.
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  // A .pzid file dropped on the window is opened (after the unsaved-edits question).
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void BuildLayout();
  void BuildToolbar();
  void BuildMenus();
  void BuildInputPage();
  void BuildSummaryPage();
  void BuildDiagramPage();
  void BuildDrawingPage();
  void UpdateTitle();
  // Typing not yet committed: a number awaiting its recomputation, a project text not yet left.
  bool EditsPending() const;
  // After a change of the project that did not come from the editors (undo, open, an applied
  // design): the editors show the project's set, the views its results.
  void ShowProject();
  // The save dialog for the project; the chosen path or empty.
  QString AskProjectPath();
  bool SaveTo(const QString &path);
  // The folder a file dialog of kind ("pzid", "rtf", "dxf", "ifc", "html") starts in: the one
  // last used for that kind, else the project file's.
  QString StartFolder(const QString &kind) const;
  void RememberFolder(const QString &kind, const QString &path);
  // The recent files: path put first; the menu rebuilt from the settings.
  void AddRecentFile(const QString &path);
  void FillRecentMenu();
  void OpenRecentFile(const QString &path);
  // Window geometry, splitter and page as last closed; kept within the screen.
  void RestoreWindowState();
  void SaveWindowState();
  // Shrinks and moves the window, frame included, into the screen's free area.
  void FitToScreen();
  // Recomputes for an export; false (after the message) when there is nothing to export.
  bool RecomputeForExport();
  // The Word or PDF report: named after the project's file (or the default name) with the
  // suffix, written by write, then offered to open.
  using TReportWriter = void (*)(const std::string &path, const TParamValues &params,
                                 const TResults &results, const TDoc &report);
  void ExportReportFile(const QString &filter, const QString &suffix, const QString &question,
                        TReportWriter write);
  // The save dialog for an export of kind (its suffix); the chosen path or empty.
  QString AskExportPath(const QString &filter, const QString &suffix, const QString &name);
  // Runs a file or export step; a fault shows its message. False after a fault.
  bool Guarded(const std::function<void()> &step);
  void ShowFault(const std::string &message);

  // Hides the in-place field, handing its focus to the figure view.
  void CloseInPlaceField();

  // The controls; each carries its member name (without the underscore, capitalised) as its
  // object name, the toolbar buttons "Button0" … "Button8".
  QWidget *toolbar_ = nullptr;
  TLogoView *logoView_ = nullptr;
  std::array<QPushButton *, 9> buttons_{};
  QPushButton *optimizeButton_ = nullptr;
  QTabWidget *pages_ = nullptr;
  QSplitter *inputSplitter_ = nullptr;
  QScrollArea *inputPanel_ = nullptr;
  TParamEditor *editor_ = nullptr;
  QWidget *figurePanel_ = nullptr;
  QTabBar *figureTabs_ = nullptr;
  TFigureView *inputView_ = nullptr;
  QLabel *errorLabel_ = nullptr;
  QLabel *hintLabel_ = nullptr;
  TInPlaceEdit *inPlaceEdit_ = nullptr;
  QTableWidget *summaryList_ = nullptr;
  TReportView *reportView_ = nullptr;
  QComboBox *diagramChoice_ = nullptr;
  TFigureView *diagramView_ = nullptr;
  TFigureView *drawingView_ = nullptr;
  QTableWidget *scheduleGrid_ = nullptr;
  QLabel *statusText_ = nullptr;
  QTimer *editTimer_ = nullptr;
  QAction *undoAction_ = nullptr;
  QAction *redoAction_ = nullptr;
  QMenu *recentMenu_ = nullptr;

  TShellDialogs &dialogs_;
  std::function<TExportStamp()> stamp_;
  TTempFolder temp_;
  TProject project_;
  bool updating_ = false;
  std::vector<THitRect> hitRects_;
  std::string editKey_;
  std::array<QImage, FigureSlots> figCache_;
  std::array<bool, FigureSlots> figValid_{};
  bool reportDirty_ = false;
  int figCounter_ = 0;
  QImage logo_;
  bool inPlaceOpen_ = false;
  bool fitted_ = false;
  // The outcome of the last search of "Optimiraj", shown when the dialog opens again.
  std::unique_ptr<TOptimizeOutcome> lastOptimize_;
  int splitterLeft_ = -1;
};
