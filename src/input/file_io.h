// Reading and writing whole files. Every file the program writes goes through
// WriteFileAtomically, so a failed write never destroys an existing good file.
#pragma once

#include <string>

// Writes bytes to a temporary file beside path and renames it over path.
// Throws TFault naming the path when anything fails, also when the target or its folder is
// read-only; the old file is then untouched.
void WriteFileAtomically(const std::string &path, const std::string &bytes);

// Reads the whole file; throws TFault naming the path when it cannot be read.
std::string ReadWholeFile(const std::string &path);
