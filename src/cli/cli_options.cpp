// Parsing of talvoren-cli's arguments.
#include "cli/cli_options.h"

#include "input/file_io.h"
#include "input/parameters.h"
#include "input/project_info.h"
#include "input/pzid_file.h"

#include <filesystem>
#include <string_view>

// Turns the argument list into a TCliOptions in one pass and then checks the options together.
// Each argument is split into a name and a possible inline value and compared with the options
// known here; other names are offered to ParseDesignOption, and what remains is an unknown option
// or an input file. Rules that join several options wait until the loop has ended, because the
// options may come in any order. A broken rule leaves as a TUsageError, so the caller gets either
// a complete result or none.
const char *const CliUsage =
    "usage: talvoren-cli [FILE.pzid] [--set KEY=VALUE]... [--json PATH|-] [--save PATH.pzid] "
    "[--ifc PATH] [--dxf PATH] [--html DIR] [--rtf PATH] [--pdf PATH] [--text]\n"
    "       talvoren-cli --params | --version | --help\n"
    "  Starts from the default wall, reads FILE.pzid, applies each --set (keys as in the\n"
    "  parameter table, any case; decimal point or comma; a choice takes its option index;\n"
    "  a project text as written, e.g. --set 'projekt=Obilaznica, zid Z-3'),\n"
    "  computes and writes what is asked.\n"
    "  --ifc writes the IFC2X3 model of wall, footing and bars (only for valid input).\n"
    "  --dxf writes the DXF drawing sheet: geometry, reinforcement drawing and bar schedule\n"
    "  (only for valid input).\n"
    "  --html writes the report page DIR/proracun.html with its figure bitmaps beside it\n"
    "  (for invalid input the page with the validation text).\n"
    "  --rtf writes the Word report with the figures as metafile pictures (only for valid\n"
    "  input).\n"
    "  --pdf writes the same report as a PDF (A4, figures as vector drawings; only for valid\n"
    "  input).\n"
    "  Without --json, --save, --ifc, --dxf, --html, --rtf, --pdf or --text it prints the\n"
    "  summary:\n"
    "  status line and check table.\n"
    "  --params lists the parameters: key, label, unit, default, the options of a choice and\n"
    "  the condition under which it applies.\n"
    "  Exit status: 0 every check satisfied, 1 a check not satisfied, 2 invalid input,\n"
    "  3 an arithmetic or file fault, 64 a usage error.\n";

namespace {

// Strips spaces and tabs only. The result is a view into the caller's text and must not outlive
// it; a text of blanks alone comes back empty.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && blank(s.back()))
    s.remove_suffix(1);
  return s;
}

// Splits at the first '=', trims both sides and returns the parameter's index with its number. For
// example "b1 = 0,35" gives the key "b1" and the value text "0.35".
std::pair<int, double> ParseSet(std::string_view arg) {
  const size_t eq = arg.find('=');
  if (eq == std::string_view::npos)
    throw TUsageError{"--set needs KEY=VALUE, got \"" + std::string(arg) + "\""};
  const std::string key(Trim(arg.substr(0, eq)));
  const int index = FindParam(key);
  if (index < 0) throw TUsageError{"--set: unknown parameter key \"" + key + "\""};
  std::string value(Trim(arg.substr(eq + 1)));
  for (char &c : value)
    if (c == ',') c = '.';
  const auto x = NumberFromText(value);
  // The messages cut the value out of arg again, because the commas in value are already replaced
  // and the user should see what was typed.
  if (!x)
    throw TUsageError{"--set: value \"" + std::string(Trim(arg.substr(eq + 1))) + "\" of " +
                      ParDefs[index].key + " is not a number"};
  // A choice would clamp any other number silently into some option.
  if (ParDefs[index].kind == pkChoice && !IsOptionIndex(index, *x)) {
    // Lists the options as "0 (text), 1 (text)", with the comma before every entry but the first.
    std::string options;
    for (int n = 0; n < ChoiceCount(index); ++n)
      options += (n ? ", " : "") + std::to_string(n) + " (" + ChoiceText(index, n) + ")";
    throw TUsageError{"--set: value \"" + std::string(Trim(arg.substr(eq + 1))) + "\" of " +
                      ParDefs[index].key + " is not one of its options " + options};
  }
  return {index, *x};
}

// Compares the last five characters without regard to ASCII case, so "WALL.PZID" counts too. The
// length test comes first because the unsigned subtraction below would wrap around for a shorter
// path.
bool EndsInPzid(const std::string &path) {
  constexpr std::string_view ext = ".pzid";
  if (path.size() < ext.size()) return false;
  for (size_t i = 0; i < ext.size(); ++i) {
    const char c = path[path.size() - ext.size() + i];
    // Only A to Z are folded, by their distance from 'A', which keeps the result independent of
    // the locale: 'P' is 15 after 'A' and becomes 'p'.
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ext[i]) return false;
  }
  return true;
}

// The same file by its identity when both exist (links, "./", other spellings), else the same
// path once made absolute and normal.
bool SameFile(const std::string &a, const std::string &b) {
  namespace fs = std::filesystem;
  const fs::path pa = PathFromUtf8(a), pb = PathFromUtf8(b);
  std::error_code ec;
  // The overloads with an error code do not throw on a file system error; equivalent then returns
  // false and the paths count as different.
  if (fs::exists(pa, ec) && fs::exists(pb, ec)) return fs::equivalent(pa, pb, ec);
  // An output often does not exist yet, so here only the text of the paths can be compared:
  // "out/../a.csv" and "a.csv" both become the current folder followed by "a.csv". Symbolic links
  // are not resolved by this.
  const auto na = fs::absolute(pa, ec).lexically_normal();
  const auto nb = fs::absolute(pb, ec).lexically_normal();
  return !ec && na == nb;
}

// A typo must not turn an input into an output: only --save writes a parameter file, and no
// output may name a file that is read.
void CheckOutputPaths(const TCliOptions &o) {
  // --save is not in this table, so saving over the input file with "wall.pzid --save wall.pzid"
  // passes. A new output option needs an entry here to be covered by both checks.
  const std::pair<const char *, const std::string *> outputs[] = {
      {"--json", &o.json}, {"--ifc", &o.ifc}, {"--dxf", &o.dxf},        {"--html", &o.html},
      {"--rtf", &o.rtf},   {"--pdf", &o.pdf}, {"--csv", &o.design.csv},
  };
  // Both places are read because the inputs of a batch stand in design.files with o.file cleared,
  // while a single run has its file in o.file alone.
  std::vector<std::string> inputs = o.design.files;
  if (!o.file.empty()) inputs.push_back(o.file);
  for (const auto &[option, path] : outputs) {
    // An empty path means that the option was not given, and "-" is standard output, so neither
    // can name a file.
    if (path->empty() || *path == "-") continue;
    if (EndsInPzid(*path))
      throw TUsageError{std::string(option) + " \"" + *path +
                        "\": a .pzid path is a parameter file, which only --save writes"};
    for (const std::string &input : inputs)
      if (SameFile(*path, input))
        throw TUsageError{std::string(option) + " \"" + *path + "\": names the input file \"" +
                          input + "\""};
  }
}

} // namespace

TCliOptions ParseCliOptions(const std::vector<std::string> &args) {
  TCliOptions o;
  // Each flag is set when its option first appears, so that a second one is refused instead of
  // replacing the first path. --set has no flag: its entries pile up in the given order.
  bool haveFile = false, haveJson = false, haveSave = false, haveIfc = false, haveDxf = false,
       haveHtml = false, haveRtf = false, havePdf = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    // "--name value" and "--name=value" are the same.
    std::string name = arg, inlineValue;
    // Kept apart from inlineValue so that "--json=" counts as an empty value, which is refused
    // below, and does not swallow the next argument.
    bool hasInline = false;
    // Only arguments that begin with "--" are split, so a file name containing '=' stays whole.
    if (arg.rfind("--", 0) == 0) {
      // The first '=' ends the name, so "--set=b1=0.3" gives "--set" and the value "b1=0.3".
      const size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        name = arg.substr(0, eq);
        inlineValue = arg.substr(eq + 1);
        hasInline = true;
      }
    }
    // Without an inline value this takes the next argument and moves i past it, so a branch may
    // call it only once. The argument is taken even when it starts with a dash, which is how
    // "--json -" works.
    const auto value = [&]() -> std::string {
      if (hasInline) return inlineValue;
      if (i + 1 >= args.size()) throw TUsageError{name + " needs a value"};
      return args[++i];
    };
    const auto noValue = [&] {
      if (hasInline) throw TUsageError{name + " takes no value"};
    };

#ifndef TALVOREN_PICTURES
    // A build without Qt (the Windows cross build) draws no pictures.
    if (name == "--html" || name == "--rtf" || name == "--pdf")
      throw TUsageError{name + " draws pictures and needs the Qt build of talvoren-cli"};
#endif
    if (name == "--help" || name == "-h") {
      noValue();
      o.help = true;
    } else if (name == "--params") {
      noValue();
      o.params = true;
    } else if (name == "--version") {
      noValue();
      o.version = true;
    } else if (name == "--set") {
      const std::string set = value();
      // A project text ("projekt=Obilaznica, zid Z-3") is taken as written, commas and all.
      const size_t eq = set.find('=');
      // Without '=' the field is -1, which sends the text to ParseSet for its KEY=VALUE message.
      // Project fields are looked up first, because ParseSet would demand a number and turn commas
      // into points.
      const int field = eq == std::string::npos ? -1 : FindProjectField(Trim(set.substr(0, eq)));
      if (field >= 0)
        o.texts.emplace_back(field, CleanProjectText(set.substr(eq + 1)));
      else
        o.sets.push_back(ParseSet(set));
    } else if (name == "--json") {
      if (haveJson) throw TUsageError{"--json given twice"};
      haveJson = true;
      o.json = value();
      if (o.json.empty()) throw TUsageError{"--json needs a path or -"};
    } else if (name == "--save") {
      if (haveSave) throw TUsageError{"--save given twice"};
      haveSave = true;
      o.save = value();
      if (o.save.empty()) throw TUsageError{"--save needs a path"};
    } else if (name == "--ifc") {
      if (haveIfc) throw TUsageError{"--ifc given twice"};
      haveIfc = true;
      o.ifc = value();
      if (o.ifc.empty()) throw TUsageError{"--ifc needs a path"};
    } else if (name == "--dxf") {
      if (haveDxf) throw TUsageError{"--dxf given twice"};
      haveDxf = true;
      o.dxf = value();
      if (o.dxf.empty()) throw TUsageError{"--dxf needs a path"};
    } else if (name == "--html") {
      if (haveHtml) throw TUsageError{"--html given twice"};
      haveHtml = true;
      o.html = value();
      if (o.html.empty()) throw TUsageError{"--html needs a folder"};
    } else if (name == "--rtf") {
      if (haveRtf) throw TUsageError{"--rtf given twice"};
      haveRtf = true;
      o.rtf = value();
      if (o.rtf.empty()) throw TUsageError{"--rtf needs a path"};
    } else if (name == "--pdf") {
      if (havePdf) throw TUsageError{"--pdf given twice"};
      havePdf = true;
      o.pdf = value();
      if (o.pdf.empty()) throw TUsageError{"--pdf needs a path"};
    } else if (name == "--text") {
      noValue();
      o.text = true;
    } else if (ParseDesignOption(name, value, noValue, o.design)) {
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Reached only after ParseDesignOption has declined the name too. A lone "-" is too short
      // for this test and is taken as a file name.
      throw TUsageError{"unknown option \"" + arg + "\""};
    } else {
      // A second file is one of a batch's (CheckDesignOptions refuses it otherwise).
      if (haveFile) {
        // An empty name is not refused here; CheckDesignOptions does that for a batch, and outside
        // a batch it refuses every further file anyway.
        o.design.files.push_back(arg);
        continue;
      }
      haveFile = true;
      o.file = arg;
      if (o.file.empty()) throw TUsageError{"empty input file name"};
    }
  }
  // Tested after the loop, since --text may stand before or after --json.
  if (o.text && o.json == "-")
    throw TUsageError{"--text and --json - both write to standard output; choose one"};
  // For a batch this empties o.file and puts its name at the front of design.files, so later code
  // must not expect the first file in o.file.
  CheckDesignOptions(o);
  CheckOutputPaths(o);
  return o;
}
