// The written files of the report and the exports are lines ended by CR LF, as word processors
// and CAD programs on every platform read them.
#pragma once

#include <string>
#include <vector>

inline constexpr char CrLf[] = "\r\n";

// Every line followed by CR LF, the last one too.
std::string JoinLines(const std::vector<std::string> &lines);
