// The plain-text form of a report document.
#include "report/plain_text.h"

#include "doc/markup.h"

// Flattens a report document to text in one pass over its items, appending to a single string;
// table rows are split at tabs before each cell loses its markup.
std::string DocToPlainText(const TDoc &doc) {
  std::string out;
  for (int i = 0; i < doc.Count(); ++i) {
    const TDocItem &item = doc.Item(i);
    switch (item.kind) {
    case dkTable:
      // Leaves the switch, not the loop: a table without rows adds no line.
      if (!item.rows) break;
      for (const std::string &row : *item.rows) {
        const std::vector<std::string> cells = SplitTabs(row);
        for (size_t c = 0; c < cells.size(); ++c) {
          if (c > 0) out += " | ";
          out += MarkupToPlain(cells[c]);
        }
        out += '\n';
      }
      break;
    case dkFigure:
      out += '[';
      out += MarkupToPlain(item.text);
      out += "]\n";
      break;
    case dkRule:
      out.append(40, '-');
      out += '\n';
      break;
    // An item with empty text still yields an empty line.
    default:
      out += MarkupToPlain(item.text);
      out += '\n';
      break;
    }
  }
  return out;
}
