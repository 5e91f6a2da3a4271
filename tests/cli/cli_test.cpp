// talvoren-cli end to end: exit codes, usage errors, files, and the JSON read by Python's
// own json module.
#include "ifc/version.h"

#include "../test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool HavePython() {
  static const bool have = std::system("python3 -c 'import json' >/dev/null 2>&1") == 0;
  return have;
}

class Cli : public ::testing::Test {
protected:
  std::string Path(const std::string &name) const { return scratch_.Path(name); }

  // Runs talvoren-cli with the arguments (already quoted where needed); stdin is empty.
  TRun Run(const std::string &args, const std::string &pipeTo = "") {
    const std::string out = Path("stdout"), err = Path("stderr");
    std::string cmd = Quote(TALVOREN_CLI) + " " + args + " 2>" + Quote(err) + " </dev/null";
    cmd += pipeTo.empty() ? " >" + Quote(out) : " | " + pipeTo + " >" + Quote(out);
    const int raw = std::system(cmd.c_str());
    TRun r;
    r.status = ExitStatus(raw);
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
  }

  // Runs a Python script on the JSON that talvoren-cli writes to standard output; the script
  // prints what it found, or fails with a message.
  TRun RunJson(const std::string &args, const std::string &script) {
    const std::string py = Path("check.py");
    std::ofstream(py)
        << "import json, re, sys\nd = json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
        << script;
    // pipefail: the CLI's own status is kept beside the script's output.
    const std::string out = Path("stdout"), err = Path("stderr"), cliStatus = Path("status");
    const std::string cmd =
        "bash -c " + Quote(Quote(TALVOREN_CLI) + " " + args + " --json - 2>" + Quote(err) +
                           " | python3 " + Quote(py) + " >" + Quote(out) +
                           "; echo ${PIPESTATUS[0]} ${PIPESTATUS[1]} >" + Quote(cliStatus));
    std::system(cmd.c_str());
    TRun r;
    std::istringstream st(Slurp(cliStatus));
    int python = -1;
    st >> r.status >> python;
    r.out = Slurp(out);
    r.err = Slurp(err);
    EXPECT_EQ(python, 0) << "python failed on the JSON of: " << args << "\n" << r.out;
    return r;
  }

  TScratchDir scratch_{"talvoren_cli_"};
  const fs::path &dir_ = scratch_.Dir();
};

} // namespace

TEST_F(Cli, JsonOfTheDefaultWall) {
  if (!HavePython()) GTEST_SKIP() << "python3 not available";
  const TRun r = RunJson("", R"(
g = d['geo']
print(d['valid'], repr(d['error']), g['B'], g['H'], g['Hv'], g['xBT'], g['hasKey'], g['footing'][2])
print(d['params']['h'], d['params']['auto'], d['params']['phS'], len(d['params']))
print('fault' in d, d['allOk'] == all(c['eta'] <= 1.0001 for c in d['checks']))
)");
  EXPECT_EQ(r.out, "True '' 3.6 4.5 4.5 1.25 True [1, -0.5]\n"
                   "4 1 16 84\n"
                   "False True\n");
  EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status;
}

TEST_F(Cli, JsonHoldsEveryFieldOfTheResultsRecord) {
  if (!HavePython()) GTEST_SKIP() << "python3 not available";
  // The field names come from the record declarations themselves, so a field added there and
  // forgotten in the JSON writer fails here. The four section records are working values that
  // the selection reads between the two passes; the JSON leaves them out.
  const std::string src = TALVOREN_SOURCE_DIR;
  const TRun r = RunJson("", R"(
def fields(path, struct):
    text = open(path, encoding='utf-8').read()
    body = re.search(r'struct ' + struct + r' \{(.*?)\n\};', text, re.S).group(1)
    names = []
    for line in body.split('\n'):
        line = line.split('//')[0].strip()
        decl = re.sub(r'<[^<>]*>', '', line[:-1])
        if not line.endswith(';') or '(' in decl:
            continue
        decl = re.sub(r'\{[^{}]*\}', '', decl)
        first, *rest = decl.split(',')
        names.append(first.split('=')[0].split()[-1])
        names += [x.split('=')[0].strip() for x in rest]
    return names
src = ')" + src + R"('
res = fields(src + '/src/calc/results.h', 'TResults')
working = ('wallSec', 'toeSec', 'heelSec', 'keySec')
missing = [n for n in res if n not in d and n not in working]
missing += [n for n in working if n not in res or n in d]
missing += ['geo.' + n for n in fields(src + '/src/calc/geometry.h', 'TGeo') if n not in d['geo']]
for struct, key in (('TCheck', 'checks'), ('TBar', 'bars'), ('TSchedRow', 'sched')):
    for row in d[key]:
        missing += [key + '.' + n for n in fields(src + '/src/calc/results.h', struct) if n not in row]
print(len(res) > 60, missing)
print(sorted(set(d) - set(res)))
print(len(d['massByDia']), d['nDiag'])
)");
  EXPECT_EQ(r.out, "True []\n['params']\n10 60\n");
}

TEST_F(Cli, InvalidInput) {
  const TRun r = Run("--set b1=-0,1 --set L=0");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "talvoren-cli: Sve dimenzije zida i temelja moraju biti pozitivne. Duljina "
                   "zida L mora biti pozitivna.\n");
  EXPECT_EQ(r.out, "Neispravni ulazni podaci.\n");
  if (!HavePython()) return;
  const TRun j = RunJson("--set phiF=4", R"(
print(d['valid'], d['error'], len(d['checks']), d['params']['phiF'])
)");
  EXPECT_EQ(j.status, 2);
  EXPECT_EQ(j.out, "False Kut trenja temeljnog tla mora biti >= 5°. 0 4\n");
}

TEST_F(Cli, UsageErrors) {
  const std::pair<std::string, std::string> cases[] = {
      {"--set foo=1", "unknown parameter key \"foo\""},
      {"--set B=3", "unknown parameter key \"B\""},
      {"--set h=abc", "value \"abc\" of h is not a number"},
      {"--set h=1e999", "of h is not a number"},
      {"--set h=", "value \"\" of h is not a number"},
      {"--set h", "--set needs KEY=VALUE"},
      {"--set", "--set needs a value"},
      {"--json", "--json needs a value"},
      {"--save", "--save needs a value"},
      {"--json a --json b", "--json given twice"},
      {"--bogus", "unknown option \"--bogus\""},
      {"-x", "unknown option \"-x\""},
      {"--text=1", "--text takes no value"},
      {"a.pzid b.pzid", "only one input file"},
      {"--html", "--html needs a value"},
      {"--html=", "--html needs a folder"},
      {"--rtf a.rtf --rtf=b.rtf", "--rtf given twice"},
      {"--dxf", "--dxf needs a value"},
      {"--dxf=", "--dxf needs a path"},
      {"--dxf a.dxf --dxf=b.dxf", "--dxf given twice"},
      {"--ifc a.ifc --ifc b.ifc", "--ifc given twice"},
      {"--text --json -", "both write to standard output"},
      {"--params=1", "--params takes no value"},
      {"--version=2", "--version takes no value"},
      // A choice takes one of its option indices; any other number would be clamped silently.
      {"--set eq=7", "value \"7\" of eq is not one of its options 0 (ne), 1 (da)"},
      {"--set eq=0.5", "value \"0.5\" of eq is not one of its options 0 (ne), 1 (da)"},
      {"--set EQ=-3", "value \"-3\" of eq is not one of its options"},
      {"--set cls=99", "of cls is not one of its options 0 (C20/25), 1 (C25/30), 2 (C30/37), "
                       "3 (C35/45), 4 (C40/50), 5 (C45/55), 6 (C50/60)"},
      {"--set cls=2,7", "value \"2,7\" of cls is not one of its options"},
  };
  for (const auto &[args, message] : cases) {
    ExpectUsageError(Run(args), args, message);
  }
  // A usage error is found before any file is read or written.
  const TRun r =
      Run(Quote(Path("missing.pzid")) + " --save " + Quote(Path("s.pzid")) + " --set nope=1");
  EXPECT_EQ(r.status, 64);
  EXPECT_FALSE(fs::exists(Path("s.pzid")));
}

TEST_F(Cli, HelpAndSummary) {
  const TRun help = Run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: talvoren-cli", 0), 0u);

  const TRun r = Run("");
  ASSERT_TRUE(r.status == 0 || r.status == 1) << r.err;
  const std::string status = r.status == 0 ? "SVI DOKAZI ZADOVOLJAVAJU  |  eta_max = "
                                           : "NEKI DOKAZI NE ZADOVOLJAVAJU  |  eta_max = ";
  EXPECT_EQ(r.out.rfind(status, 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nDokaz\tKombinacija / presjek\tEd\tRd\teta = Ed/Rd\tStatus\tIzraz\n"),
            std::string::npos);
  EXPECT_EQ(r.err, "");
  if (!HavePython()) return;
  // One table line per check row, in the same order as in the JSON.
  size_t lines = 0;
  for (char c : r.out)
    lines += c == '\n';
  const TRun j = RunJson("", "print(len(d['checks']), [c['name'] for c in d['checks']][:1])\n");
  EXPECT_EQ(j.out.substr(0, j.out.find(' ')), std::to_string(lines - 2));
}

TEST_F(Cli, ArithmeticFault) {
  // Valid by every rule, but the weight of the concrete overflows to infinity.
  const std::string args = "--set gc=1.7e308";
  const TRun r = Run(args);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err.rfind("talvoren-cli: Proračun je prekinut zbog računske pogreške", 0), 0u)
      << r.err;
  EXPECT_EQ(r.out, "");
  if (!HavePython()) return;
  const TRun j = RunJson(args, R"(
print(d['valid'], d['fault'].startswith('Proračun'), d['geo']['B'], d['params']['gc'], len(d['checks']))
)");
  EXPECT_EQ(j.status, 3);
  EXPECT_EQ(j.out, "False True 3.6 1.7e+308 0\n");
}

TEST_F(Cli, ReportAsText) {
  const TRun r = Run("--text");
  ASSERT_TRUE(r.status == 0 || r.status == 1) << r.err;
  EXPECT_EQ(r.out.rfind("STATIČKI PRORAČUN AB KONZOLNOG POTPORNOG ZIDA\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nPREGLED DOKAZA NOSIVOSTI I UPORABLJIVOSTI\n"), std::string::npos);
  EXPECT_NE(r.out.find("\n2. Geometrija\n"), std::string::npos);
  EXPECT_NE(r.out.find("\n[Slika 1. Geometrija potpornog zida]\n"), std::string::npos);
  EXPECT_EQ(r.out.find('\\'), std::string::npos); // no markup left
  EXPECT_EQ(r.err, "");
  const TRun bad = Run("--text --set L=0");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "talvoren-cli: Duljina zida L mora biti pozitivna.\n");
}

TEST_F(Cli, FileFaults) {
  const std::string missing = Path("missing.pzid");
  const TRun r = Run(Quote(missing));
  EXPECT_EQ(r.status, 3);
  // The whole message in the program's language, the system's reason included.
  EXPECT_EQ(r.err, "talvoren-cli: Datoteka \"" + missing +
                       "\" se ne može otvoriti: datoteka ili mapa ne postoji.\n");

  const std::string badJson = Path("no/such/dir/out.json");
  const TRun j = Run("--json " + Quote(badJson));
  EXPECT_EQ(j.status, 3);
  EXPECT_NE(j.err.find(badJson), std::string::npos) << j.err;

  // A failed save keeps the file that was there.
  const std::string good = Path(std::string(250, 'g') + ".pzid");
  std::ofstream(good, std::ios::binary) << "h=3\r\n";
  const TRun s = Run("--save " + Quote(good));
  EXPECT_EQ(s.status, 3);
  EXPECT_EQ(Slurp(good), "h=3\r\n");

  // Read-only targets keep their content; the wall is still computed and reported in the JSON.
  const std::string lockedPzid = Path("locked.pzid"), lockedJson = Path("locked.json");
  std::ofstream(lockedPzid, std::ios::binary) << "h=3\r\n";
  std::ofstream(lockedJson, std::ios::binary) << "{}";
  for (const std::string &p : {lockedPzid, lockedJson})
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const TRun js = Run("--json " + Quote(lockedJson));
  EXPECT_EQ(js.status, 3);
  EXPECT_NE(js.err.find(lockedJson), std::string::npos) << js.err;
  EXPECT_EQ(Slurp(lockedJson), "{}");
  if (!HavePython()) return;
  const TRun sv = RunJson("--save " + Quote(lockedPzid), R"(
print(d['valid'], len(d['checks']), d['fault'].find('locked.pzid') > 0)
)");
  EXPECT_EQ(sv.status, 3);
  EXPECT_EQ(sv.out, "True 23 True\n");
  EXPECT_EQ(Slurp(lockedPzid), "h=3\r\n");
}

TEST_F(Cli, SaveThenReadBack) {
  const std::string saved = Path("wall.pzid");
  const TRun s = Run("--set PHS=12,5 --set ' tTop = 0.3 ' --set=cls=3 --save=" + Quote(saved) +
                     " --json " + Quote(Path("out.json")));
  EXPECT_TRUE(s.status == 0 || s.status == 1) << s.err;
  const std::string text = Slurp(saved);
  EXPECT_EQ(text.rfind("; AB konzolni potporni zid - ulazni podaci\r\nh=4\r\ntTop=0.3\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\ncls=3\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nphS=12.5\r\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(Path("out.json")));
  // Saving is an output of its own: no summary beside it.
  const TRun only = Run("--save " + Quote(Path("only.pzid")));
  EXPECT_TRUE(only.status == 0 || only.status == 1) << only.err;
  EXPECT_EQ(only.out, "");
  EXPECT_EQ(
      Slurp(Path("only.pzid")).rfind("; AB konzolni potporni zid - ulazni podaci\r\nh=4\r\n", 0),
      0u);
  if (!HavePython()) return;
  // Read back, then one more change on top of the file.
  const TRun j = RunJson(Quote(saved) + " --set h=5", R"(
p = d['params']
print(p['phS'], p['tTop'], p['cls'], p['h'], d['geo']['H'])
)");
  EXPECT_EQ(j.out, "12.5 0.3 3 5 5.5\n");
}

TEST_F(Cli, ProjectTextsFromTheCommandLine) {
  const std::string saved = Path("z3.pzid");
  const TRun s = Run("--set 'projekt=Obilaznica, zid Z-3' --set ' OZNAKA = Z-3 ' --save " +
                     Quote(saved) + " --text");
  EXPECT_TRUE(s.status == 0 || s.status == 1) << s.err;
  EXPECT_NE(s.out.find("STATIČKI PRORAČUN AB KONZOLNOG POTPORNOG ZIDA\nProjekt: Obilaznica, "
                       "zid Z-3\n"),
            std::string::npos)
      << s.out.substr(0, 300);
  EXPECT_NE(s.out.find("Oznaka zida: Z-3\n"), std::string::npos);
  const std::string text = Slurp(saved);
  EXPECT_NE(text.find("\r\ngRd=0\r\nprojekt=Obilaznica, zid Z-3\r\noznaka=Z-3\r\n"),
            std::string::npos);
  // Read back; an empty text clears the field.
  const TRun back = Run(Quote(saved) + " --set oznaka= --save " + Quote(Path("b.pzid")));
  EXPECT_TRUE(back.status == 0 || back.status == 1) << back.err;
  const std::string b = Slurp(Path("b.pzid"));
  EXPECT_NE(b.find("projekt=Obilaznica, zid Z-3\r\n"), std::string::npos);
  EXPECT_EQ(b.find("oznaka="), std::string::npos);
}

TEST_F(Cli, JsonStringsStayValidUtf8) {
  if (!HavePython()) GTEST_SKIP() << "python3 not available";
  // A path with a quote, a backslash, a tab and a byte that is not UTF-8 appears in the fault.
  const std::string odd = Path("a\"b\\c\td\xE8.pzid");
  const TRun j = RunJson(Quote(odd), R"(
print(d['valid'], d['fault'].startswith('Datoteka'), '"b\\c\td\ufffd.pzid' in d['fault'])
)");
  EXPECT_EQ(j.status, 3);
  EXPECT_EQ(j.out, "False True True\n");
}

TEST_F(Cli, BadValuesAreAnsweredAtOnce) {
  // Values without physical sense stop in the validation, before any bar is placed; each
  // answer comes within a second (they used to run for minutes or overflow an integer).
  const std::pair<std::string, std::string> cases[] = {
      {"--set cnom=1e9", "Zaštitni sloj cnom je prevelik"},
      {"--set cnom=1e308", "Zaštitni sloj cnom je prevelik"},
      {"--set phS=1e9", "Promjer šipki Poz 1 mora biti između 8 i 28 mm."},
      {"--set phF=1e300", "Promjer šipki Poz 4 mora biti između 8 i 28 mm."},
      {"--set phU=1e9", "Promjer šipki Poz 7 mora biti između 8 i 28 mm."},
      {"--set phT=1e300", "Promjer šipki Poz 2 mora biti između 8 i 28 mm."},
      {"--set phD=50000", "Promjer šipki Poz 5, 6, 9 mora biti između 8 i 28 mm."},
      {"--set phK=6 --set auto=0", "Promjer šipki Poz 8 mora biti između 8 i 28 mm."},
      {"--set h=1e7 --set hf=0", "Dimenzije zida, temelja i zuba ne smiju biti veće od 100 m."},
      {"--set L=1e6", "Duljina zida L ne smije biti veća od 1000 m."},
      {"--set auto=0 --set sW=0.01", "Razmaci šipki moraju biti najmanje 5 cm."},
      // Once a division by zero; now refused with the range of the creep coefficient.
      {"--set crp=-1", "Parametar crp (Koeficijent puzanja phi(inf,t0)) mora biti 0 <= crp <= 10."},
      {"--set qQ=-10", "Parametar qQ (Promjenjivo površinsko opterećenje qQ,k) mora biti qQ >= 0"},
  };
  for (const auto &[args, message] : cases) {
    const auto start = std::chrono::steady_clock::now();
    const TRun r = Run(args);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.err.rfind("talvoren-cli: " + message, 0), 0u) << args << "\n" << r.err;
    EXPECT_EQ(r.out, "Neispravni ulazni podaci.\n") << args;
    EXPECT_LT(seconds, 1.0) << args;
  }
}

TEST_F(Cli, FileThatIsNoParameterFile) {
  // The text report handed over as a .pzid: no line sets a parameter, so nothing is computed,
  // saved or exported from it (the defaults would stand in for the file without a word).
  const std::string report = Path("report.pzid"), saved = Path("saved.pzid");
  const TRun text = Run("--text");
  ASSERT_TRUE(text.status == 0 || text.status == 1) << text.err;
  std::ofstream(report, std::ios::binary) << text.out;
  const std::string message = "talvoren-cli: Datoteka \"" + report +
                              "\" nije datoteka ulaznih podataka: ne sadrži nijedan poznati "
                              "parametar.\n";
  const TRun r = Run(Quote(report) + " --save " + Quote(saved) + " --ifc " + Quote(Path("w.ifc")));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, message);
  EXPECT_FALSE(fs::exists(saved));
  EXPECT_FALSE(fs::exists(Path("w.ifc")));
  std::ofstream(Path("empty.pzid")) << "; AB konzolni potporni zid - ulazni podaci\r\n";
  EXPECT_EQ(Run(Quote(Path("empty.pzid"))).status, 2);
  // One known key among unknown ones is enough, as before.
  std::ofstream(Path("some.pzid")) << "title=my wall\nh=5\ncolour=red\n";
  const TRun some = Run(Quote(Path("some.pzid")) + " --save " + Quote(saved));
  EXPECT_TRUE(some.status == 0 || some.status == 1) << some.err;
  EXPECT_NE(Slurp(saved).find("\r\nh=5\r\n"), std::string::npos);
  if (!HavePython()) return;
  const TRun j = RunJson(Quote(report), "print(d['valid'], d['error'].startswith('Datoteka'))\n");
  EXPECT_EQ(j.status, 2);
  EXPECT_EQ(j.out, "False True\n");
}

TEST_F(Cli, ChoiceOutOfRangeInAFile) {
  // In a file the value is kept as read (the window shows the list without a selection), and
  // the input is invalid with a message naming the parameter.
  std::ofstream(Path("typo.pzid")) << "eq=7\ncls=2.7\nh=4\n";
  const TRun r = Run(Quote(Path("typo.pzid")));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "talvoren-cli: Parametar cls (Razred betona) mora imati jednu od ponuđenih "
                   "vrijednosti 0 do 6. Parametar eq (Potresna proračunska situacija) mora "
                   "imati jednu od ponuđenih vrijednosti 0 ili 1.\n");
  // A --set with a proper index repairs it.
  const TRun fixed = Run(Quote(Path("typo.pzid")) + " --set eq=1 --set cls=2");
  EXPECT_TRUE(fixed.status == 0 || fixed.status == 1) << fixed.err;
}

TEST_F(Cli, VersionAndParameterList) {
  const TRun v = Run("--version");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, std::string("talvoren-cli (Talvoren) ") + TalvorenVersion + "\n");
  EXPECT_EQ(std::string(TalvorenVersion), "1.1");

  const TRun p = Run("--params");
  EXPECT_EQ(p.status, 0);
  EXPECT_EQ(p.err, "");
  std::vector<std::string> lines;
  std::istringstream in(p.out);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 93u); // header, the 84 parameters and the 8 project texts
  EXPECT_EQ(lines[0], "key\tlabel\tunit\tdefault\toptions\trange\tapplies");
  EXPECT_EQ(lines[1], "h\tVisina zida iznad temelja h\tm\t4\t\t(0, 100]\t");
  EXPECT_EQ(lines[2], "tTop\tDebljina zida u vrhu bo\tm\t0.25\t\t(0, 100]\t");
  EXPECT_EQ(lines[10], "useKey\tPosmični zub\t\t1\t0 = ne | 1 = da\t\t");
  EXPECT_EQ(lines[17], "cls\tRazred betona\t\t2\t0 = C20/25 | 1 = C25/30 | 2 = C30/37 | "
                       "3 = C35/45 | 4 = C40/50 | 5 = C45/55 | 6 = C50/60\t\t");
  EXPECT_EQ(lines[19], "gc\tZapreminska težina AB gammac\tkN/m3\t25\t\t(0, ∞)\t");
  EXPECT_EQ(lines[26], "drn\tUvjeti u temeljnom tlu\t\t0\t0 = drenirani (fi, c) | "
                       "1 = nedrenirani (cu)\t\t");
  EXPECT_EQ(lines[74], "phS\tZid – stražnje lice Poz 1 fi\tmm\t16\t\t[8, 28]\t");
  EXPECT_EQ(lines[83], "phD\tRazdjelna armatura Poz 5, 6, 9 fi\tmm\t10\t\t[8, 28]\t");
  EXPECT_EQ(lines[84], "gRd\tTlo za gammaRd (HRN EN 1998-5, Tabl. F.2)\t\t0\t0 = (sr.) zbijeni "
                       "pijesak | 1 = rahli suhi pijesak | 2 = rahli zasićeni pijesak | "
                       "3 = neosjetljiva glina | 4 = osjetljiva glina\t\teq = 1");
  EXPECT_EQ(lines[28], "phiF\tKut trenja temeljnog tla phi'k\t°\t30\t\t[0, 90)\tdrn = 0");
  EXPECT_EQ(lines[45], "qQ\tPromjenjivo površinsko opterećenje qQ,k\tkPa\t10\t\t[0, ∞)\t");
  EXPECT_EQ(lines[47], "Hg\tStalna horizontalna sila na vrhu HG,k\tkN/m\t0\t\t\t");
  EXPECT_EQ(lines[85], "projekt\tProjekt\t\t\t\ttext, up to 200 characters\t");
  EXPECT_EQ(lines[92], "oznaka\tOznaka zida\t\t\t\ttext, up to 200 characters\t");
  // Every key of the list is accepted by --set.
  std::string sets;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string key = lines[i].substr(0, lines[i].find('\t'));
    const std::string rest = lines[i].substr(lines[i].find('\t') + 1);
    std::istringstream cells(rest);
    std::string label, unit, def;
    std::getline(cells, label, '\t');
    std::getline(cells, unit, '\t');
    std::getline(cells, def, '\t');
    sets += " --set " + key + "=" + def;
  }
  const TRun all = Run(sets);
  EXPECT_TRUE(all.status == 0 || all.status == 1) << all.err;
}
