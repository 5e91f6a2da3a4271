// STEP physical file writer for the IFC export.
#include "ifc/step_writer.h"

#include "doc/format.h"
#include "doc/markup.h"
#include "ifc/version.h"
#include "input/fault.h"
#include "input/file_io.h"
#include "report/text_lines.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

TIfcW::TIfcW(TRandomSource random) : random_(std::move(random)) {}

std::string TIfcW::AddEntity(std::string_view text) {
  ++count_;
  std::string ref = "#" + std::to_string(count_);
  std::string line = ref;
  line += '=';
  line += text;
  line += ';';
  lines_.push_back(std::move(line));
  return ref;
}

std::string TIfcW::NewGuid() {
  // 64 and 4 divide 2^32, so the remainder of a uniform word is uniform. The first character
  // stays below "4": 22 characters of 6 bits hold the 128 bits of the identifier.
  std::string guid = "'";
  guid += IfcGuidChars[random_() % 4];
  for (int i = 0; i < 21; ++i)
    guid += IfcGuidChars[random_() % 64];
  guid += '\'';
  return guid;
}

namespace {

// The header text goes through the markup; a file name is the user's text, so its markup
// characters are escaped and "moj_zid.ifc" stays "moj_zid.ifc".
std::string PlainAsMarkup(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '_' || c == '^' || c == '`' || c == '{' || c == '}') out += '\\';
    out += c;
  }
  return out;
}

} // namespace

std::string TIfcW::FileText(std::string_view fileName, const TLocalTime &time) const {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                time.day, time.hour, time.minute, time.second);
  std::string out;
  const auto line = [&out](std::string_view s) {
    out += s;
    out += CrLf;
  };
  line("ISO-10303-21;");
  line("HEADER;");
  line("FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');");
  line("FILE_NAME(" + IfcStr(PlainAsMarkup(IfcFileName(fileName))) + ",'" + stamp +
       "',(''),(''),'Talvoren','Talvoren " + TalvorenVersion + "','');");
  line("FILE_SCHEMA(('IFC2X3'));");
  line("ENDSEC;");
  line("DATA;");
  for (const std::string &l : lines_)
    line(l);
  line("ENDSEC;");
  line("END-ISO-10303-21;");
  return out;
}

std::string IfcNum(double x) {
  if (std::fabs(x) < 1e-9) x = 0;
  if (!std::isfinite(x)) throw TFault("IFC model: koordinata ili mjera nije konačan broj.");
  // Six decimals, halves away from zero as every number text of the program.
  std::string s = FixedPoint(6, x, TExpansion::Exact);
  while (s.size() >= 2 && s.back() == '0')
    s.pop_back();
  if (s.find('.') == std::string::npos) s += '.';
  return s;
}

std::string IfcStr(std::string_view markup) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out = "'";
  for (const char16_t c : RunsText(ParseMarkup(markup))) {
    if (c == u'\'') {
      out += "''";
    } else if (c == u'\\') {
      out += "\\\\";
    } else if (c < 32 || c > 126) {
      out += "\\X2\\";
      for (int shift = 12; shift >= 0; shift -= 4)
        out += Hex[(c >> shift) & 0xF];
      out += "\\X0\\";
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '\'';
  return out;
}

std::string IfcFileName(std::string_view path) {
  const size_t slash = path.find_last_of(PathSeparators);
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void WriteFile(const std::string &path, const TIfcW &writer, const TLocalTime &time) {
  WriteFileAtomically(path, writer.FileText(IfcFileName(path), time));
}
