// Argument reduction in double-double arithmetic and Taylor series short enough to stay below
// 2^-58 of the result; no fused multiply-add (the build turns contraction off), no long double.
#include "numeric/elementary_functions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// The value hi + lo, |lo| at most half a unit in the last place of hi.
struct TDD {
  double hi = 0, lo = 0;
};

// a + b exactly (Knuth's two-sum).
TDD TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly when |a| >= |b| or a is zero (Dekker's fast two-sum).
TDD FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a = hi + lo with hi of 26 bits (Veltkamp's splitting); |a| below 2^995.
TDD Split(double a) {
  constexpr double Splitter = 134217729.0; // 2^27 + 1
  const double t = Splitter * a;
  const double hi = t - (t - a);
  return {hi, a - hi};
}

// a·b exactly (Dekker's product).
TDD TwoProduct(double a, double b) {
  const double p = a * b;
  const TDD x = Split(a), y = Split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// 2^n for n in [-1022, 1023].
double Pow2(int n) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(n + 1023) << 52);
}

// y·2^n rounded once, for y near 1 and n in [-1100, 1100].
double Scale2(double y, int n) {
  if (n > 1023) {
    y *= 0x1p1023;
    n -= 1023;
  } else if (n < -1022) {
    y *= Pow2(n + 1022); // still normal: exact
    n = -1022;
  }
  return y * Pow2(n);
}

// x = m·2^e with m in [1, 2), for a positive finite x.
std::pair<double, int> Decompose(double x) {
  int e = 0;
  if (x < 0x1p-1022) { // subnormal: make it normal first
    x *= 0x1p54;
    e = -54;
  }
  const auto bits = std::bit_cast<std::uint64_t>(x);
  e += static_cast<int>(bits >> 52) - 1023;
  const double m = std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
  return {m, e};
}

constexpr double InverseFactorial(int n) {
  double f = 1;
  for (int k = 2; k <= n; ++k)
    f *= k; // exact up to 22!
  return 1 / f;
}

// Coefficients of the series, constant-folded with correct rounding.
// sin x = x + x³·Σ (−1)^k x^(2k−2)/(2k+1)!, k = 1 … 9
constexpr std::array<double, 9> SinSeries = [] {
  std::array<double, 9> c{};
  for (int k = 1; k <= 9; ++k)
    c[k - 1] = (k % 2 ? -1 : 1) * InverseFactorial(2 * k + 1);
  return c;
}();
// cos x = 1 − x²/2 + x⁴·Σ (−1)^k x^(2k−4)/(2k)!, k = 2 … 10
constexpr std::array<double, 9> CosSeries = [] {
  std::array<double, 9> c{};
  for (int k = 2; k <= 10; ++k)
    c[k - 2] = (k % 2 ? -1 : 1) * InverseFactorial(2 * k);
  return c;
}();
// atan u = u + u³·Σ (−1)^k u^(2k−2)/(2k+1), k = 1 … 15
constexpr std::array<double, 15> AtanSeries = [] {
  std::array<double, 15> c{};
  for (int k = 1; k <= 15; ++k)
    c[k - 1] = (k % 2 ? -1.0 : 1.0) / (2 * k + 1);
  return c;
}();
// e^r − 1 = r + r²·Σ r^(k−2)/k!, k = 2 … 14
constexpr std::array<double, 13> ExpSeries = [] {
  std::array<double, 13> c{};
  for (int k = 2; k <= 14; ++k)
    c[k - 2] = InverseFactorial(k);
  return c;
}();
// log m = 2s + s³·Σ 2 s^(2k−2)/(2k+1), k = 1 … 12
constexpr std::array<double, 12> LogSeries = [] {
  std::array<double, 12> c{};
  for (int k = 1; k <= 12; ++k)
    c[k - 1] = 2.0 / (2 * k + 1);
  return c;
}();

// Σ c[i]·z^i by Horner's rule.
template <std::size_t N> double Series(const std::array<double, N> &c, double z) {
  double p = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;)
    p = p * z + c[i];
  return p;
}

// π and its fractions as double-doubles.
constexpr TDD Pi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr TDD PiOver2{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr TDD PiOver3{0x1.0c152382d7366p+0, -0x1.ee6913347c2a6p-54};
constexpr TDD PiOver4{0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55};
constexpr TDD PiOver6{0x1.0c152382d7366p-1, -0x1.ee6913347c2a6p-55};
constexpr double ThreePiOver4 = 0x1.2d97c7f3321d2p+1;
constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
// π/2 in three parts of 33, 33 and 53 bits: n times either of the first two is exact for
// |n| < 2^20 (Cody and Waite's reduction).
constexpr double PiOver2Hi = 0x1.921fb54400000p+0;
constexpr double PiOver2Mid = 0x1.0b4611a600000p-34;
constexpr double PiOver2Lo = 0x1.3198a2e037073p-69;
// ln 2 in two parts, the first of 42 bits: n·Ln2Hi is exact for |n| < 2^11.
constexpr double Ln2Hi = 0x1.62e42fefa3800p-1;
constexpr double Ln2Lo = 0x1.ef35793c76730p-45;
constexpr double InvLn2 = 0x1.71547652b82fep+0;
constexpr double Sqrt2 = 0x1.6a09e667f3bcdp+0;
constexpr TDD Sqrt3{0x1.bb67ae8584caap+0, 0x1.cec95d0b5c1e3p-54};
constexpr double TanPiOver12 = 0x1.126145e9ecd56p-2;  // 2 − √3
constexpr double Tan5PiOver12 = 0x1.ddb3d742c2655p+1; // 2 + √3

// x = n·π/2 + r, r a double-double of at most about π/4; n taken modulo 4.
struct TReduced {
  int quadrant = 0;
  TDD r;
};

TReduced Reduce(double x) {
  if (std::fabs(x) <= PiOver4.hi) return {0, {x, 0}};
  // Beyond 2^19 only 2π of double precision is taken off first: arguments there have no
  // meaning left in their last bits anyway.
  if (!(std::fabs(x) < 0x1p19)) x = std::fmod(x, 2 * Pi.hi);
  const double n = std::nearbyint(x * TwoOverPi);
  // x and n·PiOver2Hi lie within a factor two of each other: the difference is exact.
  const double t = x - n * PiOver2Hi;
  TDD r = TwoSum(t, -n * PiOver2Mid);
  r.lo -= n * PiOver2Lo;
  r = FastTwoSum(r.hi, r.lo);
  const auto q = static_cast<long long>(n);
  return {static_cast<int>(((q % 4) + 4) % 4), r};
}

// sin(r.hi + r.lo) for |r| up to about π/4, good to about 2^-56 of it.
TDD SinKernel(TDD r) {
  const double x = r.hi, z = x * x;
  // sin(x + lo) = sin x + lo·cos x, with cos x ≈ 1 − x²/2 for the small lo.
  return FastTwoSum(x, x * z * Series(SinSeries, z) + r.lo * (1 - 0.5 * z));
}

// cos(r.hi + r.lo) for |r| up to about π/4, good to about 2^-56 of it.
TDD CosKernel(TDD r) {
  const double x = r.hi;
  const TDD z = TwoProduct(x, x);
  // 1 − x²/2 rounded, its rounding error carried with the small terms; cos(x + lo) =
  // cos x − lo·sin x.
  const double h = 0.5 * z.hi, w = 1 - h;
  const double small = ((1 - w) - h) - 0.5 * z.lo;
  return FastTwoSum(w, small + (z.hi * z.hi * Series(CosSeries, z.hi) - x * r.lo));
}

// a / b for double-doubles.
TDD Divide(TDD a, TDD b) {
  const double q = a.hi / b.hi;
  const TDD qb = TwoProduct(q, b.hi);
  return FastTwoSum(q, ((((a.hi - qb.hi) - qb.lo) + a.lo) - q * b.lo) / b.hi);
}

// atan u − u for |u| up to tan(π/12).
double AtanKernel(double u) {
  const double z = u * u;
  return u * z * Series(AtanSeries, z);
}

// e^(x + tail) for a tail of at most a few units in the last place of x.
double ExpWithTail(double x, double tail) {
  if (std::isnan(x)) return x + x;
  if (x > 710) return x == std::numeric_limits<double>::infinity() ? x : 0x1p1023 * 0x1p1023;
  if (x < -746) return x == -std::numeric_limits<double>::infinity() ? 0 : 0x1p-1022 * 0x1p-1022;
  // x = n·ln 2 + r with |r| ≤ ln 2 / 2; e^x = 2^n·e^r.
  const double n = std::nearbyint(x * InvLn2);
  const double hi = x - n * Ln2Hi; // exact
  const TDD r = TwoSum(hi, tail - n * Ln2Lo);
  const double em1 = r.hi + r.hi * r.hi * Series(ExpSeries, r.hi);
  // e^(r + lo) = e^r·(1 + lo)
  return Scale2(1 + (em1 + r.lo * (1 + em1)), static_cast<int>(n));
}

// log x for a positive finite x, as a double-double good to about 2^-60 of it:
// x = m·2^k with m in [√½, √2], log m = 2·atanh s with s = (m − 1)/(m + 1).
TDD LogDD(double x) {
  auto [m, k] = Decompose(x);
  if (m > Sqrt2) {
    m *= 0.5;
    ++k;
  }
  const double f = m - 1; // exact
  const TDD den = TwoSum(2.0, f);
  const double s = f / den.hi;
  const TDD sd = TwoProduct(s, den.hi);
  const double sLo = (((f - sd.hi) - sd.lo) - s * den.lo) / den.hi;
  const double z = s * s;
  const TDD logM = FastTwoSum(2 * s, 2 * sLo + s * z * Series(LogSeries, z));
  TDD sum = TwoSum(k * Ln2Hi, logM.hi);
  sum.lo += k * Ln2Lo + logM.lo;
  return FastTwoSum(sum.hi, sum.lo);
}

bool IsInteger(double y) {
  return std::trunc(y) == y;
}

bool IsOddInteger(double y) {
  return IsInteger(y) && std::fabs(std::fmod(y, 2.0)) == 1;
}

} // namespace

double Sin(double x) {
  if (!std::isfinite(x)) return x - x; // NaN; invalid for an infinity
  if (std::fabs(x) < 0x1p-26) return x;
  const TReduced red = Reduce(x);
  switch (red.quadrant) {
  case 0:
    return SinKernel(red.r).hi;
  case 1:
    return CosKernel(red.r).hi;
  case 2:
    return -SinKernel(red.r).hi;
  default:
    return -CosKernel(red.r).hi;
  }
}

double Cos(double x) {
  if (!std::isfinite(x)) return x - x;
  if (std::fabs(x) < 0x1p-27) return 1;
  const TReduced red = Reduce(x);
  switch (red.quadrant) {
  case 0:
    return CosKernel(red.r).hi;
  case 1:
    return -SinKernel(red.r).hi;
  case 2:
    return -CosKernel(red.r).hi;
  default:
    return SinKernel(red.r).hi;
  }
}

double Tan(double x) {
  if (!std::isfinite(x)) return x - x;
  if (std::fabs(x) < 0x1p-27) return x;
  const TReduced red = Reduce(x);
  const TDD s = SinKernel(red.r), c = CosKernel(red.r);
  return red.quadrant % 2 ? -Divide(c, s).hi : Divide(s, c).hi;
}

double Atan(double x) {
  if (std::isnan(x)) return x + x;
  const double a = std::fabs(x);
  if (a < 0x1p-27) return x;
  if (a >= 0x1p60) return std::copysign(PiOver2.hi, x);
  // atan a = base + atan u with |u| ≤ tan(π/12), u a double-double: where base and atan u
  // nearly cancel, the last bits of u count.
  TDD base, u{a, 0};
  if (a > Tan5PiOver12) {
    base = PiOver2;
    u = Divide({-1, 0}, {a, 0});
  } else if (a > TanPiOver12) {
    TDD a3 = TwoProduct(a, Sqrt3.hi); // a·√3
    a3.lo += a * Sqrt3.lo;
    TDD num, den;
    if (a > 1) { // π/3 + atan((a − √3)/(1 + a√3))
      base = PiOver3;
      num = TwoSum(a, -Sqrt3.hi);
      num.lo -= Sqrt3.lo;
      den = TwoSum(1, a3.hi);
      den.lo += a3.lo;
    } else { // π/6 + atan((a√3 − 1)/(a + √3))
      base = PiOver6;
      num = TwoSum(a3.hi, -1);
      num.lo += a3.lo;
      den = TwoSum(a, Sqrt3.hi);
      den.lo += Sqrt3.lo;
    }
    u = Divide(FastTwoSum(num.hi, num.lo), FastTwoSum(den.hi, den.lo));
  }
  TDD sum = TwoSum(base.hi, u.hi);
  sum.lo += (base.lo + u.lo) + AtanKernel(u.hi);
  return std::copysign(sum.hi + sum.lo, x);
}

double Atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x), ay = std::fabs(y);
  if (ay == 0) return std::signbit(x) ? std::copysign(Pi.hi, y) : y;
  if (std::isinf(ax) && std::isinf(ay))
    return std::copysign(std::signbit(x) ? ThreePiOver4 : PiOver4.hi, y);
  if (ax >= ay) {
    const double a = Atan(y / x); // |y/x| ≤ 1
    if (!std::signbit(x)) return a;
    return y > 0 ? Pi.hi + (Pi.lo + a) : -Pi.hi + (a - Pi.lo);
  }
  const double a = Atan(x / y); // |x/y| < 1
  return y > 0 ? PiOver2.hi + (PiOver2.lo - a) : -PiOver2.hi - (PiOver2.lo + a);
}

double Exp(double x) {
  return ExpWithTail(x, 0);
}

double Pow(double x, double y) {
  if (y == 0 || x == 1) return 1;
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x);
  if (std::isinf(y)) {
    if (ax == 1) return 1;
    return (ax > 1) == (y > 0) ? std::numeric_limits<double>::infinity() : 0;
  }
  const bool odd = IsOddInteger(y);
  if (std::isinf(x)) {
    const double r = y > 0 ? std::numeric_limits<double>::infinity() : 0;
    return x < 0 && odd ? -r : r;
  }
  if (x == 0) {
    if (y > 0) return odd ? x : 0;
    const double r = 1 / ax; // +∞, division by zero
    return std::signbit(x) && odd ? -r : r;
  }
  if (x < 0 && !IsInteger(y)) return (x - x) / (x - x); // NaN, invalid
  const double sign = x < 0 && odd ? -1 : 1;
  const TDD l = LogDD(ax);
  // So large a power overflows or underflows whatever the base (|log x| ≥ 2^-53 for x ≠ 1).
  if (std::fabs(y) > 0x1p64) return sign * Exp((y > 0) == (l.hi > 0) ? 2000 : -2000);
  // y·log x as a double-double.
  TDD p = TwoProduct(y, l.hi);
  p.lo += y * l.lo;
  if (std::fabs(p.hi) > 1000) return sign * Exp(p.hi);
  return sign * ExpWithTail(p.hi, p.lo);
}

double Cbrt(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  auto [m, e] = Decompose(std::fabs(x));
  // x = m'·2^(3q), m' = m·2^(e − 3q) in [1, 8).
  const int q = (e >= 0 ? e : e - 2) / 3;
  m *= 1 << (e - 3 * q);
  // Newton's method for y³ = m' from the chord through (1, 1) and (8, 2): within 11 % at first,
  // so four steps leave less than the last bit.
  double y = 1 + (m - 1) / 7;
  for (int i = 0; i < 5; ++i)
    y = y - (y * y * y - m) / (3 * y * y);
  // A last step on the exact residual y³ − m'.
  const TDD y2 = TwoProduct(y, y);
  const TDD y3 = TwoProduct(y2.hi, y);
  const double residual = ((y3.hi - m) + y3.lo) + y2.lo * y;
  y -= residual / (3 * y2.hi);
  return std::copysign(y * Pow2(q), x);
}

double Hypot(double x, double y) {
  double a = std::fabs(x), b = std::fabs(y);
  if (std::isinf(a) || std::isinf(b)) return std::numeric_limits<double>::infinity();
  if (std::isnan(a) || std::isnan(b)) return a + b;
  if (a < b) std::swap(a, b);
  if (b == 0 || b < a * 0x1p-60) return a; // b² vanishes beside a²
  // Bring a² and b² into range; both stay within 2^60 of each other.
  double scale = 1;
  if (a > 0x1p500) {
    a *= 0x1p-600;
    b *= 0x1p-600;
    scale = 0x1p600;
  } else if (a < 0x1p-500) {
    a *= 0x1p600;
    b *= 0x1p600;
    scale = 0x1p-600;
  }
  // a² + b² as a double-double, then its square root with one correcting step.
  const TDD aa = TwoProduct(a, a), bb = TwoProduct(b, b);
  TDD s = TwoSum(aa.hi, bb.hi);
  s.lo += aa.lo + bb.lo;
  const double h = std::sqrt(s.hi + s.lo);
  const TDD hh = TwoProduct(h, h);
  const double correction = (((s.hi - hh.hi) - hh.lo) + s.lo) / (2 * h);
  return scale * (h + correction);
}
