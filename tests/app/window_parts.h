// The window's controls for tests, found by their object names as accessibility tools and
// style sheets find them; a missing control ends the test run with its name.
#pragma once

#include "app/figure_view.h"
#include "app/in_place_edit.h"
#include "app/logo_view.h"
#include "app/param_editor.h"
#include "app/report_view.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <vector>

// Looks a control up by object name, casts it to the type the test expects, and hands back a
// pointer the window still owns. The macro below turns this into one typed accessor per control,
// and the toolbar helpers build numbered names for the same lookup. Since a failed lookup ends in
// qFatal, callers use the result without a null check.
template <class T> T *WindowPart(const QWidget &window, const char *name) {
  // Searching as QObject covers timers and actions as well as widgets, at any depth. A control of
  // another type casts to null and ends with the same message as a missing one.
  T *part = dynamic_cast<T *>(window.findChild<QObject *>(QString::fromLatin1(name)));
  if (!part) qFatal("the window has no control %s", name);
  return part;
}

// #Name makes the accessor's own name the object name, so renaming a control in the window means
// renaming its entry here.
#define TALVOREN_WINDOW_PART(Type, Name)                                                           \
  inline Type *Name(const QWidget &window) {                                                       \
    return WindowPart<Type>(window, #Name);                                                        \
  }
TALVOREN_WINDOW_PART(QWidget, Toolbar)
TALVOREN_WINDOW_PART(TLogoView, LogoView)
TALVOREN_WINDOW_PART(QPushButton, OptimizeButton)
TALVOREN_WINDOW_PART(QTabWidget, Pages)
TALVOREN_WINDOW_PART(QSplitter, InputSplitter)
TALVOREN_WINDOW_PART(QScrollArea, InputPanel)
TALVOREN_WINDOW_PART(TParamEditor, Editor)
TALVOREN_WINDOW_PART(QWidget, FigurePanel)
TALVOREN_WINDOW_PART(QTabBar, FigureTabs)
TALVOREN_WINDOW_PART(TFigureView, InputView)
TALVOREN_WINDOW_PART(QLabel, ErrorLabel)
TALVOREN_WINDOW_PART(QLabel, HintLabel)
TALVOREN_WINDOW_PART(TInPlaceEdit, InPlaceEdit)
TALVOREN_WINDOW_PART(QTableWidget, SummaryList)
TALVOREN_WINDOW_PART(TReportView, ReportView)
TALVOREN_WINDOW_PART(QComboBox, DiagramChoice)
TALVOREN_WINDOW_PART(TFigureView, DiagramView)
TALVOREN_WINDOW_PART(TFigureView, DrawingView)
TALVOREN_WINDOW_PART(QTableWidget, ScheduleGrid)
TALVOREN_WINDOW_PART(QLabel, StatusText)
TALVOREN_WINDOW_PART(QTimer, EditTimer)
TALVOREN_WINDOW_PART(QAction, UndoAction)
TALVOREN_WINDOW_PART(QAction, RedoAction)
TALVOREN_WINDOW_PART(QMenu, RecentMenu)
#undef TALVOREN_WINDOW_PART

// The toolbar's command buttons in the order of the commands (Optimiraj... apart).
inline QPushButton *ToolbarButton(const QWidget &window, int index) {
  // The temporary behind qPrintable lives until the end of this full expression, long enough for
  // the lookup; a pointer stored beforehand would dangle.
  return WindowPart<QPushButton>(window, qPrintable(QStringLiteral("Button%1").arg(index)));
}
inline std::vector<QPushButton *> ToolbarButtons(const QWidget &window) {
  std::vector<QPushButton *> buttons;
  // Expects Button0 to Button8. Fewer buttons end the run, while a tenth would go unnoticed until
  // this count is raised.
  for (int i = 0; i < 9; ++i)
    buttons.push_back(ToolbarButton(window, i));
  return buttons;
}
