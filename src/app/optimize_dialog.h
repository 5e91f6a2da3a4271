// The dialog "Optimiraj": free parameters with their ranges, the prices, a search that runs in
// the background with its progress and a cancel button, and the designs found to choose from.
#pragma once

#include "design/optimizer.h"
#include "input/parameters.h"

#include <QDialog>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

class TOptimizeDialog : public QDialog {
public:
  // base: the window's parameter set, from which the search starts.
  explicit TOptimizeDialog(const TParamValues &base, QWidget *parent = nullptr);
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
  void Apply();
  void UpdateButtons();

  TParamValues base_{}, chosen_{};
  std::vector<int> rowParams_;             // parameter number of each free row
  TDesignSpace space_;                     // of the running or last search
  std::vector<TParamValues> resultParams_; // design of each result row
  std::thread worker_;
  std::atomic<bool> cancel_{false};
};
