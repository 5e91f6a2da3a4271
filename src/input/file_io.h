// Reading and writing whole files. Every file the program writes goes through
// WriteFileAtomically, so a failed write never destroys an existing good file.
#pragma once

#include <string>

// Writes bytes to a temporary file beside path, syncs it, renames it over path and syncs the
// folder. A replaced file keeps its permission bits (and its owner and group where this process
// may set them); a new file gets 0666 less the umask. Throws TFault naming the path when anything
// fails, also when the target or its folder is read-only; the old file is then untouched. Only a
// failed sync of the folder is reported after the file was replaced.
void WriteFileAtomically(const std::string &path, const std::string &bytes);

// Reads the whole file; throws TFault naming the path when it cannot be read.
std::string ReadWholeFile(const std::string &path);
