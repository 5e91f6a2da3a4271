// The open project: its history of committed changes, its file and saved state, and the
// recomputation that keeps the last good results on a fault.
#include "project/export_stamp.h"
#include "project/project.h"

#include "input/fault.h"
#include "input/pzid_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const int ParB3 = FindParam("b3");
const int ParH = FindParam("h");
const int ParGc = FindParam("gc");

// A copy of params with one value changed.
TParamValues With(TParamValues params, int i, double value) {
  params[i] = value;
  return params;
}

class ProjectTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("talvoren_project_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    project.Recompute();
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  TProject project;
};

} // namespace

// The default footing is 1,0 + 0,4 + 2,2 = 3,6 m wide; a heel of 3,0 m makes it 4,4 m.
TEST_F(ProjectTest, UndoAndRedoWalkTheCommittedChanges) {
  ASSERT_TRUE(project.Results().valid);
  EXPECT_DOUBLE_EQ(project.Results().geo.B, 3.6);
  EXPECT_FALSE(project.CanUndo());
  EXPECT_FALSE(project.Modified());

  project.Commit(With(project.Params(), ParB3, 3.0));
  EXPECT_NEAR(project.Results().geo.B, 4.4, 1e-12);
  project.Commit(With(project.Params(), ParH, 5.0));
  // The same set again is no step.
  project.Commit(project.Params());
  EXPECT_TRUE(project.Modified());

  project.Undo();
  EXPECT_EQ(project.Params()[ParH], TProject().Params()[ParH]);
  EXPECT_EQ(project.Params()[ParB3], 3.0);
  project.Undo();
  EXPECT_FALSE(project.CanUndo());
  EXPECT_FALSE(project.Modified()); // back at the state it started with
  EXPECT_DOUBLE_EQ(project.Results().geo.B, 3.6);
  project.Undo(); // nothing left: no change
  EXPECT_DOUBLE_EQ(project.Results().geo.B, 3.6);

  project.Redo();
  EXPECT_NEAR(project.Results().geo.B, 4.4, 1e-12);
  EXPECT_TRUE(project.CanRedo());
  // A new change after an undo drops the steps that were undone.
  project.Commit(With(project.Params(), ParB3, 2.5));
  EXPECT_FALSE(project.CanRedo());
  project.Undo();
  EXPECT_EQ(project.Params()[ParB3], 3.0);
}

TEST_F(ProjectTest, SaveTakesTheSavedStateAndOpenStartsANewHistory) {
  project.Commit(With(project.Params(), ParB3, 3.0));
  const std::string path = (dir / "zid.pzid").string();
  project.SaveAs(path);
  EXPECT_FALSE(project.Modified());
  EXPECT_EQ(project.FileName(), path);
  // Undoing past the saved state marks the project changed again; redoing clears it.
  project.Undo();
  EXPECT_TRUE(project.Modified());
  project.Redo();
  EXPECT_FALSE(project.Modified());

  TProject other;
  other.Commit(With(other.Params(), ParH, 5.0));
  other.Open(path);
  EXPECT_EQ(other.Params()[ParB3], 3.0);
  EXPECT_EQ(other.Params()[ParH], TProject().Params()[ParH]);
  EXPECT_FALSE(other.Modified());
  EXPECT_FALSE(other.CanUndo());
  EXPECT_NEAR(other.Results().geo.B, 4.4, 1e-12);

  other.New();
  EXPECT_EQ(other.FileName(), "");
  EXPECT_DOUBLE_EQ(other.Results().geo.B, 3.6);
  EXPECT_FALSE(other.CanUndo());
}

TEST_F(ProjectTest, AFileThatCannotBeReadOrWrittenChangesNothing) {
  project.Commit(With(project.Params(), ParB3, 3.0));
  const std::string report = (dir / "report.txt").string();
  std::ofstream(report) << "Proračun potpornog zida\nno parameters here\n";
  for (const std::string &path : {report, (dir / "missing.pzid").string()}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(project.Open(path), TFault);
    EXPECT_EQ(project.Params()[ParB3], 3.0);
    EXPECT_TRUE(project.CanUndo());
  }
  EXPECT_THROW(project.SaveAs((dir / "no" / "such" / "folder.pzid").string()), TFault);
  EXPECT_TRUE(project.Modified());
  EXPECT_EQ(project.FileName(), "");
}

TEST_F(ProjectTest, AFaultKeepsTheLastResultsAndTheChange) {
  project.Commit(With(project.Params(), ParB3, 3.0));
  // The self-weight overflows.
  EXPECT_THROW(project.Commit(With(project.Params(), ParGc, 1e308)), TFault);
  EXPECT_EQ(project.Params()[ParGc], 1e308);
  EXPECT_TRUE(project.Results().valid);
  EXPECT_NEAR(project.Results().geo.B, 4.4, 1e-12);
  EXPECT_GT(project.Report().Count(), 0);
  project.Undo();
  EXPECT_EQ(project.Params()[ParGc], TProject().Params()[ParGc]);
  EXPECT_EQ(project.Params()[ParB3], 3.0);
}

// 1 700 000 000 s after 1970 is 14 November 2023, 22:13:20 UTC.
TEST(ExportStamp, SourceDateEpochFixesTheClockAndTheIdentifiers) {
  ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  TExportStamp a = UserExportStamp(), b = UserExportStamp();
  ::unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(a.time.year, 2023);
  EXPECT_EQ(a.time.month, 11);
  EXPECT_EQ(a.time.day, 14);
  EXPECT_EQ(a.time.hour, 22);
  EXPECT_EQ(a.time.minute, 13);
  EXPECT_EQ(a.time.second, 20);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(a.random(), b.random());
}
