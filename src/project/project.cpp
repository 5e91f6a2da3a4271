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
  history_.assign(1, TState{params_, info_});
  step_ = 0;
}

void TProject::Push() {
  history_.resize(step_ + 1);
  history_.push_back(TState{params_, info_});
  ++step_;
}

void TProject::Restore(const TState &state) {
  params_ = state.params;
  info_ = state.info;
  Recompute();
}

void TProject::Recompute() {
  // The new results replace the old ones only when the calculation ran through.
  TResults results;
  TDoc doc;
  ComputeAll(params_, &doc, results, info_);
  results_ = std::move(results);
  report_.Clear();
  report_.TakeItems(doc);
}

void TProject::Commit(const TParamValues &params) {
  if (params != params_) {
    params_ = params;
    Push();
  }
  Recompute();
}

void TProject::CommitInfo(const TProjectInfo &info) {
  TProjectInfo clean;
  for (int f = 0; f < ProjectFieldCount; ++f)
    clean[f] = CleanProjectText(info[f]);
  if (clean == info_) return;
  info_ = clean;
  Push();
  Recompute();
}

void TProject::Undo() {
  if (!CanUndo()) return;
  Restore(history_[--step_]);
}

void TProject::Redo() {
  if (!CanRedo()) return;
  Restore(history_[++step_]);
}

void TProject::New() {
  LoadDefaults(params_);
  saved_ = params_;
  info_ = savedInfo_ = TProjectInfo{};
  fileName_.clear();
  StartHistory();
  Recompute();
}

void TProject::Open(const std::string &path) {
  TParamValues loaded;
  LoadDefaults(loaded);
  TProjectInfo info;
  // A file in which not a single line sets a parameter (a report, a wrong file) would pass for
  // the default wall under its name, and Save would then write over it.
  if (LoadParams(loaded, path, &info) == 0) throw TFault(NotAParameterFile(path));
  params_ = loaded;
  saved_ = loaded;
  info_ = savedInfo_ = info;
  fileName_ = std::filesystem::absolute(path).lexically_normal().string();
  StartHistory();
  Recompute();
}

void TProject::SaveAs(const std::string &path) {
  SaveParams(params_, path, info_);
  saved_ = params_;
  savedInfo_ = info_;
  fileName_ = std::filesystem::absolute(path).lexically_normal().string();
}
