// The IFC2X3 model of the wall: the fixed project structure, the concrete bodies, the bars of
// the wall length and their marks, built with a fixed random source.
#include "ifc/ifc_model.h"

#include "input/fault.h"
#include "input/parameters.h"
#include "report/compute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// With a random source that returns zeros, each identifier the writer makes is 22 zeros. Whole
// lines can then be compared as exact text.
const std::string Guid0 = "'" + std::string(22, '0') + "'";

// One wall with its input, its calculated results and the model lines written from them. Entity #n
// is lines[n - 1].
struct TWall {
  TParamValues params{};
  TResults res;
  std::vector<std::string> lines;
};

// Starts from the defaults and applies the given values by key. They must be set before
// ComputeAll, because the model is written from the results as well as from the parameters.
TWall Build(const std::vector<std::pair<std::string, double>> &sets = {}) {
  TWall w;
  LoadDefaults(w.params);
  for (const auto &[key, value] : sets)
    w.params[FindParam(key)] = value;
  ComputeAll(w.params, nullptr, w.res);
  TIfcW writer([] { return 0u; });
  BuildIfcModel(writer, w.params, w.res);
  w.lines = writer.Lines();
  return w;
}

// The entity text of a reference "#n" (the writer numbers lines from 1).
std::string Entity(const TWall &w, const std::string &ref) {
  // For "#42" this drops the # and reads lines[41]. A reference past the end makes at throw, which
  // fails the test.
  const size_t n = std::stoul(ref.substr(1));
  const std::string &line = w.lines.at(n - 1);
  const size_t eq = line.find('=');
  EXPECT_EQ(line.substr(0, eq), ref);
  // Leaves out the reference, the equals sign and the closing semicolon: "#2=AB;" has 6 characters
  // with = at 2, so 6 - 2 - 2 = 2 characters remain, "AB".
  return line.substr(eq + 1, line.size() - eq - 2);
}

// The top-level attributes of an entity text, split at commas outside parentheses and quotes.
std::vector<std::string> Attributes(const std::string &text) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  bool quoted = false;
  // Starts after the opening parenthesis and stops before the last character, the closing one, so
  // depth is 0 between top-level attributes. "X((1.,2.),'a,b',$)" gives three: "(1.,2.)", "'a,b'"
  // and "$".
  for (size_t i = text.find('(') + 1; i + 1 < text.size(); ++i) {
    const char c = text[i];
    // An apostrophe doubled inside a string flips this twice, so the state is right again after
    // the pair.
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == '(') ++depth;
    if (!quoted && c == ')') --depth;
    if (!quoted && depth == 0 && c == ',') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // No comma follows the last attribute, so it is added here. An empty list therefore gives one
  // empty string.
  out.push_back(cur);
  return out;
}

// The origin is in model axes: x and z are the two section coordinates, and y runs along the wall.
struct TBarEntity {
  std::string tag, role;
  double length = 0, x = 0, y = 0, z = 0;
};

// Every reinforcing bar with its tag, role, length and the origin of its placement.
std::vector<TBarEntity> Bars(const TWall &w) {
  std::vector<TBarEntity> bars;
  for (const std::string &line : w.lines) {
    const size_t eq = line.find('=');
    // 18 is the length of the name with its parenthesis, so a longer type name with the same
    // beginning does not match.
    if (line.compare(eq + 1, 18, "IFCREINFORCINGBAR(") != 0) continue;
    const auto a = Attributes(line.substr(eq + 1, line.size() - eq - 2));
    TBarEntity b;
    // Attributes keeps the quotes of a string, so they are cut off here: '2' becomes 2.
    b.tag = a.at(7).substr(1, a.at(7).size() - 2);
    b.length = std::stod(a.at(11));
    b.role = a.at(12);
    // The origin is three references away: the bar's local placement, its axis placement, then the
    // point. The storey and the placements above it all sit at the zero point, so these
    // coordinates need no further offset.
    const std::string place = Entity(w, a.at(5));
    const std::string axis = Entity(w, Attributes(place).at(1));
    const std::string point = Entity(w, Attributes(axis).at(0));
    std::sscanf(point.c_str(), "IFCCARTESIANPOINT((%lf,%lf,%lf))", &b.x, &b.y, &b.z);
    bars.push_back(b);
  }
  return bars;
}

// A tag without bars has no entry at all, so callers test with find or count.
std::map<std::string, int> CountByTag(const std::vector<TBarEntity> &bars) {
  std::map<std::string, int> n;
  for (const auto &b : bars)
    ++n[b.tag];
  return n;
}

// Takes the first row with the mark. A mark that is not in the schedule counts as 0, the same as a
// row with no bars.
int SchedCount(const TResults &res, int mark) {
  for (const TSchedRow &row : res.sched)
    if (row.mark == mark) return row.count;
  return 0;
}

} // namespace

TEST(IfcModel, FixedPartIsTheSameForEveryWallButItsLength) {
  const TWall w = Build();
  ASSERT_TRUE(w.res.valid) << w.res.error;
  const std::vector<std::string> expected = {
      "#1=IFCPERSON($,$,'Projektant',$,$,$,$,$);",
      "#2=IFCORGANIZATION($,'Projektant',$,$,$);",
      "#3=IFCPERSONANDORGANIZATION(#1,#2,$);",
      "#4=IFCAPPLICATION(#2,'1.0','Talvoren','Talvoren');",
      "#5=IFCOWNERHISTORY(#3,#4,$,.ADDED.,$,$,$,0);",
      "#6=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);",
      "#7=IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.);",
      "#8=IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.);",
      "#9=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);",
      "#10=IFCUNITASSIGNMENT((#6,#7,#8,#9));",
      "#11=IFCCARTESIANPOINT((0.,0.,0.));",
      "#12=IFCDIRECTION((0.,0.,1.));",
      "#13=IFCDIRECTION((1.,0.,0.));",
      "#14=IFCAXIS2PLACEMENT3D(#11,#12,#13);",
      "#15=IFCDIRECTION((0.,1.));",
      "#16=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#14,#15);",
      "#17=IFCPROJECT(" + Guid0 + ",#5,'Potporni zid',$,$,$,$,(#16),#10);",
      "#18=IFCLOCALPLACEMENT($,#14);",
      "#19=IFCSITE(" + Guid0 + ",#5,'Gradili\\X2\\0161\\X0\\te',$,$,#18,$,$,.ELEMENT.,$,$,$,$,$);",
      "#20=IFCLOCALPLACEMENT(#18,#14);",
      "#21=IFCBUILDING(" + Guid0 + ",#5,'Potporni zid',$,$,#20,$,$,.ELEMENT.,$,$,$);",
      "#22=IFCLOCALPLACEMENT(#20,#14);",
      "#23=IFCBUILDINGSTOREY(" + Guid0 + ",#5,'Razina 0',$,$,#22,$,$,.ELEMENT.,0.);",
      "#24=IFCRELAGGREGATES(" + Guid0 + ",#5,$,$,#17,(#19));",
      "#25=IFCRELAGGREGATES(" + Guid0 + ",#5,$,$,#19,(#21));",
      "#26=IFCRELAGGREGATES(" + Guid0 + ",#5,$,$,#21,(#23));",
      "#27=IFCCARTESIANPOINT((0.,10.,0.));",
      "#28=IFCDIRECTION((0.,-1.,0.));",
      "#29=IFCDIRECTION((1.,0.,0.));",
      "#30=IFCDIRECTION((0.,0.,1.));",
  };
  // Guards the indexing below: there must be more lines than the fixed part.
  ASSERT_GT(w.lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(w.lines[i], expected[i]);

  // Index 26 is entity #27, the origin of the extrusion at Y = L. The body is pushed from there
  // along -Y back to 0. With the axis along -Y and the profile's x along X, the profile's y points
  // up along Z; an axis along +Y would turn the section upside down.
  const TWall shorter = Build({{"L", 7.5}});
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(shorter.lines[i], i == 26 ? "#27=IFCCARTESIANPOINT((0.,7.5,0.));" : expected[i]);
}

TEST(IfcModel, FootingAndWallAreClosedProfilesExtrudedOverTheWallLength) {
  // Default footing with key: ten vertices, so eleven points, the last one a second entity at
  // the first vertex.
  const TWall w = Build();
  // The vertex counts fix every number below: eleven footing points take #31 to #41, so the
  // polyline is #42, and five wall points take #52 to #56. Another default section would shift
  // them all.
  ASSERT_EQ(w.res.geo.footing.size(), 10u);
  ASSERT_EQ(w.res.geo.stem.size(), 4u);
  EXPECT_EQ(w.lines[30], "#31=IFCCARTESIANPOINT((0.,0.));");
  EXPECT_EQ(w.lines[32], "#33=IFCCARTESIANPOINT((1.,-0.5));");
  EXPECT_EQ(w.lines[40], "#41=IFCCARTESIANPOINT((0.,0.));");
  const std::vector<std::string> tail = {
      "#42=IFCPOLYLINE((#31,#32,#33,#34,#35,#36,#37,#38,#39,#40,#41));",
      "#43=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,'Temeljna plo\\X2\\010D\\X0\\a',#42);",
      "#44=IFCAXIS2PLACEMENT3D(#27,#28,#29);",
      "#45=IFCEXTRUDEDAREASOLID(#43,#44,#30,10.);",
      "#46=IFCSHAPEREPRESENTATION(#16,'Body','SweptSolid',(#45));",
      "#47=IFCPRODUCTDEFINITIONSHAPE($,$,(#46));",
      "#48=IFCCARTESIANPOINT((0.,0.,0.));",
      "#49=IFCAXIS2PLACEMENT3D(#48,$,$);",
      "#50=IFCLOCALPLACEMENT(#22,#49);",
      "#51=IFCFOOTING(" + Guid0 +
          ",#5,'Temeljna plo\\X2\\010D\\X0\\a','AB temeljna plo\\X2\\010D\\X0\\a potpornog "
          "zida',$,#50,#47,'T1',.STRIP_FOOTING.);",
      "#52=IFCCARTESIANPOINT((1.,0.5));",
      "#53=IFCCARTESIANPOINT((1.4,0.5));",
      "#54=IFCCARTESIANPOINT((1.25,4.5));",
      "#55=IFCCARTESIANPOINT((1.,4.5));",
      "#56=IFCCARTESIANPOINT((1.,0.5));",
      "#57=IFCPOLYLINE((#52,#53,#54,#55,#56));",
      "#58=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,'Zid',#57);",
      "#59=IFCAXIS2PLACEMENT3D(#27,#28,#29);",
      "#60=IFCEXTRUDEDAREASOLID(#58,#59,#30,10.);",
      "#61=IFCSHAPEREPRESENTATION(#16,'Body','SweptSolid',(#60));",
      "#62=IFCPRODUCTDEFINITIONSHAPE($,$,(#61));",
      "#63=IFCCARTESIANPOINT((0.,0.,0.));",
      "#64=IFCAXIS2PLACEMENT3D(#63,$,$);",
      "#65=IFCLOCALPLACEMENT(#22,#64);",
      "#66=IFCWALL(" + Guid0 + ",#5,'Zid','AB konzolni potporni zid',$,#65,#62,'Z1');",
      "#67=IFCMATERIAL('Beton C30/37');",
      "#68=IFCRELASSOCIATESMATERIAL(" + Guid0 + ",#5,$,$,(#51,#66),#67);",
      "#69=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#11,$,$);",
  };
  // The first line of the tail is #42, which is index 41.
  for (size_t i = 0; i < tail.size(); ++i)
    EXPECT_EQ(w.lines[41 + i], tail[i]);

  // The first bar mark (Poz 2, four points): its shape in the plane Y = 0, then its first bar.
  const TBar &bar = w.res.bars.at(0);
  ASSERT_EQ(bar.mark, 2);
  ASSERT_EQ(bar.shape.size(), 4u);
  // The section's y becomes the model's Z, with Y left at 0. The bar's own placement moves it
  // along the wall.
  EXPECT_EQ(w.lines[69], "#70=IFCCARTESIANPOINT((" + IfcNum(bar.shape[0].x) + ",0.," +
                             IfcNum(bar.shape[0].y) + "));");
  EXPECT_EQ(w.lines[73], "#74=IFCPOLYLINE((#70,#71,#72,#73));");
  // The diameter is in millimetres and the solid takes a radius in metres: 14 / 2000 = 0.007.
  EXPECT_EQ(w.lines[74], "#75=IFCSWEPTDISKSOLID(#74," + IfcNum(bar.dia / 2000.0) + ",$,0.,3.);");
  EXPECT_EQ(w.lines[75], "#76=IFCSHAPEREPRESENTATION(#16,'Body','AdvancedSweptSolid',(#75));");
  // The shape is written once in this map. A bar refers to it through a mapped item, so the bars
  // of one mark share a single solid.
  EXPECT_EQ(w.lines[76], "#77=IFCREPRESENTATIONMAP(#14,#76);");
  EXPECT_EQ(w.lines[77], "#78=IFCMAPPEDITEM(#77,#69);");
  EXPECT_EQ(w.lines[78], "#79=IFCSHAPEREPRESENTATION(#16,'Body','MappedRepresentation',(#78));");
  EXPECT_EQ(w.lines[79], "#80=IFCPRODUCTDEFINITIONSHAPE($,$,(#79));");
  EXPECT_EQ(w.lines[82], "#83=IFCLOCALPLACEMENT(#22,#82);");
  // Ø14 at 150 mm, 405 cm long: area 0,014^2 pi/4 = 0,000153938 m^2.
  ASSERT_EQ(bar.dia, 14);
  ASSERT_EQ(bar.lenCm, 405);
  // The length is 405 / 100 = 4.05 m, and the area 0.000153938 appears rounded to six decimals as
  // 0.000154.
  EXPECT_EQ(w.lines[83], "#84=IFCREINFORCINGBAR(" + Guid0 +
                             ",#5,'Poz 2',$,'\\X2\\00D8\\X0\\14',#83,#80,'2','B500B',0.014,"
                             "0.000154,4.05,.MAIN.,.TEXTURED.);");
}

TEST(IfcModel, MainBarsAreCentredBetweenTheEndCovers) {
  // L = 10 m, c = 0,05 m, 200 mm: floor(9,9/0,2) + 1 = 50 bars from Y = 0,10 to Y = 9,90.
  const TWall w = Build({{"auto", 0}, {"sW", 20}, {"sF", 15}, {"cnom", 50}, {"L", 10}});
  ASSERT_TRUE(w.res.valid) << w.res.error;
  const auto bars = Bars(w);
  // Grouping keeps the order of writing, so front and back are the bars nearest the two ends of
  // the wall.
  std::map<std::string, std::vector<TBarEntity>> byTag;
  for (const auto &b : bars)
    byTag[b.tag].push_back(b);
  for (const char *tag : {"1", "4", "7"}) {
    const auto &list = byTag[tag];
    ASSERT_EQ(list.size(), 50u) << tag;
    // The 49 gaps of 0.20 take 9.80 of the 9.90 m between the covers. The 0.10 left over is halved
    // between the ends: 0.05 + 0.05 = 0.10.
    EXPECT_NEAR(list.front().y, 0.10, 1e-9);
    EXPECT_NEAR(list.back().y, 9.90, 1e-9);
    EXPECT_NEAR(list[1].y - list[0].y, 0.20, 1e-9);
    // The shared shape already holds the section coordinates, so the placement of a main bar
    // shifts it along Y alone.
    EXPECT_EQ(list.front().x, 0);
    EXPECT_EQ(list.front().z, 0);
    EXPECT_EQ(list.front().role, ".MAIN.");
  }
  // 150 mm: floor(9,9/0,15) + 1 = 67 bars, the first at 0,05 + (9,9 - 66 0,15)/2 = 0,05.
  ASSERT_EQ(byTag["2"].size(), 67u);
  EXPECT_NEAR(byTag["2"].front().y, 0.05, 1e-9);
  EXPECT_NEAR(byTag["2"].back().y, 9.95, 1e-9);
  // Every bar mark has one representation map; every bar seven entities.
  int maps = 0;
  for (const auto &line : w.lines)
    maps += line.find("=IFCREPRESENTATIONMAP(") != std::string::npos;
  // One more than the main bar marks: the distribution bars, whatever their mark, share a single
  // map.
  EXPECT_EQ(maps, static_cast<int>(w.res.bars.size()) + 1);
  // One distribution bar for each section point, plus floor(9.9 / spacing) + 1 bars for each main
  // mark.
  size_t expectedBars = w.res.distPts.size();
  for (const TBar &b : w.res.bars)
    expectedBars += static_cast<size_t>(std::floor(9.9 / (b.spacing / 1000))) + 1;
  EXPECT_EQ(bars.size(), expectedBars);
}

TEST(IfcModel, DistributionBarsCarryTheScheduleMarks) {
  // A footing that thickens towards both ends: bars of its top layer lie above the level d at
  // the wall and still belong to the footing, as in the schedule.
  for (const auto &sets : std::vector<std::vector<std::pair<std::string, double>>>{
           {}, {{"d1", 0.7}, {"d3", 0.8}}, {{"useKey", 0}}}) {
    const TWall w = Build(sets);
    ASSERT_TRUE(w.res.valid) << w.res.error;
    const auto bars = Bars(w);
    const auto n = CountByTag(bars);
    for (int mark : {5, 6, 9}) {
      const auto it = n.find(std::to_string(mark));
      // A tag missing from the model counts as 0, which must match a mark missing from the
      // schedule.
      EXPECT_EQ(it == n.end() ? 0 : it->second, SchedCount(w.res, mark)) << mark;
    }
    // For the main marks the check goes one way: a mark that the schedule lacks must have no bars
    // in the model.
    for (int mark : {1, 2, 3, 4, 7, 8}) {
      if (SchedCount(w.res, mark) == 0) {
        EXPECT_EQ(n.count(std::to_string(mark)), 0u) << mark;
      }
    }
    // Each distribution bar at its section point, from Y = c to L - c.
    size_t k = 0;
    for (const auto &b : bars) {
      // This role tells distribution bars from main bars. They are matched to distPts by position,
      // so the model must write them in the order of that list.
      if (b.role != ".LIGATURE.") continue;
      ASSERT_LT(k, w.res.distPts.size());
      // Coordinates are written with six decimals, so rounding can move them by up to half of the
      // last one, 5e-7.
      EXPECT_NEAR(b.x, w.res.distPts[k].x, 5e-7);
      EXPECT_NEAR(b.z, w.res.distPts[k].y, 5e-7);
      EXPECT_NEAR(b.y, 0.05, 1e-12);
      // The 10 m wall less a cover of 0.05 m at each end.
      EXPECT_NEAR(b.length, 9.9, 1e-12);
      ++k;
    }
    // The loop alone would pass if bars were missing at the end of the list; this makes the counts
    // equal.
    EXPECT_EQ(k, w.res.distPts.size());
  }
  const TWall thick = Build({{"d1", 0.7}, {"d3", 0.8}});
  // Without bars of mark 6, the comparison above would pass as 0 equal to 0 and prove nothing
  // about the thickened footing.
  EXPECT_GT(SchedCount(thick.res, 6), 0);
  // Without a key: no Poz 8 and no distribution bar with tag 9.
  const auto noKey = CountByTag(Bars(Build({{"useKey", 0}})));
  EXPECT_EQ(noKey.count("8"), 0u);
  EXPECT_EQ(noKey.count("9"), 0u);
  // Shows that the model still has footing bars, so the two zeros above do not come from an empty
  // bar list.
  EXPECT_GT(noKey.count("6"), 0u);
}

TEST(IfcModel, AWallNoLongerThanItsCoversHasNoBarsButTheSteelMaterial) {
  // Two covers of 0.05 m need 0.10 m, more than the length of 0.08 m, so nothing is left for bars.
  // The input is still valid and the concrete is written.
  const TWall w = Build({{"L", 0.08}, {"cnom", 50}});
  ASSERT_TRUE(w.res.valid) << w.res.error;
  EXPECT_TRUE(Bars(w).empty());
  const size_t n = w.lines.size();
  // The steel material comes even without bars, as the last line but one. The containment that
  // follows then lists just the footing #51 and the wall #66 in the storey #23.
  EXPECT_EQ(w.lines[n - 2], "#" + std::to_string(n - 1) + "=IFCMATERIAL('B500B');");
  EXPECT_EQ(w.lines[n - 1], "#" + std::to_string(n) + "=IFCRELCONTAINEDINSPATIALSTRUCTURE(" +
                                Guid0 + ",#5,$,$,(#51,#66),#23);");
}

TEST(IfcModel, InvalidInputWritesNoModel) {
  TParamValues params{};
  LoadDefaults(params);
  params[FindParam("L")] = 0;
  TResults res;
  ComputeAll(params, nullptr, res);
  // Makes sure that the results are marked invalid before the writer is tried, so the test covers
  // that case.
  ASSERT_FALSE(res.valid);
  TIfcW writer([] { return 0u; });
  EXPECT_THROW(BuildIfcModel(writer, params, res), TFault);
}

TEST(IfcModel, TwoExportsDifferOnlyInIdentifiersAndTimeStamp) {
  TParamValues params{};
  LoadDefaults(params);
  TResults res;
  ComputeAll(params, nullptr, res);
  // Two seeds give two different series of identifiers. The state is captured by reference, so it
  // moves on with each call, and the unsigned product wraps modulo 2^32.
  uint32_t a = 1, b = 7;
  // Both exports get the same file name, so the name cannot be a cause of difference.
  const std::string first = IfcModelText(params, res, "zid.ifc", {2026, 12, 16, 9, 0, 0},
                                         [&a] { return a = a * 1664525u + 1013904223u; });
  const std::string second = IfcModelText(params, res, "zid.ifc", {2027, 1, 1, 0, 0, 1},
                                          [&b] { return b = b * 1664525u + 1013904223u; });
  // Without this, two texts that ignored the random source and the time would also pass the
  // comparison below.
  EXPECT_NE(first, second);
  // An identifier holds 128 bits in 22 digits of 6 bits. The last 21 digits take 126, which leaves
  // 2 bits for the first digit, hence 0 to 3. The second alternative is the quoted time stamp.
  const std::regex ids("'[0-3][0-9A-Za-z_$]{21}'|'\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d'");
  EXPECT_EQ(std::regex_replace(first, ids, "X"), std::regex_replace(second, ids, "X"));
  // The header, and every line ends in CR LF.
  EXPECT_EQ(first.rfind("ISO-10303-21;\r\nHEADER;\r\n", 0), 0u);
  // Counts the line feeds, and those with a carriage return right before them. Equal counts mean
  // that no line feed stands alone.
  size_t lf = 0, crlf = 0;
  for (size_t i = 0; i < first.size(); ++i)
    if (first[i] == '\n') {
      ++lf;
      crlf += i > 0 && first[i - 1] == '\r';
    }
  EXPECT_EQ(lf, crlf);
  for (unsigned char c : first)
    ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c <= 126));
}
