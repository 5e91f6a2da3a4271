// Writing the batch table.
#include "design/batch_csv.h"

#include <charconv>

namespace {

// The shortest form of a double takes at most 24 characters, so the buffer suffices. to_chars
// ignores the locale, which keeps the decimal point from turning into a separator comma.
std::string Number(double x) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

// A text cell: quoted when it holds a separator, a quote or a line end.
std::string Text(const std::string &s) {
  std::string t = s;
  // The apostrophe is added before quoting, so it lands inside the quotes of a cell that also
  // holds a comma.
  if (!t.empty() && (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@')) t = "'" + t;
  if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
  std::string q = "\"";
  for (char c : t)
    q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

} // namespace

std::string BatchCsv(const std::vector<TBatchRow> &rows) {
  std::string out = "file,valid,error,allOk,etaMax,governing,bars,steelPerM,concPerM,fault\r\n";
  for (const TBatchRow &row : rows) {
    const TEvaluation &e = row.eval;
    out += Text(row.file) + ',' + (e.valid ? "1" : "0") + ',' + Text(e.error) + ',';
    // Both branches must fill the same six columns, allOk to concPerM: five commas leave six empty
    // cells and keep fault in the last column.
    if (e.valid)
      out += std::string(e.allOk ? "1" : "0") + ',' + Number(e.etaMax) + ',' + Text(e.governing) +
             ',' + Text(e.bars) + ',' + Number(e.quantities.steel) + ',' +
             Number(e.quantities.concrete);
    else
      out += ",,,,,";
    out += ',' + Text(e.fault) + "\r\n";
  }
  return out;
}
