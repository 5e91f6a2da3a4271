// talvoren-cli loads Qt only for the outputs with pictures: the libraries the dynamic loader
// brings in for each kind of run, a module that cannot be found, and a run without the report
// document that answers as one with it.
#include "../test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class PictureModule : public ::testing::Test {
protected:
  std::string Path(const std::string &name) const { return scratch_.Path(name); }

  // Runs program with the arguments; standard output and error are kept.
  TRun Run(const std::string &program, const std::string &args, const std::string &env = "") {
    const std::string out = Path("stdout"), err = Path("stderr");
    const int raw = std::system((env + " " + Quote(program) + " " + args + " >" + Quote(out) +
                                 " 2>" + Quote(err) + " </dev/null")
                                    .c_str());
    return {ExitStatus(raw), Slurp(out), Slurp(err)};
  }

  // The file names of the shared objects whose initialisers the dynamic loader called in one
  // run of talvoren-cli with the arguments (LD_DEBUG=libs).
  std::set<std::string> LoadedLibraries(const std::string &args) {
    const TRun r = Run(TALVOREN_CLI, args, "LD_DEBUG=libs LD_DEBUG_OUTPUT=" + Quote(Path("ld")));
    EXPECT_TRUE(r.status == 0 || r.status == 1) << args << "\n" << r.err;
    std::set<std::string> names;
    const std::regex init(R"(calling init: (\S+))");
    // A sanitizer build carries its runtimes (libasan, libubsan, ...) in every process.
    const std::regex sanitizer(R"(lib[a-z]*san\.so.*)");
    for (const auto &entry : fs::directory_iterator(scratch_.Dir())) {
      if (entry.path().filename().string().rfind("ld.", 0) != 0) continue;
      const std::string log = Slurp(entry.path());
      for (std::sregex_iterator it(log.begin(), log.end(), init), end; it != end; ++it) {
        const std::string name = fs::path((*it)[1].str()).filename().string();
        if (!std::regex_match(name, sanitizer)) names.insert(name);
      }
      fs::remove(entry.path());
    }
    return names;
  }

  TScratchDir scratch_{"talvoren_picture_module_"};
};

} // namespace

// Every output without pictures runs on the C and C++ runtime alone; the Word and PDF reports
// and the report page open the module, and with it Qt and the font libraries.
TEST_F(PictureModule, QtIsLoadedOnlyForTheOutputsWithPictures) {
  const std::set<std::string> runtime = {"ld-linux-x86-64.so.2", "libc.so.6", "libgcc_s.so.1",
                                         "libm.so.6", "libstdc++.so.6"};
  for (const std::string &args :
       std::vector<std::string>{"", "--json " + Quote(Path("a.json")), "--text", "--params",
                                "--save " + Quote(Path("a.pzid")) + " --dxf " +
                                    Quote(Path("a.dxf")) + " --ifc " + Quote(Path("a.ifc"))})
    EXPECT_EQ(LoadedLibraries(args), runtime) << args;

  for (const std::string &args :
       std::vector<std::string>{"--rtf " + Quote(Path("a.rtf")), "--html " + Quote(Path("p")),
                                "--pdf " + Quote(Path("a.pdf"))}) {
    const std::set<std::string> loaded = LoadedLibraries(args);
    for (const char *name : {"talvoren-cli-pictures.so", "libQt6Core.so.6", "libQt6Gui.so.6",
                             "libfontconfig.so.1", "libfreetype.so.6"})
      EXPECT_EQ(loaded.count(name), 1u) << args << ": " << name;
  }
  EXPECT_TRUE(fs::is_regular_file(Path("a.rtf")));
  EXPECT_TRUE(fs::is_regular_file(Path("p/fig_1_1.png")));
  EXPECT_TRUE(fs::is_regular_file(Path("a.pdf")));
}

// A program without its module writes what needs no pictures and names the module it could
// not open as a fault, in the JSON answer too; the Word report is not written.
TEST_F(PictureModule, MissingModuleIsAFault) {
  const std::string lone = Path("bin/talvoren-cli");
  fs::create_directories(Path("bin"));
  fs::copy_file(TALVOREN_CLI, lone);
  fs::permissions(lone, fs::perms::owner_all);
  EXPECT_EQ(Run(lone, "--json " + Quote(Path("a.json"))).status, 1);

  const TRun r =
      Run(lone, "--dxf " + Quote(Path("a.dxf")) + " --rtf " + Quote(Path("a.rtf")) + " --json -");
  EXPECT_EQ(r.status, 3);
  const std::string module = Path("lib/talvoren/talvoren-cli-pictures.so");
  EXPECT_EQ(r.err.rfind("talvoren-cli: Izvoz sa slikama nije moguć: modul \"" + module +
                            "\" se ne može učitati (",
                        0),
            0u)
      << r.err;
  EXPECT_NE(r.out.find("\"fault\":\"Izvoz sa slikama nije moguć: modul \\\"" + module + "\\\""),
            std::string::npos)
      << r.out.substr(0, 300);
  EXPECT_TRUE(fs::is_regular_file(Path("a.dxf")));
  EXPECT_FALSE(fs::exists(Path("a.rtf")));
}

// The JSON answer of a run that builds no report document is the one of a run that does.
TEST_F(PictureModule, JsonWithoutTheReportIsTheSame) {
  for (const char *set : {"", "--set eq=0 --set useKey=1", "--set h=-1"}) {
    Run(TALVOREN_CLI, std::string(set) + " --json " + Quote(Path("alone.json")));
    Run(TALVOREN_CLI, std::string(set) + " --json " + Quote(Path("with.json")) + " --text");
    const std::string alone = Slurp(Path("alone.json"));
    EXPECT_GT(alone.size(), 100u) << set;
    EXPECT_EQ(alone, Slurp(Path("with.json"))) << set;
  }
}
