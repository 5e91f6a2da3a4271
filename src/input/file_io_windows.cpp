// Whole-file reading and atomic writing through the Windows API: UTF-8 paths as UTF-16 to the
// wide calls, the temporary file written through to the disk and flushed, then moved over the
// target with replace-existing and write-through. The POSIX version is file_io.cpp.
#ifdef _WIN32
#include "input/file_io.h"

#include "input/fault.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <shellapi.h>

namespace {

// Reasons of failed calls (Windows error codes) in the language of the program's messages.
struct TErrorText {
  unsigned long code;
  const char *text;
};
constexpr std::array<TErrorText, 14> ErrorTexts{{
    {ERROR_FILE_NOT_FOUND, "datoteka ili mapa ne postoji"},
    {ERROR_PATH_NOT_FOUND, "datoteka ili mapa ne postoji"},
    {ERROR_ACCESS_DENIED, "pristup nije dopušten"},
    {ERROR_SHARING_VIOLATION, "datoteka je zauzeta"},
    {ERROR_LOCK_VIOLATION, "datoteka je zauzeta"},
    {ERROR_DISK_FULL, "na disku nema mjesta"},
    {ERROR_HANDLE_DISK_FULL, "na disku nema mjesta"},
    {ERROR_WRITE_PROTECT, "datotečni sustav je samo za čitanje"},
    {ERROR_FILENAME_EXCED_RANGE, "naziv je predugačak"},
    {ERROR_INVALID_NAME, "naziv nije dopušten"},
    {ERROR_DIRECTORY, "dio puta nije mapa"},
    {ERROR_TOO_MANY_OPEN_FILES, "otvoreno je previše datoteka"},
    {ERROR_NOT_SAME_DEVICE, "privremena datoteka i cilj nisu na istom datotečnom sustavu"},
    {ERROR_CRC, "ulazno-izlazna pogreška"},
}};
static_assert(ErrorTexts.size() == 14);

std::string Reason() {
  return SystemReason(static_cast<int>(::GetLastError()));
}

std::wstring Wide(const std::string &utf8) {
  if (utf8.empty()) return {};
  const int n =
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
  return w;
}

std::string Utf8(const wchar_t *wide) {
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string s(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, s.data(), n, nullptr, nullptr);
  s.pop_back(); // the terminating NUL
  return s;
}

[[noreturn]] void Fail(const std::string &path, const std::string &why) {
  throw TFault("Datoteka \"" + path + "\" se ne može zapisati: " + why + ".");
}

bool WriteAll(HANDLE h, const std::string &bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(h, bytes.data() + done, chunk, &written, nullptr)) return false;
    done += written;
  }
  return true;
}

// One file of a write: the target and its temporary file beside it, while that exists.
struct TTarget {
  const std::string *path = nullptr;
  const std::string *bytes = nullptr;
  std::wstring file, tmp;
  DWORD oldAttributes = INVALID_FILE_ATTRIBUTES;
};

// Writes the bytes to a new temporary file beside the target, through to the disk and
// flushed; false with the reason when that fails (the temporary file is then gone).
bool WriteTemporary(TTarget &t, std::string &why) {
  std::random_device rd;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && h == INVALID_HANDLE_VALUE; ++attempt) {
    t.tmp = t.file + L".tmp" + std::to_wstring(rd() % 1000000);
    h = ::CreateFileW(t.tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    if (h == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (h == INVALID_HANDLE_VALUE) {
    why = Reason();
    t.tmp.clear();
    return false;
  }
  bool ok = WriteAll(h, *t.bytes) && ::FlushFileBuffers(h);
  if (!ok) why = Reason();
  ::CloseHandle(h);
  // A replaced file keeps its attributes (hidden, archive and the like).
  if (ok && t.oldAttributes != INVALID_FILE_ATTRIBUTES)
    ::SetFileAttributesW(t.tmp.c_str(), t.oldAttributes & ~FILE_ATTRIBUTE_READONLY);
  if (!ok) {
    ::DeleteFileW(t.tmp.c_str());
    t.tmp.clear();
  }
  return ok;
}

void WriteTargets(std::vector<TTarget> &targets) {
  for (TTarget &t : targets) {
    if (t.path->empty()) throw TFault("Datoteka se ne može zapisati: prazan naziv datoteke.");
    t.file = Wide(*t.path);
    t.oldAttributes = ::GetFileAttributesW(t.file.c_str());
    if (t.oldAttributes == INVALID_FILE_ATTRIBUTES) continue;
    if (t.oldAttributes & FILE_ATTRIBUTE_DIRECTORY) Fail(*t.path, "to je mapa");
    if (t.oldAttributes & FILE_ATTRIBUTE_READONLY)
      throw TFault("Datoteka \"" + *t.path + "\" se ne može zapisati: zaštićena je od pisanja.");
  }
  const auto removeTemporaries = [&] {
    for (TTarget &t : targets)
      if (!t.tmp.empty()) ::DeleteFileW(t.tmp.c_str());
  };
  std::string why;
  for (TTarget &t : targets)
    if (!WriteTemporary(t, why)) {
      removeTemporaries();
      Fail(*t.path, why);
    }
  // Every file is complete on the disk before the first is moved into place.
  for (TTarget &t : targets) {
    if (!::MoveFileExW(t.tmp.c_str(), t.file.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      why = Reason();
      removeTemporaries();
      Fail(*t.path, why);
    }
    t.tmp.clear();
  }
}

} // namespace

std::string SystemReason(int code) {
  for (const TErrorText &e : ErrorTexts)
    if (e.code == static_cast<unsigned long>(code)) return e.text;
  return "pogreška sustava br. " + std::to_string(code);
}

void WriteFileAtomically(const std::string &path, const std::string &bytes) {
  if (path.empty()) throw TFault("Datoteka se ne može zapisati: prazan naziv datoteke.");
  std::vector<TTarget> targets(1);
  targets[0].path = &path;
  targets[0].bytes = &bytes;
  WriteTargets(targets);
}

void WriteFilesTogether(const std::vector<TFileBytes> &files) {
  std::vector<TTarget> targets(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    if (files[i].path.empty()) throw TFault("Datoteka se ne može zapisati: prazan naziv datoteke.");
    targets[i].path = &files[i].path;
    targets[i].bytes = &files[i].bytes;
  }
  WriteTargets(targets);
}

std::string ReadWholeFile(const std::string &path) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    throw TFault("Datoteka \"" + path + "\" se ne može pročitati: to je mapa.");
  HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    throw TFault("Datoteka \"" + path + "\" se ne može otvoriti: " + Reason() + ".");
  const auto fail = [&](const std::string &why) {
    ::CloseHandle(h);
    throw TFault("Datoteka \"" + path + "\" se ne može pročitati: " + why + ".");
  };
  // Only a file on a disk is read: a console, a pipe or a device has no end to wait for.
  if (::GetFileType(h) != FILE_TYPE_DISK) fail("nije obična datoteka");
  const auto tooLarge = "veća je od " + std::to_string(MaxReadBytes >> 20) + " MB";
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(h, &size)) fail(Reason());
  if (static_cast<unsigned long long>(size.QuadPart) > MaxReadBytes) fail(tooLarge);
  std::string out;
  char buf[65536];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(h, buf, sizeof buf, &n, nullptr)) fail(Reason());
    if (n == 0) break;
    out.append(buf, n);
    // The file may grow while it is read.
    if (out.size() > MaxReadBytes) fail(tooLarge);
  }
  ::CloseHandle(h);
  return out;
}

std::filesystem::path PathFromUtf8(const std::string &path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::vector<std::string> ProgramArguments(int, char **) {
  int n = 0;
  wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &n);
  std::vector<std::string> args;
  for (int i = 1; wide && i < n; ++i)
    args.push_back(Utf8(wide[i]));
  ::LocalFree(wide);
  return args;
}

void PrepareStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  // The messages on the console in UTF-8, as they are written.
  ::SetConsoleOutputCP(CP_UTF8);
}

#endif
