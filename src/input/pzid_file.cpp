// Writing and forgiving reading of the .pzid parameter file.
#include "input/pzid_file.h"

#include "doc/codepage.h"
#include "input/file_io.h"
#include "input/project_info.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr const char *CommentLine = "; AB konzolni potporni zid - ulazni podaci";

bool IsBlankOrControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7F;
}

std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlankOrControl(s[b]))
    ++b;
  while (e > b && IsBlankOrControl(s[e - 1]))
    --e;
  return s.substr(b, e - b);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Adds one unit in the last place to a string of decimal digits; returns false when the carry
// runs out of the front (the caller then prepends a "1").
bool IncrementDigits(std::string &digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  return false;
}

// One line of the file: assignment of a known key to a finite number, else nothing. True when
// the value was taken.
// A project text is taken as it stands (a comma stays a comma).
bool ReadLine(TParamValues &values, TProjectInfo *info, std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == ';') return false;
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string key(Trim(line.substr(0, eq)));
  if (const int field = FindProjectField(key); field >= 0) {
    if (!info) return false;
    (*info)[field] = CleanProjectText(Trim(line.substr(eq + 1)));
    return true;
  }
  const int index = FindParam(key);
  if (index < 0) return false;
  std::string value(Trim(line.substr(eq + 1)));
  for (char &c : value)
    if (c == ',') c = '.';
  const auto x = NumberFromText(value);
  if (!x) return false;
  values[index] = *x;
  return true;
}

// UTF-16 code units (a last odd byte is dropped) as UTF-8; a surrogate without its partner
// becomes U+FFFD.
std::string Utf16BytesToUtf8(std::string_view bytes, bool bigEndian) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    const auto a = static_cast<unsigned char>(bytes[2 * i]),
               b = static_cast<unsigned char>(bytes[2 * i + 1]);
    units[i] = static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  }
  return Utf16ToUtf8(units);
}

// True when every byte at an odd (or, with odd false, even) position is NUL and some other
// byte is not: the mark of UTF-16 text of the Latin letters saved without a byte-order mark.
bool EverySecondByteNul(std::string_view bytes, bool odd) {
  bool text = false;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char nul = bytes[odd ? i + 1 : i], other = bytes[odd ? i : i + 1];
    if (nul != '\0') return false;
    text = text || other != '\0';
  }
  return text;
}

} // namespace

std::string FileNumber(double x) {
  if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
  // The value's 18-significant-digit decimal expansion, rounded half away from zero.
  char buf[64];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 17);
  const std::string sci(buf, res.ptr);
  const size_t ePos = sci.find('e');
  std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2); // 18 digits
  const int exponent = std::stoi(sci.substr(ePos + 1));
  // |x| * 10^6 = 0.digits * 10^(exponent + 7): the first `whole` digits are its integer part.
  const int whole = exponent + 7;
  std::string scaled;
  if (whole <= 0) {
    scaled = (whole == 0 && digits[0] >= '5') ? "1" : "0";
  } else if (whole >= static_cast<int>(digits.size())) {
    scaled = digits + std::string(whole - digits.size(), '0');
  } else {
    scaled = digits.substr(0, whole);
    if (digits[whole] >= '5' && !IncrementDigits(scaled)) scaled.insert(0, "1");
  }
  if (scaled.size() < 7) scaled.insert(0, 7 - scaled.size(), '0');
  std::string text = scaled.substr(0, scaled.size() - 6) + '.' + scaled.substr(scaled.size() - 6);
  while (text.back() == '0')
    text.pop_back();
  if (text.back() == '.') text.pop_back();
  return x < 0 ? "-" + text : text;
}

std::optional<double> NumberFromText(std::string_view text) {
  size_t p = 0;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  const size_t intBegin = p;
  while (p < text.size() && IsDigit(text[p]))
    ++p;
  const std::string_view intDigits = text.substr(intBegin, p - intBegin);
  std::string_view fracDigits;
  bool point = false;
  if (p < text.size() && text[p] == '.') {
    point = true;
    const size_t fracBegin = ++p;
    while (p < text.size() && IsDigit(text[p]))
      ++p;
    fracDigits = text.substr(fracBegin, p - fracBegin);
  }
  bool hasExponent = false, negativeExponent = false;
  std::string_view expDigits;
  if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
    hasExponent = true;
    ++p;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negativeExponent = text[p++] == '-';
    const size_t expBegin = p;
    while (p < text.size() && IsDigit(text[p]))
      ++p;
    expDigits = text.substr(expBegin, p - expBegin);
    if (expDigits.empty()) return std::nullopt;
  }
  if (p != text.size()) return std::nullopt;
  if (intDigits.empty() && fracDigits.empty() && !point && !hasExponent) return std::nullopt;

  // Exponent saturated far outside the range of a double, so it never overflows an int.
  long long exp10 = 0;
  for (char c : expDigits)
    exp10 = std::min<long long>(exp10 * 10 + (c - '0'), 1000000000);
  if (negativeExponent) exp10 = -exp10;

  // Decimal magnitude of the first non-zero digit: decides overflow against underflow below.
  const size_t firstInt = intDigits.find_first_not_of('0');
  const size_t firstFrac = fracDigits.find_first_not_of('0');
  if (firstInt == std::string_view::npos && firstFrac == std::string_view::npos)
    return negative ? -0.0 : 0.0;
  const long long magnitude = exp10 + (firstInt != std::string_view::npos
                                           ? static_cast<long long>(intDigits.size() - firstInt)
                                           : -static_cast<long long>(firstFrac));

  std::string canonical(intDigits.empty() ? "0" : intDigits);
  canonical += '.';
  canonical += fracDigits.empty() ? std::string_view("0") : fracDigits;
  canonical += 'e' + std::to_string(exp10);
  double x = 0;
  const auto res = std::from_chars(canonical.data(), canonical.data() + canonical.size(), x);
  if (res.ec == std::errc::result_out_of_range) {
    if (magnitude > 0) return std::nullopt; // beyond the largest double
    x = 0;                                  // below the smallest: the nearest double is zero
  } else if (res.ec != std::errc() || res.ptr != canonical.data() + canonical.size()) {
    return std::nullopt;
  }
  if (!std::isfinite(x)) return std::nullopt;
  return negative ? -x : x;
}

std::string TextOfFile(std::string_view bytes) {
  // Windows' "Unicode" is UTF-16 little-endian with a byte-order mark; read without decoding,
  // only one-letter keys with one-digit values would survive the NULs.
  if (bytes.starts_with("\xFF\xFE")) return Utf16BytesToUtf8(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return Utf16BytesToUtf8(bytes.substr(2), true);
  if (EverySecondByteNul(bytes, true)) return Utf16BytesToUtf8(bytes, false);
  if (EverySecondByteNul(bytes, false)) return Utf16BytesToUtf8(bytes, true);
  return std::string(bytes);
}

int ParamsFromText(TParamValues &values, std::string_view bytes, TProjectInfo *info) {
  LoadDefaults(values);
  if (info) *info = TProjectInfo{};
  int taken = 0;
  const std::string decoded = TextOfFile(bytes);
  std::string_view text = decoded;
  // A byte-order mark left by an editor would otherwise hide the first line's key.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Lines end at CR LF, a lone CR or a lone LF; one pass over the text.
  size_t start = 0;
  for (size_t p = 0; p < text.size(); ++p) {
    if (text[p] != '\r' && text[p] != '\n') continue;
    taken += ReadLine(values, info, text.substr(start, p - start));
    if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n') ++p;
    start = p + 1;
  }
  if (start < text.size()) taken += ReadLine(values, info, text.substr(start));
  return taken;
}

int LoadParams(TParamValues &values, const std::string &path, TProjectInfo *info) {
  // Read before touching the set: a file that cannot be read leaves the user's values as they were.
  const std::string text = ReadWholeFile(path);
  return ParamsFromText(values, text, info);
}

std::string NotAParameterFile(const std::string &path) {
  return "Datoteka \"" + path +
         "\" nije datoteka ulaznih podataka: ne sadrži nijedan poznati parametar.";
}

std::string ParamFileText(const TParamValues &values, const TProjectInfo &info) {
  std::string text = std::string(CommentLine) + "\r\n";
  for (int i = 0; i < ParamCount; ++i)
    text += std::string(ParDefs[i].key) + '=' + FileNumber(values[i]) + "\r\n";
  // The project's texts follow the numbers (a reader that does not know them skips the lines);
  // UTF-8, one line each, only those given.
  for (int f = 0; f < ProjectFieldCount; ++f) {
    const std::string value = CleanProjectText(info[f]);
    if (!value.empty()) text += std::string(ProjectFields[f].key) + '=' + value + "\r\n";
  }
  return text;
}

void SaveParams(const TParamValues &values, const std::string &path, const TProjectInfo &info) {
  WriteFileAtomically(path, ParamFileText(values, info));
}
