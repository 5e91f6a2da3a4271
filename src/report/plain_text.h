// The report as plain UTF-8 text, one item a line (the CLI's --text output).
#pragma once

#include <string>

#include "doc/document.h"

// Every line ends in "\n". A table gives one line per row, header first, its cells in plain
// text joined by " | "; a figure gives its caption in square brackets; a rule gives a line of
// 40 hyphens; every other item gives its text without markup.
std::string DocToPlainText(const TDoc &doc);
