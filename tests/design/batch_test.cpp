// Batch runs: files read and computed in order whatever the threads do, and the CSV table.
#include "design/batch_csv.h"
#include "design/batch_run.h"

#include "design_fixture.h"
#include "input/file_io.h"
#include "input/pzid_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// Checks a batch run from input files to table. The fixture gives its test a fresh directory under
// the system's temporary path, where five files are saved or left missing and the rows from
// RunBatch are compared with them by position. The CSV test needs no disk: it passes hand-built
// rows to BatchCsv and compares the whole text.
class Batch : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("talvoren_batch_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code, a failed removal does not throw, so leftovers cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string &name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(Batch, RowsInFileOrderWithTheSetsApplied) {
  TParamValues wide = Defaults();
  Set(wide, "eq", 0);
  SaveParams(wide, Path("no_seismic.pzid"));
  SaveParams(Defaults(), Path("default.pzid"));
  WriteFileAtomically(Path("bad.pzid"), "L=0\r\n");
  WriteFileAtomically(Path("report.txt"), "STATIČKI PRORAČUN\r\n");
  const std::vector<std::string> files = {Path("no_seismic.pzid"), Path("missing.pzid"),
                                          Path("default.pzid"), Path("bad.pzid"),
                                          Path("report.txt")};
  // The callback appends without a lock, so it relies on RunBatch making these calls one at a
  // time.
  std::vector<size_t> progress;
  const std::vector<TBatchRow> rows =
      RunBatch(files, {}, DefaultThreadCount(), [&](size_t done) { progress.push_back(done); });
  EXPECT_EQ(progress, (std::vector<size_t>{1, 2, 3, 4, 5}));
  ASSERT_EQ(rows.size(), 5u);
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(rows[i].file, files[i]);
  EXPECT_TRUE(rows[0].eval.valid);
  EXPECT_TRUE(rows[0].eval.allOk);
  EXPECT_FALSE(rows[1].eval.valid);
  // An unreadable file is reported in fault; input that was read but refused, such as L=0 below,
  // fills error and leaves fault empty.
  EXPECT_NE(rows[1].eval.fault.find("missing.pzid"), std::string::npos);
  EXPECT_TRUE(rows[2].eval.valid);
  EXPECT_FALSE(rows[2].eval.allOk);
  EXPECT_NEAR(rows[2].eval.etaMax, 3.428, 0.0005);
  EXPECT_FALSE(rows[3].eval.valid);
  EXPECT_EQ(rows[3].eval.error, "Duljina zida L mora biti pozitivna.");
  EXPECT_EQ(rows[3].eval.fault, "");
  // A file without a single parameter is not taken for the default wall.
  EXPECT_FALSE(rows[4].eval.valid);
  EXPECT_EQ(rows[4].eval.error, NotAParameterFile(Path("report.txt")));

  // The sets apply to every file: without the seismic situation the default wall passes.
  const std::vector<TBatchRow> set = RunBatch({Path("default.pzid")}, {{Par("eq"), 0}}, 1);
  EXPECT_TRUE(set[0].eval.allOk);
  // Compared exactly: eq=0 stored in the file and eq=0 set over the default file must give the
  // same calculation, whatever the thread count.
  EXPECT_EQ(set[0].eval.etaMax, rows[0].eval.etaMax);
}

TEST(BatchCsv, OneLinePerFileWithEmptyCellsWhereNothingWasComputed) {
  TBatchRow ok{"walls/a.pzid", {}};
  ok.eval.valid = ok.eval.allOk = true;
  ok.eval.etaMax = 0.875;
  ok.eval.governing = "Klizanje (GEO, zub), PP3";
  ok.eval.bars = "Poz1 fi16/15, Poz2 fi14/17.5";
  // The table prints the second value before the first, 206.25 as steelPerM and then 3.14 as
  // concPerM; the third has no column.
  ok.eval.quantities = {3.14, 206.25, 10};
  TBatchRow invalid{"b \"quoted\".pzid", {}};
  invalid.eval.error = "Sve dimenzije zida i temelja moraju biti pozitivne.";
  // A leading equals sign gets an apostrophe in the table, so that a spreadsheet shows the name as
  // text instead of evaluating a formula.
  TBatchRow fault{"=cmd.pzid", {}};
  fault.eval.fault = "Datoteku nije moguće pročitati, line\nbreak";
  EXPECT_EQ(BatchCsv({ok, invalid, fault}),
            "file,valid,error,allOk,etaMax,governing,bars,steelPerM,concPerM,fault\r\n"
            "walls/a.pzid,1,,1,0.875,\"Klizanje (GEO, zub), PP3\",\"Poz1 fi16/15, Poz2 "
            "fi14/17.5\",206.25,3.14,\r\n"
            "\"b \"\"quoted\"\".pzid\",0,Sve dimenzije zida i temelja moraju biti pozitivne.,,,,,,,"
            "\r\n"
            "'=cmd.pzid,0,,,,,,,,\"Datoteku nije moguće pročitati, line\nbreak\"\r\n");
}

} // namespace
