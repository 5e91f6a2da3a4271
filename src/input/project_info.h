// The project's data that the engineer writes on the documents (report's first page, the
// drawing's title block, the model's names): texts, never read by the calculation.
#pragma once

#include <array>
#include <string>
#include <string_view>

enum TProjectField : int {
  pfProject = 0, // name of the project
  pfStructure,   // structure and its location
  pfClient,
  pfDesigner,
  pfChecker,
  pfDate,
  pfRevision,
  pfWall, // the wall's designation on the drawings
  ProjectFieldCount
};

struct TProjectFieldDef {
  const char *key;   // in the .pzid file and for --set; ASCII, unlike every parameter key
  const char *label; // in the editor, the report and the title block
};

inline constexpr std::array<TProjectFieldDef, ProjectFieldCount> ProjectFields{{
    {"projekt", "Projekt"},
    {"gradevina", "Građevina / lokacija"},
    {"investitor", "Investitor"},
    {"projektant", "Projektant"},
    {"kontrolor", "Kontrolirao"},
    {"datum", "Datum"},
    {"revizija", "Revizija"},
    {"oznaka", "Oznaka zida"},
}};

// One text per field, UTF-8, single line; empty when not given.
using TProjectInfo = std::array<std::string, ProjectFieldCount>;

// Longest text kept of a field, in characters.
constexpr size_t ProjectTextLimit = 200;

// The field of a key (any letter case), or -1.
int FindProjectField(std::string_view key);

// A field's text as it is kept: valid UTF-8 (bytes that are not are taken as Windows-1250),
// control characters and line breaks as blanks, blanks at both ends dropped, at most
// ProjectTextLimit characters.
std::string CleanProjectText(std::string_view text);

// True when no field has a text.
bool ProjectInfoEmpty(const TProjectInfo &info);
