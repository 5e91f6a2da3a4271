// Reading and writing whole files. Every file the program writes goes through
// WriteFileAtomically, so a failed write never destroys an existing good file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Writes bytes to a temporary file beside path, syncs it, renames it over path and syncs the
// folder. A replaced file keeps its permission bits (and its owner and group where this process
// may set them); a new file gets 0666 less the umask. A symbolic link is followed: the file at
// its end is replaced in its own folder (a dangling link's is created) and the link stays. A
// target that is no regular file (a device, FIFO or socket) is written in place, never
// replaced. SIGINT, SIGTERM and SIGHUP wait while the temporary file exists. Throws
// TFault naming the path when anything fails, also when the target or its folder is
// read-only; the old file is then untouched. Only a failed sync of the folder is reported
// after the file was replaced.
void WriteFileAtomically(const std::string &path, const std::string &bytes);

// One file of WriteFilesTogether.
struct TFileBytes {
  std::string path;
  std::string bytes;
};

// Writes the files as WriteFileAtomically does, but as one: every temporary file is complete
// before the first is renamed, so either all of them are replaced or (when a check or a write
// fails) none.
void WriteFilesTogether(const std::vector<TFileBytes> &files);

// The largest file ReadWholeFile reads (a parameter file is under 4 kB).
constexpr unsigned long long MaxReadBytes = 64ull << 20;

// Reads the whole file; throws TFault naming the path when it cannot be read, when it is no
// regular file ("nije obična datoteka": a FIFO, a device; answered at once, never waited on)
// and when it holds more than MaxReadBytes.
std::string ReadWholeFile(const std::string &path);

// The reason of a failed system call (an errno value) in Croatian, like every message of the
// program; an error without a text of its own by its number.
std::string SystemReason(int code);

// The characters that end a folder's name in a path: Windows takes the backslash too.
#ifdef _WIN32
inline constexpr std::string_view PathSeparators = "/\\";
#else
inline constexpr std::string_view PathSeparators = "/";
#endif

// Paths are UTF-8 everywhere in the program; on Windows they reach the system through its wide
// (UTF-16) calls. The path of a UTF-8 name for std::filesystem.
std::filesystem::path PathFromUtf8(const std::string &path);

// The program's arguments after its name, UTF-8 (on Windows read as UTF-16 from the system,
// whatever the code page).
std::vector<std::string> ProgramArguments(int argc, char **argv);

// Readies the standard streams of a command-line program: one closed by the caller is taken by
// the null device (so that no file opened later gets its number); on Windows standard input and
// output carry bytes as they are (no "\n" turned into "\r\n") and the console shows UTF-8.
void PrepareStandardStreams();
