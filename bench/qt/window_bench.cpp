// From one edited value to the repainted window: the stem height typed into its field, the
// recomputation with its report, the summary and status refreshed, and the window (the input
// page with the geometry figure in view) painted again.
#include "../../tests/app/window_parts.h"
#include "app/main_window.h"
#include "app/param_editor.h"
#include "app/shell_dialogs.h"
#include "bench_iterations.h"
#include "input/parameters.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

// Dialogs that are never answered: the benchmark opens none.
class TNoDialogs : public TShellDialogs {
public:
  QString AskOpenPath(QWidget *, const TFileDialogRequest &) override { return {}; }
  QString AskSavePath(QWidget *, const TFileDialogRequest &) override { return {}; }
  QString AskFolder(QWidget *, const TFileDialogRequest &) override { return {}; }
  void ShowInformation(QWidget *, const QString &) override {}
  void ShowError(QWidget *, const QString &) override {}
  bool AskYesNo(QWidget *, const QString &) override { return false; }
  TSaveChangesAnswer AskSaveChanges(QWidget *, const QString &) override {
    return TSaveChangesAnswer::Discard;
  }
  void OpenWithApplication(const QString &) override {}
};

void BM_EditToRepaint(benchmark::State &state) {
  TNoDialogs dialogs;
  TMainForm form(dialogs, false);
  form.resize(1280, 800);
  form.show();
  // The window is drawn only once the platform reports it exposed.
  QCoreApplication::processEvents();
  form.repaint();
  QLineEdit *field = Editor(form)->NumberField(FindParam("h"));
  bool tall = false;
  for (auto _ : state) {
    tall = !tall;
    field->setText(tall ? "4,1" : "4");
    if (!form.Recompute() || !form.Project().Results().valid)
      state.SkipWithError("recomputation failed");
    form.repaint();
    // The recomputation made the figure stale; the repaint drew it again.
    if (!form.FigValid()[0]) state.SkipWithError("the figure was not repainted");
  }
}
TALVOREN_BENCHMARK(BM_EditToRepaint)->Unit(benchmark::kMillisecond);

} // namespace
