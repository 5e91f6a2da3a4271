// The report document: its items and the open table.
#include "doc/document.h"

#include <stdexcept>

// Holds a report as a list of separately allocated items, in the order they were added. The
// methods that create an item go through AddItem and return a reference to it, which survives
// growth of the list because the list stores pointers. Table rows go to the item openTable_ points
// at, from BeginTable until EndTable; that pointer owns nothing, so it is reset when the items are
// cleared or handed over.
void TDoc::Clear() {
  items_.clear();
  openTable_ = nullptr;
}

int TDoc::Count() const {
  return static_cast<int>(items_.size());
}

TDocItem &TDoc::Item(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("TDoc::Item: index " + std::to_string(index) + " outside 0.." +
                            std::to_string(Count() - 1));
  return *items_[static_cast<size_t>(index)];
}

TDocItem &TDoc::AddItem(TDocKind kind, const std::string &text) {
  items_.push_back(std::make_unique<TDocItem>(kind, text));
  return *items_.back();
}

TDocItem &TDoc::AddTitle(const std::string &text) {
  return AddItem(dkTitle, text);
}
TDocItem &TDoc::AddHeading(const std::string &text) {
  return AddItem(dkHeading, text);
}
TDocItem &TDoc::AddSubheading(const std::string &text) {
  return AddItem(dkSubheading, text);
}
TDocItem &TDoc::AddPara(const std::string &text) {
  return AddItem(dkPara, text);
}
TDocItem &TDoc::AddEq(const std::string &text) {
  return AddItem(dkEq, text);
}
TDocItem &TDoc::AddNote(const std::string &text) {
  return AddItem(dkNote, text);
}
TDocItem &TDoc::AddBox(const std::string &text) {
  return AddItem(dkBox, text);
}
TDocItem &TDoc::AddRule() {
  return AddItem(dkRule, std::string());
}

TDocItem &TDoc::BeginTable(const std::string &header) {
  TDocItem &item = AddItem(dkTable, std::string());
  item.rows = std::make_unique<std::vector<std::string>>();
  item.rows->push_back(header);
  // Starting another table without EndTable simply redirects the rows that follow.
  openTable_ = &item;
  return item;
}

void TDoc::AddRow(const std::string &row) {
  // A row with no table open is dropped silently.
  if (openTable_) openTable_->rows->push_back(row);
}

void TDoc::EndTable() {
  openTable_ = nullptr;
}

TDocItem &TDoc::AddFigure(int figure, const std::string &caption, double width, double height) {
  TDocItem &item = AddItem(dkFigure, caption);
  item.figure = figure;
  item.width = width;
  item.height = height;
  return item;
}

void TDoc::TakeItems(TDoc &other) {
  // Taking from oneself would move the items onto themselves: nothing to do.
  if (&other == this) return;
  items_.reserve(items_.size() + other.items_.size());
  // Only the pointers move, so references to the items stay valid, now under this document's
  // ownership.
  for (auto &item : other.items_)
    items_.push_back(std::move(item));
  other.items_.clear();
  // Otherwise a later AddRow on other would write into a table that belongs to this document.
  other.openTable_ = nullptr;
}

std::vector<std::string> SplitTabs(const std::string &row) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    size_t tab = row.find('\t', start);
    if (tab == std::string::npos) break;
    cells.push_back(row.substr(start, tab - start));
    start = tab + 1;
  }
  // Empty cells are kept: "a\t\tb" gives three cells, and an empty row gives one.
  cells.push_back(row.substr(start));
  return cells;
}
