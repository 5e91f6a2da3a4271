// What the result views show, as plain texts built from the results: the summary list rows,
// the schedule grid, the status line and the report's error page. No widgets here, so the
// texts are tested without a window.
#pragma once

#include "calc/results.h"
#include "draw/painter.h"
#include "input/parameters.h"

#include <array>
#include <string>
#include <vector>

// A column of a list or grid: header text and width in pixels at 96 dpi.
struct TColumnDef {
  const char *caption;
  int width;
};

inline constexpr std::array<TColumnDef, 7> SummaryColumns = {{{"Dokaz", 260},
                                                              {"Kombinacija / presjek", 300},
                                                              {"Ed", 110},
                                                              {"Rd", 110},
                                                              {"eta = Ed/Rd", 85},
                                                              {"Status", 60},
                                                              {"Izraz", 230}}};
static_assert(SummaryColumns.size() == 7);

inline constexpr std::array<TColumnDef, 9> ScheduleColumns = {{{"Poz", 40},
                                                               {"Opis", 260},
                                                               {"fi [mm]", 60},
                                                               {"Razmak [cm]", 80},
                                                               {"Oblik", 170},
                                                               {"L [cm]", 70},
                                                               {"kom", 60},
                                                               {"Ukupno [m]", 90},
                                                               {"Masa [kg]", 90}}};
static_assert(ScheduleColumns.size() == 9);

// The diagram page's choices: name (markup) and figure number; the fourth is chosen at start.
struct TDiagramChoice {
  const char *name;
  int figure;
};
inline constexpr std::array<TDiagramChoice, 6> DiagramChoices = {
    {{"Karakteristična djelovanja", fgActions},
     {"Tlak tla na fiktivnu ravninu", fgPressure},
     {"Kontaktno naprezanje ispod temelja", fgContact},
     {"Momenti savijanja M_Ed", fgMoments},
     {"Poprečne sile V_Ed", fgShear},
     {"Model klizanja uz posmični zub", fgSliding}}};
static_assert(DiagramChoices.size() == 6);
inline constexpr int InitialDiagramChoice = 3;

// One row of the summary list: the seven cells in plain text, and whether it is drawn in red
// (the check is not satisfied, NaN included).
struct TSummaryRow {
  std::array<std::string, 7> cells;
  bool red = false;
};
// One row per check of valid results, in list order; none for invalid results.
std::vector<TSummaryRow> SummaryRows(const TResults &results);

using TGridRow = std::array<std::string, 9>;
// The schedule grid below its header: the schedule rows, then the steel, concrete and formwork
// totals (grade and class of the clamped choices of params); nothing for invalid results.
std::vector<TGridRow> ScheduleGridRows(const TParamValues &params, const TResults &results);

// The status line, two blanks first.
std::string WindowStatusText(const TResults &results);

// The input-error label: two blanks and the validation text, or empty.
std::string ErrorLabelText(const TResults &results);

// The tooltip of parameter i's row: its key (as in a .pzid file and for talvoren-cli --set), its
// unit and default, for a choice its options by index.
std::string ParamToolTip(int i);

// The rich-text view's text of invalid input.
std::string ReportErrorText(const std::string &error);
