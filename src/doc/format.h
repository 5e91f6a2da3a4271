// Number formatting with a decimal comma and the small text helpers of the report.
#pragma once

#include <string>

// Fixed-point text with n decimals (0..4) and a decimal comma; half away from zero on the
// value's 18-significant-digit decimal expansion; never "-0"; "–" for NaN and infinities.
std::string FormatNum(int n, double x);
// The one decimal rounding of the program: fixed point with n decimals and a decimal point,
// half away from zero, never "-0", on the value's 18-significant-digit expansion (the report's
// numbers, FormatNum) or on its exact value (the coordinates of the DXF and IFC files). x must
// be finite.
enum class TExpansion { Significant18, Exact };
std::string FixedPoint(int n, double x, TExpansion expansion);
inline std::string F0(double x) {
  return FormatNum(0, x);
}
inline std::string F1(double x) {
  return FormatNum(1, x);
}
inline std::string F2(double x) {
  return FormatNum(2, x);
}
inline std::string F3(double x) {
  return FormatNum(3, x);
}
inline std::string F4(double x) {
  return FormatNum(4, x);
}

// "\cg\bf ZADOVOLJAVA\bf\ck" when CheckOk(eta), else (NaN too) the red NE ZADOVOLJAVA text.
std::string StatusText(double eta);
inline std::string Ref(const std::string &s) {
  return " [" + s + "]";
}
inline std::string Paren(const std::string &s) {
  return " (" + s + ")";
}
// Degrees to radians (π/180 taken as 0.017453292519943295769, the nearest double).
constexpr double DegToRad = 0.017453292519943295769;
// arctan(tan(phi) / gamma) in degrees.
double DesignAngle(double gamma, double phiDeg);
