// The parameter table as talvoren-cli --params prints it, so that the keys of --set and of a
// .pzid file can be looked up without the source.
#pragma once

#include <string>

// A header line, then one tab-separated line per parameter in table order: key, label and unit
// as plain text, default value as in a .pzid file, and for a choice its options as
// "0 = text | 1 = text ...".
std::string ParameterList();
