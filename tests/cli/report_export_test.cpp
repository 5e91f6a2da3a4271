// talvoren-cli --html and --rtf end to end, read by programs written by others: a browser
// decodes every figure bitmap of the report page, the Nu HTML checker validates the page, and
// LibreOffice lays out the Word report with its figures as vector drawings and the logo.
#include "doc/document.h"
#include "input/parameters.h"
#include "report/compute.h"

#include "../test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

uint32_t Be32(const std::string &s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
  return v;
}

size_t Count(const std::string &text, const std::string &what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

// The figures of the default wall's report, by their numbers.
std::vector<int> DefaultFigures() {
  TParamValues params{};
  LoadDefaults(params);
  TDoc doc;
  TResults res;
  ComputeAll(params, &doc, res);
  std::vector<int> figures;
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.Item(i).kind == dkFigure) figures.push_back(doc.Item(i).figure);
  return figures;
}

class ReportExport : public ::testing::Test {
protected:
  std::string Path(const std::string &name) const { return scratch_.Path(name); }
  // The CLI with its own environment: no display, no platform named.
  int Cli(const std::string &args) {
    return ExitStatus(
        std::system(("env -u DISPLAY -u QT_QPA_PLATFORM " + Quote(TALVOREN_CLI) + " " + args +
                     " >" + Quote(Path("out")) + " 2>" + Quote(Path("err")))
                        .c_str()));
  }
  TScratchDir scratch_{"talvoren_export_"};
  const fs::path &dir_ = scratch_.Dir();
};

} // namespace

// The page and one bitmap per figure item beside it, each of the size its img element shows
// (96 dots per inch); a browser decodes every one of them.
TEST_F(ReportExport, ReportPageWithItsFigureBitmaps) {
  const std::vector<int> figures = DefaultFigures();
  ASSERT_EQ(figures.size(), 8u); // the default wall has a key: all eight figures
  const fs::path page = dir_ / "stranica" / "proracun.html";
  const int status = Cli("--html " + Quote(Path("stranica")));
  ASSERT_TRUE(status == 0 || status == 1) << Slurp(Path("err"));
  EXPECT_EQ(Slurp(Path("err")), "");
  EXPECT_EQ(Slurp(Path("out")), ""); // no summary when a file is asked for
  const std::string html = Slurp(page);

  const std::regex img(R"re(<img src="(fig_1_(\d)\.png)" width="(\d+)" height="(\d+)" alt="">)re");
  std::vector<int> shown;
  std::string expected;
  for (std::sregex_iterator it(html.begin(), html.end(), img), end; it != end; ++it) {
    const std::smatch &m = *it;
    shown.push_back(std::stoi(m[2]));
    const std::string png = Slurp(dir_ / "stranica" / m[1].str());
    ASSERT_GT(png.size(), 33u) << m[1];
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(Be32(png, 16), std::stoul(m[3])) << m[1];
    EXPECT_EQ(Be32(png, 20), std::stoul(m[4])) << m[1];
    EXPECT_EQ(png[24], 8) << m[1]; // 8 bits a channel
    EXPECT_EQ(png[25], 2) << m[1]; // RGB
    // A small fraction of the 24-bit bitmap of the same pixels.
    EXPECT_LT(png.size(), std::stoul(m[3]) * std::stoul(m[4]) * 3 / 5) << m[1];
    expected += m[1].str() + ":" + m[3].str() + "x" + m[4].str() + " ";
  }
  EXPECT_EQ(shown, figures);
  // Figure 1, 16 × 11 cm.
  EXPECT_NE(expected.find("fig_1_1.png:605x416 "), std::string::npos);

  const std::string browser = "/usr/bin/chromium";
  if (!fs::exists(browser)) GTEST_SKIP() << "chromium is not installed";
  // A page beside it frames the report and lists the decoded size of every picture.
  std::ofstream(dir_ / "stranica" / "check.html")
      << "<!DOCTYPE html><html><body><iframe id=\"f\" src=\"proracun.html\"></iframe><script>"
         "document.getElementById('f').onload=function(){var r='';"
         "for(const i of this.contentDocument.images)"
         "r+=i.getAttribute('src')+':'+i.naturalWidth+'x'+i.naturalHeight+' ';"
         "const p=document.createElement('pre');p.id='sizes';p.textContent=r;"
         "document.body.appendChild(p);};</script></body></html>";
  fs::create_directories(dir_ / "profile");
  const std::string command =
      "timeout 120 " + browser +
      " --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
      " --disable-component-update --disable-sync --allow-file-access-from-files"
      " --virtual-time-budget=10000 --user-data-dir=" +
      Quote(Path("profile")) + " --dump-dom " +
      Quote("file://" + (dir_ / "stranica" / "check.html").string()) + " >" +
      Quote(Path("dom.html")) + " 2>/dev/null";
  ASSERT_EQ(ExitStatus(std::system(command.c_str())), 0) << command;
  const std::string dom = Slurp(Path("dom.html"));
  const size_t at = dom.find("<pre id=\"sizes\">");
  ASSERT_NE(at, std::string::npos) << dom.substr(0, 2000);
  EXPECT_EQ(dom.substr(at + 16, expected.size()), expected);
}

// The Nu HTML checker finds nothing wrong with the page but the charset the page must declare
// (windows-1250, where the checker accepts only UTF-8; the page itself is ASCII).
TEST_F(ReportExport, ReportPageIsValidHtml) {
  const std::string jar = std::string(TALVOREN_SOURCE_DIR) +
                          "/tools/html-check/node_modules/vnu-jar/build/dist/vnu.jar";
  ASSERT_TRUE(fs::exists(jar) && std::system("java -version >/dev/null 2>&1") == 0)
      << "the Nu HTML checker is not installed: run scripts/install-deps.sh (Java and npm ci in "
         "tools/html-check)";
  for (const std::string &args : {std::string(""), std::string("--set h=-1")}) {
    Cli("--html " + Quote(Path("p")) + " " + args);
    const std::string command = "java -jar " + Quote(jar) + " --errors-only --format gnu " +
                                Quote(Path("p/proracun.html")) + " >" + Quote(Path("vnu")) +
                                " 2>&1";
    std::system(command.c_str());
    const std::string report = Slurp(Path("vnu"));
    std::istringstream lines(report);
    std::vector<std::string> errors;
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) errors.push_back(line);
    ASSERT_EQ(errors.size(), 2u) << args << "\n" << report;
    EXPECT_NE(errors[0].find("windows-1250"), std::string::npos) << report;
    EXPECT_NE(errors[1].find("“charset”"), std::string::npos) << report;
  }
}

// Invalid input: the page says why, escaped; no Word report is written.
TEST_F(ReportExport, InvalidInputGivesTheErrorPageAndNoWordReport) {
  const int status =
      Cli("--set h=-1 --html " + Quote(Path("p")) + " --rtf " + Quote(Path("r.rtf")));
  EXPECT_EQ(status, 2);
  const std::string page = Slurp(Path("p/proracun.html"));
  EXPECT_NE(page.find("<p style=\"color:#b2342b\"><b>Prora&#269;un nije proveden:</b> Sve "
                      "dimenzije zida i temelja moraju biti pozitivne. Visina tla ispred zida hf "
                      "mora biti 0 &lt;= hf &lt;= d + h.</p>"),
            std::string::npos)
      << page;
  EXPECT_FALSE(fs::exists(Path("r.rtf")));
  EXPECT_FALSE(fs::exists(Path("p/fig_1_1.png")));
}

// A platform named in the environment that cannot start is a fault (the CLI only names the
// offscreen platform when none is named), not an abort.
TEST_F(ReportExport, UnusablePlatformIsAFault) {
  const int raw = std::system(("QT_QPA_PLATFORM=keine " + Quote(TALVOREN_CLI) + " --rtf " +
                               Quote(Path("r.rtf")) + " 2>" + Quote(Path("err")))
                                  .c_str());
  EXPECT_EQ(ExitStatus(raw), 3);
  EXPECT_NE(Slurp(Path("err")).find("talvoren-cli: "), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("r.rtf")));
}

// A Word report that cannot be written leaves the old file as it was.
TEST_F(ReportExport, ReadOnlyWordReportIsKept) {
  std::ofstream(Path("r.rtf")) << "old";
  ::chmod(Path("r.rtf").c_str(), 0444);
  EXPECT_EQ(Cli("--rtf " + Quote(Path("r.rtf"))), 3);
  EXPECT_NE(Slurp(Path("err")).find("r.rtf"), std::string::npos);
  EXPECT_EQ(Slurp(Path("r.rtf")), "old");
}

// LibreOffice reads the default wall's Word report: the eight figures are metafiles whose
// lines and texts become vector drawing and text of the PDF (their labels are found in it), and
// the only picture of the PDF is the logo of the page header.
TEST_F(ReportExport, WordReportCarriesVectorFiguresAndTheLogo) {
  const std::vector<int> figures = DefaultFigures();
  const int status = Cli("--rtf " + Quote(Path("izvjestaj.rtf")));
  ASSERT_TRUE(status == 0 || status == 1) << Slurp(Path("err"));
  const std::string rtf = Slurp(Path("izvjestaj.rtf"));
  EXPECT_EQ(Count(rtf, "{\\pict\\emfblip"), figures.size());
  EXPECT_EQ(Count(rtf, "{\\pict\\pngblip\\picw552\\pich120\\pichgoal425\\picwgoal1955 "), 1u);
  EXPECT_NE(rtf.find("{\\header\\pard\\tqr\\tx9750"), std::string::npos);
  EXPECT_NE(rtf.find("{Talvoren \\u8211? stati\\u269?ki prora\\u269?un AB konzolnog potpornog "
                     "zida}"),
            std::string::npos);

  const std::string office = "/usr/bin/soffice";
  if (!fs::exists(office) || !fs::exists("/usr/bin/pdftotext") || !fs::exists("/usr/bin/pdfimages"))
    GTEST_SKIP() << "LibreOffice or poppler-utils is not installed";
  fs::create_directories(dir_ / "profile");
  const std::string convert = "timeout 180 " + office +
                              " --headless -env:UserInstallation=file://" + Path("profile") +
                              " --convert-to pdf --outdir " + Quote(dir_.string()) + " " +
                              Quote(Path("izvjestaj.rtf")) + " >/dev/null 2>&1";
  ASSERT_EQ(ExitStatus(std::system(convert.c_str())), 0) << convert;
  const std::string pdf = Path("izvjestaj.pdf");
  ASSERT_EQ(ExitStatus(std::system(
                ("pdftotext -enc UTF-8 " + Quote(pdf) + " " + Quote(Path("pdf.txt"))).c_str())),
            0);
  const std::string text = Slurp(Path("pdf.txt"));
  // A label of each of the eight figures that the report's text does not hold: the footing
  // width, the fictitious plane (read upwards), the pressure legend, the contact resultant, the
  // captions of the moment and shear diagrams, a bar mark's callout and the sliding plane.
  for (const char *label :
       {"B = 3,60", "fiktivna ravnina, ", "Tlak tla (G)", "= 287,4 kN/m ; x",
        "crtano na vlačnoj strani", "poprečne sile (proračunske", "Poz 1:", "klizna ploha y"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
  EXPECT_NE(text.find("Talvoren – statički proračun AB konzolnog potpornog zida"),
            std::string::npos);

  ASSERT_EQ(ExitStatus(std::system(
                ("pdfimages -list " + Quote(pdf) + " >" + Quote(Path("images"))).c_str())),
            0);
  std::istringstream rows(Slurp(Path("images")));
  std::set<std::string> objects;
  int images = 0;
  for (std::string line; std::getline(rows, line);) {
    std::istringstream f(line);
    std::string page, num, type, w, h, color, comp, bpc, enc, interp, object;
    if (!(f >> page >> num >> type >> w >> h >> color >> comp >> bpc >> enc >> interp >> object) ||
        type != "image")
      continue;
    ++images;
    objects.insert(object);
    // The logo keeps its proportions, 552 : 120.
    EXPECT_NEAR(std::stod(w) / std::stod(h), 4.6, 0.05) << line;
  }
  EXPECT_GE(images, 2); // the header of every page
  EXPECT_EQ(objects.size(), 1u);
}
