// talvoren-cli --ifc end to end, read back by web-ifc (tools/ifc-check, installed by
// scripts/install-deps.sh): entity counts, bars per mark and the extents of the bodies.
#include "calc/schedule.h"
#include "input/parameters.h"
#include "input/wall_input.h"
#include "report/compute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Wraps a string in single quotes for the shell. A quote inside ends the quoted part, adds an
// escaped quote and opens a new part, so it's becomes 'it'\''s'.
std::string Quote(const std::string &s) {
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Reads in binary so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string Slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// std::system returns a wait status with the exit code packed inside. A child ended by a signal
// gives -1, which matches none of the exit codes expected below.
int Status(int raw) {
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

class IfcReader : public ::testing::Test {
protected:
  void SetUp() override {
    // The random suffix keeps test runs that overlap out of each other's folder.
    dir_ = fs::temp_directory_path() / ("talvoren_ifc_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code remove_all reports a failed cleanup there and does not throw out of
    // TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string &name) const { return (dir_ / name).string(); }
  // Passes args to the shell as they are, so callers quote their own paths. Each call overwrites
  // "out" and "err", which therefore describe the latest run; the empty standard input keeps the
  // program from waiting for a terminal.
  int Cli(const std::string &args) {
    return Status(std::system((Quote(TALVOREN_CLI) + " " + args + " >" + Quote(Path("out")) +
                               " 2>" + Quote(Path("err")) + " </dev/null")
                                  .c_str()));
  }
  fs::path dir_;
};

// The wall's extent in IFC axes: x, Y along the wall, z.
struct TBox {
  // Three minima, then three maxima: v[0..2] are the lowest x, Y and z, v[3..5] the highest.
  double v[6];
};

TBox PolygonBox(const TPtArray &poly, double L) {
  // The section's x stays x, its y becomes z, and Y runs from 0 to L. The limits start inverted so
  // the first point replaces them; an empty polygon would leave them inverted.
  TBox b{{1e9, 0, 1e9, -1e9, L, -1e9}};
  for (const TPt &p : poly) {
    b.v[0] = std::min(b.v[0], p.x);
    b.v[2] = std::min(b.v[2], p.y);
    b.v[3] = std::max(b.v[3], p.x);
    b.v[5] = std::max(b.v[5], p.y);
  }
  return b;
}

} // namespace

TEST_F(IfcReader, WebIfcReadsTheDefaultWallWithEveryBar) {
  const std::string checker = std::string(TALVOREN_SOURCE_DIR) + "/tools/ifc-check";
  ASSERT_TRUE(fs::exists(checker + "/node_modules/web-ifc/package.json") &&
              std::system("node --version >/dev/null 2>&1") == 0)
      << "web-ifc is not installed: run scripts/install-deps.sh (Node.js and npm ci in " << checker
      << ")";

  // The space and the non-ASCII letter in the name also test the quoting and the path handling.
  const std::string ifc = Path("zid ploča.ifc");
  const int status = Cli("--ifc " + Quote(ifc));
  ASSERT_TRUE(status == 0 || status == 1) << Slurp(Path("err"));
  ASSERT_TRUE(fs::exists(ifc));

  // What the file must hold, from the same calculation.
  TParamValues params{};
  LoadDefaults(params);
  TResults res;
  ComputeAll(params, nullptr, res);
  ASSERT_TRUE(res.valid);
  const TWallInput in = BuildWallInput(params);
  // The cover is divided by 1000 to bring it to the unit of L. A cover of 50 and L = 5 give c =
  // 0.05 and run = 4.9.
  const double c = in.cnom / 1000, run = in.L - 2 * c;
  std::map<int, int> perMark;
  int total = 0;
  // With run = 4.9 and a spacing of 200, 4.9 / 0.2 = 24.5 rounds down to 24 spaces, hence 25 bars.
  for (const TBar &b : res.bars) {
    // n + 1 bars centred between the end covers.
    perMark[b.mark] = static_cast<int>(std::floor(run / (b.spacing / 1000))) + 1;
    total += perMark[b.mark];
  }
  // These marks are counted from the schedule, not from a spacing. The total is right only while
  // none of them also occurs in res.bars, since the loop above would have added it already.
  for (const TSchedRow &row : res.sched)
    if (row.mark == 5 || row.mark == 6 || row.mark == 9) {
      perMark[row.mark] = row.count; // one bar per point, marked as in the schedule
      total += row.count;
    }
  ASSERT_EQ(perMark.size(), 9u); // the default wall has a key: all nine marks
  EXPECT_EQ(perMark[5] + perMark[6] + perMark[9], static_cast<int>(res.distPts.size()));

  std::string args = Quote(checker + "/check.mjs") + " " + Quote(ifc);
  // Each bar is a mapped item that places a shared body, so bars and mapped items both equal the
  // total, while the swept solids number one per entry of res.bars plus one more.
  const std::map<std::string, int> entities = {
      {"IFCPROJECT", 1},
      {"IFCSITE", 1},
      {"IFCBUILDING", 1},
      {"IFCBUILDINGSTOREY", 1},
      {"IFCRELAGGREGATES", 3},
      {"IFCFOOTING", 1},
      {"IFCWALL", 1},
      {"IFCEXTRUDEDAREASOLID", 2},
      {"IFCMATERIAL", 2},
      {"IFCRELASSOCIATESMATERIAL", 2},
      {"IFCREINFORCINGBAR", total},
      {"IFCMAPPEDITEM", total},
      {"IFCREPRESENTATIONMAP", static_cast<int>(res.bars.size()) + 1},
      {"IFCSWEPTDISKSOLID", static_cast<int>(res.bars.size()) + 1},
      {"IFCRELCONTAINEDINSPATIALSTRUCTURE", 1}};
  // Each count becomes an argument such as IFCWALL=1; the next loop uses the form TAG:5=n to count
  // the bars of one mark.
  for (const auto &[name, n] : entities)
    args += " --expect " + name + "=" + std::to_string(n);
  for (const auto &[mark, n] : perMark)
    args += " --expect TAG:" + std::to_string(mark) + "=" + std::to_string(n);
  const int checked =
      Status(std::system(("node " + args + " >" + Quote(Path("check")) + " 2>&1").c_str()));
  const std::string out = Slurp(Path("check"));
  ASSERT_EQ(checked, 0) << out;

  // web-ifc built a body for every product; the bodies span the wall length.
  std::map<std::string, TBox> boxes;
  // Stays -1 if the checker prints no "meshes" line, so the comparison below fails instead of
  // passing by chance.
  int meshes = -1;
  std::istringstream lines(out);
  // Two kinds of line matter: "meshes" with a number, and "bbox" with a type and six numbers in
  // the order of TBox. Others are skipped.
  for (std::string line; std::getline(lines, line);) {
    std::istringstream ls(line);
    std::string what, type;
    ls >> what;
    if (what == "meshes") ls >> meshes;
    if (what == "bbox") {
      ls >> type;
      TBox b;
      for (double &v : b.v)
        ls >> v;
      boxes[type] = b;
    }
  }
  // The two bodies besides the bars are the footing and the wall.
  EXPECT_EQ(meshes, total + 2) << out;
  const std::pair<const char *, TBox> bodies[] = {{"IFCFOOTING", PolygonBox(res.geo.footing, in.L)},
                                                  {"IFCWALL", PolygonBox(res.geo.stem, in.L)}};
  for (const auto &[type, expected] : bodies) {
    // Checked first because boxes[type] would insert a zeroed box for a missing type and hide the
    // real cause.
    ASSERT_TRUE(boxes.count(type)) << out;
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(boxes[type].v[k], expected.v[k], 1e-3) << type << " " << k << "\n" << out;
  }
  // Bars lie inside the concrete, between the end covers.
  ASSERT_TRUE(boxes.count("IFCREINFORCINGBAR")) << out;
  const TBox &bars = boxes["IFCREINFORCINGBAR"];
  // The footing's box gives the side and bottom limits for the bars; the top limit comes from the
  // wall height H below.
  const TBox all = PolygonBox(res.geo.footing, in.L);
  EXPECT_GE(bars.v[0], all.v[0] + c - 1e-3);
  EXPECT_LE(bars.v[3], all.v[3] - c + 1e-3);
  // The tolerance is wider along the wall because bars are centred on their positions. When the
  // run is a whole multiple of the spacing, the outermost axis lies exactly at the cover and half
  // the bar's thickness passes it.
  EXPECT_GE(bars.v[1], c - 0.02);
  EXPECT_LE(bars.v[4], in.L - c + 0.02);
  EXPECT_GE(bars.v[2], all.v[2] + c - 1e-3);
  EXPECT_LE(bars.v[5], res.geo.H - c + 1e-3);
}

TEST_F(IfcReader, InvalidInputWritesNoFile) {
  const std::string ifc = Path("zid.ifc");
  // Exit code 2 stands for rejected input, as opposed to 3 for a file that cannot be written.
  EXPECT_EQ(Cli("--set L=0 --ifc " + Quote(ifc)), 2);
  EXPECT_FALSE(fs::exists(ifc));
  // An existing file stays as it was.
  std::ofstream(ifc) << "old";
  EXPECT_EQ(Cli("--set L=0 --ifc " + Quote(ifc)), 2);
  EXPECT_EQ(Slurp(ifc), "old");
  // A folder that does not exist: a file fault, exit 3.
  EXPECT_EQ(Cli("--ifc " + Quote(Path("none/zid.ifc"))), 3);
  // "err" holds the output of the last run alone, so the name found here belongs to the failed
  // write.
  EXPECT_NE(Slurp(Path("err")).find("zid.ifc"), std::string::npos);
}
