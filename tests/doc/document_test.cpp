// The report document: item creation, tables, moving items and table-row splitting.
#include "doc/document.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Exercises TDoc as an ordered list of items that also remembers one open table. BeginTable opens
// a table and stores its header as the first row, and AddRow appends to whichever table is open.
// EndTable, Clear and giving the items away through TakeItems each leave no table open, after
// which rows are dropped silently. SplitTabs then cuts a stored row into cells.
TEST(Document, AddMethodsAppendItemsOfTheirKind) {
  TDoc doc;
  doc.AddTitle("T");
  doc.AddHeading("1. Primijenjeni propisi i norme");
  doc.AddSubheading("7.1 S");
  doc.AddPara("P");
  doc.AddEq("E");
  doc.AddNote("N");
  doc.AddBox("B");
  doc.BeginTable("a\tb");
  doc.EndTable();
  doc.AddFigure(1, "Slika 1. Geometrija potpornog zida", 16, 11);
  doc.AddRule();
  const TDocKind kinds[] = {dkTitle, dkHeading, dkSubheading, dkPara,   dkEq,
                            dkNote,  dkBox,     dkTable,      dkFigure, dkRule};
  ASSERT_EQ(doc.Count(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(doc.Item(i).kind, kinds[i]) << i;
    // The enum's values must follow this order, from dkTitle = 0 to dkRule = 9.
    EXPECT_EQ(static_cast<int>(doc.Item(i).kind), i);
    EXPECT_EQ(doc.Item(i).rows != nullptr, i == 7) << i;
  }
  EXPECT_EQ(doc.Item(1).text, "1. Primijenjeni propisi i norme");
  // The header "a\tb" is kept in rows, so the table's own text is empty.
  EXPECT_EQ(doc.Item(7).text, "");
  EXPECT_EQ(doc.Item(9).text, "");
  EXPECT_EQ(doc.Item(3).figure, 0);
  EXPECT_EQ(doc.Item(3).width, 0);

  const TDocItem &fig = doc.Item(8);
  EXPECT_EQ(fig.text, "Slika 1. Geometrija potpornog zida");
  EXPECT_EQ(fig.figure, 1);
  EXPECT_EQ(fig.width, 16);
  EXPECT_EQ(fig.height, 11);
}

TEST(Document, ItemOutsideRangeThrows) {
  TDoc doc;
  EXPECT_THROW(doc.Item(0), std::out_of_range);
  doc.AddPara("x");
  EXPECT_NO_THROW(doc.Item(0));
  EXPECT_THROW(doc.Item(1), std::out_of_range);
  // A negative index must throw as well, not only one past the end.
  EXPECT_THROW(doc.Item(-1), std::out_of_range);
}

TEST(Document, RowsGoToTheOpenTableOnly) {
  TDoc doc;
  doc.AddRow("lost");
  EXPECT_EQ(doc.Count(), 0);

  // The reference is read again after a second table is added, so appending must not move existing
  // items.
  TDocItem &first = doc.BeginTable("h1");
  doc.AddRow("r1");
  // A second table without EndTable retargets the rows.
  TDocItem &second = doc.BeginTable("h2");
  doc.AddRow("r2");
  doc.EndTable();
  doc.AddRow("after end");
  EXPECT_EQ(*first.rows, (std::vector<std::string>{"h1", "r1"}));
  EXPECT_EQ(*second.rows, (std::vector<std::string>{"h2", "r2"}));

  doc.BeginTable("h3");
  // h3 is still open here; Clear has to forget it along with the items.
  doc.Clear();
  EXPECT_EQ(doc.Count(), 0);
  doc.AddRow("after clear");
  EXPECT_EQ(doc.Count(), 0);
}

TEST(Document, TakeItemsMovesInOrderAndEmptiesTheSource) {
  TDoc target;
  target.AddTitle("T");
  // Left open on purpose: TakeItems must not redirect this document's rows to a table it receives.
  TDocItem &open = target.BeginTable("h");

  {
    TDoc empty;
    target.TakeItems(empty);
    EXPECT_EQ(target.Count(), 2);
  }

  TDocItem *moved = nullptr;
  {
    TDoc source;
    source.AddHeading("1. A");
    moved = &source.BeginTable("x\ty");
    source.AddPara("p");
    target.TakeItems(source);
    EXPECT_EQ(source.Count(), 0);
    source.AddRow("to nowhere"); // the source's open table went with its items
    EXPECT_EQ(source.Count(), 0);
  } // destroying the emptied source leaves the moved items alone

  ASSERT_EQ(target.Count(), 5);
  EXPECT_EQ(target.Item(2).text, "1. A");
  // The same address shows that the item itself changed owner and was not copied.
  EXPECT_EQ(&target.Item(3), moved);
  EXPECT_EQ((*target.Item(3).rows)[0], "x\ty");
  EXPECT_EQ(target.Item(4).text, "p");
  // This document's open table is unchanged.
  target.AddRow("r");
  EXPECT_EQ(open.rows->size(), 2u);
  EXPECT_EQ(moved->rows->size(), 1u);

  // Taking from itself must neither lose nor double the items.
  target.TakeItems(target);
  EXPECT_EQ(target.Count(), 5);
}

TEST(Document, SplitTabs) {
  // A row with n tabs gives n + 1 cells, so an empty row is one empty cell; spaces are kept.
  struct Case {
    std::string row;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {"a\tb", {"a", "b"}}, {"a\t", {"a", ""}}, {"", {""}},
      {"abc", {"abc"}},     {"\t", {"", ""}},   {" a \t\t b ", {" a ", "", " b "}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(SplitTabs(c.row), c.cells) << c.row;
}

} // namespace
