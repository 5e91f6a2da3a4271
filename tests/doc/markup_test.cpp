// The markup parser, the symbol table, the Windows-1250 code page and the plain-text forms.
#include "doc/markup.h"

#include "doc/codepage.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int32_t kDefault = -1;

TRun Normal(std::u16string text, bool bold = false, int32_t color = kDefault) {
  return TRun{std::move(text), 0, bold, color};
}
TRun Sub(std::u16string text, bool bold = false, int32_t color = kDefault) {
  return TRun{std::move(text), 1, bold, color};
}
TRun Sup(std::u16string text, bool bold = false, int32_t color = kDefault) {
  return TRun{std::move(text), 2, bold, color};
}

std::string Show(const TRunArray &runs) {
  std::string s;
  for (const TRun &r : runs)
    s += "[" + Utf16ToUtf8(r.text) + " s" + std::to_string(r.script) + (r.bold ? " b" : "") + " c" +
         std::to_string(r.color) + "]";
  return s;
}

struct Case {
  const char *markup;
  TRunArray runs;
  const char *plain;
};

void CheckCases(const std::vector<Case> &cases) {
  for (const Case &c : cases) {
    const TRunArray runs = ParseMarkup(c.markup);
    EXPECT_EQ(runs, c.runs) << c.markup << " gave " << Show(runs);
    EXPECT_EQ(MarkupToPlain(c.markup), c.plain) << c.markup;
  }
}

TEST(Markup, StyleCommandsAndSymbols) {
  CheckCases({
      {"", {}, ""},
      {"\\cg\\bf ZADOVOLJAVA\\bf\\ck", {Normal(u"ZADOVOLJAVA", true, ColorGreen)}, "ZADOVOLJAVA"},
      {"\\cr\\bf NE ZADOVOLJAVA\\bf\\ck",
       {Normal(u"NE ZADOVOLJAVA", true, ColorRed)},
       "NE ZADOVOLJAVA"},
      // The space after a symbol stays.
      {"\\cg\\ok OK\\ck", {Normal(u"\u2714 OK", false, ColorGreen)}, "v OK"},
      {"a \\cb plava\\ck b",
       {Normal(u"a "), Normal(u"plava", false, ColorBlue), Normal(u"b")},
       "a plavab"},
      // Toggling twice with nothing between leaves one run.
      {"a\\bf\\bf b", {Normal(u"ab")}, "ab"},
      {"a\\bf b\\bf c", {Normal(u"a"), Normal(u"b", true), Normal(u"c")}, "abc"},
      {"\\foo", {Normal(u"\\foo")}, "\\foo"},
      {"\\epsilon \\eps", {Normal(u"\u03B5 \u03B5")}, "eps eps"},
      {"\\Eta", {Normal(u"\\Eta")}, "\\Eta"},
      {"\\\\ \\_ \\{ \\^", {Normal(u"\\ _ { ^")}, "\\ _ { ^"},
      {"a\\", {Normal(u"a\\")}, "a\\"},
      {"\\\u010D", {Normal(u"\u010D")}, "\u010D"},
      {"\\le \\ge \\to \\no \\O \\half \\Delta \\sqrt \\inf",
       {Normal(u"\u2264 \u2265 \u2192 \u2718 \u00D8 \u00BD \u0394 \u221A \u221E")},
       "<= >= -> x fi 1/2 Delta sqrt inf"},
      // Symbols the code page holds keep their own character in plain text.
      {"\\cdot\\pm\\deg\\times\\ndash",
       {Normal(u"\u00B7\u00B1\u00B0\u00D7\u2013")},
       "\u00B7\u00B1\u00B0\u00D7\u2013"},
      {"\\alpha2", {Normal(u"\u03B12")}, "alpha2"},
  });
}

TEST(Markup, SubscriptsAndSuperscripts) {
  CheckCases({
      {"\\gamma_c", {Normal(u"\u03B3"), Sub(u"c")}, "gammac"},
      {"\\phi`_k", {Normal(u"\u03C6'"), Sub(u"k")}, "phi'k"},
      {"kN/m^3", {Normal(u"kN/m"), Sup(u"3")}, "kN/m3"},
      {"b_{z,g}", {Normal(u"b"), Sub(u"z,g")}, "bz,g"},
      {"M_{Ed}", {Normal(u"M"), Sub(u"Ed")}, "MEd"},
      {"A_s,req = 5", {Normal(u"A"), Sub(u"s,req"), Normal(u" = 5")}, "As,req = 5"},
      {"f_ck, x", {Normal(u"f"), Sub(u"ck"), Normal(u", x")}, "fck, x"},
      {"a_b;c", {Normal(u"a"), Sub(u"b;c")}, "ab;c"},
      {"a_,b", {Normal(u"a_,b")}, "a_,b"},
      {"\\sigma_{max*'`}", {Normal(u"\u03C3"), Sub(u"max*''")}, "sigmamax*''"},
      {"x_a*`'b", {Normal(u"x"), Sub(u"a*''b")}, "xa*''b"},
      {"10^-3", {Normal(u"10"), Sup(u"-"), Normal(u"3")}, "10-3"},
      {"x^\u00B0C", {Normal(u"x"), Sup(u"\u00B0"), Normal(u"C")}, "x\u00B0C"},
      {"\\eta_{max}", {Normal(u"\u03B7"), Sub(u"max")}, "etamax"},
      {"\\gamma_{\\phi`}", {Normal(u"\u03B3"), Sub(u"\u03C6'")}, "gammaphi'"},
      // Literal underscores: after a space, at the start, at the end, before a non-index.
      {"a _b", {Normal(u"a _b")}, "a _b"},
      {"_x", {Normal(u"_x")}, "_x"},
      {"x_", {Normal(u"x_")}, "x_"},
      {"x^", {Normal(u"x^")}, "x^"},
      {"x_ y", {Normal(u"x_ y")}, "x_ y"},
      {"x_{}y", {Normal(u"x_y")}, "x_y"},
      {"x^{}", {Normal(u"x^")}, "x^"},
      // Braces nest; an unmatched brace takes the rest.
      {"x_{a{b}c}d", {Normal(u"x"), Sub(u"a{b}c"), Normal(u"d")}, "xa{b}cd"},
      {"x_{ab", {Normal(u"x"), Sub(u"ab")}, "xab"},
      // A script inside an argument is one level deeper; style commands stay plain characters.
      {"x_{\\bf a_b^c}",
       {Normal(u"x"), Sub(u"\\bf a"), TRun{u"b", 1, false, kDefault, 1},
        TRun{u"c", 2, false, kDefault, 1}},
       "x\\bf abc"},
      {"F^{c_T}(x)^{c`_M}",
       {Normal(u"F"), Sup(u"c"), TRun{u"T", 1, false, kDefault, 2}, Normal(u"(x)"), Sup(u"c'"),
        TRun{u"M", 1, false, kDefault, 2}},
       "FcT(x)c'M"},
      // No third level: the argument of a script inside a script is text.
      {"a^{b_{c_d}}", {Normal(u"a"), Sup(u"b"), TRun{u"c_d", 1, false, kDefault, 2}}, "abc_d"},
      // A symbol's name or a letter outside ASCII as the index.
      {"N_\\gamma = 1", {Normal(u"N"), Sub(u"\u03B3"), Normal(u" = 1")}, "Ngamma = 1"},
      {"i_\\gamma` x", {Normal(u"i"), Sub(u"\u03B3'"), Normal(u" x")}, "igamma' x"},
      {"N_\u03B3 i", {Normal(u"N"), Sub(u"\u03B3"), Normal(u" i")}, "Ngamma i"},
      {"k_4\\O", {Normal(u"k"), Sub(u"4"), Normal(u"\u00D8")}, "k4fi"},
      {"x_\\foo", {Normal(u"x_\\foo")}, "x_\\foo"},
      {"x_{\\foo\\_\\}", {Normal(u"x"), Sub(u"\\foo_\\")}, "x\\foo_\\"},
      // Adjacent runs of equal attributes merge.
      {"x_a_b", {Normal(u"x"), Sub(u"ab")}, "xab"},
      {"\\cr\\bf M_{Ed}\\bf\\ck",
       {Normal(u"M", true, ColorRed), Sub(u"Ed", true, ColorRed)},
       "MEd"},
      {"\\cb x_1\\ck y",
       {Normal(u"x", false, ColorBlue), Sub(u"1", false, ColorBlue), Normal(u"y")},
       "x1y"},
      // A letter outside ASCII is an index like any other; a sign is not.
      {"x_\u010D", {Normal(u"x"), Sub(u"\u010D")}, "x\u010D"},
      {"x_\u00B0", {Normal(u"x_\u00B0")}, "x_\u00B0"},
  });
}

TEST(Markup, CodePageAndInvalidUtf8) {
  CheckCases({
      // Windows-1250 bytes that are not valid UTF-8 are read as such.
      {"\x81", {Normal(u"?")}, "?"},
      {"\xE8"
       "a",
       {Normal(u"\u010Da")},
       "\u010Da"},
      {"\u010D\u0107\u0111\u0161\u017E \u2020",
       {Normal(u"\u010D\u0107\u0111\u0161\u017E \u2020")},
       "\u010D\u0107\u0111\u0161\u017E \u2020"},
      // An encoded surrogate and an overlong form are not UTF-8: three and two cp1250 bytes.
      {"\xED\xA0\x80", {Normal(u"\u00ED\u00A0\u20AC")}, "\u00ED\u00A0\u20AC"},
      {"\xC0\xAF", {Normal(u"\u0154\u017B")}, "\u0154\u017B"},
      {"x\xC4", {Normal(u"x\u00C4")}, "x\u00C4"},
      {"x_\xE8", {Normal(u"x"), Sub(u"\u010D")}, "x\u010D"},
      // Characters outside the code page and the symbol table.
      {"\u00F1 \U0001F600", {Normal(u"\u00F1 \U0001F600")}, "? ?"},
      {"\u2265", {Normal(u"\u2265")}, ">="},
  });
}

TEST(Markup, AnyBytesGiveWellFormedRuns) {
  // Random texts over the markup's special characters, Windows-1250 and UTF-8 bytes: runs are
  // never empty, neighbours differ, and the plain form is valid UTF-8.
  const std::string alphabet =
      std::string("\\_^{}` ,;abfgkcr01*'") + "\xE8\xC4\x8D\x81\xE2\x89\xA4";
  std::mt19937 random(1250);
  for (int trial = 0; trial < 2000; ++trial) {
    std::string text;
    const int length = static_cast<int>(random() % 16);
    for (int i = 0; i < length; ++i)
      text.push_back(alphabet[random() % alphabet.size()]);
    const TRunArray runs = ParseMarkup(text);
    for (size_t r = 0; r < runs.size(); ++r) {
      EXPECT_FALSE(runs[r].text.empty()) << text;
      EXPECT_LE(runs[r].script, 2) << text;
      if (r > 0) {
        const TRun &a = runs[r - 1], &b = runs[r];
        EXPECT_FALSE(a.script == b.script && a.outer == b.outer && a.bold == b.bold &&
                     a.color == b.color)
            << text;
      }
    }
    const std::string plain = MarkupToPlain(text);
    EXPECT_EQ(RepairUtf8(plain), plain) << text;
  }
}

TEST(Markup, SymbolTable) {
  EXPECT_EQ(SymbolCode("alpha"), 0x03B1);
  EXPECT_EQ(SymbolCode("eps"), 0x03B5);
  EXPECT_EQ(SymbolCode("epsilon"), 0x03B5);
  EXPECT_EQ(SymbolCode("half"), 0x00BD);
  EXPECT_EQ(SymbolCode("O"), 0x00D8);
  EXPECT_EQ(SymbolCode("Phi"), 0x03A6);
  EXPECT_EQ(SymbolCode("PHI"), -1);
  EXPECT_EQ(SymbolCode(""), -1);
  EXPECT_EQ(SymbolCode("bf"), -1);
  // Every name but the later epsilon is found at its own place.
  for (size_t i = 0; i < SymbolNames.size(); ++i)
    EXPECT_EQ(SymbolCode(SymbolNames[i]), SymbolCodes[i]) << SymbolNames[i];
}

TEST(Markup, WideToAnsiSubstitutions) {
  EXPECT_EQ(WideToAnsi(u"\u2264\u2265\u2192\u2714\u2718\u00D8\u00BD"), "<=>=->vxfi1/2");
  EXPECT_EQ(WideToAnsi(u"\u03B1\u03B5\u221A\u221E\u0394\u03D1\u2211"),
            "alphaepssqrtinfDeltavarthetasum");
  EXPECT_EQ(WideToAnsi(u"\u00B7\u00B1\u00B0\u00D7\u2013\u010D\u20AC"),
            "\xB7\xB1\xB0\xD7\x96\xE8\x80");
  EXPECT_EQ(WideToAnsi(u"a\u00F1\U0001F600\xD800z"), "a???z");
  EXPECT_EQ(Utf8ToAnsi("\u010Dvrsto\u0107a \u03C6 \u2264 1"), "\xE8vrsto\xE6"
                                                              "a phi <= 1");
  EXPECT_EQ(RunsText(ParseMarkup("\\gamma_{c} = 1,5")), u"\u03B3c = 1,5");
}

TEST(CodePage, TableMatchesTheWindows1250Codec) {
  // Bytes 0x80..0xFF decoded by Python's cp1250 codec, undefined bytes as '?'.
  const std::string expected =
      "\u20AC?\u201A?\u201E\u2026\u2020\u2021?\u2030\u0160\u2039\u015A\u0164\u017D\u0179"
      "?\u2018\u2019\u201C\u201D\u2022\u2013\u2014?\u2122\u0161\u203A\u015B\u0165\u017E\u017A"
      "\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
      "ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";
  std::string bytes;
  for (int b = 128; b < 256; ++b)
    bytes.push_back(static_cast<char>(b));
  const std::u16string wide = AnsiToWide(bytes);
  ASSERT_EQ(wide.size(), 128u);
  EXPECT_EQ(Utf16ToUtf8(wide), expected);
  EXPECT_EQ(AnsiToUtf8(bytes), expected);

  // Every defined byte comes back from WideToAnsi; the undefined ones give '?'.
  std::string back = WideToAnsi(wide);
  ASSERT_EQ(back.size(), 128u);
  for (int b = 128; b < 256; ++b) {
    const bool undefined = b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
    EXPECT_EQ(static_cast<unsigned char>(back[b - 128]), undefined ? '?' : b) << b;
  }
  EXPECT_EQ(AnsiCharToWide('A'), u'A');
  EXPECT_EQ(AnsiCharToWide(0xE8), u'\u010D');
  EXPECT_EQ(AnsiCharToWide(0x98), u'?');
}

TEST(CodePage, Utf8AndUtf16) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"\u010D\u03B3\u2264", u"\u010D\u03B3\u2264"},
      {"\U0001F600", u"\U0001F600"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
  // Beyond U+10FFFF and truncated sequences are cp1250 bytes.
  EXPECT_EQ(Utf8ToUtf16("\xF4\x90\x80\x80"), u"\u00F4?\u20AC\u20AC");
  EXPECT_EQ(Utf8ToUtf16("\xE2\x89"), u"\u00E2\u2030");
  EXPECT_EQ(RepairUtf8("\xE8vrsto \u010D"), "\u010Dvrsto \u010D");
  // Unpaired surrogates become U+FFFD.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00)) + u"a"), "\uFFFDa");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\uFFFD");
}

} // namespace
