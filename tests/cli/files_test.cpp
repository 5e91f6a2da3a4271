// talvoren-cli and its files and streams: a failed write is never a success, a file that is
// not ours is never replaced, and only parameter files are read.
#include "../test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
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
  // A reader that has gone before the answer is written ends the program, never with success.
  const TRun head = Run("--json -", "| true");
  EXPECT_NE(head.status, 0);
  EXPECT_NE(head.status, 1);
}

TEST_F(CliFiles, OutputsFollowLinksAndKeepDevices) {
  // A link to the user's file: the file gets the parameters, the link stays.
  std::ofstream(Path("real.pzid")) << "h=3\n";
  fs::create_symlink("real.pzid", Path("link.pzid"));
  EXPECT_EQ(Run("--save " + Quote(Path("link.pzid"))).status, 1);
  EXPECT_TRUE(fs::is_symlink(Path("link.pzid")));
  EXPECT_NE(Slurp(Path("real.pzid")).find("\r\nh=4\r\n"), std::string::npos);
  // A link to standard output as /dev/stdout is one: into a file and into a pipe, the JSON
  // arrives and the link stays.
  fs::create_symlink("/proc/self/fd/1", Path("fd1"));
  for (const std::string &redirect :
       {">" + Quote(Path("out.json")), "| cat >" + Quote(Path("out.json"))}) {
    fs::remove(Path("out.json"));
    const TRun r = Run("--json " + Quote(Path("fd1")) + " --set h=5", redirect);
    EXPECT_EQ(r.status, 1) << redirect << "\n" << r.err;
    EXPECT_EQ(Slurp(Path("out.json")).rfind("{\"valid\":true,", 0), 0u) << redirect;
    EXPECT_TRUE(fs::is_symlink(Path("fd1"))) << redirect;
  }
  // A node of the null device made here (only root may): it stays that device.
  const std::string null = Path("null");
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs root";
  const TRun n = Run("--json " + Quote(null) + " --save " + Quote(null) + " --ifc " + Quote(null));
  EXPECT_EQ(n.status, 1) << n.err;
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status(null)));
  for (const auto &entry : fs::directory_iterator(scratch_.Dir()))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(CliFiles, OutputThatWouldReplaceAnInputIsAUsageError) {
  for (const char *name : {"w1.pzid", "w2.pzid", "zid.txt"})
    std::ofstream(Path(name)) << "h=4\n";
  const std::string w1 = Quote(Path("w1.pzid")), w2 = Quote(Path("w2.pzid")),
                    txt = Quote(Path("zid.txt"));
  struct TCase {
    std::string args, message;
  } cases[] = {
      {"--batch --csv " + w1 + " " + w2,
       "--csv \"" + Path("w1.pzid") + "\": a .pzid path is a parameter file"},
      {w1 + " --json " + w2, "--json \"" + Path("w2.pzid") + "\": a .pzid path"},
      {w1 + " --ifc " + Quote(Path("w3.PZID")), "--ifc \"" + Path("w3.PZID") + "\": a .pzid"},
      {w1 + " --rtf " + Quote(Path("nova.pzid")), "--rtf \"" + Path("nova.pzid") + "\": a .pzid"},
      {txt + " --dxf " + txt, "--dxf \"" + Path("zid.txt") + "\": names the input file"},
      {txt + " --json " + Quote(scratch_.Dir().string() + "/./zid.txt"), "names the input file"},
      {"--batch " + w1 + " " + txt + " --csv " + txt, "--csv \"" + Path("zid.txt") + "\": names"},
  };
  for (const TCase &c : cases)
    ExpectUsageError(Run(c.args), c.args, c.message);
  for (const char *name : {"w1.pzid", "w2.pzid", "zid.txt"})
    EXPECT_EQ(Slurp(Path(name)), "h=4\n") << name;
  EXPECT_FALSE(fs::exists(Path("w3.PZID")));
  // --save may write over its own input, as the window's Save does.
  EXPECT_EQ(Run(w1 + " --set h=5 --save " + w1).status, 1);
  EXPECT_NE(Slurp(Path("w1.pzid")).find("\r\nh=5\r\n"), std::string::npos);
}

TEST_F(CliFiles, OnlyRegularFilesAreRead) {
  // A FIFO without a writer and an endless device are answered at once, alone and in a batch;
  // a parameter file beside them is still computed.
  const std::string fifo = Path("cijev.pzid");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(Path("w.pzid")) << "h=4\n";
  for (const std::string &input : {fifo, std::string("/dev/zero")}) {
    const std::string reason =
        "Datoteka \"" + input + "\" se ne može pročitati: nije obična datoteka.";
    const auto start = std::chrono::steady_clock::now();
    const TRun alone = Run(Quote(input));
    EXPECT_EQ(alone.status, 3) << input;
    EXPECT_EQ(alone.err, "talvoren-cli: " + reason + "\n");
    const TRun batch = Run("--batch " + Quote(Path("w.pzid")) + " " + Quote(input) + " --csv -");
    EXPECT_EQ(batch.status, 3) << input;
    EXPECT_NE(batch.out.find("pročitati: nije obična datoteka.\"\r\n"), std::string::npos)
        << batch.out;
    EXPECT_NE(batch.out.find("w.pzid,1,"), std::string::npos) << batch.out;
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0)
        << input;
  }
}

TEST_F(CliFiles, ReportPageAndPicturesReplacedTogether) {
  // A read-only page beside the pictures of an earlier run: nothing of the folder changes.
  const std::string dir = Path("izvjestaj");
  fs::create_directories(dir);
  for (const char *name : {"proracun.html", "fig_1_1.png", "fig_1_8.png"})
    std::ofstream(dir + "/" + name) << "staro";
  fs::permissions(dir + "/proracun.html", fs::perms::owner_read);
  const TRun r = Run("--html " + Quote(dir));
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "talvoren-cli: Datoteka \"" + dir +
                       "/proracun.html\" se ne može zapisati: zaštićena je od pisanja.\n");
  int files = 0;
  for (const auto &entry : fs::directory_iterator(dir)) {
    EXPECT_EQ(Slurp(entry.path()), "staro") << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 3);
  // Writable again, the page and its eight pictures come together.
  fs::permissions(dir + "/proracun.html", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Run("--html " + Quote(dir)).status, 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 9);
  EXPECT_NE(Slurp(dir + "/fig_1_1.png"), "staro");

  // On a full disk (a tmpfs smaller than the page and its pictures, where this process may mount
  // one) the folders this run made go again.
  const std::string disk = Path("disk");
  fs::create_directories(disk);
  if (std::system(("mount -t tmpfs -o size=64k tmpfs " + Quote(disk) + " 2>/dev/null").c_str()) !=
      0)
    GTEST_SKIP() << "cannot mount a small tmpfs here (needs root outside a restricted container)";
  struct TUnmount {
    std::string at;
    ~TUnmount() { std::system(("umount " + Quote(at)).c_str()); }
  } unmount{disk};
  const TRun full = Run("--html " + Quote(disk + "/novi/izvjestaj"));
  EXPECT_EQ(full.status, 3);
  EXPECT_NE(full.err.find("na disku nema mjesta"), std::string::npos) << full.err;
  EXPECT_EQ(std::distance(fs::directory_iterator(disk), {}), 0);
}

TEST_F(CliFiles, InterruptedWriteLeavesNoTemporaryFile) {
  // A model of 16 MB (a wall of 1000 m), ended by each signal at times spread over its
  // computation and its writing: the run ends with 128 + the signal, no temporary file stays
  // beside the target, and a target that is there is complete.
  const std::string ifc = Path("zid.ifc");
  int interrupted = 0, tries = 0;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    for (int ms = 100; ms <= 700; ms += 100) {
      fs::remove(ifc);
      ++tries;
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
      std::vector<std::string> args = {TALVOREN_CLI, "--set", "L=1000", "--ifc", ifc};
      std::vector<char *> argv;
      for (std::string &a : args)
        argv.push_back(a.data());
      argv.push_back(nullptr);
      pid_t pid = 0;
      ASSERT_EQ(::posix_spawn(&pid, TALVOREN_CLI, &actions, nullptr, argv.data(), environ), 0);
      posix_spawn_file_actions_destroy(&actions);
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      ::kill(pid, signal);
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      // On a busy machine the signal may come while the libraries are still being loaded,
      // before main installs its handlers: then it ends the run before any file is opened.
      if (WIFSIGNALED(status) && WTERMSIG(status) == signal) {
        EXPECT_FALSE(fs::exists(ifc));
        continue;
      }
      ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal << " after " << ms << " ms";
      const int code = WEXITSTATUS(status);
      EXPECT_TRUE(code == 128 + signal || code == 1) << code;
      interrupted += code == 128 + signal;
      for (const auto &entry : fs::directory_iterator(scratch_.Dir()))
        EXPECT_EQ(entry.path().filename().string().find("zid.ifc.tmp"), std::string::npos)
            << "signal " << signal << " after " << ms << " ms";
      if (fs::exists(ifc)) {
        EXPECT_TRUE(Slurp(ifc).ends_with("END-ISO-10303-21;\r\n")) << ms;
      }
    }
  EXPECT_GT(interrupted, 0) << "no run was interrupted in " << tries << " tries";
}
