// talvoren-cli --dxf end to end, read back by ezdxf (tools/dxf-check, Debian's python3-ezdxf):
// no audit errors, the layer table, entity counts per layer and type, the texts as a CAD
// program decodes them, where the figures stand on the sheet, and a rendered picture.
#include "draw/dxf_sheet.h"

#include "doc/format.h"
#include "ifc/export_clock.h"
#include "input/parameters.h"
#include "report/compute.h"

#include <gtest/gtest.h>

#include <algorithm>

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

constexpr const char *Python = "/usr/bin/python3"; // the interpreter of Debian's python3-ezdxf

std::string Quote(const std::string &s) {
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int Status(int raw) {
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

bool StartsWith(const std::string &s, const std::string &prefix) {
  return s.rfind(prefix, 0) == 0;
}

// What the checker reported.
struct TReading {
  std::map<std::string, std::string> facts;  // first word -> rest of the line (version, ...)
  std::map<std::string, std::string> layers; // name -> "colour linetype"
  std::map<std::pair<std::string, std::string>, int> counts; // (layer, type) -> n
  std::map<std::string, std::vector<double>> extents;        // layer -> xmin ymin xmax ymax
  std::vector<std::string> texts;                            // plain texts
  std::map<std::string, std::vector<double>> textAt;         // text -> x y height (first)
};

TReading Parse(const std::string &out) {
  TReading r;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream ls(line);
    std::string what;
    ls >> what;
    if (what == "layer") {
      std::string name, rest;
      ls >> name;
      std::getline(ls >> std::ws, rest);
      r.layers[name] = rest;
    } else if (what == "count") {
      std::string layer, type;
      int n = 0;
      ls >> layer >> type >> n;
      r.counts[{layer, type}] = n;
    } else if (what == "extents") {
      std::string layer;
      std::vector<double> v(4);
      ls >> layer >> v[0] >> v[1] >> v[2] >> v[3];
      r.extents[layer] = v;
    } else if (what == "text") {
      std::string layer, text;
      double x = 0, y = 0, h = 0;
      ls >> layer >> x >> y >> h;
      ls.get(); // the one blank before the text
      std::getline(ls, text);
      r.texts.push_back(text);
      r.textAt.emplace(text, std::vector<double>{x, y, h});
    } else {
      std::string rest;
      std::getline(ls >> std::ws, rest);
      r.facts[what] = rest;
    }
  }
  return r;
}

// Entities per (layer, type) as the painter wrote them; vertices and SEQEND belong to their
// polyline.
std::map<std::pair<std::string, std::string>, int> WrittenCounts(const TDxfLines &lines) {
  std::map<std::pair<std::string, std::string>, int> counts;
  for (size_t i = 0; i + 3 < lines.size(); i += 2)
    if (lines[i] == "0" && lines[i + 1] != "VERTEX" && lines[i + 1] != "SEQEND") {
      EXPECT_EQ(lines[i + 2], "8");
      ++counts[{lines[i + 3], lines[i + 1]}];
    }
  return counts;
}

class DxfReader : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("talvoren_dxf_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string &name) const { return (dir_ / name).string(); }
  int Cli(const std::string &args) {
    return Status(std::system((Quote(TALVOREN_CLI) + " " + args + " >" + Quote(Path("out")) +
                               " 2>" + Quote(Path("err")) + " </dev/null")
                                  .c_str()));
  }

  // Writes the sheet of the wall given by --set arguments through the CLI, reads it with
  // ezdxf, renders it to name.png beside it, and checks what every sheet must show.
  TReading WriteAndRead(const std::string &name, const std::vector<std::string> &sets,
                        TResults &res, TDxfPainter &written) {
    const std::string dxf = Path(name + ".dxf"), png = Path(name + ".png");
    std::string args;
    TParamValues params{};
    LoadDefaults(params);
    for (const std::string &s : sets) {
      args += " --set " + s;
      const size_t eq = s.find('=');
      params[FindParam(s.substr(0, eq))] = std::stod(s.substr(eq + 1));
    }
    const int status = Cli(args + " --dxf " + Quote(dxf));
    EXPECT_TRUE(status == 0 || status == 1) << Slurp(Path("err"));
    EXPECT_EQ(Slurp(Path("out")), ""); // a written file replaces the summary

    // The same sheet in this process, from the same calculation.
    ComputeAll(params, nullptr, res);
    EXPECT_TRUE(res.valid) << res.error;
    const TLocalTime today = LocalTimeNow();
    DrawDxfSheet(written, params, res, today);
    EXPECT_EQ(Slurp(dxf), DxfSheetBytes(params, res, today)); // the CLI wrote exactly the sheet

    const std::string checker = std::string(TALVOREN_SOURCE_DIR) + "/tools/dxf-check/check.py";
    const int checked =
        Status(std::system((std::string(Python) + " " + Quote(checker) + " " + Quote(dxf) +
                            " --png " + Quote(png) + " >" + Quote(Path("check")) + " 2>&1")
                               .c_str()));
    const std::string out = Slurp(Path("check"));
    EXPECT_EQ(checked, 0) << out;
    TReading r = Parse(out);
    EXPECT_EQ(r.facts["version"], "AC1009") << out;
    EXPECT_EQ(r.facts["codepage"], "ANSI_1250");
    EXPECT_EQ(r.facts["audit"], "errors 0 fixes 0") << out;

    const std::map<std::string, std::string> layers = {
        {"0", "7 CONTINUOUS"},        {"BETON", "7 CONTINUOUS"},     {"TLO", "34 CONTINUOUS"},
        {"ARMATURA", "1 CONTINUOUS"}, {"RAZDJELNA", "3 CONTINUOUS"}, {"KOTE", "8 CONTINUOUS"},
        {"TEKST", "7 CONTINUOUS"},    {"OKVIR", "7 CONTINUOUS"}};
    for (const auto &[layer, props] : layers)
      EXPECT_EQ(r.layers[layer], props) << layer;

    // ezdxf finds every entity that was written, on its layer.
    EXPECT_EQ(r.counts, WrittenCounts(written.Entities)) << out;

    // Counts that follow from the wall: the schedule's rules, one dot per distribution bar,
    // every bar in place and exploded, the section in both figures and the origin mark.
    using K = std::pair<std::string, std::string>;
    // The schedule's rules and the title block's three inner rules (no project data given);
    // frame and block outlines.
    EXPECT_EQ(r.counts[K("OKVIR", "LINE")], static_cast<int>(res.sched.size()) + 3 + 3);
    EXPECT_EQ(r.counts[K("OKVIR", "POLYLINE")], 2);
    // A dot that would lie on a main bar's line is left out; the legend counts those drawn.
    const int dotCount = r.counts[K("RAZDJELNA", "CIRCLE")];
    const int distCount = static_cast<int>(res.distPts.size());
    EXPECT_LE(dotCount, distCount);
    EXPECT_GE(dotCount, distCount - 5);
    if (dotCount < distCount) {
      const std::string note =
          "crtano " + std::to_string(dotCount) + " od " + std::to_string(distCount) + ")";
      EXPECT_TRUE(std::any_of(r.texts.begin(), r.texts.end(), [&](const std::string &t) {
        return t.find(note) != std::string::npos;
      })) << note;
    }
    EXPECT_EQ(r.counts[K("ARMATURA", "POLYLINE")], 2 * static_cast<int>(res.bars.size()));
    EXPECT_EQ(r.counts[K("BETON", "POLYLINE")], 4);
    EXPECT_EQ(r.counts[K("BETON", "CIRCLE")], 1);
    EXPECT_EQ(r.counts[K("TLO", "POLYLINE")], res.geo.hasSoilToe ? 2 : 1);
    EXPECT_GT(r.counts[K("KOTE", "LINE")], 0);

    // Figure 1 starts at the sheet origin, its footing base on level 0; figure 7 at least 4 m
    // beyond the heel end (further when figure 1's dimensions reach further), its section
    // 0.8 m right of its start (the room left of the toe for the callouts).
    const double B = res.geo.B;
    const std::vector<double> &soil = r.extents["TLO"];
    EXPECT_NEAR(soil.at(0), 0, 1e-5);
    EXPECT_NEAR(soil.at(1), 0, 1e-5);
    EXPECT_NEAR(soil.at(2), B + 1.2, 1e-5);
    EXPECT_EQ(r.textAt.count("NACRT ARMATURE"), 1u) << out;
    const double right = r.textAt["NACRT ARMATURE"].empty() ? 0 : r.textAt["NACRT ARMATURE"].at(0);
    EXPECT_GE(right, B + 4.0);
    const std::vector<double> &dots = r.extents["RAZDJELNA"];
    EXPECT_GT(dots.at(0), right + 0.8);
    EXPECT_LT(dots.at(2), right + 0.8 + B);
    EXPECT_GE(r.extents["ARMATURA"].at(0), right - 1e-5);
    // One base line: the footing of both figures (its polyline with the most vertices) has
    // its lowest point at the same level, the key's bottom.
    std::vector<std::pair<size_t, double>> footings; // vertices, lowest y
    for (size_t i = 0; i + 1 < written.Entities.size(); i += 2)
      if (written.Entities[i] == "0" && written.Entities[i + 1] == "POLYLINE" &&
          written.Entities[i + 3] == "BETON") {
        size_t n = 0;
        double low = 1e9;
        for (size_t j = i + 2;
             j + 1 < written.Entities.size() && written.Entities[j + 1] != "SEQEND"; j += 2) {
          n += written.Entities[j] == "0";
          if (written.Entities[j] == "20" && n > 0)
            low = std::min(low, std::stod(written.Entities[j + 1]));
        }
        footings.push_back({n, low});
      }
    EXPECT_GE(footings.size(), 4u);
    if (footings.size() < 2) return r;
    std::sort(footings.begin(), footings.end());
    EXPECT_EQ(footings[footings.size() - 1].second, footings[footings.size() - 2].second);
    EXPECT_NEAR(footings.back().second, res.geo.yKey, 1e-5);

    // Titles, the schedule and a label for every bar as a CAD program shows them: the two
    // titles side by side under everything drawn, the schedule under them, all in the frame
    // with its title block.
    const auto has = [&](const std::string &prefix) {
      for (const std::string &t : r.texts)
        if (StartsWith(t, prefix)) return true;
      return false;
    };
    const double titles = r.textAt["GEOMETRIJA POTPORNOG ZIDA"].empty()
                              ? 0
                              : r.textAt["GEOMETRIJA POTPORNOG ZIDA"].at(1);
    EXPECT_EQ(r.textAt["GEOMETRIJA POTPORNOG ZIDA"], (std::vector<double>{0, titles, 0.2}));
    EXPECT_EQ(r.textAt["NACRT ARMATURE"], (std::vector<double>{right, titles, 0.2}));
    for (const char *layer : {"BETON", "TLO", "KOTE", "ARMATURA", "RAZDJELNA"})
      EXPECT_GT(r.extents[layer].at(1), titles + 0.2) << layer;
    EXPECT_EQ(r.textAt["ISKAZ ARMATURE (L = 10,00 m)"],
              (std::vector<double>{0, titles - 0.8, 0.18}));
    const std::vector<double> &frame = r.extents["OKVIR"];
    for (const auto &[layer, box] : r.extents)
      if (layer != "OKVIR") {
        EXPECT_GE(box.at(0), frame.at(0) + 0.4) << layer;
        EXPECT_GE(box.at(1), frame.at(1)) << layer;
        EXPECT_LE(box.at(2), frame.at(2) - 0.4) << layer;
        EXPECT_LE(box.at(3), frame.at(3) - 0.4) << layer;
      }
    EXPECT_TRUE(has("Mjerilo 1:1 (m)")) << out;
    EXPECT_TRUE(
        has("Datum " + std::string(today.day < 10 ? "0" : "") + std::to_string(today.day) + "."))
        << out;
    EXPECT_TRUE(has("Talvoren ")) << out;
    EXPECT_TRUE(has("POTPORNI ZID – GEOMETRIJA I NACRT ARMATURE")) << out;
    EXPECT_TRUE(has("Ø [mm]"));
    EXPECT_TRUE(has("Ukupno armatura"));
    EXPECT_TRUE(has("Beton C30/37: "));
    EXPECT_TRUE(has("B = ")) << out;
    // β is outside the code page: written by its name, which every reader shows.
    EXPECT_TRUE(has("beta = 0,0°")) << out;
    for (const TBar &bar : res.bars)
      EXPECT_TRUE(has("Poz " + std::to_string(bar.mark) + ": Ø" + std::to_string(bar.dia) + "/"))
          << bar.mark << "\n"
          << out;
    EXPECT_TRUE(has("Poz 5: Ø")) << out; // the distribution-bar line of figure 7

    // Every layout pass of figure 7 finds the same scale on the sheet, so the footing bars
    // stand below the section: the label of Poz 2 starts under the section's left end.
    for (const TBar &bar : res.bars)
      if (bar.mark == 2) {
        const std::string label = "Poz 2: Ø" + std::to_string(bar.dia) + "/" +
                                  F1(bar.spacing / 10) + " cm – L = " + std::to_string(bar.lenCm) +
                                  " cm";
        EXPECT_EQ(r.textAt.count(label), 1u) << label << "\n" << out;
        if (r.textAt.count(label) == 0) continue;
        EXPECT_NEAR(r.textAt.at(label).at(0), right + 0.8, 1e-5);
        EXPECT_LT(r.textAt.at(label).at(1), dots.at(1)); // below every dot of the section
      }

    // The picture (look at it when changing the sheet).
    EXPECT_GT(fs::exists(png) ? fs::file_size(png) : 0, 20000u);
    return r;
  }

  fs::path dir_;
};

} // namespace

TEST_F(DxfReader, EzdxfReadsTheDefaultWallsSheet) {
  ASSERT_EQ(Status(std::system(
                (std::string(Python) + " -c 'import ezdxf, matplotlib' >/dev/null 2>&1").c_str())),
            0)
      << "ezdxf or matplotlib is missing: run scripts/install-deps.sh (python3-ezdxf, "
         "python3-matplotlib)";
  TResults res;
  TDxfPainter written;
  const TReading r = WriteAndRead("zid ploča", {}, res, written);
  ASSERT_TRUE(res.geo.hasKey);
  EXPECT_EQ(res.sched.size(), 9u); // every mark, the key's included
  const auto has = [&](const std::string &prefix) {
    for (const std::string &t : r.texts)
      if (StartsWith(t, prefix)) return true;
    return false;
  };
  EXPECT_TRUE(has("Poz 8: Ø"));
  EXPECT_TRUE(has("xz = 1,00")); // the key's position is dimensioned
  EXPECT_TRUE(has("posmični zub – U spona"));
  // In the file itself: Ø as %%c, the en dash as byte 150 of Windows-1250.
  const std::string bytes = Slurp(Path("zid ploča.dxf"));
  EXPECT_NE(bytes.find("\r\nPoz 1: %%c16/15,0 cm \x96 L = 494 cm\r\n"), std::string::npos);
}

TEST_F(DxfReader, EzdxfReadsTheSheetOfAWallWithoutKey) {
  TResults res;
  TDxfPainter written;
  const TReading r = WriteAndRead("bez zuba", {"useKey=0"}, res, written);
  ASSERT_FALSE(res.geo.hasKey);
  for (const TSchedRow &row : res.sched)
    EXPECT_TRUE(row.mark != 8 && row.mark != 9);
  for (const std::string &t : r.texts) {
    EXPECT_FALSE(StartsWith(t, "Poz 8:")) << t;
    EXPECT_FALSE(StartsWith(t, "xz = ")) << t;
  }
}

TEST_F(DxfReader, InvalidInputWritesNoFile) {
  const std::string dxf = Path("zid.dxf");
  EXPECT_EQ(Cli("--set L=0 --dxf " + Quote(dxf)), 2);
  EXPECT_FALSE(fs::exists(dxf));
  // An existing file stays as it was.
  std::ofstream(dxf) << "old";
  EXPECT_EQ(Cli("--set L=0 --dxf " + Quote(dxf)), 2);
  EXPECT_EQ(Slurp(dxf), "old");
  // A folder that does not exist: a file fault, exit 3, naming the file.
  EXPECT_EQ(Cli("--dxf " + Quote(Path("none/zid.dxf"))), 3);
  EXPECT_NE(Slurp(Path("err")).find("zid.dxf"), std::string::npos);
}
