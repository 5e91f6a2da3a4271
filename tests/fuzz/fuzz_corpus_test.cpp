// The kept fuzz corpora and the inputs that once failed (fuzz/corpus/TARGET, fuzz/crashes/TARGET)
// replayed through the checks of their targets, so that every build covers them.
#include "fuzz/checks/fuzz_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct TTarget {
  const char *name;
  std::string (*check)(std::string_view);
};

void PrintTo(const TTarget &target, std::ostream *os) {
  *os << target.name;
}

class FuzzCorpus : public ::testing::TestWithParam<TTarget> {};

std::string Slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

} // namespace

TEST_P(FuzzCorpus, EveryKeptInputPassesItsCheck) {
  const TTarget target = GetParam();
  int replayed = 0;
  for (const char *folder : {"corpus", "crashes"}) {
    const fs::path dir = fs::path(TALVOREN_SOURCE_DIR) / "fuzz" / folder / target.name;
    if (!fs::is_directory(dir)) continue;
    for (const auto &entry : fs::directory_iterator(dir)) {
      EXPECT_EQ(target.check(Slurp(entry.path())), "") << entry.path();
      ++replayed;
    }
  }
  // The corpus is kept in the repository: a lost folder must not pass as a clean replay.
  EXPECT_GE(replayed, 5) << target.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(TTarget{"pzid", CheckPzidText},
                                           TTarget{"markup", CheckMarkupText},
                                           TTarget{"number", CheckNumberText},
                                           TTarget{"compute", CheckComputeBytes}),
                         [](const auto &info) { return std::string(info.param.name); });
