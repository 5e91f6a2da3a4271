// Reading and writing whole files. Every file the program writes goes through
// WriteFileAtomically, so a failed write never destroys an existing good file.
#pragma once

#include <string>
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
