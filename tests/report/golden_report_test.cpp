// The default wall's report, item by item in raw markup, against a reviewed reference file.
// On a mismatch the test writes the new text beside the reference as *.out for review.
#include "report/compute.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The item's kind is used directly as an index into the table, so the names must stand in the
// order of the TDocKind enumerators, and a new kind needs its name here at the same position.
const char *KindName(TDocKind k) {
  static const char *names[] = {"title", "heading", "subheading", "para",   "eq",
                                "note",  "box",     "table",      "figure", "rule"};
  return names[k];
}

std::string DumpDoc(const TDoc &doc) {
  std::ostringstream out;
  for (int i = 0; i < doc.Count(); ++i) {
    const TDocItem &it = doc.Item(i);
    out << KindName(it.kind) << ": " << it.text;
    if (it.kind == dkFigure)
      out << " {" << it.figure << ", " << it.width << " x " << it.height << "}";
    out << "\n";
    // Only items that hold rows print them. Each row goes out with its tabs and markup untouched,
    // so a changed cell boundary shows up in the comparison too.
    if (it.rows)
      for (const std::string &row : *it.rows)
        out << "  | " << row << "\n";
  }
  return out.str();
}

void CompareWithReference(const TParamValues &params, const std::string &name) {
  TDoc doc;
  TResults res;
  ComputeAll(params, &doc, res);
  // A failed assertion returns from this function, so an invalid calculation leaves no .out file
  // behind.
  ASSERT_TRUE(res.valid);
  const std::string actual = DumpDoc(doc);
  const std::string path = std::string(TALVOREN_SOURCE_DIR) + "/tests/report/golden/" + name;
  // Binary mode on both streams keeps the comparison byte for byte. A reference that cannot be
  // opened reads as empty text, so a new case fails once and leaves its .out file to be checked
  // and renamed.
  std::ifstream in(path, std::ios::binary);
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() != actual) {
    std::ofstream(path + ".out", std::ios::binary) << actual;
    FAIL() << "report differs from " << path << "; the new text is in " << path << ".out";
  }
}

TEST(GoldenReport, DefaultWall) {
  TParamValues p{};
  LoadDefaults(p);
  CompareWithReference(p, "default_wall.txt");
}

TEST(GoldenReport, WallWithoutKeyOrSeismicSituation) {
  TParamValues p{};
  LoadDefaults(p);
  p[FindParam("useKey")] = 0;
  p[FindParam("eq")] = 0;
  p[FindParam("usePas")] = 1;
  p[FindParam("beta")] = 10;
  CompareWithReference(p, "no_key_no_seismic.txt");
}

} // namespace
