// The plain-text form of a small report.
#include "report/plain_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainText, OneItemALine) {
  TDoc doc;
  // An empty document gives empty text, without a line end.
  EXPECT_EQ(DocToPlainText(doc), "");

  doc.AddTitle("\\bf STATIČKI PRORAČUN\\bf");
  doc.AddHeading("2. Geometrija");
  doc.BeginTable("Veličina\tVrijednost");
  doc.AddRow("Visina zida h\t3,00 m");
  // The tab at the end opens a third, empty cell, so the expected line ends in " | ". The header
  // keeps its two cells: rows are not padded to the widest one as they are in the HTML page.
  doc.AddRow("Debljine ploče d_1 / d\t0,50 / 0,60 m\t");
  doc.EndTable();
  doc.AddFigure(1, "Slika 1. Geometrija potpornog zida", 16, 11);
  // Subscripts lose their markers and braces, so x_{bt} becomes xbt. Greek letters are written by
  // name, while \cdot becomes a dot and \le becomes <=.
  doc.AddEq("H_v = H + (B – x_{bt})\\cdot tan\\beta = 4,125 m");
  doc.AddNote("\\gamma_R = 1,0; \\eta \\le 1");
  doc.AddBox("\\cg\\bf ZADOVOLJAVA\\bf\\ck");
  doc.AddRule();
  // An empty paragraph still writes its line end, which is the lone "\n" that closes the expected
  // text.
  doc.AddPara("");
  doc.AddItem(dkTable, ""); // a table without rows writes nothing

  EXPECT_EQ(DocToPlainText(doc), "STATIČKI PRORAČUN\n"
                                 "2. Geometrija\n"
                                 "Veličina | Vrijednost\n"
                                 "Visina zida h | 3,00 m\n"
                                 "Debljine ploče d1 / d | 0,50 / 0,60 m | \n"
                                 "[Slika 1. Geometrija potpornog zida]\n"
                                 "Hv = H + (B – xbt)· tanbeta = 4,125 m\n"
                                 "gammaR = 1,0; eta <= 1\n"
                                 "ZADOVOLJAVA\n"
                                 "----------------------------------------\n"
                                 "\n");
}

} // namespace
