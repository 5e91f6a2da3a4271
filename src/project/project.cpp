// The open project: its state, its history and its recomputation.
#include "project/project.h"

#include "input/fault.h"
#include "input/file_io.h"
#include "input/pzid_file.h"
#include "report/compute.h"

#include <filesystem>
#include <utility>

TProject::TProject() {
  LoadDefaults(params_);
  saved_ = params_;
  StartHistory();
}

void TProject::StartHistory() {
  history_.assign(1, params_);
  step_ = 0;
}

void TProject::Recompute() {
  // The new results replace the old ones only when the calculation ran through.
  TResults results;
  TDoc doc;
  ComputeAll(params_, &doc, results);
  results_ = std::move(results);
  report_.Clear();
  report_.TakeItems(doc);
}

void TProject::Commit(const TParamValues &params) {
  if (params != params_) {
    params_ = params;
    history_.resize(step_ + 1);
    history_.push_back(params);
    ++step_;
  }
  Recompute();
}

void TProject::Undo() {
  if (!CanUndo()) return;
  params_ = history_[--step_];
  Recompute();
}

void TProject::Redo() {
  if (!CanRedo()) return;
  params_ = history_[++step_];
  Recompute();
}

void TProject::New() {
  LoadDefaults(params_);
  saved_ = params_;
  fileName_.clear();
  StartHistory();
  Recompute();
}

void TProject::Open(const std::string &path) {
  TParamValues loaded;
  LoadDefaults(loaded);
  // A file in which not a single line sets a parameter (a report, a wrong file) would pass for
  // the default wall under its name, and Save would then write over it.
  if (LoadParams(loaded, path) == 0) throw TFault(NotAParameterFile(path));
  params_ = loaded;
  saved_ = loaded;
  fileName_ = std::filesystem::absolute(path).lexically_normal().string();
  StartHistory();
  Recompute();
}

void TProject::SaveAs(const std::string &path) {
  SaveParams(params_, path);
  saved_ = params_;
  fileName_ = std::filesystem::absolute(path).lexically_normal().string();
}
