// Atomic writing: a replaced file keeps its permission bits and group, a new one gets the
// usual mode.
#include "input/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicWrite : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("talvoren_file_io_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Existing(const std::string &name, mode_t mode) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << "staro";
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
  }
  static struct stat Stat(const std::string &path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
  }
  fs::path dir_;
};

} // namespace

TEST_F(AtomicWrite, ReplacedFileKeepsItsPermissionBits) {
  for (const mode_t mode : {0600, 0640, 0604, 0664}) {
    const std::string path = Existing("zid_" + std::to_string(mode) + ".pzid", mode);
    WriteFileAtomically(path, "novo");
    EXPECT_EQ(ReadWholeFile(path), "novo");
    EXPECT_EQ(Stat(path).st_mode & 07777, mode) << std::oct << mode;
  }
}

TEST_F(AtomicWrite, NewFileGetsTheUsualMode) {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  const std::string path = (dir_ / "novi.pzid").string();
  WriteFileAtomically(path, "novo");
  EXPECT_EQ(Stat(path).st_mode & 07777, 0666 & ~mask);
}

TEST_F(AtomicWrite, ReplacedFileKeepsItsGroup) {
  // Only a privileged process may hand a file to any group.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file another group";
  const std::string path = Existing("grupa.pzid", 0640);
  const gid_t group = 4242;
  ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), group), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  WriteFileAtomically(path, "novo");
  EXPECT_EQ(Stat(path).st_gid, group);
  EXPECT_EQ(Stat(path).st_mode & 07777, 0640u);
}
