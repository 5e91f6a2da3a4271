// The open project, as the window and talvoren-cli hold it: the parameter set with its file and
// saved state, the results and report of its last recomputation, and the history of committed
// changes that undo and redo walk.
#pragma once

#include "calc/results.h"
#include "doc/document.h"
#include "input/parameters.h"
#include "input/project_info.h"

#include <string>
#include <vector>

class TProject {
public:
  // The default wall, no file, not yet computed.
  TProject();

  const TParamValues &Params() const { return params_; }
  // The project's data (report's first page, drawing's title block, the model's names).
  const TProjectInfo &Info() const { return info_; }
  const TResults &Results() const { return results_; }
  const TDoc &Report() const { return report_; }
  // Full path of the file last opened or saved; empty for a new project.
  const std::string &FileName() const { return fileName_; }
  // The parameter set differs from the one last opened, saved or started with.
  // The parameter set or the project's data differs from what was last opened, saved or
  // started with.
  bool Modified() const { return params_ != saved_ || info_ != savedInfo_; }

  // Computes the current parameter set. Throws TFault on an arithmetic fault; the results and
  // the report of the previous recomputation then stay.
  void Recompute();

  // A committed change (a burst of typing, a choice, an edit in the figure, an applied design):
  // params become the current set as one step of the history, then it is recomputed (a fault
  // throws as Recompute does, the change stays). A set equal to the current one adds no step.
  void Commit(const TParamValues &params);
  // A changed text of the project's data, cleaned as the file keeps it, as one step of the
  // history; the report is composed anew (the results do not depend on it).
  void CommitInfo(const TProjectInfo &info);
  bool CanUndo() const { return step_ > 0; }
  bool CanRedo() const { return step_ + 1 < history_.size(); }
  // Back to the set before the last step, or forward again; each recomputes.
  void Undo();
  void Redo();

  // The default wall, no file, a new history; recomputed.
  void New();
  // Reads a .pzid file (forgiving, over the defaults) with a new history; recomputed. Throws
  // TFault when it cannot be read or sets no parameter at all; nothing changes then.
  void Open(const std::string &path);
  // Writes the current set to path (atomically) and takes it as the file and the saved state.
  // Throws TFault; nothing changes then.
  void SaveAs(const std::string &path);

private:
  // One state of the history.
  struct TState {
    TParamValues params;
    TProjectInfo info;
  };
  void StartHistory();
  void Push();
  void Restore(const TState &state);

  TParamValues params_{};
  TParamValues saved_{};
  TProjectInfo info_{};
  TProjectInfo savedInfo_{};
  std::string fileName_;
  TResults results_;
  TDoc report_;
  std::vector<TState> history_;
  size_t step_ = 0;
};
