// The command line of talvoren-cli, parsed and checked before anything is read or written.
#pragma once

#include "cli/design_options.h"

#include <string>
#include <utility>
#include <vector>

struct TCliOptions {
  std::string file;                               // the .pzid to read; empty for the defaults
  std::vector<std::pair<int, double>> sets;       // parameter number and value, in the given order
  std::vector<std::pair<int, std::string>> texts; // project field and its text (cleaned), in order
  std::string json;                               // "-" for standard output; empty for none
  std::string save;                               // .pzid to write; empty for none
  std::string ifc;                                // IFC model to write; empty for none
  std::string html;                               // folder of the report page; empty for none
  std::string rtf;                                // Word report to write; empty for none
  std::string pdf;                                // PDF report to write; empty for none
  std::string dxf;                                // DXF drawing sheet to write; empty for none
  bool text = false;                              // the report as plain text on standard output
  bool help = false;
  bool params = false;   // list the parameter table
  bool version = false;  // print the program's version
  TDesignOptions design; // --optimize, --batch and their options
};

// A command line that cannot be followed; its message names the offending argument.
struct TUsageError {
  std::string message;
};

// Parses argv[1..]; throws TUsageError for unknown options, missing values, unknown keys,
// values that are not numbers, choice values that are not option indices, the outputs that
// this build does not write, and an output other than --save whose path ends in ".pzid" or
// names an input file.
TCliOptions ParseCliOptions(const std::vector<std::string> &args);

extern const char *const CliUsage;
