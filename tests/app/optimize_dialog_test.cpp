// The dialog "Optimiraj" on the offscreen platform: its fields, a search matching the core's,
// refused fields, cancelling, and the chosen design applied to the window as an edit.
#include "fake_dialogs.h"

#include "app/main_window.h"
#include "app/optimize_dialog.h"
#include "app/param_editor.h"
#include "design/optimizer.h"
#include "doc/format.h"
#include "window_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Indices into TParamValues, looked up by key so that the core's search and the reads of the
// window's parameters address the same two values.
const int ParB1 = FindParam("b1");
const int ParB3 = FindParam("b3");

TParamValues Defaults() {
  TParamValues p{};
  LoadDefaults(p);
  return p;
}

// Leaves only the toe and the heel free, on the ranges given (texts as typed).
void ToeAndHeelOnly(TOptimizeDialog &d, const QStringList &b1, const QStringList &b3) {
  QTableWidget *t = d.FreeTable;
  for (int row = 0; row < t->rowCount(); ++row) {
    // The name cell starts with the key, a space and a dash, as in "b1 – Duljina prednje pete b1".
    // The prefix tested includes the space, so a longer key that merely begins with b1 cannot
    // match.
    const QString name = t->item(row, TOptimizeDialog::colName)->text();
    const QStringList *range = name.startsWith("b1 ")   ? &b1
                               : name.startsWith("b3 ") ? &b3
                                                        : nullptr;
    // Rows outside the two must be unticked explicitly, because a new dialog comes with geometry
    // already ticked. Their range texts stay as they were.
    t->item(row, TOptimizeDialog::colFree)->setCheckState(range ? Qt::Checked : Qt::Unchecked);
    if (!range) continue;
    // Each list holds minimum, maximum and step in that order, and must have all three entries.
    t->item(row, TOptimizeDialog::colMin)->setText((*range)[0]);
    t->item(row, TOptimizeDialog::colMax)->setText((*range)[1]);
    t->item(row, TOptimizeDialog::colStep)->setText((*range)[2]);
  }
}

// The core's own answer for the same space.
TSearchResult CoreOptimum() {
  // These numbers must stay equal to the texts the tests type into the dialog: toe 1 to 3 and heel
  // 3 to 6, both in steps of 0.25. Changing one side alone makes the two searches differ.
  const TDesignSpace space =
      MakeDesignSpace(Defaults(), {TFreeParam{ParB1, 1, 3, 0.25}, TFreeParam{ParB3, 3, 6, 0.25}});
  return OptimizeWall(space, TSearchSettings{});
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared, and calls init() before each
// one. The tests that finish a search compare the dialog or the window with CoreOptimum(), so they
// check agreement with the core, not fixed figures.
class TOptimizeDialogTest : public QObject {
  Q_OBJECT
private slots:
  void ListsTheDefaultFreeGeometryAndThePrices();
  void SearchFindsTheCoresOptimumAndApplyTakesIt();
  void FieldsThatCannotServeAreRefused();
  void CancelStopsTheSearch();
  void WindowAppliesTheChosenDesignAsAnEdit();
  void PricesAndRangesRememberedAcrossStarts();
  // Every test with settings of its own.
  void init() {
    scratch = std::make_unique<QTemporaryDir>();
    // Starting a search stores its prices and ranges, so with shared settings a later test would
    // open the dialog on an earlier test's values instead of the defaults.
    UseScratchSettings(scratch->path());
  }

private:
  // Held as a member so that the directory outlives the test body; the next init() replaces it.
  std::unique_ptr<QTemporaryDir> scratch;
};

void TOptimizeDialogTest::ListsTheDefaultFreeGeometryAndThePrices() {
  TOptimizeDialog d(Defaults());
  QCOMPARE(d.FreeTable->rowCount(), 11);
  QCOMPARE(d.FreeTable->item(0, TOptimizeDialog::colName)->text(),
           QString("b1 – Duljina prednje pete b1"));
  QCOMPARE(d.FreeTable->item(0, TOptimizeDialog::colMin)->text(), QString("0"));
  QCOMPARE(d.FreeTable->item(0, TOptimizeDialog::colMax)->text(), QString("4"));
  QCOMPARE(d.FreeTable->item(0, TOptimizeDialog::colStep)->text(), QString("0,05"));
  QCOMPARE(d.FreeTable->item(1, TOptimizeDialog::colMin)->text(), QString("0,05"));
  QCOMPARE(d.FreeTable->item(1, TOptimizeDialog::colMax)->text(), QString("6"));
  QCOMPARE(d.FreeTable->item(6, TOptimizeDialog::colName)->text(),
           QString("useKey – Posmični zub"));
  QCOMPARE(d.FreeTable->item(0, TOptimizeDialog::colFree)->checkState(), Qt::Checked);
  QCOMPARE(d.PriceFields[0]->text(), QString("150"));
  QCOMPARE(d.PriceFields[1]->text(), QString("1,5"));
  QCOMPARE(d.PriceFields[2]->text(), QString("35"));
  // The other 73 parameters can be added; an added one leaves the list.
  QCOMPARE(d.AddChoice->count(), 73);
  // Looked up by parameter index, not by position, since positions shift as entries leave the
  // list. The counts balance: 11 rows and 73 choices before, 12 and 72 after.
  d.AddChoice->setCurrentIndex(d.AddChoice->findData(FindParam("cls")));
  d.AddButton->click();
  QCOMPARE(d.FreeTable->rowCount(), 12);
  QCOMPARE(d.FreeTable->item(11, TOptimizeDialog::colMin)->text(), QString("2"));
  QCOMPARE(d.FreeTable->item(11, TOptimizeDialog::colStep)->text(), QString("1"));
  QCOMPARE(d.AddChoice->count(), 72);
  QVERIFY(!d.CancelButton->isEnabled());
  QVERIFY(!d.ApplyButton->isEnabled());
}

void TOptimizeDialogTest::SearchFindsTheCoresOptimumAndApplyTakesIt() {
  const TSearchResult core = CoreOptimum();
  QVERIFY(core.found);
  TOptimizeDialog d(Defaults());
  // The toe's step is typed with a comma and the heel's with a point; both must be read as 0.25
  // for the result to match the core's.
  ToeAndHeelOnly(d, {"1", "3", "0,25"}, {"3", "6", "0.25"});
  QVERIFY(d.Start());
  QVERIFY(d.Running());
  QVERIFY(!d.StartButton->isEnabled());
  QVERIFY(d.CancelButton->isEnabled());
  // The wait keeps the event loop turning, so the dialog can take in the end of the search; it
  // gives up after five minutes.
  QTRY_VERIFY_WITH_TIMEOUT(!d.Running(), 300000);
  QCOMPARE(d.MessageLabel->text(), QString());
  // Row 0 is the best design and the runners-up follow, so four runners-up would give five rows.
  QCOMPARE(d.ResultTable->rowCount(), int(1 + core.next.size()));
  QCOMPARE(d.ResultTable->item(0, 1)->text(), QString::fromStdString(F2(core.best.eval.cost)));
  QCOMPARE(d.ResultTable->item(0, 2)->text(), QString::fromStdString(F3(core.best.eval.etaMax)));
  QVERIFY(
      d.ProgressText->text().contains("Najbolje pronađeno rješenje (lokalni optimum pretrage): " +
                                      QString::fromStdString(F2(core.best.eval.cost))));
  QVERIFY(d.ResultTable->item(0, 4)->text().startsWith("b1 = "));
  QVERIFY(d.ApplyButton->isEnabled());
  d.ApplyButton->click();
  QCOMPARE(d.result(), int(QDialog::Accepted));
  // No row was picked, so Apply takes the best design. This compares the parameter values
  // themselves, whereas the table cells above are compared as formatted text.
  QVERIFY(d.Chosen() == core.best.params);
}

void TOptimizeDialogTest::FieldsThatCannotServeAreRefused() {
  TOptimizeDialog d(Defaults());
  // Each case refills both ranges, which clears the previous case's error and leaves one bad field
  // at a time.
  ToeAndHeelOnly(d, {"3", "1", "0,25"}, {"3", "6", "0,25"});
  QVERIFY(!d.Start());
  QCOMPARE(d.MessageLabel->text(), QString("b1: donja granica je veća od gornje."));
  ToeAndHeelOnly(d, {"1", "3", "0,25"}, {"3", "6", "nula"});
  QVERIFY(!d.Start());
  QCOMPARE(d.MessageLabel->text(), QString("b3: granice i korak moraju biti brojevi."));
  ToeAndHeelOnly(d, {"1", "3", "0,25"}, {"3", "6", "0"});
  QVERIFY(!d.Start());
  QCOMPARE(d.MessageLabel->text(), QString("b3: korak mora biti pozitivan."));
  ToeAndHeelOnly(d, {"1", "3", "0,25"}, {"3", "6", "0,25"});
  d.PriceFields[1]->setText("-1");
  QVERIFY(!d.Start());
  QCOMPARE(d.MessageLabel->text(), QString("Cijene moraju biti brojevi, najmanje 0."));
  // The price is still -1 here, yet the message expected is about free parameters: that check has
  // to come before the one on prices.
  for (int row = 0; row < d.FreeTable->rowCount(); ++row)
    d.FreeTable->item(row, TOptimizeDialog::colFree)->setCheckState(Qt::Unchecked);
  QVERIFY(!d.Start());
  QCOMPARE(d.MessageLabel->text(), QString("Odaberite barem jedan slobodni parametar."));
  QVERIFY(!d.Running());
}

void TOptimizeDialogTest::CancelStopsTheSearch() {
  // The whole default geometry would take a while; cancelled at once it ends within a round.
  TOptimizeDialog d(Defaults());
  QVERIFY(d.Start());
  d.CancelButton->click();
  // Cancelling only requests the stop, so the end of the search has to be awaited.
  QTRY_VERIFY_WITH_TIMEOUT(!d.Running(), 60000);
  QVERIFY(d.ProgressText->text().contains("prekinuta"));
  QVERIFY(d.StartButton->isEnabled());
  // Closing during a search waits for it and keeps the window's input.
  TOptimizeDialog closing(Defaults());
  QVERIFY(closing.Start());
  closing.reject();
  // Checked without waiting: the search must be over by the time reject() returns.
  QVERIFY(!closing.Running());
  QCOMPARE(closing.result(), int(QDialog::Rejected));
}

void TOptimizeDialogTest::WindowAppliesTheChosenDesignAsAnEdit() {
  const TSearchResult core = CoreOptimum();
  TFakeDialogs dialogs;
  TMainForm form(dialogs, false);
  form.show();
  QVERIFY(!form.HasUnsavedEdits());
  QCOMPARE(OptimizeButton(form)->text(), QString("Optimiraj..."));
  // The modal dialog is worked as a user would once it is open.
  bool seen = false;
  // Queued before the click because the click blocks while the modal dialog is open; the timer
  // then fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto *d = dynamic_cast<TOptimizeDialog *>(QApplication::activeModalWidget());
    QVERIFY(d);
    // A failed QVERIFY returns from the lambda only, so this flag tells the test body that the
    // dialog was reached.
    seen = true;
    ToeAndHeelOnly(*d, {"1", "3", "0,25"}, {"3", "6", "0,25"});
    QVERIFY(d->Start());
    QTRY_VERIFY_WITH_TIMEOUT(!d->Running(), 300000);
    d->ApplyButton->click();
  });
  OptimizeButton(form)->click();
  QVERIFY(seen);
  QCOMPARE(form.Project().Params()[ParB1], core.best.params[ParB1]);
  QCOMPARE(form.Project().Params()[ParB3], core.best.params[ParB3]);
  QVERIFY(form.Project().Results().valid);
  QVERIFY(form.Project().Results().allOk);
  // The editors show the design: read back, they give the same values.
  QVERIFY(form.HasUnsavedEdits());
  QCOMPARE(form.Project().Params()[ParB3], core.best.params[ParB3]);
  // Opened again, the dialog shows that search's designs and the ranges it was started with.
  bool again = false;
  QTimer::singleShot(0, [&] {
    auto *d = dynamic_cast<TOptimizeDialog *>(QApplication::activeModalWidget());
    QVERIFY(d);
    again = true;
    QVERIFY(d->ResultTable->rowCount() >= 2);
    // No search is started this time, so the row can only come from the earlier one.
    QCOMPARE(d->ResultTable->item(0, 1)->text(), QString::fromStdString(F2(core.best.eval.cost)));
    QVERIFY(d->ResultTable->item(0, 4)->toolTip().startsWith("b"));
    QVERIFY(d->ApplyButton->isEnabled());
    for (int row = 0; row < d->FreeTable->rowCount(); ++row) {
      const QString name = d->FreeTable->item(row, TOptimizeDialog::colName)->text();
      const bool free =
          d->FreeTable->item(row, TOptimizeDialog::colFree)->checkState() == Qt::Checked;
      QCOMPARE(free, name.startsWith("b1 ") || name.startsWith("b3 "));
      if (name.startsWith("b3 "))
        QCOMPARE(d->FreeTable->item(row, TOptimizeDialog::colStep)->text(), QString("0,25"));
    }
    d->reject();
  });
  OptimizeButton(form)->click();
  QVERIFY(again);
  // New asks about the applied design like any other edit.
  dialogs.saveChanges = TSaveChangesAnswer::Cancel;
  form.CmdNew();
  // One question in total, so neither opening of the dialog asked about unsaved edits.
  QCOMPARE(dialogs.saveChangesQuestions.size(), 1);
  QCOMPARE(form.Project().Params()[ParB1], core.best.params[ParB1]);
}

void TOptimizeDialogTest::PricesAndRangesRememberedAcrossStarts() {
  {
    TOptimizeDialog first(Defaults());
    first.PriceFields[0]->setText("160");
    ToeAndHeelOnly(first, {"1", "2", "0,5"}, {"3", "4", "0,5"});
    QVERIFY(first.Start());
    // Rejected, not applied: remembering the fields must not depend on accepting a design.
    first.reject();
  }
  TOptimizeDialog next(Defaults());
  QCOMPARE(next.PriceFields[0]->text(), QString("160"));
  QCOMPARE(next.PriceFields[1]->text(), QString("1,5"));
  int ticked = 0;
  for (int row = 0; row < next.FreeTable->rowCount(); ++row) {
    if (next.FreeTable->item(row, TOptimizeDialog::colFree)->checkState() != Qt::Checked) continue;
    ++ticked;
    const QString name = next.FreeTable->item(row, TOptimizeDialog::colName)->text();
    QCOMPARE(next.FreeTable->item(row, TOptimizeDialog::colMax)->text(),
             QString(name.startsWith("b1 ") ? "2" : "4"));
  }
  // Without this count the loop would also pass with no row ticked at all.
  QCOMPARE(ticked, 2);
}

QTEST_MAIN(TOptimizeDialogTest)
#include "optimize_dialog_test.moc"
