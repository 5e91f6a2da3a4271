// The project's data: kept in the .pzid beside the parameters (skipped by a reader that does not
// know it), set from the command line, and written by every writer exactly as typed, with the
// characters that each format must escape.
#include "project/project.h"

#include "../test_files.h"
#include "draw/dxf_sheet.h"
#include "ifc/ifc_model.h"
#include "input/pzid_file.h"
#include "report/compute.h"
#include "report/html_writer.h"
#include "report/plain_text.h"
#include "report/rtf_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character that one of the writers must escape, and the Croatian letters.
const std::string Awkward = "Zid <Z-3> & {B} \\ \"C\" 'D' čćđšž _x^2 `50%%c";

TProjectInfo SampleInfo() {
  TProjectInfo info;
  info[pfProject] = Awkward;
  info[pfClient] = "Hrvatske ceste d.o.o.";
  info[pfWall] = "Z-3";
  return info;
}

bool Has(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

} // namespace

TEST(ProjectInfo, KeptInTheParameterFileAndSkippedByAReaderThatDoesNotKnowIt) {
  TParamValues params;
  LoadDefaults(params);
  const std::string text = ParamFileText(params, SampleInfo());
  // The texts follow the 84 parameters, in field order, only those given.
  EXPECT_TRUE(Has(text, "\r\ngRd=0\r\nprojekt=" + Awkward +
                            "\r\ninvestitor=Hrvatske ceste "
                            "d.o.o.\r\noznaka=Z-3\r\n"));
  EXPECT_FALSE(Has(text, "datum="));

  TParamValues back;
  TProjectInfo info;
  EXPECT_EQ(ParamsFromText(back, text, &info), ParamCount + 3);
  EXPECT_EQ(back, params);
  EXPECT_EQ(info, SampleInfo());
  // Without a place for them the lines are skipped, as unknown keys are.
  EXPECT_EQ(ParamsFromText(back, text), ParamCount);

  // Keys in any case; a comma stays; Windows-1250 bytes become UTF-8; a text is one line.
  ParamsFromText(back, "PROJEKT = Obilaznica, zid Z-3 \r\ndatum=16. prosinca 2026.\r\n", &info);
  EXPECT_EQ(info[pfProject], "Obilaznica, zid Z-3");
  EXPECT_EQ(info[pfDate], "16. prosinca 2026.");
  EXPECT_EQ(info[pfClient], "");
  ParamsFromText(back,
                 "gradevina=\xC8"
                 "akovec\r\n",
                 &info);
  EXPECT_EQ(info[pfStructure], "Čakovec");
  EXPECT_EQ(CleanProjectText("  a\tb\x1F"
                             "c\xE2\x80\xA8"
                             "d  "),
            "a b c d");
  EXPECT_EQ(CleanProjectText(std::string(300, 'x')), std::string(ProjectTextLimit, 'x'));
  EXPECT_EQ(CleanProjectText(std::string(150, 'x') + std::string(100, 'x') + "č").size(), 200u);
}

TEST(ProjectInfo, EveryWriterShowsTheTextsAsTyped) {
  TParamValues params;
  LoadDefaults(params);
  TResults results;
  TDoc doc;
  ComputeAll(params, &doc, results, SampleInfo());
  ASSERT_TRUE(results.valid);

  // The report: one line a given field under the title, none for the others.
  const std::string plain = DocToPlainText(doc);
  EXPECT_TRUE(Has(plain, "Projekt: " + Awkward + "\n")) << plain.substr(0, 400);
  EXPECT_TRUE(Has(plain, "Investitor: Hrvatske ceste d.o.o.\n"));
  EXPECT_TRUE(Has(plain, "Oznaka zida: Z-3\n"));
  EXPECT_FALSE(Has(plain, "Datum:"));
  EXPECT_FALSE(Has(plain, "Revizija:"));
  TDoc bare;
  ComputeAll(params, &bare, results);
  EXPECT_EQ(bare.Count() + 3, doc.Count());

  const std::string html = WriteHtml(doc, "Potporni zid");
  EXPECT_TRUE(Has(html, "Zid &lt;Z-3&gt; &amp; {B} \\ &quot;C&quot; 'D' "
                        "&#269;&#263;&#273;&#353;&#382; _x^2 `50%%c"));
  const std::string rtf = WriteRtf(doc, "Potporni zid");
  EXPECT_TRUE(Has(rtf, "Zid <Z-3> & \\{B\\} \\\\ \"C\" 'D' \\u269?\\u263?\\u273?\\u353?\\u382? "
                       "_x^2 `50%%c"));

  // The drawing's title block: Windows-1250 bytes; "%%" would start a control code.
  const std::string dxf = DxfSheetBytes(params, results, TLocalTime{2026, 12, 16}, SampleInfo());
  EXPECT_TRUE(
      Has(dxf, "\nProjekt: Zid <Z-3> & {B} \\ \"C\" 'D' \xE8\xE6\xF0\x9A\x9E _x^ 2 `50\\U+0025%c"));
  EXPECT_TRUE(Has(dxf, "\nOznaka zida: Z-3\r\n"));
  EXPECT_FALSE(Has(DxfSheetBytes(params, results, TLocalTime{2026, 12, 16}), "Projekt:"));

  // The model's project and building carry the name and the designation.
  const std::string ifc = IfcModelText(
      params, results, "zid.ifc", TLocalTime{2026, 12, 16}, [n = 0u]() mutable { return ++n; },
      SampleInfo());
  EXPECT_TRUE(Has(ifc, ",'Zid <Z-3> & {B} \\\\ \"C\" ''D'' "
                       "\\X2\\010D\\X0\\\\X2\\0107\\X0\\\\X2\\0111\\X0\\\\X2\\0161\\X0\\"
                       "\\X2\\017E\\X0\\ _x^2 `50%%c',"));
  EXPECT_TRUE(Has(ifc, "IFCBUILDING("));
  EXPECT_TRUE(Has(ifc, ",'Z-3',$,$,"));
}

TEST(ProjectInfo, AChangedTextIsOneStepOfTheHistory) {
  TProject project;
  project.Recompute();
  TProjectInfo info = project.Info();
  info[pfProject] = "  Obilaznica\n zid ";
  project.CommitInfo(info);
  EXPECT_EQ(project.Info()[pfProject], "Obilaznica  zid");
  EXPECT_TRUE(project.Modified());
  EXPECT_TRUE(Has(DocToPlainText(project.Report()), "Projekt: Obilaznica  zid\n"));
  project.CommitInfo(project.Info()); // the same texts: no step
  project.Undo();
  EXPECT_EQ(project.Info()[pfProject], "");
  EXPECT_FALSE(project.Modified());
  EXPECT_FALSE(project.CanUndo());
  project.Redo();
  EXPECT_EQ(project.Info()[pfProject], "Obilaznica  zid");

  TScratchDir scratch("talvoren_info_");
  const std::string path = scratch.Path("zid.pzid");
  project.SaveAs(path);
  EXPECT_FALSE(project.Modified());
  TProject other;
  other.Open(path);
  EXPECT_EQ(other.Info(), project.Info());
  other.New();
  EXPECT_EQ(other.Info()[pfProject], "");
}
