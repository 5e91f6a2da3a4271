// talvoren-cli and its files and streams: a failed write is never a success, a file that is
// not ours is never replaced, and only parameter files are read.
#include "../test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string StdoutFailed = "talvoren-cli: Standardni izlaz se ne može zapisati.\n";

class CliFiles : public ::testing::Test {
protected:
  std::string Path(const std::string &name) const { return scratch_.Path(name); }

  // Runs talvoren-cli with the arguments under bash, standard output as redirect says (">FILE",
  // ">&-", "| head -c 1"); the status is the program's own, also in a pipe.
  TRun Run(const std::string &args, const std::string &redirect = "") {
    const std::string out = Path("stdout"), err = Path("stderr"), status = Path("status");
    const std::string line = Quote(TALVOREN_CLI) + " " + args + " 2>" + Quote(err) +
                             " </dev/null " + (redirect.empty() ? ">" + Quote(out) : redirect) +
                             "; echo ${PIPESTATUS[0]} >" + Quote(status);
    std::system(("bash -c " + Quote(line)).c_str());
    TRun r;
    std::istringstream(Slurp(status)) >> r.status;
    r.out = redirect.empty() ? Slurp(out) : "";
    r.err = Slurp(err);
    return r;
  }

  TScratchDir scratch_{"talvoren_cli_files_"};
};

} // namespace

TEST_F(CliFiles, FailedWriteToStandardOutputIsAFault) {
  std::ofstream(Path("w.pzid")) << "h=4\n";
  const std::string batch = "--batch " + Quote(Path("w.pzid")) + " --csv -";
  // Each output to standard output: small ones stay in the buffer until the end, the JSON and
  // the report are larger than it and fail at once.
  const std::vector<std::string> outputs = {"--json -", "--text", "", "--params", "--help", batch};
  std::vector<std::string> redirects = {">&-"};
  if (fs::exists("/dev/full")) redirects.push_back(">/dev/full");
  for (const std::string &redirect : redirects)
    for (const std::string &args : outputs) {
      const TRun r = Run(args, redirect);
      EXPECT_EQ(r.status, 3) << args << " " << redirect;
      EXPECT_TRUE(r.err.ends_with(StdoutFailed)) << args << " " << redirect << "\n" << r.err;
    }
  // With standard output closed nothing takes its place: a file written beside it gets only
  // its own bytes.
  const TRun j = Run("--json - --save " + Quote(Path("s.pzid")), ">&-");
  EXPECT_EQ(j.status, 3);
  EXPECT_EQ(Slurp(Path("s.pzid")).rfind("; AB konzolni potporni zid - ulazni podaci\r\nh=4\r\n", 0),
            0u);
  // A reader that stops early ends the program, never with success.
  const TRun head = Run("--json -", "| head -c 10 >/dev/null");
  EXPECT_NE(head.status, 0);
  EXPECT_NE(head.status, 1);
}
