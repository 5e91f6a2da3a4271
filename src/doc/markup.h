// The inline markup of every report, label and figure text: \bf and colour commands,
// backslash names of symbols, _ and ^ for sub- and superscripts, ` for the prime sign.
// Markup is UTF-8; the parsed runs are UTF-16.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TRun {
  std::u16string text; // never empty in a parser result
  uint8_t script = 0;  // 0 normal, 1 subscript, 2 superscript
  bool bold = false;
  int32_t color = -1; // -1 the writer's default, else R + 256·G + 65536·B
  // For a script inside a script (the c_T of "F^{c_T}"): the script of the argument that holds
  // this run (1 or 2); 0 for a run on the base line or in a single script.
  uint8_t outer = 0;
  bool operator==(const TRun &) const = default;
};
using TRunArray = std::vector<TRun>;

// Colours of \cg, \cr and \cb (#2E7D4F, #B2342B, #1F5F8B); \ck sets -1.
inline constexpr int32_t ColorGreen = 46 + 256 * 125 + 65536 * 79;
inline constexpr int32_t ColorRed = 178 + 256 * 52 + 65536 * 43;
inline constexpr int32_t ColorBlue = 31 + 256 * 95 + 65536 * 139;

// Symbol names after a backslash and their characters, searched in this order (eps and
// epsilon both give U+03B5; the first match wins).
inline constexpr std::array<std::string_view, 46> SymbolNames = {
    "alpha", "beta",   "gamma", "delta", "eps",     "eta",   "theta", "vartheta",
    "kappa", "lambda", "mu",    "nu",    "xi",      "pi",    "rho",   "sigma",
    "tau",   "phi",    "psi",   "omega", "Delta",   "Sigma", "Phi",   "le",
    "ge",    "sqrt",   "to",    "ok",    "no",      "inf",   "O",     "approx",
    "int",   "ne",     "cdot",  "pm",    "deg",     "times", "sum",   "partial",
    "larr",  "uarr",   "darr",  "ndash", "epsilon", "half"};
inline constexpr std::array<char16_t, 46> SymbolCodes = {
    0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B7, 0x03B8, 0x03D1, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
    0x03BE, 0x03C0, 0x03C1, 0x03C3, 0x03C4, 0x03C6, 0x03C8, 0x03C9, 0x0394, 0x03A3, 0x03A6, 0x2264,
    0x2265, 0x221A, 0x2192, 0x2714, 0x2718, 0x221E, 0x00D8, 0x2248, 0x222B, 0x2260, 0x00B7, 0x00B1,
    0x00B0, 0x00D7, 0x2211, 0x2202, 0x2190, 0x2191, 0x2193, 0x2013, 0x03B5, 0x00BD};
static_assert(SymbolNames.size() == 46 && SymbolCodes.size() == 46);

// The code point of the first symbol with exactly this name (case-sensitive), or -1.
int SymbolCode(std::string_view name);

// The runs of a markup text, in reading order; adjacent runs differ in script, bold or colour.
TRunArray ParseMarkup(std::string_view markup);
// All run texts joined, formatting dropped.
std::u16string RunsText(const TRunArray &runs);

// Windows-1250 bytes of UTF-16 text; characters the code page lacks become "<=", ">=", "->",
// "v", "x", "fi", "1/2" or another symbol's name, else "?".
std::string WideToAnsi(std::u16string_view text);
// The same for UTF-8 text.
std::string Utf8ToAnsi(std::string_view text);
// The plain UTF-8 text of a markup text: characters of the code page stay as they are, the
// others are substituted as by WideToAnsi ("≤" gives "<=", "γ" gives "gamma").
std::string MarkupToPlain(std::string_view markup);

// Text from outside the program (the project's data) as markup that shows it unchanged: every
// character the parser would read as a command, an index or a prime is escaped by a backslash.
std::string EscapeMarkup(std::string_view text);
