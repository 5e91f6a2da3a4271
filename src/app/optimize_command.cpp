// The window's command "Optimiraj": the dialog on the current input, the chosen design applied
// as an edit.
#include "app/main_window.h"
#include "app/optimize_dialog.h"
#include "app/param_editor.h"

void TMainForm::CmdOptimize() {
  // The search starts from what the editors show, typed text included.
  Recompute();
  TOptimizeDialog dialog(project_.Params(), this,
                         lastOptimize_ ? std::optional(*lastOptimize_) : std::nullopt);
  const int answer = dialog.exec();
  if (dialog.Outcome()) lastOptimize_ = std::make_unique<TOptimizeOutcome>(*dialog.Outcome());
  if (answer == QDialog::Accepted) ApplyDesign(dialog.Chosen());
}

void TMainForm::ApplyDesign(const TParamValues &params) {
  editor_->FillEditors(params);
  Recompute();
}
