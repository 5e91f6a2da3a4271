// Whole-file reading and atomic writing with POSIX calls (file synced before the rename, folder
// after it).
#include "input/file_io.h"

#include "input/fault.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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
  const int code = errno;
  for (const TErrnoText &e : ErrnoTexts)
    if (e.code == code) return e.text;
  return "pogreška sustava br. " + std::to_string(code);
}

bool WriteAll(int fd, const std::string &bytes) {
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

void WriteFileAtomically(const std::string &path, const std::string &bytes) {
  if (path.empty()) throw TFault("Datoteka se ne može zapisati: prazan naziv datoteke.");
  const std::string folder = FolderOf(path);
  if (MarkedReadOnly(path) || MarkedReadOnly(folder))
    throw TFault("Datoteka \"" + path + "\" se ne može zapisati: zaštićena je od pisanja.");
  // A replaced file keeps its permission bits, owner and group (as far as this process may set
  // them); a new file gets the usual mode, 0666 less the umask.
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  std::random_device rd;
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmp = path + ".tmp" + std::to_string(rd() % 1000000);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw TFault("Datoteka \"" + path + "\" se ne može zapisati: " + Reason() + ".");
  bool ok = true;
  std::string why;
  if (replacing) {
    // Without the right to give the file its old owner or group it keeps this process's; the
    // permission bits are set after the owner, which may clear them.
    [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
    ok = ::fchmod(fd, old.st_mode & 0777) == 0;
    if (!ok) why = Reason();
  }
  // The bytes reach the disk before the rename makes them the file.
  if (ok) ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok && why.empty()) why = Reason();
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = Reason();
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = Reason();
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    throw TFault("Datoteka \"" + path + "\" se ne može zapisati: " + why + ".");
  }
  if (!SyncFolder(folder, why))
    throw TFault("Datoteka \"" + path +
                 "\" je zapisana, ali njezin upis u mapu nije potvrđen na disku: " + why + ".");
}

std::string ReadWholeFile(const std::string &path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw TFault("Datoteka \"" + path + "\" se ne može otvoriti: " + Reason() + ".");
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw TFault("Datoteka \"" + path + "\" se ne može pročitati: to je mapa.");
  }
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = Reason();
      ::close(fd);
      throw TFault("Datoteka \"" + path + "\" se ne može pročitati: " + why + ".");
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}
