// Decimal-comma formatting, the status text and the design angle.
#include "doc/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Pins how numbers and check results become report text. FormatNum rounds halves away from zero,
// judging the half on the value's 18 significant digits, and writes a decimal comma without
// thousands separators. F0 to F4 are expected to give the same style with a fixed number of
// decimals. StatusText turns a utilisation into coloured bold markup, and DesignAngle reduces a
// friction angle by a partial factor.
TEST(Format, FormatNumCases) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    int n;
    double x;
    const char *text;
  };
  // A result that rounds to zero loses its minus sign: -0.004 gives 0,00 but -0.005 gives -0,01.
  // NaN and infinities become an en dash. For 0.49999999999999994, adding 0.5 in binary would
  // already reach 1, so rounding cannot work that way.
  const Case cases[] = {
      {2, 3.14, "3,14"},
      {0, -0.4, "0"},
      {1, 2.25, "2,3"},
      {0, 2.5, "3"},
      {0, -2.5, "-3"},
      {1, 0.25, "0,3"},
      {1, -0.25, "-0,3"},
      // The double nearest 0.15 is 0.149999999999999994448...; to 18 digits 0.149999999999999994.
      {1, 0.15, "0,1"},
      // 1.00499999999999989 and 2.67499999999999982 to 18 digits: both round down.
      {2, 1.005, "1,00"},
      {2, 2.675, "2,67"},
      {2, -2.675, "-2,67"},
      // 0.125 is exact: the half goes away from zero.
      {2, 0.125, "0,13"},
      {2, -0.125, "-0,13"},
      {2, nan, "\u2013"},
      {0, inf, "\u2013"},
      {3, -inf, "\u2013"},
      {2, 0.0, "0,00"},
      {2, -0.0, "0,00"},
      {2, -0.004, "0,00"},
      {2, -0.005, "-0,01"}, // 0.005000000000000000104 to 18 digits: 0.00500000000000000010
      {0, -0.5, "-1"},
      {0, 0.49999999999999994, "0"},
      {4, 1.0 / 3.0, "0,3333"},
      {4, -2.0 / 3.0, "-0,6667"},
      {3, 0.0005, "0,001"},
      {1, 9.96, "10,0"},
      {0, 99.5, "100"},
      {2, -999.995, "-1000,00"}, // -999.995000000000004547...
      {0, 1e15, "1000000000000000"},
      {2, 1e15, "1000000000000000,00"},
      {2, -1234567.891, "-1234567,89"},
      {0, 1e20, "100000000000000000000"},
      {1, 123456789012345678.0, "123456789012345680,0"}, // 18 digits, then zeros
      {3, 1e-300, "0,000"},
      {4, 12.34, "12,3400"},
      {0, 7, "7"},
      {-1, 7.6, "8"}, // a negative count of decimals is taken as 0
  };
  for (const Case &c : cases)
    EXPECT_EQ(FormatNum(c.n, c.x), c.text) << "n=" << c.n << " x=" << c.x;
}

TEST(Format, ShortFormsUseTheirDecimals) {
  EXPECT_EQ(F0(1.23456), "1");
  EXPECT_EQ(F1(1.23456), "1,2");
  EXPECT_EQ(F2(1.23456), "1,23");
  EXPECT_EQ(F3(1.23456), "1,235");
  EXPECT_EQ(F4(1.23456), "1,2346");
}

TEST(Format, StatusTextAtTheBoundary) {
  // The closing commands switch bold and colour back, so text appended after the status is
  // unaffected.
  const std::string ok = "\\cg\\bf ZADOVOLJAVA\\bf\\ck";
  const std::string notOk = "\\cr\\bf NE ZADOVOLJAVA\\bf\\ck";
  EXPECT_EQ(StatusText(0), ok);
  // The limit 1.0001 itself still passes; 1.00011 does not.
  EXPECT_EQ(StatusText(1.0001), ok);
  EXPECT_EQ(StatusText(1.00011), notOk);
  EXPECT_EQ(StatusText(1.01), notOk);
  EXPECT_EQ(StatusText(99), notOk);
  // Comparisons with NaN are false, so a test for "above the limit" would let it pass.
  EXPECT_EQ(StatusText(std::numeric_limits<double>::quiet_NaN()), notOk);
}

TEST(Format, RefAndParen) {
  // The leading space lets the reference follow a text directly.
  EXPECT_EQ(Paren("HRN EN 1997-1, 6.5.3"), " (HRN EN 1997-1, 6.5.3)");
  EXPECT_EQ(Ref("HRN EN 1997-1, 6.5.3"), " [HRN EN 1997-1, 6.5.3]");
}

TEST(Format, DesignAngle) {
  // atan(tan 30° / 1.25) = atan(0.4618802) = 24.79128°
  EXPECT_NEAR(DesignAngle(1.25, 30), 24.79128, 1e-5);
  // A factor of 1 returns the angle only to rounding, as it goes through tan and atan.
  EXPECT_NEAR(DesignAngle(1.0, 33), 33, 1e-12);
  EXPECT_EQ(DesignAngle(1.25, 0), 0);
}

} // namespace
