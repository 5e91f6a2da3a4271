// talvoren-cli --optimize and --batch end to end: the saved design computed again, the CSV
// table read by Python's csv module against each file's own JSON.
#include "../test_files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// The probe runs once per process, since the function-local static keeps its result. std::system
// returns 0 only if the shell finds python3 and the import succeeds, so a missing interpreter and
// a failed import give the same answer.
bool HavePython() {
  static const bool have = std::system("python3 -c 'import csv, json' >/dev/null 2>&1") == 0;
  return have;
}

// Everything but the toe and the heel held, so that a search takes moments.
const std::string ToeAndHeel = "--fix useKey --fix tBot --fix df --fix d1 --fix d3 --fix kx "
                               "--fix kh --fix kbt --fix kbb ";

// Every test gets a new fixture object. Run and Python use fixed file names inside scratch_, so a
// later call in the same test overwrites the earlier output; that is harmless because both return
// the text itself and not a path.
class DesignCli : public ::testing::Test {
protected:
  std::string Path(const std::string &name) const { return scratch_.Path(name); }

  // The arguments go to the shell as they stand, so callers must wrap paths in Quote and may pass
  // several options in one string. Standard output and standard error land in separate files,
  // which lets a test check a message and a table independently.
  TRun Run(const std::string &args) {
    const std::string out = Path("stdout"), err = Path("stderr");
    const std::string cmd =
        Quote(TALVOREN_CLI) + " " + args + " 2>" + Quote(err) + " </dev/null >" + Quote(out);
    // std::system returns a wait status, not the exit code, so raw must not be compared with 0, 1,
    // 2, 3 or 64 directly.
    const int raw = std::system(cmd.c_str());
    TRun r;
    r.status = ExitStatus(raw);
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
  }

  // Runs a Python script with the CLI's path as argv[1]; returns what it prints.
  std::string Python(const std::string &script) {
    const std::string py = Path("check.py");
    std::ofstream(py) << "import csv, json, subprocess, sys\ncli = sys.argv[1]\n" << script;
    const std::string out = Path("python.out");
    // Standard error joins standard output here, so a Python traceback ends up in the file that
    // the failure message below prints.
    const int raw = std::system(
        ("python3 " + Quote(py) + " " + Quote(TALVOREN_CLI) + " >" + Quote(out) + " 2>&1").c_str());
    // This has to be an EXPECT: a fatal ASSERT does a plain return, which does not compile in a
    // function returning a string. After a failure the caller goes on with whatever was printed.
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << Slurp(out);
    return Slurp(out);
  }

  TScratchDir scratch_{"talvoren_design_cli_"};
  // Members are initialized in the order of declaration, so scratch_ has to stay above dir_, which
  // is bound to its result.
  const fs::path &dir_ = scratch_.Dir();
};

TEST_F(DesignCli, UsageErrors) {
  // Each pair holds the arguments and a part of the expected message. A few rows fix less obvious
  // rules: keys match regardless of case (b1 and B1 count as the same parameter), the comma in
  // --cost separates entries and so cannot be a decimal comma (steel=1,5 is refused), and repeated
  // --cost options add up before the check for all-zero prices.
  const std::pair<std::string, std::string> cases[] = {
      {"--vary b1=0:1", "--vary, --fix and --exhaustive need --optimize"},
      {"--fix b1", "need --optimize"},
      {"--optimize --vary b1", "--vary needs KEY=MIN:MAX[:STEP]"},
      {"--optimize --vary b1=0", "--vary needs KEY=MIN:MAX[:STEP]"},
      {"--optimize --vary b1=0:1:0.1:2", "--vary needs KEY=MIN:MAX[:STEP]"},
      {"--optimize --vary nope=0:1", "--vary: unknown parameter key \"nope\""},
      {"--optimize --vary b1=x:1", "--vary: \"x\" in \"b1=x:1\" is not a number"},
      {"--optimize --vary b1=2:1", "b1: the lower bound is above the upper bound"},
      {"--optimize --vary b1=0:1:0", "b1: the step must be positive"},
      {"--optimize --vary agR=0.1:0.3", "--vary: agR needs a step"},
      {"--optimize --vary cls=0:9", "cls: options are 0 to 6"},
      {"--optimize --vary b1=0:1 --vary B1=0:2", "--vary b1 given twice"},
      {"--optimize --vary b1=0:1 --fix b1", "--vary and --fix of the same parameter b1"},
      {"--optimize --fix nope", "--fix: unknown parameter key \"nope\""},
      {"--optimize --cost steel=1,5", "--cost needs concrete=P,steel=P,formwork=P"},
      {"--optimize --cost wood=3", "--cost needs concrete=P,steel=P,formwork=P"},
      {"--optimize --cost steel=-1", "--cost: a price cannot be negative"},
      {"--optimize --cost steel=1e308", "--cost: a price cannot exceed 1e6 per unit"},
      {"--optimize --cost concrete=1000000.5", "--cost: a price cannot exceed 1e6 per unit"},
      {"--optimize --cost steel=inf", "--cost needs concrete=P,steel=P,formwork=P"},
      {"--optimize --cost concrete=0,steel=0,formwork=0", "--cost: the prices cannot all be zero"},
      {"--optimize --cost concrete=0,steel=0 --cost formwork=0", "the prices cannot all be zero"},
      {"--optimize --json -", "--optimize writes only --save"},
      {"--optimize --rtf a.rtf", "--optimize writes only --save"},
      {"--batch a.pzid --csv x.csv --html dir", "--batch writes only its table"},
      {"--optimize --batch a.pzid --csv x", "--optimize and --batch cannot be combined"},
      {"--optimize --threads 0", "--threads needs a whole number from 1 to 256"},
      {"--optimize --threads 1.5", "--threads needs a whole number from 1 to 256"},
      {"--threads 2", "--threads needs --optimize or --batch"},
      {"--batch a.pzid", "--batch needs --csv PATH or --csv -"},
      {"--batch --csv x.csv", "--batch needs at least one file"},
      {"--batch a.pzid --csv x.csv --json -", "--batch writes only its table"},
      {"--batch a.pzid --csv x.csv --save s.pzid", "--batch writes only its table"},
      {"a.pzid --csv x.csv", "--csv needs --batch"},
      {"a.pzid b.pzid", "only one input file, got \"a.pzid\" and \"b.pzid\""},
  };
  // The input names in the table, such as a.pzid, are never created by this test; the answer must
  // be the usage message all the same.
  for (const auto &[args, message] : cases) {
    ExpectUsageError(Run(args), args, message);
  }
  // Every parameter held: nothing to search.
  TRun none = Run("--optimize --vary b1=1:1 " + ToeAndHeel + "--fix b1 --fix b3");
  EXPECT_EQ(none.status, 64);
  const TRun help = Run("--help");
  // The same concrete price of 150 is used by the Python script that recomputes the cost in the
  // next test, so a changed default has to be changed in both places.
  EXPECT_NE(help.out.find("150 EUR/m3"), std::string::npos);
  EXPECT_NE(help.out.find("--batch FILE.pzid..."), std::string::npos);
}

TEST_F(DesignCli, OptimizeSavesTheBestDesignWhichSatisfiesEveryCheck) {
  // Only b1 and b3 stay free: b1 has (3 - 1) / 0.25 + 1 = 9 values and b3 has (6 - 3) / 0.25 + 1 =
  // 13, hence 9 * 13 = 117 designs.
  const std::string space = ToeAndHeel + "--vary b1=1:3:0.25 --vary b3=3:6:0.25 ";
  const TRun r = Run("--optimize " + space + "--save " + Quote(Path("best.pzid")));
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string head =
      "Najbolje pronađeno rješenje koje zadovoljava sve dokaze (lokalni optimum pretrage): ";
  // Fatal on purpose, because the substr calls below use head.size() as an offset and would cut at
  // a meaningless place if the heading differed.
  ASSERT_EQ(r.out.rfind(head, 0), 0u) << r.out;
  const std::string cost = r.out.substr(head.size(), r.out.find(" €/m") - head.size());
  EXPECT_NE(r.out.find("\n  eta_max = "), std::string::npos);
  EXPECT_NE(r.out.find("\nSljedeća rješenja:\n  2. "), std::string::npos);
  EXPECT_NE(r.out.find("\nPretraga: slobodnih parametara 2, proračuna "), std::string::npos);

  // The same design from every one of the grid's 117 designs.
  const TRun all = Run("--optimize --exhaustive " + space);
  EXPECT_EQ(all.status, 0);
  // The whole grid proves it the least.
  const std::string proven = "Najpovoljnije rješenje koje zadovoljava sve dokaze: ";
  ASSERT_EQ(all.out.rfind(proven, 0), 0u) << all.out;
  // Compared is the text between the heading and the list of next-best designs, that is the cost,
  // eta_max and the changed parameters. The headings differ by design, and the lists of runners-up
  // are left out.
  EXPECT_EQ(all.out.substr(proven.size(), all.out.find("Sljedeća") - proven.size()),
            r.out.substr(head.size(), r.out.find("Sljedeća") - head.size()));

  // Computed again from the saved file: every check satisfied, the printed cost from its
  // quantities, the printed toe and heel in the file.
  ASSERT_TRUE(fs::exists(Path("best.pzid")));
  EXPECT_EQ(Run(Quote(Path("best.pzid"))).status, 0);
  if (!HavePython()) return;
  // The script repeats the cost with the default prices, as the search had no --cost. Formwork is
  // divided by the wall length L, while concrete and steel are already per metre. The results are
  // formatted like the report, with two decimals and a decimal comma, so they can be compared as
  // text. The starting values 1 m and 2,2 m are those of the default wall, since no input file was
  // given.
  const std::string out =
      Python("d = json.loads(subprocess.run([cli, " + Quote(Path("best.pzid")) +
             ", '--json', '-'], capture_output=True).stdout)\n"
             "L = d['params']['L']\n"
             "cost = 150 * d['concPerM'] + 1.5 * d['steelPerM'] + 35 * d['formwork'] / L\n"
             "print(d['allOk'], f'{cost:.2f}'.replace('.', ','))\n"
             "print(f\"b1: 1 m → {d['params']['b1']:g} m\".replace('.', ','))\n"
             "print(f\"b3: 2,2 m → {d['params']['b3']:g} m\".replace('.', ','))\n");
  std::istringstream lines(out);
  std::string first, b1, b3;
  std::getline(lines, first);
  std::getline(lines, b1);
  std::getline(lines, b3);
  EXPECT_EQ(first, "True " + cost);
  // Both lines are searched as one block, so b1 and b3 must stand next to each other, in that
  // order and with the four-space indent.
  EXPECT_NE(r.out.find("\n    " + b1 + "\n    " + b3 + "\n"), std::string::npos) << r.out << b1;
}

TEST_F(DesignCli, SeismicWallWithFreeKeyGetsTheGridsLeastCostInDecimalCommas) {
  // A 3.5 m wall in the seismic situation, the key free with its position on 0.5 m steps: the
  // exhaustive search (--exhaustive, 99 714 designs) finds 987,56 €/m without a key, b1 1,9 m,
  // b3 3,3 m, df 0,25 m; the search reaches it after about a thousand.
  const TRun r =
      Run("--set h=3.5 --set eq=1 --set r=1.5 --set qQ=10 --set phiF=28 --set cF=5 --set hf=1 "
          "--set b1=1 --set b3=2.5 --set tBot=0.4 --set df=0.35 --set d1=0.25 --set d3=0.25 "
          "--set useKey=0 --set kx=0 --set kh=0.4 --set kbt=0.3 --set kbb=0.3 --optimize "
          "--vary b1=0:3:0.1 --vary b3=1:4:0.1 --vary df=0.25:0.55:0.1 --vary useKey=0:1 "
          "--vary kx=0:2:0.5 --vary kh=0.2:1:0.2 --fix tBot --fix d1 --fix d3 --fix kbt --fix kbb");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out.rfind("Najbolje pronađeno rješenje koje zadovoljava sve dokaze (lokalni "
                        "optimum pretrage): 987,56 €/m\n",
                        0),
            0u)
      << r.out;
  // The list must end right after df, because the next heading follows in the same string. This
  // also shows that the key stayed off: useKey started at 0 and would be listed if the search had
  // changed it.
  EXPECT_NE(r.out.find("  Promijenjeni parametri:\n    b1: 1 m → 1,9 m\n    b3: 2,5 m → 3,3 m\n"
                       "    df: 0,35 m → 0,25 m\nSljedeća rješenja:\n"),
            std::string::npos)
      << r.out;
  // Every number of every line in one form, the decimal comma: spacings, costs, quantities,
  // prices, lengths, the time.
  std::istringstream lines(r.out + r.err);
  int count = 0;
  // The failing pattern is a point between two digits, as in 17.5; the "2. " that numbers a design
  // passes because a space follows. Writing i + 1 < line.size() keeps empty lines out, where
  // size() - 1 would wrap around. The casts are needed because bytes of characters such as € can
  // be negative as char, which isdigit does not accept.
  for (std::string line; std::getline(lines, line); ++count)
    for (size_t i = 1; i + 1 < line.size(); ++i)
      EXPECT_FALSE(line[i] == '.' && std::isdigit(static_cast<unsigned char>(line[i - 1])) &&
                   std::isdigit(static_cast<unsigned char>(line[i + 1])))
          << line;
  // Guards the scan above against passing on output that is nearly empty.
  EXPECT_GE(count, 14);
  // Makes sure a fractional spacing really occurs in the output, so that the scan has had one to
  // judge.
  EXPECT_NE(r.out.find("/17,5, "), std::string::npos) << r.out;
}

TEST_F(DesignCli, OptimizeWithoutASatisfyingDesignOrWithInvalidInput) {
  const TRun r = Run("--optimize " + ToeAndHeel + "--vary b1=0.5:1.5:0.5 --vary b3=1.5:2.5:0.5 " +
                     "--save " + Quote(Path("none.pzid")));
  // The grid has only 3 * 3 = 9 designs, all valid but none satisfying. That gives status 1, and
  // the design with the least eta_max is reported, here with both parameters at their upper
  // bounds.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("Nijedno rješenje ne zadovoljava sve dokaze. Najmanji eta_max = ", 0), 0u)
      << r.out;
  EXPECT_NE(r.out.find("(Nosivost tla (potres), "), std::string::npos);
  EXPECT_NE(r.out.find("    b1: 1 m → 1,5 m\n    b3: 2,2 m → 2,5 m\n"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("nije spremljena"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("none.pzid")));

  // psi2 is not among the searched parameters, so its bad value spoils every design and the result
  // is status 2 instead of 1.
  const TRun bad = Run("--optimize --set psi2=2 " + ToeAndHeel + "--vary b1=0.5:1.5:0.5 --fix b3");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out.rfind("Nijedno rješenje nema ispravne ulazne podatke.\n", 0), 0u);
  EXPECT_EQ(bad.err, "talvoren-cli: psi2 mora biti u granicama 0 - 1.\n");

  // An unreadable input file gives 3, apart from the 64 of a usage error.
  const TRun missing = Run(Quote(Path("missing.pzid")) + " --optimize");
  EXPECT_EQ(missing.status, 3);
}

TEST_F(DesignCli, BatchTableAgreesWithEachFilesOwnJson) {
  if (!HavePython()) GTEST_SKIP() << "python3 not available";
  // Twelve walls: heels of 2 to 5 m with and without the seismic situation (the shortest
  // heel fails without it, every seismic one fails), one invalid file and one that is missing.
  std::string files;
  // The heel grows from 2 m to 2 + 0.35 * 9 = 5.15 m and odd numbers are seismic; wall4, for
  // example, has b3=3.4 and eq=0.
  for (int i = 0; i < 10; ++i) {
    const std::string name = Path("wall" + std::to_string(i) + ".pzid");
    std::ofstream(name) << "b3=" << 2 + 0.35 * i << "\r\neq=" << i % 2 << "\r\n";
    files += " " + Quote(name);
  }
  std::ofstream(Path("invalid.pzid")) << "L=0\r\n";
  files += " " + Quote(Path("invalid.pzid")) + " " + Quote(Path("missing.pzid"));
  const TRun r = Run("--batch" + files + " --csv " + Quote(Path("walls.csv")));
  // One missing file decides the status of the whole batch, yet the other files still get their
  // rows, as checked below.
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("talvoren-cli: datoteka 12, "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("neispravni ulazni podaci 1, pogreške 1\n"), std::string::npos) << r.err;

  // Rows 0 to 10 are compared with the JSON of a separate run on the same file, the invalid one by
  // its error text. The numbers are compared exactly, so the table may not round them. The
  // governing cell only has to start with the name of the check with the largest eta, after the
  // \le markup becomes <=. The row of the missing file is looked at separately for its fault text.
  const std::string out = Python(
      "rows = list(csv.DictReader(open(" + Quote(Path("walls.csv")) +
      ", newline='', encoding='utf-8')))\n"
      "print(len(rows), list(rows[0].keys()))\n"
      "agree = 0\n"
      "for row in rows[:11]:\n"
      "    p = subprocess.run([cli, row['file'], '--json', '-'], capture_output=True)\n"
      "    d = json.loads(p.stdout)\n"
      "    if not d['valid']:\n"
      "        ok = row['valid'] == '0' and row['error'] == d['error'] and row['etaMax'] == ''\n"
      "    else:\n"
      "        top = max(d['checks'], key=lambda c: c['eta'])\n"
      "        ok = (row['valid'] == '1' and row['allOk'] == str(int(d['allOk'])) and\n"
      "              float(row['etaMax']) == d['etaMax'] and\n"
      "              float(row['steelPerM']) == d['steelPerM'] and\n"
      "              float(row['concPerM']) == d['concPerM'] and\n"
      "              row['governing'].startswith(top['name'].replace('\\\\le', '<=')) and\n"
      "              row['bars'].startswith('Poz1 fi%d/' % d['phS']) and row['fault'] == '')\n"
      "    agree += ok\n"
      "print(agree, [r['allOk'] for r in rows[:10]])\n"
      "print(rows[11]['valid'], 'missing.pzid' in rows[11]['fault'], rows[11]['etaMax'] == '')\n");
  // Of the ten walls, only the non-seismic ones from wall2 on have allOk 1: wall0 fails with its 2
  // m heel and the odd ones fail in the seismic situation.
  EXPECT_EQ(out, "12 ['file', 'valid', 'error', 'allOk', 'etaMax', 'governing', 'bars', "
                 "'steelPerM', 'concPerM', 'fault']\n"
                 "11 ['0', '0', '1', '0', '1', '0', '1', '0', '1', '0']\n"
                 "0 True True\n");

  // To standard output; every file valid and satisfied gives 0.
  const TRun ok =
      Run(Quote(Path("wall2.pzid")) + " --batch " + Quote(Path("wall4.pzid")) + " --csv -");
  // wall2 and wall4 are both satisfied in the table above. The first stands before --batch and is
  // still part of the batch.
  EXPECT_EQ(ok.status, 0) << ok.out << ok.err;
  EXPECT_EQ(ok.out.substr(0, ok.out.find("\r\n")),
            "file,valid,error,allOk,etaMax,governing,bars,steelPerM,concPerM,fault");
  // The first row starts two characters after the header's end, past the \r\n, and must begin with
  // wall2: rows keep the order of the command line.
  EXPECT_EQ(ok.out.find(Path("wall2.pzid")), ok.out.find("\r\n") + 2);
}

} // namespace
