// The report as a checking engineer reads it on paper: the Word report laid out by LibreOffice
// and the PDF report of talvoren-cli, both read back with poppler's tools (text per page,
// fonts, pictures). No number may break in a table, the summary stands one row a line, every
// page is numbered "Stranica N od M", no heading ends a page, a long table repeats its header.
#include "doc/document.h"
#include "doc/format.h"
#include "input/parameters.h"
#include "report/compute.h"
#include "report/rtf_writer.h"
#include "report/table_cells.h"

#include "../test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool HavePoppler() {
  return fs::exists("/usr/bin/pdftotext") && fs::exists("/usr/bin/pdfinfo") &&
         fs::exists("/usr/bin/pdffonts") && fs::exists("/usr/bin/pdfimages");
}

// The text poppler reads from one page (all pages for 0), laid out as on paper, non-breaking
// spaces read as spaces.
std::string PageText(const std::string &pdf, int page, const TScratchDir &dir) {
  const std::string out = dir.Path("page.txt");
  std::string cmd = "pdftotext -layout -enc UTF-8 ";
  if (page > 0) cmd += "-f " + std::to_string(page) + " -l " + std::to_string(page) + " ";
  if (std::system((cmd + Quote(pdf) + " " + Quote(out) + " 2>/dev/null").c_str()) != 0) return "";
  std::string text = Slurp(out);
  for (size_t at; (at = text.find("\u00A0")) != std::string::npos;)
    text.replace(at, 2, " ");
  return text;
}

std::string Output(const std::string &command, const TScratchDir &dir) {
  const std::string out = dir.Path("run.txt");
  if (std::system((command + " >" + Quote(out) + " 2>/dev/null").c_str()) != 0) return "";
  return Slurp(out);
}

int PageCount(const std::string &pdf, const TScratchDir &dir) {
  std::istringstream info(Output("pdfinfo " + Quote(pdf), dir));
  for (std::string line; std::getline(info, line);)
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  return 0;
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);)
    lines.push_back(line);
  return lines;
}

std::string Squeeze(const std::string &text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return out;
}

struct TWall {
  TParamValues params{};
  TDoc doc;
  TResults res;
};

void Compute(TWall &w, const std::vector<std::pair<const char *, double>> &sets) {
  LoadDefaults(w.params);
  for (const auto &[key, value] : sets)
    w.params[FindParam(key)] = value;
  ComputeAll(w.params, &w.doc, w.res);
}

// The plain texts of the headings and subheadings.
std::vector<std::string> Headings(const TDoc &doc) {
  std::vector<std::string> headings;
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.Item(i).kind == dkHeading || doc.Item(i).kind == dkSubheading)
      headings.push_back(ShownText(doc.Item(i).text));
  return headings;
}

// The number that begins a value cell, as printed ("74,72" of "74,72 (potres)").
std::string LeadingNumber(const std::string &markup) {
  const std::string plain = ShownText(markup);
  return plain.substr(0, plain.find(' '));
}

// Every page's last line of text above its footer, which must not be a heading.
void ExpectNoHeadingEndsAPage(const std::string &pdf, int pages, const TDoc &doc,
                              const TScratchDir &dir) {
  const std::vector<std::string> headings = Headings(doc);
  for (int p = 1; p < pages; ++p) {
    const std::vector<std::string> lines = Lines(PageText(pdf, p, dir));
    std::string last;
    for (const std::string &line : lines) {
      const std::string t = Squeeze(line);
      if (t.empty() || t == " " || t.find("Stranica ") != std::string::npos) continue;
      last = t;
    }
    while (!last.empty() && last.front() == ' ')
      last.erase(0, 1);
    while (!last.empty() && last.back() == ' ')
      last.pop_back();
    for (const std::string &h : headings)
      EXPECT_FALSE(last.size() > 6 && Squeeze(h).find(last) != std::string::npos)
          << "page " << p << " ends with the heading \"" << h << "\"";
  }
}

// Every value of the summary and of the table of section 9.2 stands whole on one line.
void ExpectValuesWhole(const std::string &text, const TWall &w) {
  for (const TCheck &c : w.res.checks) {
    EXPECT_NE(text.find(FormatNum(c.decimals, c.Ed)), std::string::npos) << c.name;
    EXPECT_NE(text.find(FormatNum(c.decimals, c.Rd)), std::string::npos) << c.name;
    EXPECT_NE(text.find(F3(c.eta)), std::string::npos) << c.name;
  }
  int cells = 0;
  bool in92 = false;
  for (int i = 0; i < w.doc.Count(); ++i) {
    const TDocItem &item = w.doc.Item(i);
    if (item.kind == dkSubheading) in92 = item.text.rfind("9.2 ", 0) == 0;
    if (item.kind != dkTable || !in92) continue;
    for (size_t r = 1; r < item.rows->size(); ++r)
      for (const std::string &cell : SplitTabs((*item.rows)[r]))
        if (IsValueCell(cell) && ShownText(cell) != "–") {
          ++cells;
          EXPECT_NE(text.find(LeadingNumber(cell)), std::string::npos) << cell;
        }
  }
  EXPECT_GE(cells, 10);
}

class PrintedReport : public ::testing::Test {
protected:
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  }
  // The CLI with its own environment: no display, no platform named.
  int Cli(const std::string &args) {
    return ExitStatus(std::system(("env -u DISPLAY -u QT_QPA_PLATFORM " + Quote(TALVOREN_CLI) +
                                   " " + args + " >/dev/null 2>" + Quote(dir_.Path("err")))
                                      .c_str()));
  }
  // LibreOffice's PDF of a Word report.
  std::string Office(const std::string &rtf) {
    const std::string office = "/usr/bin/soffice";
    if (!fs::exists(office)) return "";
    fs::create_directories(dir_.Dir() / "profile");
    const std::string convert = "timeout 180 " + office +
                                " --headless -env:UserInstallation=file://" + dir_.Path("profile") +
                                " --convert-to pdf --outdir " + Quote(dir_.Path("")) + " " +
                                Quote(rtf) + " >/dev/null 2>&1";
    if (ExitStatus(std::system(convert.c_str())) != 0) return "";
    const std::string pdf = fs::path(rtf).replace_extension(".pdf").string();
    return fs::exists(pdf) ? pdf : "";
  }
  TScratchDir dir_{"talvoren_printed_"};
};

// The default wall's Word report in LibreOffice: every summary row one line high with its values
// whole, the numbers of 9.2 whole, pages numbered "Stranica N od M", no heading at a page's foot.
TEST_F(PrintedReport, WordReportOnPaper) {
  TWall w;
  Compute(w, {});
  const int status = Cli("--rtf " + Quote(dir_.Path("izvjestaj.rtf")));
  ASSERT_TRUE(status == 0 || status == 1) << Slurp(dir_.Path("err"));
  const std::string pdf = Office(dir_.Path("izvjestaj.rtf"));
  if (pdf.empty()) GTEST_SKIP() << "LibreOffice is not installed";
  const int pages = PageCount(pdf, dir_);
  ASSERT_GE(pages, 8);

  const std::string first = PageText(pdf, 1, dir_);
  EXPECT_NE(first.find("Stranica 1 od " + std::to_string(pages)), std::string::npos) << first;
  EXPECT_NE(PageText(pdf, pages, dir_)
                .find("Stranica " + std::to_string(pages) + " od " + std::to_string(pages)),
            std::string::npos);
  // One line a check: from the first row's line to the last row's, as many lines as checks.
  const std::vector<std::string> lines = Lines(first);
  int top = -1, bottom = -1;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    if (top < 0 && lines[i].find(ShownText(w.res.checks.front().name)) == 0) top = i;
    if (lines[i].find("ZAKLJUČAK") != std::string::npos) break;
    if (lines[i].find(F3(w.res.checks.back().eta)) != std::string::npos) bottom = i;
  }
  ASSERT_GE(top, 0) << first;
  EXPECT_EQ(bottom - top + 1, static_cast<int>(w.res.checks.size())) << first;
  // Each row's value, unit, utilisation and status on its one line.
  for (int k = 0; k < static_cast<int>(w.res.checks.size()); ++k) {
    const TCheck &c = w.res.checks[static_cast<size_t>(k)];
    const std::string &line = lines[static_cast<size_t>(top + k)];
    EXPECT_NE(line.find(F3(c.eta)), std::string::npos) << line;
    EXPECT_NE(line.find(c.eta <= 1.0001 ? "✔ OK" : "✘ NE"), std::string::npos) << line;
    if (c.unit.find('^') == std::string::npos && !c.unit.empty()) {
      EXPECT_NE(line.find(FormatNum(c.decimals, c.Ed) + " " + ShownText(c.unit)), std::string::npos)
          << line;
    }
  }
  ExpectValuesWhole(PageText(pdf, 0, dir_), w);
  ExpectNoHeadingEndsAPage(pdf, pages, w.doc, dir_);
}

// A table longer than a page: its rows (each two lines high here) never split across pages,
// every page is numbered, and the header row is marked to repeat (\trhdr, which Word honours).
// A table that fits on a page is kept on one.
// LibreOffice 7.4 reads no repeated header row from any RTF (a table with one, saved by itself as
// RTF and read back, has lost it), so its pages are not asked for the repeated header.
TEST_F(PrintedReport, LongTableKeepsItsRowsWhole) {
  TDoc doc;
  doc.AddHeading("1. Dugačka tablica");
  doc.BeginTable("Redak\tOpis retka\tVrijednost [kN/m]");
  std::string words;
  for (int w = 0; w < 24; ++w)
    words += " opis";
  for (int i = 1; i <= 70; ++i)
    doc.AddRow(std::to_string(i) + "\tpočetak-" + std::to_string(i) + words + " kraj-" +
               std::to_string(i) + "\t" + F2(i * 1.25) + " kN/m");
  doc.EndTable();
  doc.AddPara("Kraj.");
  const std::string rtf = WriteRtf(doc, "Talvoren");
  EXPECT_NE(rtf.find("\\trkeep\\trhdr"), std::string::npos);
  EXPECT_EQ(rtf.find("\\trhdr"), rtf.rfind("\\trhdr")); // the first row only
  { std::ofstream(dir_.Path("duga.rtf"), std::ios::binary) << rtf; }
  const std::string pdf = Office(dir_.Path("duga.rtf"));
  if (pdf.empty()) GTEST_SKIP() << "LibreOffice is not installed";
  const int pages = PageCount(pdf, dir_);
  ASSERT_GE(pages, 2);
  std::vector<std::string> text(static_cast<size_t>(pages) + 1);
  for (int p = 1; p <= pages; ++p) {
    text[static_cast<size_t>(p)] = PageText(pdf, p, dir_);
    EXPECT_NE(text[static_cast<size_t>(p)].find("Stranica " + std::to_string(p) + " od " +
                                                std::to_string(pages)),
              std::string::npos);
  }
  // The page that shows the text, not followed by a further digit ("kraj-1" is not "kraj-12").
  const auto pageOf = [&](const std::string &what) {
    for (int p = 1; p <= pages; ++p) {
      const std::string &t = text[static_cast<size_t>(p)];
      for (size_t at = t.find(what); at != std::string::npos; at = t.find(what, at + 1))
        if (at + what.size() >= t.size() ||
            !std::isdigit(static_cast<unsigned char>(t[at + what.size()])))
          return p;
    }
    return 0;
  };
  for (int i = 1; i <= 70; ++i) {
    const int first = pageOf("početak-" + std::to_string(i));
    EXPECT_GT(first, 0) << i;
    EXPECT_EQ(pageOf("kraj-" + std::to_string(i)), first) << "row " << i << " split";
    EXPECT_EQ(pageOf(" " + F2(i * 1.25) + " kN/m"), first) << i;
  }

  // A table of 30 rows that would start low on a page moves whole to the next one, with its
  // header: no table of a report (the longest is the summary, 23 rows) continues on a page
  // without its header row.
  TDoc shorter;
  shorter.AddHeading("1. Uvod");
  for (int i = 0; i < 30; ++i)
    shorter.AddPara("Odlomak " + std::to_string(i) + " koji zauzima jedan redak.");
  shorter.BeginTable("Oznaka retka\tVrijednost [kN/m]");
  for (int i = 1; i <= 30; ++i)
    shorter.AddRow("redak-" + std::to_string(i) + "\t" + F2(i * 2.5) + " kN/m");
  shorter.EndTable();
  { std::ofstream(dir_.Path("kraca.rtf"), std::ios::binary) << WriteRtf(shorter, "Talvoren"); }
  const std::string pdf2 = Office(dir_.Path("kraca.rtf"));
  ASSERT_FALSE(pdf2.empty());
  ASSERT_EQ(PageCount(pdf2, dir_), 2);
  const std::string second = PageText(pdf2, 2, dir_);
  EXPECT_NE(second.find("Oznaka retka"), std::string::npos) << second;
  for (int i = 1; i <= 30; ++i)
    EXPECT_NE(second.find("redak-" + std::to_string(i) + " "), std::string::npos) << i;
}

// The PDF report of talvoren-cli for the default wall and for a wall without key and seismic
// situation: A4, every heading and every summary value searchable, fonts embedded, the figures
// drawn as vectors (the only picture is the logo), numbered pages, made in about a second.
TEST_F(PrintedReport, PdfReport) {
  struct TCase {
    const char *name;
    std::vector<std::pair<const char *, double>> sets;
    std::string args;
  };
  const TCase cases[] = {
      {"default", {}, ""},
      {"no key, no seismic", {{"useKey", 0}, {"eq", 0}}, "--set useKey=0 --set eq=0 "}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.name);
    TWall w;
    Compute(w, c.sets);
    const std::string pdf = dir_.Path("izvjestaj.pdf");
    const auto start = std::chrono::steady_clock::now();
    const int status = Cli(c.args + "--pdf " + Quote(pdf));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(status == 0 || status == 1) << Slurp(dir_.Path("err"));
    // About a second on an idle machine; the bound leaves room for a busy one.
    EXPECT_LT(seconds, 15.0);
    std::cout << "[ PDF      ] " << c.name << ": " << seconds << " s\n";

    const std::string info = Output("pdfinfo " + Quote(pdf), dir_);
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const int pages = PageCount(pdf, dir_);
    ASSERT_GE(pages, 6);
    const std::string all = PageText(pdf, 0, dir_), squeezed = Squeeze(all);
    for (const std::string &h : Headings(w.doc))
      EXPECT_NE(squeezed.find(Squeeze(h)), std::string::npos) << h;
    ExpectValuesWhole(all, w);
    for (int p = 1; p <= pages; ++p)
      EXPECT_NE(PageText(pdf, p, dir_)
                    .find("Stranica " + std::to_string(p) + " od " + std::to_string(pages)),
                std::string::npos)
          << "page " << p;
    // Figure captions numbered as they appear: 1 to 8 with the key, 1 to 7 without.
    const int figures = c.sets.empty() ? 8 : 7;
    for (int f = 1; f <= figures; ++f)
      EXPECT_NE(all.find("Slika " + std::to_string(f) + ". "), std::string::npos) << f;
    EXPECT_EQ(all.find("Slika " + std::to_string(figures + 1) + ". "), std::string::npos);
    if (!c.sets.empty()) {
      EXPECT_NE(squeezed.find("8. Potresna proračunska situacija Potresna proračunska situacija "
                              "nije zadana."),
                std::string::npos);
    }
    ExpectNoHeadingEndsAPage(pdf, pages, w.doc, dir_);

    // Every font embedded.
    std::istringstream fonts(Output("pdffonts " + Quote(pdf), dir_));
    int fontRows = 0;
    for (std::string line; std::getline(fonts, line);) {
      if (line.rfind("name", 0) == 0 || line.rfind("----", 0) == 0) continue;
      ++fontRows;
      std::istringstream f(line);
      std::vector<std::string> fields;
      for (std::string x; f >> x;)
        fields.push_back(x);
      // name type [encoding words] emb sub uni object ID: emb is the fifth field from the end.
      ASSERT_GE(fields.size(), 6u) << line;
      EXPECT_EQ(fields[fields.size() - 5], "yes") << line;
    }
    EXPECT_GE(fontRows, 1);
    // The only picture is the logo, one object on every page.
    std::istringstream images(Output("pdfimages -list " + Quote(pdf), dir_));
    std::set<std::string> objects;
    int shown = 0;
    for (std::string line; std::getline(images, line);) {
      std::istringstream f(line);
      std::string page, num, type, width, height, color, comp, bpc, enc, interp, object;
      if (!(f >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >>
            object) ||
          type != "image")
        continue;
      ++shown;
      objects.insert(object);
    }
    EXPECT_EQ(shown, pages);
    EXPECT_EQ(objects.size(), 1u);
  }
}

} // namespace
