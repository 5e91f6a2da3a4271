// The portable elementary functions: exact cases, the special values and exceptions of their
// <cmath> namesakes, and the C library's own values over sweeps of arguments within one unit in
// the last place.
#include "numeric/elementary_functions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Pi = std::numbers::pi;

// The distance of a and b in units in the last place (ordered bit patterns).
std::int64_t Ulps(double a, double b) {
  const auto key = [](double v) {
    const auto bits = std::bit_cast<std::int64_t>(v);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
  };
  const std::int64_t d = key(a) - key(b);
  return d < 0 ? -d : d;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

TEST(ElementaryFunctions, ExactValuesAndSpecialArguments) {
  struct Case {
    const char *what;
    double got, want;
  };
  const Case cases[] = {
      {"Sin(0)", Sin(0.0), 0.0},
      {"Sin(-0)", Sin(-0.0), -0.0},
      {"Sin(1e-300)", Sin(1e-300), 1e-300},
      {"Cos(0)", Cos(0.0), 1.0},
      {"Tan(-0)", Tan(-0.0), -0.0},
      {"Sin(pi/6)", Sin(Pi / 6), 0.49999999999999994}, // π/6 as a double lies below π/6
      {"Cos(pi/3)", Cos(Pi / 3), 0.5000000000000001},
      {"Tan(pi/4)", Tan(Pi / 4), 0.9999999999999999},
      {"Sin(pi)", Sin(Pi), 1.2246467991473532e-16}, // π − fl(π)
      {"Atan(1)", Atan(1.0), Pi / 4},
      {"Atan(-inf)", Atan(-Inf), -Pi / 2},
      {"Atan(1e300)", Atan(1e300), Pi / 2},
      {"Atan2(0, -0)", Atan2(0.0, -0.0), Pi},
      {"Atan2(-0, -1)", Atan2(-0.0, -1.0), -Pi},
      {"Atan2(-0, 1)", Atan2(-0.0, 1.0), -0.0},
      {"Atan2(1, -1)", Atan2(1.0, -1.0), 3 * Pi / 4},
      {"Atan2(-1, 0)", Atan2(-1.0, 0.0), -Pi / 2},
      {"Atan2(inf, -inf)", Atan2(Inf, -Inf), 3 * Pi / 4},
      {"Atan2(1, inf)", Atan2(1.0, Inf), 0.0},
      {"Exp(0)", Exp(0.0), 1.0},
      {"Exp(1)", Exp(1.0), std::numbers::e},
      {"Exp(-inf)", Exp(-Inf), 0.0},
      {"Exp(inf)", Exp(Inf), Inf},
      {"Exp(-1000)", Exp(-1000.0), 0.0},
      {"Exp(-745)", Exp(-745.0), 5e-324}, // the least subnormal
      {"Pow(2, 10)", Pow(2.0, 10.0), 1024.0},
      {"Pow(2, 0.5)", Pow(2.0, 0.5), std::numbers::sqrt2},
      {"Pow(-2, 3)", Pow(-2.0, 3.0), -8.0},
      {"Pow(-2, -2)", Pow(-2.0, -2.0), 0.25},
      {"Pow(10, -3)", Pow(10.0, -3.0), 0.001},
      {"Pow(NaN, 0)", Pow(std::nan(""), 0.0), 1.0},
      {"Pow(1, NaN)", Pow(1.0, std::nan("")), 1.0},
      {"Pow(-1, inf)", Pow(-1.0, Inf), 1.0},
      {"Pow(0.5, inf)", Pow(0.5, Inf), 0.0},
      {"Pow(-inf, 3)", Pow(-Inf, 3.0), -Inf},
      {"Pow(-inf, -3)", Pow(-Inf, -3.0), -0.0},
      {"Pow(-0, 3)", Pow(-0.0, 3.0), -0.0},
      {"Pow(0.9, 1e20)", Pow(0.9, 1e20), 0.0},
      {"Cbrt(27)", Cbrt(27.0), 3.0},
      {"Cbrt(-8)", Cbrt(-8.0), -2.0},
      {"Cbrt(1e-300)", Cbrt(1e-300), 1e-100},
      {"Cbrt(2^-1074)", Cbrt(0x1p-1074), 0x1p-358},
      {"Cbrt(-0)", Cbrt(-0.0), -0.0},
      {"Hypot(3, 4)", Hypot(3.0, 4.0), 5.0},
      {"Hypot(-5, 12)", Hypot(-5.0, 12.0), 13.0},
      {"Hypot(1e300, 1e300)", Hypot(1e300, 1e300), 1.4142135623730952e300},
      {"Hypot(3e-320, 4e-320)", Hypot(3e-320, 4e-320), 5e-320},
      {"Hypot(1, 1e-20)", Hypot(1.0, 1e-20), 1.0},
      {"Hypot(NaN, inf)", Hypot(std::nan(""), Inf), Inf},
  };
  for (const Case &c : cases)
    EXPECT_LE(Ulps(c.got, c.want), 1) << c.what << " = " << c.got << ", expected " << c.want;
  // NaN where the functions are not defined.
  EXPECT_TRUE(std::isnan(Sin(Inf)));
  EXPECT_TRUE(std::isnan(Pow(-2.0, 0.5)));
  EXPECT_TRUE(std::isnan(Atan2(std::nan(""), 1.0)));
  EXPECT_TRUE(std::isnan(Hypot(std::nan(""), 1.0)));
}

// The calculation turns overflow, division by zero and invalid operations into a fault of its
// own: the functions raise them where their <cmath> namesakes do and nowhere else.
TEST(ElementaryFunctions, RaiseTheExceptionsOfTheLibraryFunctions) {
  constexpr int Watched = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
  const auto raised = [](const std::function<double()> &f) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double r = f();
    (void)r;
    return std::fetestexcept(Watched);
  };
  EXPECT_EQ(raised([] { return Exp(710.0); }), FE_OVERFLOW);
  EXPECT_EQ(raised([] { return Pow(10.0, 400.0); }), FE_OVERFLOW);
  EXPECT_EQ(raised([] { return Pow(0.0, -1.0); }), FE_DIVBYZERO);
  EXPECT_EQ(raised([] { return Pow(-2.0, 0.5); }), FE_INVALID);
  EXPECT_EQ(raised([] { return Sin(Inf); }), FE_INVALID);
  EXPECT_EQ(raised([] { return Pow(1e-300, 1e300); }), 0); // underflows to zero
  EXPECT_EQ(raised([] { return Hypot(1.5e308, 1.5e308); }), FE_OVERFLOW);
  const double quiet[] = {0.0, 1e-310, 1e-300, 0.3, 1.0, 709.0, 740.0, 1e6, 1e300, 1.7e308};
  for (double x : quiet) {
    SCOPED_TRACE(x);
    EXPECT_EQ(raised([x] { return Sin(x) + Cos(x) + Atan(x) + Atan2(x, -x) + Cbrt(x); }), 0);
    EXPECT_EQ(raised([x] { return Hypot(x, x / 3) + Pow(x, 0.37) + Exp(-x); }), 0);
    EXPECT_EQ(raised([x] { return Tan(x + 0.5); }), 0);
  }
  EXPECT_EQ(raised([] { return Exp(709.7) + Pow(1.0000001, 1e9) + Pow(0.5, 1074.0); }), 0);
}

// Against the C library over the arguments the program meets: angles within a few turns,
// exponents of bearing factors, roots of reinforcement ratios, lengths of drawing lines. The GNU
// C library is the reference (within a unit of the exact values); MinGW's takes the sine of
// large arguments from the x87 unit, thousands of units off, and is no reference. The functions
// give the same bits everywhere, which the Windows build's comparison of outputs shows.
TEST(ElementaryFunctions, WithinOneUnitInTheLastPlaceOfTheCLibrary) {
#ifndef __GLIBC__
  GTEST_SKIP() << "the GNU C library is the reference";
#endif
  std::mt19937_64 rnd(20261217);
  const auto uniform = [&rnd](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(rnd);
  };
  struct Sweep {
    std::string name;
    std::function<std::pair<double, double>()> pair; // ours, the library's
  };
  const std::vector<Sweep> sweeps = {
      {"Sin",
       [&] {
         const double x = uniform(-20, 20);
         return std::pair{Sin(x), std::sin(x)};
       }},
      {"Cos",
       [&] {
         const double x = uniform(-20, 20);
         return std::pair{Cos(x), std::cos(x)};
       }},
      {"Tan",
       [&] {
         const double x = uniform(-1.5, 1.5);
         return std::pair{Tan(x), std::tan(x)};
       }},
      {"Sin large",
       [&] {
         const double x = uniform(-4e5, 4e5);
         return std::pair{Sin(x), std::sin(x)};
       }},
      {"Atan",
       [&] {
         const double x = uniform(-50, 50);
         return std::pair{Atan(x), std::atan(x)};
       }},
      {"Atan2",
       [&] {
         const double y = uniform(-10, 10), x = uniform(-10, 10);
         return std::pair{Atan2(y, x), std::atan2(y, x)};
       }},
      {"Exp",
       [&] {
         const double x = uniform(-700, 700);
         return std::pair{Exp(x), std::exp(x)};
       }},
      {"Exp small",
       [&] {
         const double x = uniform(-2, 4);
         return std::pair{Exp(x), std::exp(x)};
       }},
      {"Pow",
       [&] {
         const double x = uniform(0, 3), y = uniform(-3, 3);
         return std::pair{Pow(x, y), std::pow(x, y)};
       }},
      {"Pow wide",
       [&] {
         const double x = std::exp(uniform(-300, 300)), y = uniform(-2, 2);
         return std::pair{Pow(x, y), std::pow(x, y)};
       }},
      {"Hypot",
       [&] {
         const double x = uniform(-100, 100), y = uniform(-100, 100);
         return std::pair{Hypot(x, y), std::hypot(x, y)};
       }},
  };
  for (const Sweep &s : sweeps) {
    std::int64_t worst = 0;
    for (int i = 0; i < 20000; ++i) {
      const auto [ours, library] = s.pair();
      worst = std::max(worst, Ulps(ours, library));
    }
    EXPECT_LE(worst, 1) << s.name;
  }
  // The cube root against its cube in extended precision (the C library's is off by up to two
  // units): the neighbours of the result cube to either side of the argument.
  for (int i = 0; i < 20000; ++i) {
    const double x = std::exp(uniform(-700, 700)), y = Cbrt(x);
    const auto cube = [](double v) { return static_cast<long double>(v) * v * v; };
    ASSERT_LT(cube(std::nextafter(y, 0.0)), x) << x;
    ASSERT_GT(cube(std::nextafter(y, Inf)), x) << x;
  }
}

TEST(ElementaryFunctions, SymmetriesHoldToTheBit) {
  for (double x : {0.1, 0.7853981633974483, 1.0, 2.5, 10.0, 123.456}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(SameBits(Sin(-x), -Sin(x)));
    EXPECT_TRUE(SameBits(Cos(-x), Cos(x)));
    EXPECT_TRUE(SameBits(Atan(-x), -Atan(x)));
    EXPECT_TRUE(SameBits(Cbrt(-x), -Cbrt(x)));
    EXPECT_TRUE(SameBits(Hypot(-x, 2.0), Hypot(2.0, x)));
  }
}

} // namespace
