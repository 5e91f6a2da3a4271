// Bar schedule, masses and quantities, checked with counts and masses worked out by hand.
#include "calc/schedule.h"

#include "calc/bar_shapes.h"
#include "doc/document.h"
#include "input/fault.h"
#include "input/parameters.h"
#include "report/compute.h"

#include "material_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TWallInput SimpleInput() {
  // h = 3, wall 0,30, toe 0,80, heel 1,60, flat footing 0,50, L = 10 m.
  TWallInput in;
  in.h = 3.0;
  in.tTop = 0.3;
  in.tBot = 0.3;
  in.L = 10;
  in.b1 = 0.8;
  in.b3 = 1.6;
  in.df = in.d1 = in.d3 = 0.5;
  in.cls = 2;
  in.stl = 1;
  in.gmc = 1.5;
  in.gms = 1.15;
  in.cnom = 50;
  return in;
}

TWallInput KeyInput() {
  // h = 1, wall 0,30, toe 0,20, heel 0,30, footing 0,46, key 0,40/0,30 × 0,50 at x = 0,20.
  TWallInput in = SimpleInput();
  in.h = 1.0;
  in.b1 = 0.2;
  in.b3 = 0.3;
  in.df = in.d1 = in.d3 = 0.46;
  in.useKey = true;
  in.kx = 0.2;
  in.kh = 0.5;
  in.kbt = 0.4;
  in.kbb = 0.3;
  return in;
}

TResults Bars() {
  TResults r;
  r.phS = 12;
  r.phF = 10;
  r.phU = 10;
  r.phT = 12;
  r.phH = 12;
  r.phK = 12;
  r.phD = 10;
  r.sW = r.sF = r.sK = 200;
  return r;
}

} // namespace

TEST(AddSchedRow, MassOf100MetresOfDia10) {
  TResults r;
  AddSchedRow(r, 5, 10, 1000, "ravna", "razdjelna – zid", 10, 200);
  ASSERT_EQ(r.sched.size(), 1u);
  EXPECT_DOUBLE_EQ(r.sched[0].totalLen, 100.0);
  EXPECT_NEAR(r.sched[0].mass, 61.70, 1e-9);
  EXPECT_EQ(r.sched[0].shapeName, "ravna");
  EXPECT_EQ(r.sched[0].spacing, 200);
}

TEST(BuildSchedule, CountsOverTheWallLength) {
  const TWallInput in = SimpleInput();
  const TGeo geo = BuildGeo(in);
  TResults r;
  AddBar(r, 3, 12, {{0, 0}, {1, 0}}, "U", "a", 0, 150);
  AddBar(r, 1, 16, {{0, 0}, {2, 0}}, "L", "b", 0, 200);
  BuildSchedule(in, geo, r);
  ASSERT_EQ(r.sched.size(), 2u);
  // 10 m at 150 mm: floor(66,67) + 1; at 200 mm exactly L/s + 1.
  EXPECT_EQ(r.sched[0].mark, 1);
  EXPECT_EQ(r.sched[0].count, 51);
  EXPECT_EQ(r.sched[1].mark, 3);
  EXPECT_EQ(r.sched[1].count, 67);
  EXPECT_DOUBLE_EQ(r.sched[1].totalLen, 67.0);
  // No distribution bars placed: no rows 5, 6, 9.
  for (const TSchedRow &row : r.sched)
    EXPECT_TRUE(row.mark != 5 && row.mark != 6 && row.mark != 9);
}

TEST(BuildSchedule, SimpleWallRowsAndTotals) {
  const TWallInput in = SimpleInput();
  const TGeo geo = BuildGeo(in);
  TResults r = Bars();
  GenerateBars(in, geo, C30(), r);
  BuildSchedule(in, geo, r);

  struct {
    int mark, dia, lenCm, count;
    double totalLen, mass;
  } rows[] = {
      {1, 12, 380, 51, 193.80, 172.1874},  {2, 12, 335, 51, 170.85, 151.7968},
      {3, 12, 332, 51, 169.32, 150.4374},  {4, 10, 373, 51, 190.23, 117.3719},
      {5, 10, 1000, 30, 300.00, 185.1000}, {6, 10, 1000, 25, 250.00, 154.2500},
      {7, 10, 157, 51, 80.07, 49.4032},
  };
  ASSERT_EQ(r.sched.size(), 7u);
  double sum = 0;
  for (size_t i = 0; i < 7; ++i) {
    const TSchedRow &s = r.sched[i];
    SCOPED_TRACE(s.mark);
    EXPECT_EQ(s.mark, rows[i].mark);
    EXPECT_EQ(s.dia, rows[i].dia);
    EXPECT_EQ(s.lenCm, rows[i].lenCm);
    EXPECT_EQ(s.count, rows[i].count);
    EXPECT_NEAR(s.totalLen, rows[i].totalLen, 1e-9);
    EXPECT_NEAR(s.mass, rows[i].mass, 1e-4);
    sum += s.mass;
  }
  EXPECT_EQ(r.sched[4].desc, "razdjelna – zid");
  EXPECT_EQ(r.sched[5].desc, "razdjelna – temelj");
  EXPECT_EQ(r.sched[4].spacing, 200);
  EXPECT_NEAR(r.steelMass, 980.5468, 1e-4);
  EXPECT_NEAR(r.steelMass, sum, 1e-9);
  EXPECT_NEAR(r.steelPerM, 98.05468, 1e-5);
  EXPECT_NEAR(r.massByDia[1], 506.1251, 1e-4); // Ø10
  EXPECT_NEAR(r.massByDia[2], 474.4217, 1e-4); // Ø12
  EXPECT_EQ(r.massByDia[0] + r.massByDia[3] + r.massByDia[9], 0.0);

  // Concrete 2,70·0,50 + 0,30·3,00; formwork (3 + 3 + 0,5 + 0,5)·10 + 2·2,25.
  EXPECT_NEAR(r.concArea, 2.25, 1e-12);
  EXPECT_NEAR(r.concPerM, 2.25, 1e-12);
  EXPECT_NEAR(r.concVol, 22.5, 1e-9);
  EXPECT_NEAR(r.formwork, 74.5, 1e-9);
  EXPECT_NEAR(BlindingPerM(geo), 0.27, 1e-12);
}

// Toe and heel thickening outwards (0,70 and 0,65 at the ends, 0,50 at the wall): the top-layer
// bars near the ends lie above the level at the wall and still belong to the footing.
TEST(BuildSchedule, FootingThickerAtTheEndsKeepsItsDistributionBars) {
  TWallInput in = SimpleInput();
  in.d1 = 0.7;
  in.d3 = 0.65;
  const TGeo geo = BuildGeo(in);
  TResults r = Bars();
  GenerateBars(in, geo, C30(), r);
  BuildSchedule(in, geo, r);
  ASSERT_EQ(r.sched.size(), 7u);
  EXPECT_EQ(r.sched[4].mark, 5);
  EXPECT_EQ(r.sched[4].count, 30); // wall faces 15 + 15
  EXPECT_EQ(r.sched[5].mark, 6);
  EXPECT_EQ(r.sched[5].count, 25); // bottom 13, heel top 8, toe top 4
  // The heel's top bar next to the end stands 0,057 m above the level at the wall.
  EXPECT_EQ(DistBarMark(in, geo, {2.582, 0.557}), 6);
  EXPECT_EQ(DistBarMark(in, geo, {1.0, 0.55}), 5);
  EXPECT_EQ(DistBarMark(in, geo, {1.0, -0.03}), 9);
}

TEST(BuildSchedule, KeyAddsPoz8AndCountsKeyBarsApart) {
  const TWallInput in = KeyInput();
  const TGeo geo = BuildGeo(in);
  TResults r = Bars();
  GenerateBars(in, geo, C30(), r);
  BuildSchedule(in, geo, r);
  ASSERT_EQ(r.sched.size(), 9u);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(r.sched[i].mark, i + 1);
  EXPECT_EQ(r.sched[4].count, 10); // wall faces 5 + 5
  EXPECT_EQ(r.sched[5].count, 7);  // footing 3 + 2 + 2
  EXPECT_EQ(r.sched[8].count, 4);  // key front 2 + back 2
  EXPECT_EQ(r.sched[8].desc, "razdjelna – posmični zub");
  EXPECT_EQ(r.sched[8].spacing, 200);
  EXPECT_EQ(r.sched[7].lenCm, 211);
  EXPECT_EQ(r.sched[7].count, 51);
  // Concrete: footing 0,80·0,46 + key 0,35·0,50 + wall 0,30·1,00 = 0,843 m²/m.
  EXPECT_NEAR(r.concArea, 0.843, 1e-12);
  // (1 + 1 + 0,46 + 0,46)·10 + 2·0,843 + (0,50 + √(0,50² + 0,10²))·10.
  EXPECT_NEAR(r.formwork, 29.2 + 1.686 + 10.0990195, 1e-6);
  EXPECT_NEAR(BlindingPerM(geo), 0.18, 1e-12);
}

TEST(ReportSchedule, Sections12To14) {
  const TWallInput in = SimpleInput();
  const TGeo geo = BuildGeo(in);
  TResults r = Bars();
  GenerateBars(in, geo, C30(), r);
  BuildSchedule(in, geo, r);
  TDoc doc;
  ReportSchedule(doc, in, geo, r);

  ASSERT_EQ(doc.Count(), 10);
  EXPECT_EQ(doc.Item(0).kind, dkHeading);
  EXPECT_EQ(doc.Item(0).text, "12. Nacrt armature");
  EXPECT_EQ(doc.Item(1).kind, dkFigure);
  EXPECT_EQ(doc.Item(1).figure, 7);
  EXPECT_EQ(doc.Item(1).text,
            "Slika 8. Poprečni presjek zida s armaturom i reprezenti šipki (duljine u cm)");
  EXPECT_EQ(doc.Item(1).width, 17);
  EXPECT_EQ(doc.Item(1).height, 14);
  EXPECT_EQ(doc.Item(2).text, "Duljine dijelova šipki kotirane su u cm (os šipke). Zaštitni sloj "
                              "c_{nom} = 50 mm. Nožice Poz 1 i Poz 4 u temelju položene su "
                              "neposredno iznad donje armature temelja (Poz 2).");
  EXPECT_EQ(doc.Item(3).text, "13. Iskaz armature i materijala (duljina zida L = 10,00 m)");

  const auto &sched = *doc.Item(4).rows;
  ASSERT_EQ(sched.size(), 9u); // header, seven rows, total
  EXPECT_EQ(sched[0],
            "Poz\tOpis\t\\O [mm]\tRazmak [cm]\tOblik\tL [cm]\tkom\tUkupno [m]\tMasa [kg]");
  EXPECT_EQ(sched[1], "1\tzid – stražnje (vlačno) lice\t12\t20,0\tL\t380\t51\t193,80\t172,19");
  EXPECT_EQ(sched[5], "5\trazdjelna – zid\t10\t20,0\travna\t1000\t30\t300,00\t185,10");
  EXPECT_EQ(sched[8], "\t\\bf Ukupno B500B\\bf\t\t\t\t\t\t\t\\bf 980,55\\bf");
  EXPECT_EQ(SplitTabs(sched[8]).size(), 9u);

  const auto &dia = *doc.Item(5).rows;
  ASSERT_EQ(dia.size(), 3u); // only Ø10 and Ø12 are used
  EXPECT_EQ(dia[0], "Promjer\tMasa [kg]\tMasa po m zida [kg/m]");
  EXPECT_EQ(dia[1], "\\O10\t506,13\t50,61");
  EXPECT_EQ(dia[2], "\\O12\t474,42\t47,44");

  const auto &mat = *doc.Item(6).rows;
  ASSERT_EQ(mat.size(), 6u);
  EXPECT_EQ(mat[0], "Materijal\tPo 1 m zida\tUkupno (L = 10,00 m)");
  EXPECT_EQ(mat[1], "Beton C30/37 [m^3]\t2,250\t22,50");
  EXPECT_EQ(mat[2], "Armatura B500B [kg]\t98,05\t980,55");
  EXPECT_EQ(mat[3], "Utrošak armature [kg/m^3]\t43,6\t–");
  EXPECT_EQ(mat[4], "Oplata [m^2]\t7,45\t74,50");
  EXPECT_EQ(mat[5], "Podložni beton C12/15, d = 10 cm [m^3]\t0,270\t2,70");

  EXPECT_EQ(doc.Item(7).kind, dkNote);
  EXPECT_EQ(doc.Item(8).kind, dkHeading);
  EXPECT_EQ(doc.Item(8).text, "14. Napomene i ograničenja");
  EXPECT_EQ(doc.Item(9).kind, dkNote);
  EXPECT_EQ(doc.Item(9).text.substr(0, 21), "1) Vrijednosti parcij");
}

TEST(ReportSchedule, SteelPerCubicMetreNeverDividesByZero) {
  TWallInput in = SimpleInput();
  const TGeo empty; // no polygons: no concrete
  TResults r;
  AddBar(r, 1, 10, {{0, 0}, {1, 0}}, "L", "a", 0, 1000);
  BuildSchedule(in, empty, r);
  EXPECT_EQ(r.concPerM, 0.0);
  TDoc doc;
  ReportSchedule(doc, in, empty, r);
  // 11 bars of 1 m Ø10 over 10 m: 0,6787 kg/m over at least 10⁻⁹ m³/m.
  EXPECT_EQ((*doc.Item(6).rows)[3], "Utrošak armature [kg/m^3]\t678700000,0\t–");
}

// A wall 1000 km long: count times length in cm passes the integer range, the totals must not.
TEST(AddSchedRow, TotalsOfAVeryLongWallStayPositive) {
  TResults r;
  AddSchedRow(r, 1, 16, 494, "L", "a", 6666667, 150);
  AddSchedRow(r, 5, 10, 100000000, "ravna", "razdjelna – zid", 40, 200);
  ASSERT_EQ(r.sched.size(), 2u);
  EXPECT_DOUBLE_EQ(r.sched[0].totalLen, 32933334.98); // 6 666 667 · 494 cm
  EXPECT_NEAR(r.sched[0].mass, 52018861.27, 0.01);    // 16² · 0,00617 kg/m
  EXPECT_DOUBLE_EQ(r.sched[1].totalLen, 40000000.0);
  EXPECT_NEAR(r.sched[1].mass, 24.68e6, 1e-3);
}

TEST(BuildSchedule, CountBeyondTheIntegerRangeIsAFault) {
  TWallInput in = SimpleInput();
  in.L = 1e9;
  TResults r;
  AddBar(r, 1, 10, {{0, 0}, {1, 0}}, "L", "a", 0, 1.0);
  EXPECT_THROW(BuildSchedule(in, TGeo{}, r), TFault);
}

// The default wall end to end: the report closes with sections 11.1 to 14 and the schedule
// lists every mark once, with counts over L = 10 m and masses that add up.
TEST(ReinforcementDetailing, DefaultWallReportAndSchedule) {
  TParamValues params;
  LoadDefaults(params);
  TDoc doc;
  TResults r;
  ComputeAll(params, &doc, r);
  ASSERT_TRUE(r.valid) << r.error;

  // Headings in report order, the last item the note of section 14.
  std::vector<std::string> heads;
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.Item(i).kind == dkHeading) heads.push_back(doc.Item(i).text.substr(0, 5));
  ASSERT_GE(heads.size(), 5u);
  const std::vector<std::string> tail(heads.end() - 5, heads.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"11.1 ", "11.2 ", "12. N", "13. I", "14. N"}));
  EXPECT_EQ(doc.Item(doc.Count() - 1).kind, dkNote);
  EXPECT_EQ(doc.Item(doc.Count() - 2).text, "14. Napomene i ograničenja");

  // The default wall has a key: Poz 1 to 9, each once, in order.
  ASSERT_EQ(r.sched.size(), 9u);
  double sum = 0, byDia = 0;
  for (int i = 0; i < 9; ++i) {
    const TSchedRow &s = r.sched[i];
    SCOPED_TRACE(s.mark);
    EXPECT_EQ(s.mark, i + 1);
    EXPECT_GT(s.count, 0);
    EXPECT_GT(s.lenCm, 0);
    if (s.mark == 5 || s.mark == 6 || s.mark == 9)
      EXPECT_EQ(s.lenCm, 1000);
    else
      EXPECT_EQ(s.count, static_cast<int>(10000 / s.spacing) + 1);
    EXPECT_NEAR(s.mass, 0.00617 * s.dia * s.dia * s.count * s.lenCm / 100.0, 1e-9);
    sum += s.mass;
  }
  for (double m : r.massByDia)
    byDia += m;
  EXPECT_NEAR(r.steelMass, sum, 1e-9);
  EXPECT_NEAR(byDia, sum, 1e-9);
  EXPECT_NEAR(r.steelPerM, sum / 10.0, 1e-9);
  // Footing 3,60 wide tapering 0,40 - 0,50 - 0,40, key 0,40 × 0,50, wall 0,25 on 0,40 × 4,00.
  EXPECT_NEAR(r.concArea, 0.45 * 1.0 + 0.5 * 0.4 + 0.45 * 2.2 + 0.2 + 0.325 * 4.0, 1e-9);
}
