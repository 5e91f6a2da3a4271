// Files and shell commands in end-to-end tests: a scratch folder per test, whole files read
// back, arguments quoted for the shell, exit statuses.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <system_error>

inline std::string Slurp(const std::filesystem::path &p) {
  std::ostringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

// Single-quoted for the shell.
inline std::string Quote(const std::string &s) {
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The exit status of a std::system call, -1 when the command did not exit by itself.
inline int ExitStatus(int raw) {
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// What a command wrote and how it ended.
struct TRun {
  int status = -1;
  std::string out, err;
};

// A usage error of talvoren-cli: exit 64, the message on standard error after the program's
// name, nothing on standard output.
inline void ExpectUsageError(const TRun &r, const std::string &args, const std::string &message) {
  EXPECT_EQ(r.status, 64) << args;
  EXPECT_EQ(r.err.rfind("talvoren-cli: ", 0), 0u) << args << "\n" << r.err;
  EXPECT_NE(r.err.find(message), std::string::npos) << args << "\n" << r.err;
  EXPECT_EQ(r.out, "") << args;
}

// A folder of its own under the temporary directory, removed with everything in it.
class TScratchDir {
public:
  explicit TScratchDir(const std::string &prefix)
      : dir_(std::filesystem::temp_directory_path() /
             (prefix + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dir_);
  }
  ~TScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TScratchDir(const TScratchDir &) = delete;
  TScratchDir &operator=(const TScratchDir &) = delete;
  std::string Path(const std::string &name) const { return (dir_ / name).string(); }
  const std::filesystem::path &Dir() const { return dir_; }

private:
  std::filesystem::path dir_;
};
