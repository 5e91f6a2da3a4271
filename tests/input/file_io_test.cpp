// Atomic writing: a replaced file keeps its permission bits and group, a new one gets the
// usual mode; links are followed, devices and FIFOs written in place, a set of files replaced
// whole.
#include "input/file_io.h"

#include "input/fault.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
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

// Everything written into a FIFO until its writer closes it.
std::string ReadFifo(const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::string out;
  char buf[256];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
    out.append(buf, static_cast<size_t>(n));
  ::close(fd);
  return out;
}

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

TEST_F(AtomicWrite, SymbolicLinkIsFollowedAndStays) {
  // The user's file, reached through an absolute link, a relative link from another folder and
  // a link to a link: the file itself gets the bytes (and keeps its mode), every link stays.
  fs::create_directories(dir_ / "projekt" / "stari");
  const std::string real = Existing("projekt/stari/zid.pzid", 0640);
  struct TCase {
    std::string link, to;
  } cases[] = {
      {"apsolutna.pzid", real},
      {"projekt/relativna.pzid", "stari/zid.pzid"},
      {"dvostruka.pzid", "projekt/relativna.pzid"},
  };
  int n = 0;
  for (const TCase &c : cases) {
    const std::string link = (dir_ / c.link).string(), bytes = "novo " + std::to_string(++n);
    fs::create_symlink(c.to, link);
    WriteFileAtomically(link, bytes);
    EXPECT_TRUE(fs::is_symlink(link)) << c.link;
    EXPECT_EQ(fs::read_symlink(link), c.to) << c.link;
    EXPECT_EQ(ReadWholeFile(real), bytes) << c.link;
    EXPECT_EQ(Stat(real).st_mode & 07777, 0640u) << c.link;
  }
  // No temporary file is left in either folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "projekt" / "stari"), {}), 1);
}

TEST_F(AtomicWrite, DanglingLinkCreatesItsTarget) {
  fs::create_directories(dir_ / "novo");
  const std::string link = (dir_ / "veza.json").string();
  fs::create_symlink("novo/rezultat.json", link);
  WriteFileAtomically(link, "{}");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadWholeFile((dir_ / "novo" / "rezultat.json").string()), "{}");
}

TEST_F(AtomicWrite, FifoIsWrittenInPlace) {
  const std::string fifo = (dir_ / "cijev").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadFifo(fifo); });
  WriteFileAtomically(fifo, "kroz cijev");
  reader.join();
  EXPECT_EQ(received, "kroz cijev");
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(AtomicWrite, DeviceNodeIsWrittenInPlace) {
  // Nodes of the null and the full device, made in the scratch folder (only root may).
  const std::string null = (dir_ / "null").string(), full = (dir_ / "full").string();
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "mknod needs root";
  WriteFileAtomically(null, "nestaje");
  try {
    WriteFileAtomically(full, "ne stane");
    ADD_FAILURE() << "a write to the full device succeeded";
  } catch (const TFault &f) {
    EXPECT_EQ(std::string(f.what()),
              "Datoteka \"" + full + "\" se ne može zapisati: na disku nema mjesta.");
  }
  for (const std::string &node : {null, full}) {
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(node))) << node;
    EXPECT_EQ(Stat(node).st_rdev, makedev(1, node == null ? 3 : 7)) << node;
  }
  // A link to a device is written through as well, and stays a link.
  const std::string link = (dir_ / "stdout").string();
  fs::create_symlink(null, link);
  WriteFileAtomically(link, "nestaje");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 3);
}

TEST_F(AtomicWrite, FilesWrittenTogetherOrNotAtAll) {
  const std::string page = Existing("proracun.html", 0444), a = Existing("fig_1_1.bmp", 0644),
                    b = Existing("fig_1_2.bmp", 0644);
  EXPECT_THROW(WriteFilesTogether({{a, "nova 1"}, {b, "nova 2"}, {page, "nova stranica"}}), TFault);
  for (const std::string &p : {page, a, b})
    EXPECT_EQ(ReadWholeFile(p), "staro") << p;
  ::chmod(page.c_str(), 0644);
  WriteFilesTogether({{a, "nova 1"}, {b, "nova 2"}, {page, "nova stranica"}});
  EXPECT_EQ(ReadWholeFile(a) + ReadWholeFile(b) + ReadWholeFile(page), "nova 1nova 2nova stranica");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 3);
}
