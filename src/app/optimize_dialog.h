// The dialog "Optimiraj": free parameters with their ranges, the prices, a search that runs in
// the background with its progress and a cancel button, and the designs found to choose from.
#pragma once

#include "design/optimizer.h"
#include "input/parameters.h"

#include <QDialog>

#include <QString>

#include <array>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

// The outcome of a finished search, kept by the window while the program runs, so that the
// dialog opened again shows it.
struct TOptimizeOutcome {
  TDesignSpace space;
  TSearchResult result;
  QString fault;
};

class TOptimizeDialog : public QDialog {
public:
  // base: the window's parameter set, from which the search starts; last: the outcome of the
  // last search to show (none: an empty list). The prices and ranges are those last started
  // with (remembered across starts), else the defaults.
  explicit TOptimizeDialog(const TParamValues &base, QWidget *parent = nullptr,
                           const std::optional<TOptimizeOutcome> &last = std::nullopt);
  // Cancels a running search and waits for it.
  ~TOptimizeDialog() override;

  // Starts the search with the ranges and prices in the fields; false, with the reason shown,
  // when a field cannot be read or a range cannot serve.
  bool Start();
  // Asks a running search to stop at the end of its round.
  void Cancel();
  bool Running() const { return worker_.joinable(); }
  // The design of the selected result row, taken by "Primijeni" (the dialog is then accepted).
  const TParamValues &Chosen() const { return chosen_; }
  // The outcome of the last search that finished in this dialog, or the one it was opened with.
  const std::optional<TOptimizeOutcome> &Outcome() const { return outcome_; }

  void reject() override;

  // Columns of the free-parameter table.
  enum { colFree, colName, colMin, colMax, colStep, colUnit, FreeColumns };

  // Controls, for tests.
  QTableWidget *FreeTable = nullptr;
  QComboBox *AddChoice = nullptr;
  QPushButton *AddButton = nullptr;
  std::array<QLineEdit *, 3> PriceFields{}; // concrete, steel, formwork
  QPushButton *StartButton = nullptr;
  QPushButton *CancelButton = nullptr;
  QProgressBar *Progress = nullptr;
  QLabel *ProgressText = nullptr;
  QLabel *MessageLabel = nullptr;
  QTableWidget *ResultTable = nullptr;
  QPushButton *ApplyButton = nullptr;
  QPushButton *CloseButton = nullptr;

  // Adds parameter index as a free row (ticked, its value as both bounds).
  void AddFreeRow(const TFreeParam &p, bool free);

private:
  void ShowProgress(const TSearchProgress &p);
  void Finished(const TSearchResult &r, const QString &fault);
  // The result rows and the messages of an outcome.
  void ShowOutcome(const TSearchResult &r, const QString &fault);
  // The prices and ranges of the last start, from the settings; stored at each start.
  void RestoreRanges();
  void SaveRanges() const;
  void Apply();
  void UpdateButtons();

  TParamValues base_{}, chosen_{};
  std::vector<int> rowParams_;             // parameter number of each free row
  TDesignSpace space_;                     // of the running or last search
  std::vector<TParamValues> resultParams_; // design of each result row
  std::optional<TOptimizeOutcome> outcome_;
  std::thread worker_;
  std::atomic<bool> cancel_{false};
};
