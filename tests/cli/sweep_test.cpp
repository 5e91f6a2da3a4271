// A seeded sweep of random walls through talvoren-cli: 1 to 12 parameters changed around the
// defaults, extreme values included, half of them given by --set and half in a .pzid file.
// Every run must end quickly with a documented exit status, and a valid result must hold
// finite numbers only and exit with 0 or 1. TALVOREN_SWEEP_WALLS and TALVOREN_SWEEP_SEED
// change the number of walls and the seed for a longer run by hand. The same sweep of plausible
// walls as tools/sweep (build/talvoren_sweep, 100 000 walls) also runs here in the process, on a
// smaller scale.
#include "fuzz/checks/wall_sweep.h"
#include "input/parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Longest time one wall may take (a loaded test machine included), and the time after which
// a run is taken for hung and killed.
constexpr double MaxSeconds = 2.0;
constexpr double KillSeconds = 10.0;
// Valid results read by Python at a time.
constexpr size_t BatchSize = 500;

long EnvOr(const char *name, long fallback) {
  const char *v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

std::string Slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Number(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

// One random wall: the changed parameters and their values.
struct TWall {
  std::vector<std::pair<int, double>> changes;
  bool inFile = false;
  std::string Describe() const {
    std::string s = inFile ? "file:" : "set:";
    for (const auto &[i, x] : changes)
      s += std::string(" ") + ParDefs[i].key + "=" + Number(x);
    return s;
  }
};

TWall RandomWall(std::mt19937_64 &rng) {
  static const double extremes[] = {0,     -1,   1e-9,  1e-300, 1e9,  -1e9, 1e300, -1e300,
                                    1e308, -0.0, 50000, 0.4,    1e-5, 100,  1000,  7.5};
  std::uniform_real_distribution<double> unit(0, 1);
  TWall w;
  w.inFile = unit(rng) < 0.5;
  const int k = std::uniform_int_distribution<int>(1, 12)(rng);
  std::vector<int> picked;
  while (static_cast<int>(picked.size()) < k) {
    const int i = std::uniform_int_distribution<int>(0, ParamCount - 1)(rng);
    if (std::find(picked.begin(), picked.end(), i) == picked.end()) picked.push_back(i);
  }
  for (const int i : picked) {
    const double def = ParDefs[i].defaultValue, u = unit(rng);
    double x;
    if (ParDefs[i].kind == pkChoice)
      x = u < 0.9 ? std::uniform_int_distribution<int>(0, ChoiceCount(i) - 1)(rng)
                  : extremes[rng() % std::size(extremes)];
    else if (u < 0.5) // around the default
      x = def != 0 ? def * (0.5 + unit(rng)) : 10 * unit(rng);
    else if (u < 0.7) // far from it, either sign
      x = (def != 0 ? def : 1) * (12 * unit(rng) - 2);
    else
      x = extremes[rng() % std::size(extremes)];
    w.changes.emplace_back(i, x);
  }
  return w;
}

// Everything outside JSON strings, so that a number written as null (the writer's form of a
// value that is not finite) can be found.
std::string OutsideStrings(const std::string &json) {
  std::string out;
  bool inString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
      out += "\"\"";
    } else {
      out += c;
    }
  }
  return out;
}

struct TChild {
  pid_t pid = -1;
  Clock::time_point start;
  size_t wall = 0;
};

class Sweep : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("talvoren_sweep_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string Json(size_t n) const {
    return (dir_ / ("wall" + std::to_string(n) + ".json")).string();
  }

  // Starts talvoren-cli on wall n with its JSON on standard output, which goes to a file (not
  // through --json PATH: the synced write of a file may wait on a busy disk for seconds, which
  // says nothing about the calculation); standard error goes to /dev/null.
  TChild Start(const TWall &w, size_t n) {
    std::vector<std::string> args = {TALVOREN_CLI};
    if (w.inFile) {
      const std::string pzid = (dir_ / ("wall" + std::to_string(n) + ".pzid")).string();
      std::ofstream out(pzid, std::ios::binary);
      out << "; AB konzolni potporni zid - ulazni podaci\r\n";
      for (const auto &[i, x] : w.changes)
        out << ParDefs[i].key << '=' << Number(x) << "\r\n";
      args.push_back(pzid);
    } else {
      for (const auto &[i, x] : w.changes) {
        args.push_back("--set");
        args.push_back(std::string(ParDefs[i].key) + "=" + Number(x));
      }
    }
    args.push_back("--json");
    args.push_back("-");
    std::vector<char *> argv;
    for (std::string &a : args)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string json = Json(n);
    posix_spawn_file_actions_addopen(&actions, 1, json.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    TChild c;
    c.wall = n;
    c.start = Clock::now();
    const int rc = posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(rc, 0) << "cannot start " << argv[0];
    if (rc != 0) c.pid = -1;
    return c;
  }

  // Checks the finished run of wall n; returns true when its JSON is kept for the reader.
  bool Check(const TWall &w, size_t n, int status, double seconds) {
    const std::string what = "wall " + std::to_string(n) + " (" + w.Describe() + ")";
    EXPECT_LT(seconds, MaxSeconds) << what;
    const bool documented =
        status == 0 || status == 1 || status == 2 || status == 3 || status == 64;
    EXPECT_TRUE(documented) << what << ": exit status " << status;
    if (status == 64 || !documented) {
      // A usage error is found before anything is written.
      EXPECT_EQ(Slurp(Json(n)), "") << what;
      return false;
    }
    const std::string json = Slurp(Json(n));
    const bool valid = json.rfind("{\"valid\":true,", 0) == 0;
    const bool invalid = json.rfind("{\"valid\":false,", 0) == 0;
    EXPECT_TRUE(valid || invalid) << what << ": " << json.substr(0, 80);
    if (valid) {
      EXPECT_TRUE(status == 0 || status == 1) << what << ": valid with exit " << status;
      EXPECT_EQ(json.find("\"allOk\":true,") != std::string::npos, status == 0) << what;
      EXPECT_EQ(json.find("\"fault\":"), std::string::npos) << what;
      EXPECT_EQ(OutsideStrings(json).find("null"), std::string::npos)
          << what << ": a number of the result is not finite";
      ++valid_;
    } else {
      EXPECT_TRUE(status == 2 || status == 3) << what << ": invalid with exit " << status;
      EXPECT_EQ(json.find("\"fault\":") != std::string::npos, status == 3) << what;
    }
    return valid;
  }

  // Reads the kept results with Python's json module: valid JSON, every number finite.
  void ReadWithPython(const std::vector<std::string> &files) {
    if (files.empty() || std::system("python3 -c 'import json' >/dev/null 2>&1") != 0) return;
    const std::string list = (dir_ / "files.txt").string(), py = (dir_ / "read.py").string();
    std::ofstream(list) << [&] {
      std::string s;
      for (const std::string &f : files)
        s += f + "\n";
      return s;
    }();
    std::ofstream(py) << "import json, math, sys\n"
                         "def finite(v):\n"
                         "    if isinstance(v, float): return math.isfinite(v)\n"
                         "    if isinstance(v, list): return all(finite(x) for x in v)\n"
                         "    if isinstance(v, dict): return all(finite(x) for x in v.values())\n"
                         "    return v is not None\n"
                         "bad = 0\n"
                         "for name in open(sys.argv[1]).read().split():\n"
                         "    d = json.loads(open(name, 'rb').read().decode('utf-8'),\n"
                         "                   parse_constant=lambda c: float('nan'))\n"
                         "    if not (d['valid'] and finite(d) and len(d['params']) == 84):\n"
                         "        print(name); bad += 1\n"
                         "sys.exit(1 if bad else 0)\n";
    EXPECT_EQ(std::system(("python3 " + py + " " + list).c_str()), 0)
        << "Python's json module found a result that is not valid or not finite";
  }

  fs::path dir_;
  int valid_ = 0;
};

} // namespace

TEST_F(Sweep, RandomWallsEndQuicklyWithDocumentedResults) {
  const long walls = EnvOr("TALVOREN_SWEEP_WALLS", 300);
  std::mt19937_64 rng(static_cast<uint64_t>(EnvOr("TALVOREN_SWEEP_SEED", 20240611)));
  const size_t parallel = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<TWall> pending;
  for (long n = 0; n < walls; ++n)
    pending.push_back(RandomWall(rng));

  std::vector<TChild> running;
  std::vector<std::string> kept;
  size_t next = 0, finished = 0;
  int statuses[256] = {};
  double slowest = 0;
  while (finished < pending.size()) {
    // No new run starts while a batch waits for the reader, so that no run's time includes it.
    while (running.size() < parallel && next < pending.size() && kept.size() < BatchSize) {
      TChild c = Start(pending[next], next);
      ++next;
      if (c.pid < 0) {
        ++finished;
        continue;
      }
      running.push_back(c);
    }
    for (size_t k = 0; k < running.size();) {
      TChild &c = running[k];
      int raw = 0;
      const pid_t done = waitpid(c.pid, &raw, WNOHANG);
      const double seconds = std::chrono::duration<double>(Clock::now() - c.start).count();
      if (done == 0 && seconds < KillSeconds) {
        ++k;
        continue;
      }
      if (done == 0) { // hung: stop it and report
        kill(c.pid, SIGKILL);
        waitpid(c.pid, &raw, 0);
        ADD_FAILURE() << "wall " << c.wall << " (" << pending[c.wall].Describe()
                      << ") did not end within " << KillSeconds << " s";
      } else {
        const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        ++statuses[status & 255];
        slowest = std::max(slowest, seconds);
        if (Check(pending[c.wall], c.wall, status, seconds))
          kept.push_back(Json(c.wall));
        else
          fs::remove(Json(c.wall));
        fs::remove(dir_ / ("wall" + std::to_string(c.wall) + ".pzid"));
      }
      ++finished;
      running.erase(running.begin() + static_cast<long>(k));
    }
    // The kept results are read in batches, so that a long run by hand needs little disk.
    if ((kept.size() >= BatchSize && running.empty()) || finished == pending.size()) {
      ReadWithPython(kept);
      for (const std::string &f : kept)
        fs::remove(f);
      kept.clear();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The sweep reaches every kind of answer, so it cannot pass on nothing.
  std::printf("%ld walls: %d all satisfied, %d a check not satisfied, %d invalid, %d fault, "
              "%d usage; slowest %.3f s\n",
              walls, statuses[0], statuses[1], statuses[2], statuses[3], statuses[64], slowest);
  if (walls >= 100) {
    EXPECT_GT(statuses[0] + statuses[1], walls / 10);
    EXPECT_GT(statuses[2], walls / 10);
    EXPECT_GT(statuses[64], 0);
    EXPECT_EQ(valid_, statuses[0] + statuses[1]);
  }
}

// Plausible walls in the process, computed side by side with their reports: every one ends
// soundly, and the sweep reaches satisfied, failing and invalid designs alike.
TEST(PlausibleWallSweep, EveryWallEndsSoundly) {
  const long walls = 3000;
  const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const TSweepCounts c = SweepWalls(20241216, walls, threads, 10.0);
  std::printf("%ld plausible walls: %ld satisfied, %ld failing, %ld invalid, %ld faulted; "
              "slowest %.3f s\n",
              walls, c.satisfied, c.failing, c.invalid, c.faulted, c.slowest);
  EXPECT_EQ(c.satisfied + c.failing + c.invalid + c.faulted, walls);
  // A plausible wall is computed, or refused by the validation: never an arithmetic fault.
  EXPECT_EQ(c.faulted, 0);
  for (const std::string &problem : c.problems)
    ADD_FAILURE() << problem;
  EXPECT_GT(c.satisfied, walls / 50);
  EXPECT_GT(c.failing, walls / 20);
  EXPECT_GT(c.invalid, 0);
}

TEST(PlausibleWallSweep, WallsDependOnSeedAndNumberOnly) {
  EXPECT_EQ(PlausibleWall(7, 123), PlausibleWall(7, 123));
  EXPECT_NE(PlausibleWall(7, 123), PlausibleWall(7, 124));
  EXPECT_NE(PlausibleWall(7, 123), PlausibleWall(8, 123));
  // Changed parameters keep the default's kind: a choice holds an option index.
  for (uint64_t n = 0; n < 200; ++n) {
    const TParamValues p = PlausibleWall(1, n);
    for (int i = 0; i < ParamCount; ++i) {
      if (ParDefs[i].kind == pkChoice) {
        EXPECT_TRUE(IsOptionIndex(i, p[i])) << ParDefs[i].key;
      }
    }
  }
}
