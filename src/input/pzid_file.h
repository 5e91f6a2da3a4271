// The .pzid parameter file: a comment line and one "key=value" line per parameter.
#pragma once

#include "input/parameters.h"
#include "input/project_info.h"

#include <optional>
#include <string>
#include <string_view>

// The file's text: the comment line, every parameter, then the project's texts that are given
// (UTF-8), CR LF line ends.
std::string ParamFileText(const TParamValues &values, const TProjectInfo &info = {});

// Writes ParamFileText atomically (temporary file beside path, then rename).
// Throws TFault naming the path when the file cannot be written; an existing file is then kept.
void SaveParams(const TParamValues &values, const std::string &path, const TProjectInfo &info = {});

// Defaults first, then every recognised "key=value" line of the file (the last valid one of a
// key wins); malformed lines, unknown keys and values that are not finite numbers are skipped.
// Returns the number of lines whose value was taken: 0 for a file that is no parameter file
// at all (the caller decides whether the defaults may stand in for it).
// Throws TFault naming the path when the file cannot be read; values are then left untouched.
// With info, the project's texts are read too (those not in the file empty); without, their
// lines are skipped and not counted.
int LoadParams(TParamValues &values, const std::string &path, TProjectInfo *info = nullptr);

// Why a file without a single parameter line is not computed: it would pass for the default
// wall.
std::string NotAParameterFile(const std::string &path);

// The same reading applied to file contents already in memory (always succeeds). The bytes are
// first made text by TextOfFile.
int ParamsFromText(TParamValues &values, std::string_view bytes, TProjectInfo *info = nullptr);

// The text of a parameter file's bytes as the reader takes it: UTF-16 with a byte-order mark
// (either order), and text in which every second byte is NUL (UTF-16 without the mark), as
// UTF-8; anything else as it is (UTF-8, or Windows-1250 where it is not valid UTF-8: only the
// ASCII keys and numbers are read).
std::string TextOfFile(std::string_view bytes);

// The file's text for a value: six decimals rounded half away from zero, trailing zeros and
// a trailing point dropped (0.25 -> "0.25", 10 -> "10", -1e-9 -> "-0").
std::string FileNumber(double x);

// Optional sign, digits, optional point and digits, optional exponent; either digit run may be
// empty ("." and "e5" read as 0). Nothing else, no blanks. Empty when the text is not such a
// number or its value is not finite; a value too small for a double reads as zero.
std::optional<double> NumberFromText(std::string_view text);
