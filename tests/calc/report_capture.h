// A report pass of its own for one test: a document and a results record, and the calculation
// pass that writes into them.
#pragma once

#include "calc/calc_pass.h"

#include <string>
#include <vector>

struct TReportCapture {
  TDoc doc;
  TResults res;
  TCalcPass pass{res, &doc};
  TReportCapture() = default;
  TReportCapture(const TReportCapture &) = delete;
  TReportCapture &operator=(const TReportCapture &) = delete;
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (int i = 0; i < doc.Count(); ++i)
      t.push_back(doc.Item(i).text);
    return t;
  }
  // An item whose text is exactly text.
  bool Has(const std::string &text) const {
    for (int i = 0; i < doc.Count(); ++i)
      if (doc.Item(i).text == text) return true;
    return false;
  }
  // An item whose text contains part.
  bool HasText(const std::string &part) const {
    for (int i = 0; i < doc.Count(); ++i)
      if (doc.Item(i).text.find(part) != std::string::npos) return true;
    return false;
  }
  // The rows of the first table; none without a table.
  const std::vector<std::string> &TableRows() const {
    for (int i = 0; i < doc.Count(); ++i)
      if (doc.Item(i).kind == dkTable) return *doc.Item(i).rows;
    static const std::vector<std::string> none;
    return none;
  }
};

// A pass without report: the results only.
struct TSilentPass {
  TResults res;
  TCalcPass pass{res, nullptr};
  TSilentPass() = default;
  TSilentPass(const TSilentPass &) = delete;
  TSilentPass &operator=(const TSilentPass &) = delete;
};
