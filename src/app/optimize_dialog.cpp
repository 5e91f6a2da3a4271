// The dimensioning dialog: its fields, the search on a worker thread, the designs found.
#include "app/optimize_dialog.h"

#include "app/settings.h"
#include "design/design_changes.h"
#include "doc/format.h"
#include "doc/markup.h"
#include "input/pzid_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace {

QString Q(const std::string &s) {
  return QString::fromStdString(s);
}

// A number as the editor shows it: decimal comma, no trailing zeros.
QString NumberText(double x) {
  return Q(FileNumber(x)).replace('.', ',');
}

// A typed number with a decimal point or comma.
std::optional<double> ReadNumber(const QString &text) {
  // Undoes what NumberText shows: " 0,25 " is trimmed and becomes "0.25" before parsing. The
  // result is empty when NumberFromText finds no number, so each caller decides how to report it.
  std::string s = text.trimmed().toStdString();
  std::replace(s.begin(), s.end(), ',', '.');
  return NumberFromText(s);
}

// Why a range cannot serve, in the user's words.
QString RangeFaultText(const TFreeParam &p, TRangeFault fault) {
  // The key in front tells the user which row is meant, since Start reports one fault at a time in
  // a single label.
  const QString key = Q(ParDefs[p.index].key) + ": ";
  switch (fault) {
  case TRangeFault::None:
    return {};
  case TRangeFault::NotFinite:
    return key + "granice i korak moraju biti brojevi.";
  case TRangeFault::StepNotPositive:
    return key + "korak mora biti pozitivan.";
  case TRangeFault::MinAboveMax:
    return key + "donja granica je veća od gornje.";
  case TRangeFault::TooManyValues:
    return key + "više od " + QString::number(MaxGridValues) + " vrijednosti; povećajte korak.";
  case TRangeFault::ChoiceNotWhole:
    return key + "izbor prima samo cijele brojeve opcija.";
  case TRangeFault::ChoiceOutOfRange:
    // Options count from 0, so a parameter with 3 options reads "od 0 do 2".
    return key + "opcije su od 0 do " + QString::number(ChoiceCount(p.index) - 1) + ".";
  }
  // Reached only by a value outside the cases above. With no default label in the switch, a
  // compiler can still warn when an enumerator is added and has no text here.
  return key + "neispravan raspon.";
}

// The item has no owner until the caller passes it to setItem, after which the table deletes it.
QTableWidgetItem *Cell(const QString &text, bool editable) {
  auto *item = new QTableWidgetItem(text);
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

} // namespace

// Builds the controls, fills them with defaults and only then lays the remembered fields and the
// last outcome over them. chosen_ starts as a copy of base_, so Chosen() holds a full parameter
// set even before a row is applied.
TOptimizeDialog::TOptimizeDialog(const TParamValues &base, QWidget *parent,
                                 const std::optional<TOptimizeOutcome> &last)
    : QDialog(parent), base_(base), chosen_(base) {
  setWindowTitle(QStringLiteral("Optimiraj – najjeftinije rješenje koje zadovoljava sve dokaze"));
  auto *layout = new QVBoxLayout(this);

  // Free parameters: the default geometry, and any other parameter added below.
  auto *freeBox = new QGroupBox(QStringLiteral("Slobodni parametri i rasponi"));
  auto *freeLayout = new QVBoxLayout(freeBox);
  FreeTable = new QTableWidget(0, FreeColumns);
  FreeTable->setHorizontalHeaderLabels({QStringLiteral("Slobodan"), QStringLiteral("Parametar"),
                                        QStringLiteral("Od"), QStringLiteral("Do"),
                                        QStringLiteral("Korak"), QStringLiteral("Jedinica")});
  FreeTable->verticalHeader()->hide();
  FreeTable->horizontalHeader()->setSectionResizeMode(colName, QHeaderView::Stretch);
  freeLayout->addWidget(FreeTable);
  auto *addRow = new QHBoxLayout;
  AddChoice = new QComboBox;
  AddButton = new QPushButton(QStringLiteral("Dodaj parametar"));
  addRow->addWidget(new QLabel(QStringLiteral("Ostali parametri:")));
  addRow->addWidget(AddChoice, 1);
  addRow->addWidget(AddButton);
  freeLayout->addLayout(addRow);
  layout->addWidget(freeBox, 2);

  // These rows must exist before the list below is filled, because the list offers just the
  // parameters that rowParams_ does not hold yet.
  for (const TFreeParam &p : DefaultFreeParams(base_))
    AddFreeRow(p, true);
  for (int i = 0; i < ParamCount; ++i)
    if (std::find(rowParams_.begin(), rowParams_.end(), i) == rowParams_.end())
      AddChoice->addItem(Q(std::string(ParDefs[i].key) + " – " + MarkupToPlain(ParDefs[i].label)),
                         i);
  connect(AddButton, &QPushButton::clicked, this, [this] {
    // With an empty list the data is an invalid QVariant and reads as 0, a real parameter number,
    // so the check on currentIndex is what stops a row from being added.
    const int index = AddChoice->currentData().toInt();
    if (AddChoice->currentIndex() < 0) return;
    // Both bounds are the current value: a parameter at 0,5 starts with the range 0,5 to 0,5 and
    // varies only after the user widens it.
    AddFreeRow({index, base_[index], base_[index], DefaultStep(index)}, true);
    // Taking the entry out of the list keeps a parameter from getting a second row.
    AddChoice->removeItem(AddChoice->currentIndex());
  });

  // Prices.
  auto *priceBox = new QGroupBox(QStringLiteral("Jedinične cijene"));
  auto *priceLayout = new QHBoxLayout(priceBox);
  const TPrices defaults;
  // The order concrete, steel, formwork is shared with PriceFields and with the pointer array in
  // Start; changing it in one place alone would assign prices to the wrong material.
  const std::pair<const char *, double> prices[] = {{"Beton [€/m³]", defaults.concrete},
                                                    {"Armatura [€/kg]", defaults.steel},
                                                    {"Oplata [€/m²]", defaults.formwork}};
  for (size_t i = 0; i < PriceFields.size(); ++i) {
    priceLayout->addWidget(new QLabel(QString::fromUtf8(prices[i].first)));
    PriceFields[i] = new QLineEdit(NumberText(prices[i].second));
    priceLayout->addWidget(PriceFields[i]);
  }
  layout->addWidget(priceBox);

  // Search with its progress.
  auto *runRow = new QHBoxLayout;
  StartButton = new QPushButton(QStringLiteral("Pokreni"));
  CancelButton = new QPushButton(QStringLiteral("Prekini"));
  Progress = new QProgressBar;
  // The idle state: 0 of 1 is an empty bar. Start switches to the range 0 to 0, which Qt draws as
  // a busy indicator, and ShowOutcome to 1 of 1, a full bar.
  Progress->setRange(0, 1);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  runRow->addWidget(StartButton);
  runRow->addWidget(CancelButton);
  runRow->addWidget(Progress, 1);
  layout->addLayout(runRow);
  ProgressText = new QLabel;
  layout->addWidget(ProgressText);
  MessageLabel = new QLabel;
  MessageLabel->setWordWrap(true);
  MessageLabel->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold"));
  layout->addWidget(MessageLabel);
  connect(StartButton, &QPushButton::clicked, this, [this] { Start(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { Cancel(); });

  // Designs found.
  ResultTable = new QTableWidget(0, 5);
  ResultTable->setHorizontalHeaderLabels(
      {QStringLiteral("Br."), QStringLiteral("Cijena [€/m]"), QStringLiteral("η_max"),
       QStringLiteral("Mjerodavni dokaz"), QStringLiteral("Promjene")});
  ResultTable->verticalHeader()->hide();
  ResultTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  ResultTable->setSelectionMode(QAbstractItemView::SingleSelection);
  ResultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ResultTable->horizontalHeader()->setStretchLastSection(true);
  // The changes wrap within their column (the whole text also as the cell's tooltip).
  ResultTable->setWordWrap(true);
  ResultTable->setTextElideMode(Qt::ElideNone);
  layout->addWidget(ResultTable, 2);
  connect(ResultTable, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(ResultTable, &QTableWidget::cellDoubleClicked, this, [this] { Apply(); });

  auto *buttons = new QHBoxLayout;
  ApplyButton = new QPushButton(QStringLiteral("Primijeni odabrano rješenje"));
  CloseButton = new QPushButton(QStringLiteral("Zatvori"));
  buttons->addStretch(1);
  buttons->addWidget(ApplyButton);
  buttons->addWidget(CloseButton);
  layout->addLayout(buttons);
  connect(ApplyButton, &QPushButton::clicked, this, [this] { Apply(); });
  // Goes through the overridden reject, so closing by the button also stops and joins a running
  // search.
  connect(CloseButton, &QPushButton::clicked, this, [this] { reject(); });

  resize(900, 720);
  // Comes after the default rows and prices are in place, since it overwrites them and leaves
  // alone what the settings do not mention.
  RestoreRanges();
  if (last) {
    // space_ has to be set before ShowOutcome, which describes each design's changes relative to
    // it.
    space_ = last->space;
    outcome_ = last;
    ShowOutcome(last->result, last->fault);
  }
  UpdateButtons();
}

void TOptimizeDialog::RestoreRanges() {
  const auto settings = ProgramSettings();
  const QStringList prices = settings->value("optimizer/prices").toStringList();
  // A stored list of another length cannot be matched to the fields, so the defaults stay.
  if (prices.size() == int(PriceFields.size()))
    for (size_t i = 0; i < PriceFields.size(); ++i)
      PriceFields[i]->setText(prices[int(i)]);
  // One entry per row: key, ticked (0/1), from, to, step, as typed.
  for (const QString &entry : settings->value("optimizer/ranges").toStringList()) {
    // Empty parts are kept by split, so a row saved with a blank step still gives five parts.
    const QStringList f = entry.split('\t');
    if (f.size() != 5) continue;
    // A key that is no longer a parameter gives a negative number, and its entry is skipped while
    // the others are still restored.
    const int index = FindParam(f[0].toStdString());
    if (index < 0) continue;
    auto at = std::find(rowParams_.begin(), rowParams_.end(), index);
    if (at == rowParams_.end()) {
      // A row the user had added in an earlier session is made again. It leaves the choice list
      // just as it does after a click on the add button.
      AddFreeRow({index, base_[index], base_[index], DefaultStep(index)}, false);
      AddChoice->removeItem(AddChoice->findData(index));
      // AddFreeRow appends to rowParams_, which may move its storage and invalidate the old
      // iterator; the new row is the last one.
      at = rowParams_.end() - 1;
    }
    const int row = int(at - rowParams_.begin());
    FreeTable->item(row, colFree)->setCheckState(f[1] == "1" ? Qt::Checked : Qt::Unchecked);
    FreeTable->item(row, colMin)->setText(f[2]);
    FreeTable->item(row, colMax)->setText(f[3]);
    FreeTable->item(row, colStep)->setText(f[4]);
  }
}

// Texts are stored as typed, not as parsed numbers, and unticked rows are kept too, so the table
// comes back as it was left. The field order must match the one RestoreRanges splits.
void TOptimizeDialog::SaveRanges() const {
  const auto settings = ProgramSettings();
  QStringList prices, ranges;
  for (const QLineEdit *f : PriceFields)
    prices << f->text();
  for (int row = 0; row < FreeTable->rowCount(); ++row)
    ranges << QStringList{QString::fromLatin1(ParDefs[rowParams_[row]].key),
                          FreeTable->item(row, colFree)->checkState() == Qt::Checked ? "1" : "0",
                          FreeTable->item(row, colMin)->text(),
                          FreeTable->item(row, colMax)->text(),
                          FreeTable->item(row, colStep)->text()}
                  .join('\t');
  settings->setValue("optimizer/prices", prices);
  settings->setValue("optimizer/ranges", ranges);
}

TOptimizeDialog::~TOptimizeDialog() {
  // The flag comes first so that the join waits only until the search notices it. The join is
  // needed because the worker uses space_ and cancel_ of this object, and because destroying a
  // joinable std::thread ends the program.
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

// Table row and rowParams_ grow together: the parameter of row r is rowParams_[r]. Code that
// removes or sorts rows would have to change both.
void TOptimizeDialog::AddFreeRow(const TFreeParam &p, bool free) {
  const int row = FreeTable->rowCount();
  FreeTable->insertRow(row);
  auto *tick = Cell({}, false);
  tick->setFlags(tick->flags() | Qt::ItemIsUserCheckable);
  tick->setCheckState(free ? Qt::Checked : Qt::Unchecked);
  FreeTable->setItem(row, colFree, tick);
  FreeTable->setItem(
      row, colName,
      Cell(Q(std::string(ParDefs[p.index].key) + " – " + MarkupToPlain(ParDefs[p.index].label)),
           false));
  FreeTable->setItem(row, colMin, Cell(NumberText(p.min), true));
  FreeTable->setItem(row, colMax, Cell(NumberText(p.max), true));
  // A step that is not positive shows as an empty field for the user to fill in.
  FreeTable->setItem(row, colStep, Cell(p.step > 0 ? NumberText(p.step) : QString(), true));
  FreeTable->setItem(row, colUnit, Cell(Q(MarkupToPlain(ParDefs[p.index].unit)), false));
  rowParams_.push_back(p.index);
}

// All fields are checked before anything is changed, so a refused start leaves the settings,
// space_ and the designs listed from the previous search as they were. The first fault found ends
// the check. A call during a running search returns false without a message.
bool TOptimizeDialog::Start() {
  if (Running()) return false;
  MessageLabel->clear();
  std::vector<TFreeParam> free;
  for (int row = 0; row < FreeTable->rowCount(); ++row) {
    // Unticked rows are not read at all, so unusable text in them does not block the search.
    if (FreeTable->item(row, colFree)->checkState() != Qt::Checked) continue;
    const auto min = ReadNumber(FreeTable->item(row, colMin)->text());
    const auto max = ReadNumber(FreeTable->item(row, colMax)->text());
    const auto step = ReadNumber(FreeTable->item(row, colStep)->text());
    // Text that is no number becomes NaN, so unreadable fields and bad ranges are reported through
    // the same check.
    const double none = std::nan("");
    const TFreeParam p{rowParams_[row], min.value_or(none), max.value_or(none),
                       step.value_or(none)};
    const TRangeFault fault = CheckFreeParam(p);
    if (fault != TRangeFault::None) {
      MessageLabel->setText(RangeFaultText(p, fault));
      return false;
    }
    free.push_back(p);
  }
  if (free.empty()) {
    MessageLabel->setText(QStringLiteral("Odaberite barem jedan slobodni parametar."));
    return false;
  }
  TSearchSettings settings;
  std::array<double *, 3> prices = {&settings.prices.concrete, &settings.prices.steel,
                                    &settings.prices.formwork};
  for (size_t i = 0; i < prices.size(); ++i) {
    const auto x = ReadNumber(PriceFields[i]->text());
    // Zero is accepted: it leaves that item out of the cost.
    if (!x || *x < 0) {
      MessageLabel->setText(QStringLiteral("Cijene moraju biti brojevi, najmanje 0."));
      return false;
    }
    *prices[i] = *x;
  }

  SaveRanges();
  // The worker reads space_ without a lock. That holds because it is written before the thread
  // starts and a second Start is refused until Finished or reject has joined the thread.
  space_ = MakeDesignSpace(base_, free);
  ResultTable->setRowCount(0);
  // Cleared together with the table rows, because a row number indexes both and ShowOutcome only
  // appends.
  resultParams_.clear();
  // An earlier Cancel leaves the flag set, and the new search would see it at once; it must be
  // reset before the thread starts.
  cancel_ = false;
  Progress->setRange(0, 0);
  ProgressText->setText(QStringLiteral("Pretraga je pokrenuta..."));
  // Progress and the outcome reach the dialog through its event queue; calls still queued
  // when the dialog is gone are dropped with it.
  settings.cancel = &cancel_;
  settings.progress = [this](const TSearchProgress &p) {
    QMetaObject::invokeMethod(
        this, [this, p] { ShowProgress(p); }, Qt::QueuedConnection);
  };
  // settings is captured by value because the local one is gone when Start returns. Its cancel
  // pointer and the captured this stay valid, since the destructor joins the thread first.
  worker_ = std::thread([this, settings] {
    TSearchResult r;
    QString fault;
    try {
      r = OptimizeWall(space_, settings);
    } catch (const std::exception &e) {
      // An exception leaving the thread function would end the program, so its text travels to
      // Finished as the fault, with r left as default constructed.
      fault = QString::fromUtf8(e.what());
    }
    // Last step of the thread. Running() stays true after it, until Finished has joined the
    // thread, so the buttons do not open up before the outcome is shown.
    QMetaObject::invokeMethod(
        this, [this, r = std::move(r), fault] { Finished(r, fault); }, Qt::QueuedConnection);
  });
  // Has to follow the thread's start, since Running() asks whether worker_ is joinable.
  UpdateButtons();
  return true;
}

void TOptimizeDialog::Cancel() {
  // Returns at once without waiting. The dialog stays in its running state until the search ends
  // and Finished shows what it had found.
  cancel_ = true;
}

void TOptimizeDialog::reject() {
  cancel_ = true;
  // Blocks the window until the search stops. Afterwards worker_ is not joinable, which is how the
  // queued ShowProgress and Finished calls know to do nothing; outcome_ therefore keeps the
  // previous finished search.
  if (worker_.joinable()) worker_.join();
  QDialog::reject();
}

void TOptimizeDialog::ShowProgress(const TSearchProgress &p) {
  // A progress call may still be queued when the dialog has been closed and the search joined.
  if (!Running()) return;
  // Until a design passes all checks there is no price worth showing, so the least η_max tells how
  // near the search has come.
  ProgressText->setText(QStringLiteral("Proračunato rješenja: %1, ").arg(p.evaluations) +
                        (p.found ? "najniža cijena " + Q(F2(p.bestCost)) + " €/m"
                                 : "najmanji η_max " + Q(F3(p.bestEta))));
}

void TOptimizeDialog::Finished(const TSearchResult &r, const QString &fault) {
  // After a close the search was already waited for and its outcome is not wanted.
  if (!worker_.joinable()) return;
  // Comes before UpdateButtons, which would otherwise still see a running search and keep the
  // fields disabled. The wait is short, as posting this call was the thread's last act.
  worker_.join();
  // space_ is still the one this result was searched in, since no other search can start before
  // the join. A failed search is recorded too, with its fault text.
  outcome_ = TOptimizeOutcome{space_, r, fault};
  ShowOutcome(r, fault);
  UpdateButtons();
}

// Expects resultParams_ to be empty: Start clears it, and in the constructor nothing has been
// added yet. The cases go from an exception, through a passing design and a valid but failing one,
// to no valid input at all.
void TOptimizeDialog::ShowOutcome(const TSearchResult &r, const QString &fault) {
  Progress->setRange(0, 1);
  Progress->setValue(1);
  const QString count = QStringLiteral("Proračunato rješenja: %1").arg(r.evaluations);
  if (!fault.isEmpty()) {
    ProgressText->setText(count + ".");
    MessageLabel->setText(QStringLiteral("Pretraga je prekinuta zbog pogreške: ") + fault);
  } else if (r.found) {
    ProgressText->setText(count +
                          (r.cancelled
                               ? ", pretraga je prekinuta; najbolje dosad: "
                               // The descent's result is the best it found, not proven the least.
                               : ". Najbolje pronađeno rješenje (lokalni optimum pretrage): ") +
                          Q(F2(r.best.eval.cost)) + " €/m.");
  } else if (r.anyValid) {
    ProgressText->setText(count + (r.cancelled ? ", pretraga je prekinuta." : "."));
    MessageLabel->setText("Nijedno rješenje ne zadovoljava sve dokaze. Najmanji η_max = " +
                          Q(F3(r.best.eval.etaMax)) + " (" + Q(r.best.eval.governing) + ").");
  } else {
    ProgressText->setText(count + (r.cancelled ? ", pretraga je prekinuta." : "."));
    // When no design was valid, best still carries the reason, in one of two texts; fault goes
    // first and error is used when it is empty.
    const std::string why = r.best.eval.fault.empty() ? r.best.eval.error : r.best.eval.fault;
    MessageLabel->setText("Nijedno rješenje nema ispravne ulazne podatke: " + Q(why));
  }

  // The best design (also when it fails, for a look at it) and the next ones.
  std::vector<const TDesignPoint *> rows;
  if (r.anyValid) rows.push_back(&r.best);
  for (const TDesignPoint &d : r.next)
    rows.push_back(&d);
  ResultTable->setRowCount(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const TEvaluation &e = rows[i]->eval;
    const int row = static_cast<int>(i);
    ResultTable->setItem(row, 0, Cell(QString::number(row + 1), false));
    ResultTable->setItem(row, 1, Cell(Q(F2(e.cost)), false));
    ResultTable->setItem(row, 2, Cell(Q(F3(e.etaMax)), false));
    ResultTable->setItem(row, 3, Cell(Q(e.governing), false));
    QTableWidgetItem *changes = Cell(Q(ChangesText(space_, rows[i]->params)), false);
    changes->setToolTip(changes->text());
    ResultTable->setItem(row, 4, changes);
    // Pushed in the same order as the rows, so that Apply can take the design by its row number.
    resultParams_.push_back(rows[i]->params);
  }
  // The first four as wide as their texts; the changes take the rest, their rows as high as
  // their wrapped text.
  for (int c = 0; c < 4; ++c)
    ResultTable->resizeColumnToContents(c);
  // Row heights depend on how the text wraps, so they are set only after the column widths are
  // final.
  ResultTable->resizeRowsToContents();
  // Preselects the best design, so it can be applied without a click in the table.
  if (!rows.empty()) ResultTable->selectRow(0);
}

void TOptimizeDialog::Apply() {
  const int row = ResultTable->currentRow();
  // Double-clicks and the button both end here, so the conditions are checked again and do not
  // rely on the button being disabled.
  if (Running() || row < 0 || row >= static_cast<int>(resultParams_.size())) return;
  // Copied before accept, because the caller reads Chosen() as soon as exec returns.
  chosen_ = resultParams_[row];
  accept();
}

// Must be called after each change of the running state or of the result rows; selection changes
// call it through the table's signal. The inputs are locked during a search so that they keep
// showing what it was started with.
void TOptimizeDialog::UpdateButtons() {
  const bool running = Running();
  StartButton->setEnabled(!running);
  CancelButton->setEnabled(running);
  FreeTable->setEnabled(!running);
  AddButton->setEnabled(!running);
  for (QLineEdit *f : PriceFields)
    f->setEnabled(!running);
  ApplyButton->setEnabled(!running && ResultTable->currentRow() >= 0 &&
                          ResultTable->currentRow() < static_cast<int>(resultParams_.size()));
}
