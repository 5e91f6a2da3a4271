// Bar areas, bending design, shear resistance and the report block of one section.
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/section_design.h"
#include "doc/document.h"
#include "input/wall_input.h"

#include "material_fixture.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

// The report pass of one test: its document and results record.
struct ReportPass : ::testing::Test {
  TReportCapture cap;
  TDoc &doc = cap.doc;
  TResults &res = cap.res;
  bool HasText(const std::string &part) const { return cap.HasText(part); }
  // One section as the member design does it: the check, its two rows and its block.
  void Design(const std::string &title, int dia, const TMaterial &mat, const std::string &combo,
              const TWallInput &in, double s, double AsProv, double d, double h, double VEd,
              double MEd) {
    const TSectionCheck c = CheckSection(mat, in, AsProv, d, h, VEd, MEd);
    AddSectionChecks(res, combo, c);
    WriteSectionDesign(doc, title, dia, mat, in, s, c);
  }
};

} // namespace

TEST(SectionDesign, BarArea) {
  EXPECT_NEAR(BarArea(16, 0.15), 1340.41, 0.01);
  EXPECT_NEAR(BarArea(12, 0.1), 1130.97, 0.01);
  EXPECT_NEAR(BarArea(10, 0.2), 392.70, 0.01);
}

TEST(SectionDesign, BendingByHand) {
  // d = 0,3 m, M = 150 kNm/m: μ = 150/(0,09·16667) = 0,1.
  const TBendResult b = DesignBending(C25(), 0.3, 150);
  EXPECT_NEAR(b.mu, 0.1, 1e-12);
  EXPECT_NEAR(b.xi, 0.131966, 1e-6);
  EXPECT_NEAR(b.z, 0.284164, 1e-6);
  EXPECT_NEAR(b.AsReq, 1214.09, 0.01);
  EXPECT_NEAR(b.AsMin, 405.6, 1e-9); // 0,26·2,6/500 = 0,001352 > 0,0013
  EXPECT_DOUBLE_EQ(b.AsNeed, b.AsReq);
  EXPECT_FALSE(b.overLimit);
  // A negative moment designs with its magnitude.
  EXPECT_DOUBLE_EQ(DesignBending(C25(), 0.3, -150).AsReq, b.AsReq);
  // A small moment: the minimum reinforcement governs.
  EXPECT_DOUBLE_EQ(DesignBending(C25(), 0.3, 5).AsNeed, 405.6);
}

TEST(SectionDesign, MuLimitAndClampedRoot) {
  // μ = M/1500 for d = 0,3 m.
  EXPECT_FALSE(DesignBending(C25(), 0.3, 0.2950 * 1500).overLimit);
  EXPECT_TRUE(DesignBending(C25(), 0.3, 0.2953 * 1500).overLimit);
  const TBendResult b = DesignBending(C25(), 0.3, 0.6 * 1500);
  EXPECT_DOUBLE_EQ(b.xi, 1.25);
  EXPECT_DOUBLE_EQ(b.z, 0.15);
  EXPECT_TRUE(std::isfinite(b.AsReq));
}

TEST(SectionDesign, ShearSizeFactorAndRhoCap) {
  // d = 0,2 m: k = 2 exactly; 10000 mm²/m would be ρ = 0,05, capped at 0,02.
  const TShearResult s = ShearResistance(C25(), 1.5, 0.2, 10000);
  EXPECT_DOUBLE_EQ(s.k, 2.0);
  EXPECT_DOUBLE_EQ(s.rhoL, 0.02);
  EXPECT_DOUBLE_EQ(s.CRdc, 0.12);
  EXPECT_NEAR(s.vRdc, 0.884168, 1e-6);
  EXPECT_NEAR(s.vMin, 0.494975, 1e-6);
  EXPECT_NEAR(s.VRdc, 176.834, 1e-3);
  // d = 0,45 m, Ø16/15: ρ = 0,0029787, v_Rd,c above v_min.
  const TShearResult t = ShearResistance(C25(), 1.5, 0.45, BarArea(16, 0.15));
  EXPECT_NEAR(t.k, 1.666667, 1e-6);
  EXPECT_NEAR(t.vRdc, 0.390558, 1e-6);
  EXPECT_NEAR(t.vMin, 0.376540, 1e-6);
  EXPECT_NEAR(t.VRdc, 175.751, 1e-3);
}

TEST_F(ReportPass, SectionBlockAndCheckRows) {
  TWallInput in;
  in.gmc = 1.5;
  in.cnom = 40;
  const double As = BarArea(16, 0.15);
  Design("Presjek", 16, C25(), "Zid – dno", in, 0.15, As, 0.452, 0.5, -120, 150);
  ASSERT_EQ(doc.Count(), 8);
  EXPECT_EQ(doc.Item(0).text,
            "\\bf Presjek\\bf : h = 0,500 m, d = h – c_{nom} – \\O/2 = 0,500 – 0,040 – 0,008 = "
            "0,452 m");
  EXPECT_EQ(doc.Item(1).text, "M_{Ed} = 150,00 kNm/m ; V_{Ed} = -120,00 kN/m");
  EXPECT_TRUE(HasText("\\le \\mu_{lim} = 0,295"));
  EXPECT_TRUE(HasText("Odabrano \\O16/15,0 cm \\to A_{s,prov} = 1340 mm^2/m"));
  ASSERT_EQ(res.checks.size(), 2u);
  const TCheck &b = res.checks[0];
  EXPECT_EQ(b.name, "Savijanje (STR)");
  EXPECT_EQ(b.combo, "Zid – dno");
  EXPECT_EQ(b.unit, "mm^2/m");
  EXPECT_EQ(b.decimals, 0);
  EXPECT_DOUBLE_EQ(b.Rd, As);
  EXPECT_NEAR(b.eta, b.Ed / As, 1e-12);
  const TCheck &v = res.checks[1];
  EXPECT_EQ(v.name, "Poprečna sila (STR)");
  EXPECT_EQ(v.clause, "HRN EN 1992-1-1, (6.2)");
  EXPECT_DOUBLE_EQ(v.Ed, 120); // magnitude of the signed shear
  EXPECT_NEAR(v.eta, 120 / v.Rd, 1e-12);
}

TEST_F(ReportPass, OverReinforcedSectionFailsWithEta999) {
  TWallInput in;
  in.gmc = 1.5;
  in.cnom = 40;
  // d = 0,3 m, μ = 0,2953.
  Design("P", 16, C25(), "Prednja peta", in, 0.1, BarArea(16, 0.1), 0.3, 0.35, 10, 0.2953 * 1500);
  EXPECT_TRUE(HasText(" \\cr > \\mu_{lim} = 0,295 – potrebna veća debljina\\ck"));
  ASSERT_EQ(res.checks.size(), 2u);
  EXPECT_DOUBLE_EQ(res.checks[0].eta, 9.99);
  EXPECT_FALSE(CheckOk(res.checks[0].eta));
}

TEST_F(ReportPass, NoEffectiveDepthFailsWithoutAnArithmeticFault) {
  // A cover larger than the section leaves d <= 0: the section is reported as not satisfied
  // (bending 9,99, shear 99) instead of taking the root of a negative number.
  TWallInput in;
  in.gmc = 1.5;
  in.cnom = 400;
  std::feclearexcept(FE_ALL_EXCEPT);
  Design("P", 16, C25(), "Posmični zub", in, 0.15, BarArea(16, 0.15), -0.008, 0.4, 30, 10);
  EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
  ASSERT_EQ(res.checks.size(), 2u);
  EXPECT_DOUBLE_EQ(res.checks[0].eta, 9.99);
  EXPECT_EQ(res.checks[1].Rd, 0);
  EXPECT_DOUBLE_EQ(res.checks[1].eta, 99);
}
