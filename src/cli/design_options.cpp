// Parsing of --optimize, --vary, --fix, --cost, --exhaustive, --batch, --csv and --threads.
#include "cli/design_options.h"

#include "cli/cli_options.h"
#include "input/parameters.h"
#include "input/pzid_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

// Reads the options of dimensioning and batch runs and checks how they combine with the rest of
// the command line. ParseCliOptions offers ParseDesignOption each name it does not know; the value
// is fetched through a callback, parsed and stored in TDesignOptions. Faults within one option are
// thrown at once, while CheckDesignOptions judges the combinations after the last argument,
// because --vary may well stand before the --optimize it needs. That last step also changes the
// options: it joins the input files of a batch into one list.
const char *const DesignUsage =
    "\nDimensioning and batch runs:\n"
    "  talvoren-cli [FILE.pzid] [--set KEY=VALUE]... --optimize [--vary KEY=MIN:MAX[:STEP]]...\n"
    "               [--fix KEY]... [--cost concrete=P,steel=P,formwork=P] [--exhaustive]\n"
    "               [--threads N] [--save PATH.pzid]\n"
    "  talvoren-cli --batch FILE.pzid... [--set KEY=VALUE]... --csv PATH|- [--threads N]\n"
    "  --optimize searches the least cost per metre of wall with every check satisfied,\n"
    "  starting from the input design. Free by default, on 5 cm steps (h the wall height):\n"
    "  b1 0..h, b3 0.05..1.5h, tBot tTop..tTop+0.2h, df, d1, d3 0.25..max(0.5, 0.25h),\n"
    "  useKey 0..1, kx 0..widest footing - 0.2, kh 0.2..0.3h, kbt and kbb 0.2..1 (an upper\n"
    "  bound below the input value is raised to it). --vary frees or bounds any parameter\n"
    "  (STEP may be left out for those and for choices), --fix holds one at its input value.\n"
    "  Cost = concrete m3/m x P + steel kg/m x P + formwork m2/m x P; defaults concrete\n"
    "  150 EUR/m3 (C30/37 delivered and placed), steel 1.5 EUR/kg (B500B cut, bent and fixed),\n"
    "  formwork 35 EUR/m2 (erected and struck); decimal point. Prints the best design's\n"
    "  changed parameters, eta_max with the governing check, cost and quantities, and the\n"
    "  next designs; --save writes the best. --exhaustive computes every design of the grid\n"
    "  instead (cheapest concrete and formwork first; for checking on a coarse grid).\n"
    "  Exit status: 0 a design satisfies every check, 1 none does, 2 no design has valid\n"
    "  input, 3 a file fault, 64 a usage error.\n"
    "  --batch computes every FILE.pzid (with the --set changes) side by side and writes one\n"
    "  CSV row per file to --csv: file, valid, error, allOk, etaMax, governing, bars,\n"
    "  steelPerM, concPerM, fault. Exit status: the worst of the files.\n"
    "  --threads N computes N walls at a time (default: every core).\n";

namespace {

// The limit itself is still accepted.
constexpr double MaxPrice = 1e6;

// Takes a decimal comma as well as a point, which is possible for --vary because colons separate
// its parts. ParsePrices must not use this, since there a comma ends an item.
std::optional<double> Number(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return NumberFromText(text);
}

// Why a --vary range cannot serve, for the command line.
std::string RangeFaultText(const TFreeParam &p, TRangeFault fault) {
  const std::string key = ParDefs[p.index].key;
  switch (fault) {
  case TRangeFault::None:
    return "";
  case TRangeFault::NotFinite:
    return key + ": the range needs finite numbers";
  case TRangeFault::StepNotPositive:
    return key + ": the step must be positive";
  case TRangeFault::MinAboveMax:
    return key + ": the lower bound is above the upper bound";
  case TRangeFault::TooManyValues:
    return key + ": more than " + std::to_string(MaxGridValues) + " values; take a larger step";
  case TRangeFault::ChoiceNotWhole:
    return key + ": a choice takes whole option numbers";
  case TRangeFault::ChoiceOutOfRange:
    // The highest index is one less than the count: a choice with three options reads "0 to 2".
    return key + ": options are 0 to " + std::to_string(ChoiceCount(p.index) - 1);
  }
  // The switch has no default case; this return covers a value outside the listed ones.
  return key + ": not a range";
}

// Turns a key into its index in ParDefs, so that later comparisons work on numbers and not on
// spellings. The option's name goes into the message because --vary and --fix share this lookup.
int Key(const std::string &option, const std::string &key) {
  const int index = FindParam(key);
  if (index < 0) throw TUsageError{option + ": unknown parameter key \"" + key + "\""};
  return index;
}

// KEY=MIN:MAX[:STEP]
TFreeParam ParseVary(const std::string &arg) {
  const size_t eq = arg.find('=');
  if (eq == std::string::npos)
    throw TUsageError{"--vary needs KEY=MIN:MAX[:STEP], got \"" + arg + "\""};
  TFreeParam p;
  p.index = Key("--vary", arg.substr(0, eq));
  std::vector<std::string> parts;
  std::string rest = arg.substr(eq + 1);
  // Takes the text before each colon and erases it together with the colon, so "0:2:0.05" leaves
  // "0.05" in rest after two rounds. Empty parts are kept and counted.
  for (size_t colon; (colon = rest.find(':')) != std::string::npos; rest.erase(0, colon + 1))
    parts.push_back(rest.substr(0, colon));
  // The remainder is added even when no colon was found; such a text has one part and is refused
  // by the count below.
  parts.push_back(rest);
  if (parts.size() < 2 || parts.size() > 3)
    throw TUsageError{"--vary needs KEY=MIN:MAX[:STEP], got \"" + arg + "\""};
  std::vector<double> v;
  for (const std::string &part : parts) {
    const auto x = Number(part);
    if (!x) throw TUsageError{"--vary: \"" + part + "\" in \"" + arg + "\" is not a number"};
    v.push_back(*x);
  }
  p.min = v[0];
  p.max = v[1];
  p.step = v.size() == 3 ? v[2] : DefaultStep(p.index);
  // A default step of zero is treated as no default, so the user has to give one. The test on two
  // values leaves an explicit step of 0 to CheckFreeParam and its own message.
  if (p.step == 0 && v.size() == 2)
    throw TUsageError{"--vary: " + std::string(ParDefs[p.index].key) + " needs a step (" + arg +
                      ":STEP)"};
  // Comes last because it needs the index, both bounds and the step filled in.
  const TRangeFault fault = CheckFreeParam(p);
  if (fault != TRangeFault::None) throw TUsageError{"--vary: " + RangeFaultText(p, fault)};
  return p;
}

// concrete=P,steel=P,formwork=P in any order, any of them.
TPrices ParsePrices(const std::string &arg, TPrices prices) {
  // The prices come in as a copy of those in force, so items that are not named keep their value,
  // and a throw halfway leaves the caller's prices unchanged.
  std::string rest = arg;
  for (;;) {
    const size_t comma = rest.find(',');
    // Without a comma the position is npos and substr takes the whole rest, which is then the last
    // item.
    const std::string item = rest.substr(0, comma);
    const size_t eq = item.find('=');
    const std::string name = item.substr(0, eq);
    // Not a number reads as NaN and is refused below.
    const double x = eq == std::string::npos
                         ? std::nan("")
                         : NumberFromText(item.substr(eq + 1)).value_or(std::nan(""));
    // Points at the price to be set, or is null for an unknown name, so that one test below
    // refuses bad names and bad numbers alike.
    double *target = name == "concrete"   ? &prices.concrete
                     : name == "steel"    ? &prices.steel
                     : name == "formwork" ? &prices.formwork
                                          : nullptr;
    // NaN has to be caught before the two comparisons below, because it compares false with both
    // and would be stored. A decimal comma ends up here as well: "steel=1,5" splits into "steel=1"
    // and "5", and the second has no name.
    if (!target || std::isnan(x))
      throw TUsageError{"--cost needs concrete=P,steel=P,formwork=P with decimal points, got \"" +
                        arg + "\""};
    // A single price of zero is allowed; CheckDesignOptions refuses only all three at zero.
    if (x < 0) throw TUsageError{"--cost: a price cannot be negative, got \"" + item + "\""};
    // Larger prices would overflow the cost of a design into infinity, and no market has them.
    if (x > MaxPrice)
      throw TUsageError{"--cost: a price cannot exceed 1e6 per unit, got \"" + item + "\""};
    *target = x;
    if (comma == std::string::npos) return prices;
    // After a trailing comma the rest is empty, and the next round refuses it as an item without a
    // name.
    rest.erase(0, comma + 1);
  }
}

} // namespace

// For a name that is not listed, neither callback is called before returning false, so no argument
// is consumed and the caller can go on with its own tests.
bool ParseDesignOption(const std::string &name, const std::function<std::string()> &value,
                       const std::function<void()> &noValue, TDesignOptions &o) {
  if (name == "--optimize") {
    noValue();
    o.optimize = true;
  } else if (name == "--exhaustive") {
    noValue();
    o.exhaustive = true;
  } else if (name == "--vary") {
    // The comparison by index also catches the same parameter written in two spellings that
    // FindParam accepts.
    const TFreeParam p = ParseVary(value());
    for (const TFreeParam &q : o.vary)
      if (q.index == p.index)
        throw TUsageError{"--vary " + std::string(ParDefs[p.index].key) + " given twice"};
    o.vary.push_back(p);
  } else if (name == "--fix") {
    o.fix.push_back(Key("--fix", value()));
  } else if (name == "--cost") {
    // Passing the current prices lets several --cost options add up; for the same item the later
    // one wins.
    o.prices = ParsePrices(value(), o.prices);
  } else if (name == "--batch") {
    noValue();
    o.batch = true;
  } else if (name == "--csv") {
    // A stored path can serve as the sign that --csv was given, because an empty one is refused
    // below.
    if (!o.csv.empty()) throw TUsageError{"--csv given twice"};
    o.csv = value();
    if (o.csv.empty()) throw TUsageError{"--csv needs a path or -"};
  } else if (name == "--threads") {
    const std::string text = value();
    const auto n = NumberFromText(text);
    // Everything the cast to int could not take is refused here: NaN differs from its own floor,
    // infinity exceeds 256, and 2.5 differs from 2. As 0 is refused too, a stored 0 means that the
    // option was not given.
    if (!n || *n != std::floor(*n) || *n < 1 || *n > 256)
      throw TUsageError{"--threads needs a whole number from 1 to 256, got \"" + text + "\""};
    o.threads = static_cast<int>(*n);
  } else {
    return false;
  }
  return true;
}

// Must run once, after every argument is read. The checks that hold for both modes come first,
// then those of a batch or a single run.
void CheckDesignOptions(TCliOptions &o) {
  TDesignOptions &d = o.design;
  // --save is left out because --optimize may write it; the batch branch tests it separately.
  const bool otherOutput = !o.json.empty() || !o.ifc.empty() || !o.dxf.empty() || !o.html.empty() ||
                           !o.rtf.empty() || !o.pdf.empty() || o.text;
  // Coming first, this lets the batch branch below assume that no search was asked for.
  if (d.optimize && d.batch) throw TUsageError{"--optimize and --batch cannot be combined"};
  if (!d.optimize && (!d.vary.empty() || !d.fix.empty() || d.exhaustive))
    throw TUsageError{"--vary, --fix and --exhaustive need --optimize"};
  for (const int f : d.fix)
    for (const TFreeParam &v : d.vary)
      if (v.index == f)
        throw TUsageError{"--vary and --fix of the same parameter " + std::string(ParDefs[f].key)};
  // At no cost every design is as good as any other, and the search would only run long.
  if (d.prices.concrete == 0 && d.prices.steel == 0 && d.prices.formwork == 0)
    throw TUsageError{"--cost: the prices cannot all be zero"};
  if (d.optimize && otherOutput)
    throw TUsageError{"--optimize writes only --save; compute the saved design for the rest"};
  if (d.batch) {
    for (const std::string &f : d.files)
      if (f.empty()) throw TUsageError{"empty input file name"};
    if (o.file.empty() && d.files.empty()) throw TUsageError{"--batch needs at least one file"};
    if (d.csv.empty()) throw TUsageError{"--batch needs --csv PATH or --csv -"};
    if (otherOutput || !o.save.empty()) throw TUsageError{"--batch writes only its table (--csv)"};
    // The parser puts the first positional argument in o.file and the others in d.files, so
    // inserting at the front restores the typed order: "a", then "b" and "c", becomes a, b, c.
    if (!o.file.empty()) d.files.insert(d.files.begin(), o.file);
    o.file.clear();
  } else {
    if (!d.csv.empty()) throw TUsageError{"--csv needs --batch"};
    // The parser fills o.file before it adds to d.files, so the message can name both.
    if (!d.files.empty())
      throw TUsageError{"only one input file, got \"" + o.file + "\" and \"" + d.files.front() +
                        "\""};
  }
  // A nonzero count means that --threads was given; on a single run it would have no effect, so it
  // is refused.
  if (d.threads && !d.optimize && !d.batch)
    throw TUsageError{"--threads needs --optimize or --batch"};
}
