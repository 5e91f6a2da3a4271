// Whole-file reading and atomic writing with POSIX calls (file synced before the rename, folder
// after it; links followed, devices and FIFOs written in place). Windows has its own in
// file_io_windows.cpp.
#include "input/file_io.h"

#ifndef _WIN32

#include "input/fault.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <random>
#include <signal.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Reasons of failed calls in the language of the program's messages; the rare errors not
// named here are given by their number.
struct TErrnoText {
  int code;
  const char *text;
};
constexpr std::array<TErrnoText, 16> ErrnoTexts{{
    {ENOENT, "datoteka ili mapa ne postoji"},
    {EACCES, "pristup nije dopušten"},
    {EPERM, "pristup nije dopušten"},
    {EISDIR, "to je mapa"},
    {ENOTDIR, "dio puta nije mapa"},
    {ENAMETOOLONG, "naziv je predugačak"},
    {ENOSPC, "na disku nema mjesta"},
    {EDQUOT, "prekoračena je kvota diska"},
    {EROFS, "datotečni sustav je samo za čitanje"},
    {EIO, "ulazno-izlazna pogreška"},
    {ELOOP, "previše simboličkih veza u putu"},
    {EMFILE, "otvoreno je previše datoteka"},
    {ENFILE, "otvoreno je previše datoteka"},
    {EFBIG, "datoteka je prevelika"},
    {EBUSY, "datoteka je zauzeta"},
    {EXDEV, "privremena datoteka i cilj nisu na istom datotečnom sustavu"},
}};
static_assert(ErrnoTexts.size() == 16);

std::string Reason() {
  return SystemReason(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// True for an existing file or folder that is marked read-only (no write permission at all) or
// that this process may not write. Renaming a new file over a target bypasses its own
// permissions, so the mark has to be honoured here.
bool MarkedReadOnly(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::string FolderOf(const std::string &path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename durable: the folder's entry for the new file reaches the disk. A folder that
// cannot be opened for reading (write and search permission only) or a file system that cannot
// sync folders leaves nothing to do; any other failure is reported.
bool SyncFolder(const std::string &folder, std::string &why) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  if (!ok) why = Reason();
  ::close(fd);
  return ok;
}

} // namespace

std::string SystemReason(int code) {
  for (const TErrnoText &e : ErrnoTexts)
    if (e.code == code) return e.text;
  return "pogreška sustava br. " + std::to_string(code);
}

namespace {

// One file of a write: where the bytes go and how.
struct TTarget {
  const std::string *path = nullptr; // as the caller named it, for messages
  std::string_view bytes;
  std::string file;     // the file replaced: the end of the path's symbolic links
  bool inPlace = false; // a device, FIFO or socket: written through the path, never replaced
  bool replacing = false;
  struct stat old {};
  std::string tmp; // the temporary file beside file, while it exists
};

[[noreturn]] void Fail(const std::string &path, const std::string &why) {
  throw TFault("Datoteka \"" + path + "\" se ne može zapisati: " + why + ".");
}

// Where the bytes of path go. A symbolic link is followed to its end, so that the file it
// points to is replaced in its own folder and the link stays (a dangling link names the file
// to create). A target that exists but is no regular file is written in place: renaming a
// new file over a device or a FIFO would take its place. So is a link of /proc that leads to
// an open file rather than to a name (its text is no path).
TTarget Resolve(const std::string &path, std::string_view bytes) {
  TTarget t;
  t.path = &path;
  t.bytes = bytes;
  struct stat end {};
  const bool exists = ::stat(path.c_str(), &end) == 0;
  if (exists && S_ISDIR(end.st_mode)) Fail(path, "to je mapa");
  if (exists && !S_ISREG(end.st_mode)) {
    t.inPlace = true;
    return t;
  }
  t.file = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(t.file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (links == 40) Fail(path, SystemReason(ELOOP));
    std::string to(static_cast<size_t>(st.st_size) + 256, '\0');
    const ssize_t n = ::readlink(t.file.c_str(), to.data(), to.size());
    if (n < 0) Fail(path, Reason());
    to.resize(static_cast<size_t>(n));
    t.file = to.front() == '/' ? to : FolderOf(t.file) + "/" + to;
  }
  struct stat st {};
  if (exists &&
      (::stat(t.file.c_str(), &st) != 0 || st.st_dev != end.st_dev || st.st_ino != end.st_ino)) {
    t.inPlace = true;
    t.file.clear();
    return t;
  }
  t.replacing = exists;
  t.old = end;
  return t;
}

// The signals that end a run from outside are held back while temporary files exist, so that
// each of them is renamed or removed before the signal acts; the caller's mask comes back on
// leaving.
class TSignalsHeld {
public:
  TSignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
      sigaddset(&set, s);
    ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
  }
  ~TSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  TSignalsHeld(const TSignalsHeld &) = delete;
  TSignalsHeld &operator=(const TSignalsHeld &) = delete;

private:
  sigset_t saved_{};
};

// Writes the bytes of t to a new temporary file beside its file; false with the reason when
// that fails (the temporary file is then gone).
bool WriteTemporary(TTarget &t, std::string &why) {
  // A replaced file keeps its permission bits, owner and group (as far as this process may set
  // them); a new file gets the usual mode, 0666 less the umask.
  std::random_device rd;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    t.tmp = t.file + ".tmp" + std::to_string(rd() % 1000000);
    fd = ::open(t.tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, t.replacing ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    why = Reason();
    t.tmp.clear();
    return false;
  }
  bool ok = true;
  if (t.replacing) {
    // Without the right to give the file its old owner or group it keeps this process's; the
    // permission bits are set after the owner, which may clear them.
    [[maybe_unused]] const int owned = ::fchown(fd, t.old.st_uid, t.old.st_gid);
    ok = ::fchmod(fd, t.old.st_mode & 0777) == 0;
  }
  // The bytes reach the disk before the rename makes them the file.
  if (ok) ok = WriteAll(fd, t.bytes) && ::fsync(fd) == 0;
  if (!ok) why = Reason();
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = Reason();
  }
  if (!ok) {
    ::unlink(t.tmp.c_str());
    t.tmp.clear();
  }
  return ok;
}

void WriteInPlace(const TTarget &t) {
  const int fd = ::open(t.path->c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Fail(*t.path, Reason());
  bool ok = WriteAll(fd, t.bytes);
  std::string why = ok ? "" : Reason();
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = Reason();
  }
  if (!ok) Fail(*t.path, why);
}

void WriteTargets(std::vector<TTarget> &targets) {
  for (const TTarget &t : targets) {
    if (t.path->empty()) throw TFault("Datoteka se ne može zapisati: prazan naziv datoteke.");
    if (!t.inPlace && (MarkedReadOnly(t.file) || MarkedReadOnly(FolderOf(t.file))))
      throw TFault("Datoteka \"" + *t.path + "\" se ne može zapisati: zaštićena je od pisanja.");
  }
  {
    const TSignalsHeld held;
    const auto removeTemporaries = [&] {
      for (TTarget &t : targets)
        if (!t.tmp.empty()) ::unlink(t.tmp.c_str());
    };
    std::string why;
    for (TTarget &t : targets)
      if (!t.inPlace && !WriteTemporary(t, why)) {
        removeTemporaries();
        Fail(*t.path, why);
      }
    // Every file is complete on the disk before the first is renamed, so the set is replaced
    // whole; only a failed rename (which leaves nothing for the disk to do) may split it.
    for (TTarget &t : targets) {
      if (t.inPlace) continue;
      if (::rename(t.tmp.c_str(), t.file.c_str()) != 0) {
        why = Reason();
        removeTemporaries();
        Fail(*t.path, why);
      }
      t.tmp.clear();
    }
  }
  for (const TTarget &t : targets)
    if (t.inPlace) WriteInPlace(t);
  std::string why;
  for (const TTarget &t : targets)
    if (!t.inPlace && !SyncFolder(FolderOf(t.file), why))
      throw TFault("Datoteka \"" + *t.path +
                   "\" je zapisana, ali njezin upis u mapu nije potvrđen na disku: " + why + ".");
}

} // namespace

void WriteFileAtomically(const std::string &path, const std::string &bytes) {
  std::vector<TTarget> targets;
  if (path.empty()) throw TFault("Datoteka se ne može zapisati: prazan naziv datoteke.");
  targets.push_back(Resolve(path, bytes));
  WriteTargets(targets);
}

void WriteFilesTogether(const std::vector<TFileBytes> &files) {
  std::vector<TTarget> targets;
  for (const TFileBytes &f : files) {
    if (f.path.empty()) throw TFault("Datoteka se ne može zapisati: prazan naziv datoteke.");
    targets.push_back(Resolve(f.path, f.bytes));
  }
  WriteTargets(targets);
}

std::string ReadWholeFile(const std::string &path) {
  // Opened without blocking: a FIFO would otherwise wait for a writer that never comes. Only a
  // regular file is read, and only one of a sensible size: a device such as /dev/zero has no
  // end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw TFault("Datoteka \"" + path + "\" se ne može otvoriti: " + Reason() + ".");
  const auto fail = [&](const std::string &why) {
    ::close(fd);
    throw TFault("Datoteka \"" + path + "\" se ne može pročitati: " + why + ".");
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(Reason());
  if (S_ISDIR(st.st_mode)) fail("to je mapa");
  if (!S_ISREG(st.st_mode)) fail("nije obična datoteka");
  const auto tooLarge = "veća je od " + std::to_string(MaxReadBytes >> 20) + " MB";
  if (static_cast<unsigned long long>(st.st_size) > MaxReadBytes) fail(tooLarge);
  // A file on a slow device would answer "try again" to a non-blocking read.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(Reason());
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    // The file may grow while it is read.
    if (out.size() > MaxReadBytes) fail(tooLarge);
  }
  ::close(fd);
  return out;
}

std::filesystem::path PathFromUtf8(const std::string &path) {
  return std::filesystem::path(path);
}

std::vector<std::string> ProgramArguments(int argc, char **argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

// A standard stream closed by the caller (">&-") would hand its number to the next file this
// program opens, and what is meant for standard output would land in that file. Each closed one
// is taken by /dev/null: standard input reads nothing, standard error drops the messages, and
// standard output is opened for reading only, so every write to it fails and is reported.
void PrepareStandardStreams() {
  constexpr int modes[] = {O_RDONLY, O_RDONLY, O_WRONLY};
  for (int fd = 0; fd < 3; ++fd)
    if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", modes[fd]) != fd) return;
}

#endif
