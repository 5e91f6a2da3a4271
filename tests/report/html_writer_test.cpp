// The HTML page of the report: escaping, runs, every item kind, tables, figures, and the
// default wall's page as a browser parses it.
#include "report/html_writer.h"

#include "doc/markup.h"
#include "input/parameters.h"
#include "report/compute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The style sheet, written out rule by rule.
const std::string Css =
    "body{font-family:\"Arial Narrow\",Arial,sans-serif;font-size:14px;color:#1d2731;"
    "margin:18px 22px;background:#fff;line-height:1.35}"
    "h1{font-size:22px;color:#1f5f8b;text-align:left;margin:4px 0 14px}"
    "h2{font-size:17px;color:#1f5f8b;border-bottom:1px solid #8c96a0;padding-bottom:2px;"
    "margin:22px 0 8px}"
    "h3{font-size:15px;margin:16px 0 6px}"
    "p{margin:4px 0 6px}"
    ".eq{background:#eef2f4;padding:3px 8px;margin:3px 0;font-size:13.5px}"
    ".nt{background:#eef2f4;border-left:4px solid #2a77c7;padding:5px 9px;margin:6px 0;"
    "font-size:12.5px;color:#39434d}"
    ".box{border:1px solid #8c96a0;background:#e6e8eb;padding:8px 10px;margin:8px 0}"
    "table{border-collapse:collapse;margin:6px 0 10px 0;font-size:12.5px}"
    "th,td{border:1px solid #b4bcc4;padding:2px 6px;text-align:left;vertical-align:middle}"
    "th{background:#dce2e8;font-weight:bold}"
    "th.n,td.n{text-align:right;white-space:nowrap}"
    "tbody tr:nth-child(even) td{background:#f6f8f9}"
    ".fig{margin:10px 0 4px 0}"
    ".cap{font-style:italic;color:#4b5560;font-size:12.5px;margin:2px 0 14px 0}"
    "hr{border:0;border-top:1px dashed #b4bcc4;margin:18px 0}"
    "sub,sup{font-size:75%;line-height:0}";

// The bytes expected before the first item: three lines, each ended by CR LF, with the whole style
// sheet on the third. Css must be defined above this constant, because globals of one source file
// are initialised in the order of their definition.
const std::string Head = "<!DOCTYPE html>\r\n"
                         "<html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">"
                         "<meta charset=\"windows-1250\">\r\n"
                         "<title>Talvoren</title><style>" +
                         Css + "</style></head><body>\r\n";

TEST(HtmlWriter, EscapesCharacterByCharacter) {
  const std::vector<std::pair<std::u16string, std::string>> cases = {
      {u"a < b > c & \"d\"", "a &lt; b &gt; c &amp; &quot;d&quot;"},
      {u"x\ty", "x y"},              // tab becomes a space
      {u"x\ny\rz\x7f", "xyz\x7f"},   // other control characters are dropped
      {u"Š 20°", "&#352; 20&#176;"}, // everything above 127 is a reference
      {u"φ′", "&#966;&#8242;"},      // U+2032, prime
      {u"\U0001F600", "&#128512;"},  // a surrogate pair is one character
      {std::u16string(1, char16_t(0xD800)) + u"a", "&#65533;a"}, // a lone surrogate is none
  };
  for (const auto &[text, html] : cases)
    EXPECT_EQ(HtmlEscape(text), html);
}

// A colour keeps red in its lowest byte, then green, then blue. ColorRed is therefore 0x2B34B2 as
// a number and #b2342b in HTML; 0x0000FF tells the two byte orders apart, since the other order
// would give blue.
TEST(HtmlWriter, ColoursAreLowerCaseRgbFromTheLowestByte) {
  EXPECT_EQ(HtmlColor(ColorGreen), "#2e7d4f");
  EXPECT_EQ(HtmlColor(ColorRed), "#b2342b");
  EXPECT_EQ(HtmlColor(ColorBlue), "#1f5f8b");
  EXPECT_EQ(HtmlColor(0x0000FF), "#ff0000");
  EXPECT_EQ(HtmlColor(0), "#000000");
}

// Each run carries its full set of tags and closes them before the next run opens. In the first
// case the subscript starts a new run, so span and b are written twice instead of staying open
// across sub. A space right after a colour or bold command belongs to the command and is not
// printed, while the one after the symbol \ok stays.
TEST(HtmlWriter, RunsNestAsSpanBoldScriptAndCloseInReverse) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\\cr\\bf M_{Ed}\\bf\\ck", "<span style=\"color:#b2342b\"><b>M</b></span>"
                                  "<span style=\"color:#b2342b\"><b><sub>Ed</sub></b></span>"},
      {"\\cg\\ok OK\\ck", "<span style=\"color:#2e7d4f\">&#10004; OK</span>"},
      {"\\cb plavo\\ck", "<span style=\"color:#1f5f8b\">plavo</span>"},
      {"kN/m^3", "kN/m<sup>3</sup>"},
      {"\\phi`_k", "&#966;'<sub>k</sub>"},
      {"\\bf a\\bf b", "<b>a</b>b"},
      // Text that looks like HTML stays text.
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"", ""},
  };
  for (const auto &[markup, html] : cases)
    EXPECT_EQ(HtmlRuns(markup), html) << markup;
}

TEST(HtmlWriter, EmptyDocumentWritesTheHeadAndTheClosingLine) {
  TDoc doc;
  // Checks the expected text itself: an edit of Css that changes its length must change this
  // number too.
  EXPECT_EQ(Css.size(), 1087u);
  EXPECT_EQ(WriteHtml(doc, "Talvoren"), Head + "</body></html>\r\n");
  // The title is markup like any other text.
  const std::string page = WriteHtml(doc, "A & B_{x}");
  EXPECT_NE(page.find("<title>A &amp; B<sub>x</sub></title><style>"), std::string::npos);
}

// The document shared by the two tests below. GoogleTest builds a new fixture for each test, so
// both start from the same items. SetUp and Body describe the same content and must be changed
// together; the figures come after everything in Body because their output is what differs between
// the tests.
struct HtmlSmallReport : ::testing::Test {
  TDoc doc;
  void SetUp() override {
    doc.AddTitle("Statički <proračun> & \"zid\"");
    doc.AddHeading("2. Geometrija");
    doc.AddSubheading("7.1 Naprezanja");
    // The tab becomes a space and the line feed disappears, which gives "a bc" in the page.
    doc.AddPara("a\tb\nc 20°");
    doc.AddEq("\\gamma_c = 1,50");
    doc.AddNote("\\phi`_k");
    doc.AddBox("\\cg\\bf ZADOVOLJAVA\\bf\\ck");
    // The header has two cells and the first row three. The widest row sets the number of columns,
    // so the header gains an empty th and the empty row below becomes three empty cells.
    doc.BeginTable("Veličina\tm^2");
    doc.AddRow("Š\t°\tc");
    doc.AddRow("");
    doc.EndTable();
    doc.AddFigure(1, "Slika 1. Geometrija", 16, 11);
    // The figure number 8 differs from the 5 in the caption, so the test can tell that the
    // provider gets the number and not something read from the text.
    doc.AddFigure(8, "Slika 5. Model", 14, 9);
    doc.AddRule();
  }
  // Lines of every item up to the first figure.
  static std::string Body() {
    return "<h1>Stati&#269;ki &lt;prora&#269;un&gt; &amp; &quot;zid&quot;</h1>\r\n"
           "<h2>2. Geometrija</h2>\r\n"
           "<h3>7.1 Naprezanja</h3>\r\n"
           "<p>a bc 20&#176;</p>\r\n"
           "<div class=\"eq\">&#947;<sub>c</sub> = 1,50</div>\r\n"
           "<div class=\"nt\">&#966;'<sub>k</sub></div>\r\n"
           "<div class=\"box\"><span style=\"color:#2e7d4f\"><b>ZADOVOLJAVA</b></span></div>\r\n"
           "<table>\r\n"
           "<thead><tr><th>Veli&#269;ina</th><th>m<sup>2</sup></th><th></th></tr></thead>\r\n"
           "<tbody><tr><td>&#352;</td><td>&#176;</td><td>c</td></tr>\r\n"
           "<tr><td></td><td></td><td></td></tr>\r\n"
           "</tbody></table>\r\n"
           "\r\n";
  }
};

TEST_F(HtmlSmallReport, EveryItemKindHasItsElement) {
  std::vector<std::tuple<int, double, double>> asked;
  // Records each request and returns a picture for figure 1 only. The default THtmlPicture for
  // figure 8 means there is no picture, and the page then shows just the caption.
  const auto provider = [&](int figure, double w, double h) {
    asked.emplace_back(figure, w, h);
    return figure == 1 ? THtmlPicture{"fig_1_1.bmp", 605, 416} : THtmlPicture{};
  };
  EXPECT_EQ(WriteHtml(doc, "Talvoren", provider),
            Head + Body() +
                "<div class=\"fig\"><img src=\"fig_1_1.bmp\" width=\"605\" height=\"416\" "
                "alt=\"\"></div>\r\n"
                "<div class=\"cap\">Slika 1. Geometrija</div>\r\n"
                "<div class=\"cap\">Slika 5. Model</div>\r\n"
                "<hr>\r\n"
                "</body></html>\r\n");
  const std::vector<std::tuple<int, double, double>> expected = {{1, 16.0, 11.0}, {8, 14.0, 9.0}};
  // Comparing the whole list checks that the provider is asked once per figure, in document order,
  // with the sizes as they were given to AddFigure.
  EXPECT_EQ(asked, expected);
}

// Leaving the provider out has the same effect on every figure as a provider that returns an empty
// picture.
TEST_F(HtmlSmallReport, WithoutProviderFiguresShowOnlyTheirCaptions) {
  EXPECT_EQ(WriteHtml(doc, "Talvoren"), Head + Body() +
                                            "<div class=\"cap\">Slika 1. Geometrija</div>\r\n"
                                            "<div class=\"cap\">Slika 5. Model</div>\r\n"
                                            "<hr>\r\n"
                                            "</body></html>\r\n");
}

TEST(HtmlWriter, PictureSourceCannotLeaveItsAttribute) {
  TDoc doc;
  doc.AddFigure(2, "c", 16, 11);
  // The quotes in the file name must come out as &quot;, otherwise the src value would end after
  // "a" and the rest would be parsed as another attribute.
  const std::string page = WriteHtml(doc, "T", [](int, double, double) {
    return THtmlPicture{"a\" onerror=\"x.bmp", 10, 20};
  });
  EXPECT_NE(page.find("<img src=\"a&quot; onerror=&quot;x.bmp\" width=\"10\" height=\"20\""),
            std::string::npos);
}

TEST(HtmlWriter, HeaderOnlyTableHasNoBody) {
  TDoc doc;
  // The first table has a header row but no data, so it gets a thead and no tbody. The second item
  // has no rows at all and still writes its table element.
  doc.BeginTable("a\tb");
  doc.AddItem(dkTable, ""); // a table item without rows
  EXPECT_EQ(WriteHtml(doc, "Talvoren"), Head + "<table>\r\n"
                                               "<thead><tr><th>a</th><th>b</th></tr></thead>\r\n"
                                               "</table>\r\n\r\n"
                                               "<table>\r\n</table>\r\n\r\n"
                                               "</body></html>\r\n");
}

// The default wall's page, as the whole report document gives it.
std::string DefaultPage(TDoc &doc, const THtmlPictureProvider &picture) {
  TParamValues p{};
  LoadDefaults(p);
  TResults res;
  // The document stays with the caller, so the tests can derive the counts they expect from the
  // same items that made the page.
  ComputeAll(p, &doc, res);
  return WriteHtml(doc, "Talvoren", picture);
}

TEST(HtmlWriter, DefaultWallPageIsAsciiWithCrLfLines) {
  TDoc doc;
  // Without a provider a figure writes only its caption line. The line count below relies on this,
  // because a picture would add a second line for each figure.
  const std::string page = DefaultPage(doc, nullptr);
  // Keeps the checks below from passing on a nearly empty report.
  ASSERT_GT(doc.Count(), 100);
  size_t lines = 0;
  for (size_t i = 0; i < page.size(); ++i) {
    ASSERT_LT(static_cast<unsigned char>(page[i]), 128u) << "at " << i;
    if (page[i] == '\n') {
      ASSERT_GT(i, 0u);
      ASSERT_EQ(page[i - 1], '\r') << "at " << i;
      ++lines;
    }
    if (page[i] == '\r') {
      // When the CR is the last character, page[i + 1] is the terminating null of std::string, so
      // the check fails there without reading past the string.
      ASSERT_EQ(page[i + 1], '\n') << "at " << i;
    }
  }
  // Three head lines, the closing line and one line per item; a table adds a line per row,
  // its closing line and the empty line after it (its block ends in CR LF).
  size_t expected = 4;
  for (int i = 0; i < doc.Count(); ++i) {
    const TDocItem &item = doc.Item(i);
    // The rows include the header. A header with two data rows gives 3 + 3 = 6 lines: the opening
    // tag, three rows, the closing tag and the empty line.
    expected += item.kind == dkTable ? item.rows->size() + 3 : 1;
  }
  EXPECT_EQ(lines, expected);
}

// A browser parses the default wall's page: its document tree has exactly the elements the
// report items call for, so no tag was left open or put in the wrong place.
TEST(HtmlWriter, BrowserParsesTheDefaultWallPage) {
  const std::string browser = "/usr/bin/chromium";
  if (!fs::exists(browser)) GTEST_SKIP() << "chromium is not installed";
  TDoc doc;
  // Every figure gets a picture here, so each must appear as one img and one caption. The named
  // files are never created; the elements are in the document tree even when their images do not
  // load.
  const std::string page = DefaultPage(doc, [](int figure, double w, double h) {
    return THtmlPicture{"fig_1_" + std::to_string(figure) + ".png", int(37.8 * w), int(37.8 * h)};
  });
  size_t headings = 0, th = 0, td = 0, figures = 0;
  for (int i = 0; i < doc.Count(); ++i) {
    const TDocItem &item = doc.Item(i);
    if (item.kind == dkHeading) ++headings;
    if (item.kind == dkFigure) ++figures;
    if (item.kind != dkTable) continue;
    // Rows are padded to the widest one, so n counts the cells of every row. A table of three
    // rows, the widest with three cells, adds 3 th and 2 x 3 = 6 td, the header row being taken
    // off for the body.
    size_t n = 0;
    for (const std::string &row : *item.rows)
      n = std::max(n, SplitTabs(row).size());
    th += n;
    td += n * (item.rows->size() - 1);
  }
  // Lower limits, so that the equal counts further down cannot hold merely because the report has
  // few tables or figures.
  ASSERT_GT(td, 100u);
  ASSERT_GE(figures, 7u);

  // The random suffix keeps runs at the same time out of each other's files, and the profile
  // directory inside it separates this browser from one the user has open.
  const fs::path dir =
      fs::temp_directory_path() / ("talvoren_html_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir / "profile");
  { std::ofstream(dir / "proracun.html", std::ios::binary) << page; }
  // The browser prints the parsed tree to standard output, which the shell redirects to dom.html.
  // A browser that hangs is stopped after 120 seconds, and timeout then returns a non-zero code
  // that the test reports. The paths are quoted because the command goes through a shell.
  const std::string command =
      "timeout 120 " + browser +
      " --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
      " --disable-component-update --disable-sync --user-data-dir='" +
      (dir / "profile").string() + "' --dump-dom 'file://" + (dir / "proracun.html").string() +
      "' > '" + (dir / "dom.html").string() + "' 2>/dev/null";
  const int rc = std::system(command.c_str());
  std::ostringstream dom;
  dom << std::ifstream(dir / "dom.html", std::ios::binary).rdbuf();
  // The result is already in memory, so the directory can go now. It must go before the assertion,
  // which leaves the test on failure and would leave the files behind.
  fs::remove_all(dir);
  ASSERT_EQ(rc, 0) << command;

  const std::string text = dom.str();
  // Counts occurrences in the serialised tree. Text content has its "<" escaped there, so a tag
  // searched for is not confused with words of the report.
  auto count = [&](const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("<h1>"), 1u);
  EXPECT_EQ(count("<h2>"), headings);
  // Cells of number columns are of class "n".
  EXPECT_EQ(count("<th>") + count("<th class=\"n\">"), th);
  // The closing bracket in the search text keeps the two counts apart: "<td>" does not match a
  // cell that has a class, so no cell is counted twice.
  EXPECT_EQ(count("<td>") + count("<td class=\"n\">"), td);
  // The sum above would hold even if no column were recognised as numeric. This requires more than
  // a third of the body cells to be so.
  EXPECT_GT(count("<td class=\"n\">"), td / 3);
  EXPECT_EQ(count("<img "), figures);
  EXPECT_EQ(count("<div class=\"cap\">"), figures);
  // The character references come back as the characters of the report (UTF-8 here).
  EXPECT_NE(text.find("<h1>STATIČKI PRORAČUN AB KONZOLNOG POTPORNOG ZIDA</h1>"), std::string::npos);
  EXPECT_NE(text.find("<td>Visina zida h</td>"), std::string::npos);
  EXPECT_NE(text.find("<div class=\"cap\">Slika 1. Geometrija potpornog zida</div>"),
            std::string::npos);
}

} // namespace

// A column of numbers stands flush right and its values do not wrap; a column with text in it
// stays as it is.
TEST(HtmlWriter, NumberColumnsStandFlushRight) {
  TDoc doc;
  // The middle column mixes a value with its unit, a lone dash and a negative value, and still
  // counts as numbers; its header cell gets the class as well. In the last column "2 kom" begins
  // with a number, but "nema" makes the whole column text, so even that cell has no class.
  doc.BeginTable("Opis\tVrijednost [m]\tNapomena");
  doc.AddRow("a\t1,25 m\t2 kom");
  doc.AddRow("b\t–\tnema");
  doc.AddRow("c\t-0,5 m\t");
  doc.EndTable();
  const std::string page = WriteHtml(doc, "T");
  EXPECT_NE(page.find("<thead><tr><th>Opis</th><th class=\"n\">Vrijednost [m]</th>"
                      "<th>Napomena</th></tr></thead>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<tbody><tr><td>a</td><td class=\"n\">1,25 m</td><td>2 kom</td></tr>"),
            std::string::npos);
  EXPECT_NE(page.find("<tr><td>b</td><td class=\"n\">&#8211;</td><td>nema</td></tr>"),
            std::string::npos);
}
