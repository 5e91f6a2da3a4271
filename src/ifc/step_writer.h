// The ISO 10303-21 (STEP physical file) writer of the IFC export: numbers the entity instances,
// encodes reals and strings as the file format requires and makes the IFC global identifiers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A local date and time, as stamped into the file header.
struct TLocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// A source of uniformly distributed 32-bit words; seeded from the clock by the caller of an
// export, fixed by tests.
using TRandomSource = std::function<uint32_t()>;

// The IFC base-64 alphabet of global identifiers.
inline constexpr std::string_view IfcGuidChars =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
static_assert(IfcGuidChars.size() == 64);

class TIfcW {
public:
  explicit TIfcW(TRandomSource random);

  // Gives the entity text the next instance number; returns its reference "#n". An entity can
  // refer only to entities added before it.
  std::string AddEntity(std::string_view text);

  // "'" + a character of "0".."3" + 21 characters of the base-64 alphabet + "'".
  std::string NewGuid();

  // The whole file: header (file name without folders, time stamp), data section, trailer;
  // lines end in CR LF.
  std::string FileText(std::string_view fileName, const TLocalTime &time) const;

  const std::vector<std::string> &Lines() const { return lines_; }
  int Count() const { return count_; }

private:
  std::vector<std::string> lines_;
  int count_ = 0;
  TRandomSource random_;
};

// A real number with up to six decimals (halves away from zero), trailing zeros dropped, always
// with a point (0. ; 2.5 ; -0.05 ; 10.); values below 1e-9 in magnitude are written as 0.
std::string IfcNum(double x);

// A quoted STEP string of a markup text: markup dropped, "'" and "\" doubled, every UTF-16
// code unit outside 32..126 as \X2\hhhh\X0\.
std::string IfcStr(std::string_view markup);

// The file name of a path without its folders.
std::string IfcFileName(std::string_view path);

// Writes the file (temporary file beside it, then renamed); throws TFault naming the path.
void WriteFile(const std::string &path, const TIfcW &writer, const TLocalTime &time);
