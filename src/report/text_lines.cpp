// Joining the lines of a written file.
#include "report/text_lines.h"

std::string JoinLines(const std::vector<std::string> &lines) {
  size_t size = 0;
  for (const std::string &line : lines)
    size += line.size() + sizeof CrLf - 1;
  std::string out;
  out.reserve(size);
  for (const std::string &line : lines) {
    out += line;
    out += CrLf;
  }
  return out;
}
