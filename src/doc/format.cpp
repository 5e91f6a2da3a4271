// Decimal-comma number formatting and the status text of a verification.
#include "doc/format.h"

#include "doc/utilisation.h"
#include "numeric/elementary_functions.h"

#include <charconv>
#include <cmath>

std::string FormatNum(int n, double x) {
  if (!std::isfinite(x)) return "\u2013";
  std::string text = FixedPoint(n, x, TExpansion::Significant18);
  if (const size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
  return text;
}

std::string FixedPoint(int n, double x, TExpansion expansion) {
  if (n < 0) n = 0;

  // The value's decimal expansion, locale-independent, as a sign, digits and the number of
  // them before the decimal point.
  char buf[512];
  bool negative = false;
  std::string digits;
  int intLen = 0;
  if (expansion == TExpansion::Exact) {
    // Forty decimals hold a tie exactly and put any other value off "5000...".
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 40);
    std::string_view fixed(buf, static_cast<size_t>(res.ptr - buf));
    negative = fixed.front() == '-';
    if (negative) fixed.remove_prefix(1);
    const size_t point = fixed.find('.');
    digits.reserve(fixed.size());
    digits.append(fixed.substr(0, point));
    digits.append(fixed.substr(point + 1));
    intLen = static_cast<int>(point);
  } else {
    // 18 significant digits: "d.ddddddddddddddddde+XX".
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    digits.reserve(40);
    digits.push_back(sci[0]);
    const size_t e = sci.find('e');
    digits.append(sci.substr(2, e - 2));
    int exponent = 0;
    const char *expBegin = sci.data() + e + 1;
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, sci.data() + sci.size(), exponent);
    intLen = exponent + 1;
  }

  // digits with the decimal point after intLen of them; pad so that there is at least one
  // integer digit and one digit behind the last kept decimal.
  if (intLen < 1) {
    digits.insert(0, static_cast<size_t>(1 - intLen), '0');
    intLen = 1;
  }
  const size_t keep = static_cast<size_t>(intLen + n);
  if (digits.size() < keep + 1) digits.resize(keep + 1, '0');

  // Half away from zero on the magnitude: the first dropped digit decides.
  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    size_t i = keep;
    while (i > 0) {
      --i;
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        break;
      }
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        ++intLen;
      }
    }
  }

  std::string text;
  text.reserve(digits.size() + 2);
  // No negative zero: a value that rounds to zero prints without its sign.
  if (negative && digits.find_first_not_of('0') != std::string::npos) text.push_back('-');
  text.append(digits, 0, static_cast<size_t>(intLen));
  if (n > 0) {
    text.push_back('.');
    text.append(digits, static_cast<size_t>(intLen), std::string::npos);
  }
  return text;
}

std::string StatusText(double eta) {
  if (CheckOk(eta)) return "\\cg\\bf ZADOVOLJAVA\\bf\\ck";
  return "\\cr\\bf NE ZADOVOLJAVA\\bf\\ck";
}

double DesignAngle(double gamma, double phiDeg) {
  // HRN EN 1997-1, (2.2): tan(phi_d) = tan(phi_k) / gamma_phi.
  return Atan(Tan(phiDeg * DegToRad) / gamma) / DegToRad;
}
