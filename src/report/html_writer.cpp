// The HTML page of the report.
#include "report/html_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "doc/codepage.h"
#include "doc/markup.h"
#include "report/table_cells.h"
#include "report/text_lines.h"

namespace {

struct TStyleRule {
  std::string_view selector, declarations;
};

// The page's fixed look; the rules are written in this order with nothing between them.
constexpr std::array<TStyleRule, 17> StyleRules = {{
    {"body", "font-family:\"Arial Narrow\",Arial,sans-serif;font-size:14px;color:#1d2731;"
             "margin:18px 22px;background:#fff;line-height:1.35"},
    {"h1", "font-size:22px;color:#1f5f8b;text-align:left;margin:4px 0 14px"},
    {"h2", "font-size:17px;color:#1f5f8b;border-bottom:1px solid #8c96a0;padding-bottom:2px;"
           "margin:22px 0 8px"},
    {"h3", "font-size:15px;margin:16px 0 6px"},
    {"p", "margin:4px 0 6px"},
    {".eq", "background:#eef2f4;padding:3px 8px;margin:3px 0;font-size:13.5px"},
    {".nt", "background:#eef2f4;border-left:4px solid #2a77c7;padding:5px 9px;margin:6px 0;"
            "font-size:12.5px;color:#39434d"},
    {".box", "border:1px solid #8c96a0;background:#e6e8eb;padding:8px 10px;margin:8px 0"},
    {"table", "border-collapse:collapse;margin:6px 0 10px 0;font-size:12.5px"},
    {"th,td", "border:1px solid #b4bcc4;padding:2px 6px;text-align:left;vertical-align:middle"},
    {"th", "background:#dce2e8;font-weight:bold"},
    // A column of numbers: flush right, a value never broken.
    {"th.n,td.n", "text-align:right;white-space:nowrap"},
    {"tbody tr:nth-child(even) td", "background:#f6f8f9"},
    {".fig", "margin:10px 0 4px 0"},
    {".cap", "font-style:italic;color:#4b5560;font-size:12.5px;margin:2px 0 14px 0"},
    {"hr", "border:0;border-top:1px dashed #b4bcc4;margin:18px 0"},
    {"sub,sup", "font-size:75%;line-height:0"},
}};
static_assert(StyleRules.size() == 17);

std::string StyleSheet() {
  std::string css;
  for (const TStyleRule &rule : StyleRules) {
    css += rule.selector;
    css += '{';
    css += rule.declarations;
    css += '}';
  }
  return css;
}

std::string Div(const char *cls, std::string_view markup) {
  return std::string("<div class=\"") + cls + "\">" + HtmlRuns(markup) + "</div>";
}

// One string with embedded CR LF, every row padded to the widest row; the cells of a column of
// numbers are of class "n".
std::string TableBlock(const std::vector<std::string> &rows) {
  const std::vector<std::vector<std::string>> cells = TableCells(rows);
  const std::vector<bool> numeric = NumericColumns(cells);
  std::string out = std::string("<table>") + CrLf;
  for (size_t i = 0; i < cells.size(); ++i) {
    const char *tag = i == 0 ? "th" : "td";
    out += i == 0 ? "<thead><tr>" : i == 1 ? "<tbody><tr>" : "<tr>";
    for (size_t j = 0; j < cells[i].size(); ++j) {
      out += std::string("<") + tag + (numeric[j] ? " class=\"n\">" : ">");
      out += HtmlRuns(cells[i][j]);
      out += std::string("</") + tag + ">";
    }
    out += "</tr>";
    if (i == 0) out += "</thead>";
    out += CrLf;
  }
  if (cells.size() > 1) out += "</tbody>";
  out += std::string("</table>") + CrLf;
  return out;
}

// The source is made by the caller, yet it is escaped like any text so that no name can
// leave its attribute; the names the program makes ("fig_1_1.png") are unchanged by it.
std::string PictureLine(const THtmlPicture &pic) {
  const std::string dq = "\"";
  return "<div class=" + dq + "fig" + dq + "><img src=" + dq + HtmlEscape(Utf8ToUtf16(pic.source)) +
         dq + " width=" + dq + std::to_string(pic.width) + dq + " height=" + dq +
         std::to_string(pic.height) + dq + " alt=" + dq + dq + "></div>";
}

} // namespace

std::string HtmlColor(int32_t color) {
  const auto c = static_cast<uint32_t>(color);
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%.2x%.2x%.2x", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
  return buf;
}

std::string HtmlEscape(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // A surrogate pair is one character and gets one reference; a lone surrogate shows as the
    // replacement character.
    const char32_t c = DecodeUtf16ScalarAt(text, i);
    if (c == U'\t')
      out += ' ';
    else if (c == U'"')
      out += "&quot;";
    else if (c == U'&')
      out += "&amp;";
    else if (c == U'<')
      out += "&lt;";
    else if (c == U'>')
      out += "&gt;";
    else if (c < 32)
      continue;
    else if (c < 128)
      out += static_cast<char>(c);
    else
      out += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
  }
  return out;
}

std::string HtmlRuns(std::string_view markup) {
  std::string out;
  for (const TRun &run : ParseMarkup(markup)) {
    std::string open, close;
    if (run.color >= 0) {
      open = "<span style=\"color:" + HtmlColor(run.color) + "\">";
      close = "</span>";
    }
    if (run.bold) {
      open += "<b>";
      close = "</b>" + close;
    }
    // A script inside a script nests in its holder's element.
    for (const uint8_t script : {run.outer, run.script}) {
      if (script == 1) {
        open += "<sub>";
        close = "</sub>" + close;
      } else if (script == 2) {
        open += "<sup>";
        close = "</sup>" + close;
      }
    }
    out += open + HtmlEscape(run.text) + close;
  }
  return out;
}

std::string HtmlErrorPage(std::string_view error) {
  // The same head as the report page, so that the page is valid and its characters read the
  // same; the message is text, never markup.
  return "<!DOCTYPE html>\r\n<html><head><meta charset=\"windows-1250\"><title>Talvoren</title>"
         "</head><body style=\"font-family:Arial\"><p style=\"color:#b2342b\"><b>" +
         HtmlEscape(u"Proračun nije proveden:") + "</b> " + HtmlEscape(Utf8ToUtf16(error)) +
         "</p></body></html>\r\n";
}

std::string WriteHtml(const TDoc &doc, const std::string &title,
                      const THtmlPictureProvider &picture) {
  std::vector<std::string> lines;
  lines.push_back("<!DOCTYPE html>");
  lines.push_back("<html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">"
                  "<meta charset=\"windows-1250\">");
  lines.push_back("<title>" + HtmlRuns(title) + "</title><style>" + StyleSheet() +
                  "</style></head><body>");
  for (int i = 0; i < doc.Count(); ++i) {
    const TDocItem &item = doc.Item(i);
    switch (item.kind) {
    case dkTitle:
      lines.push_back("<h1>" + HtmlRuns(item.text) + "</h1>");
      break;
    case dkHeading:
      lines.push_back("<h2>" + HtmlRuns(item.text) + "</h2>");
      break;
    case dkSubheading:
      lines.push_back("<h3>" + HtmlRuns(item.text) + "</h3>");
      break;
    case dkPara:
      lines.push_back("<p>" + HtmlRuns(item.text) + "</p>");
      break;
    case dkEq:
      lines.push_back(Div("eq", item.text));
      break;
    case dkNote:
      lines.push_back(Div("nt", item.text));
      break;
    case dkBox:
      lines.push_back(Div("box", item.text));
      break;
    case dkTable:
      lines.push_back(TableBlock(item.rows ? *item.rows : std::vector<std::string>{}));
      break;
    case dkFigure:
      if (picture) {
        const THtmlPicture pic = picture(item.figure, item.width, item.height);
        if (!pic.source.empty()) lines.push_back(PictureLine(pic));
      }
      lines.push_back(Div("cap", item.text));
      break;
    case dkRule:
      lines.push_back("<hr>");
      break;
    }
  }
  lines.push_back("</body></html>");
  return JoinLines(lines);
}
