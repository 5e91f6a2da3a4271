// DXF file frame.
#include "draw/dxf_file.h"

#include "report/text_lines.h"

#include <cmath>

namespace {

// Builds the drawing file as one flat list of group lines and joins it into text at the end. The
// tables come before the entities, which refer to their layers and linetypes by name. Each table
// helper opens and closes its own TABLE, so it has to be called between the start of the TABLES
// section and its ENDSEC.
void AddLinetypes(TDxfLines &f) {
  AddGroup(f, 0, "TABLE");
  AddGroup(f, 2, "LTYPE");
  // The 1 counts CONTINUOUS, which is written by hand below and is not in the array.
  AddGroup(f, 70, 1 + static_cast<int>(DxfDashedLinetypes.size()));
  AddGroup(f, 0, "LTYPE");
  AddGroup(f, 2, "CONTINUOUS");
  AddGroup(f, 70, "0");
  AddGroup(f, 3, "Solid line");
  AddGroup(f, 72, "65");
  AddGroup(f, 73, "0");
  AddGroup(f, 40, "0.0");
  for (const TDxfLinetype &t : DxfDashedLinetypes) {
    double total = 0;
    // Gaps are stored negative, so the pattern length needs absolute values: DASHDOT gives 0.1 +
    // 0.03 + 0 + 0.03 = 0.16.
    for (int k = 0; k < t.count; ++k)
      total += std::fabs(t.elements[k]);
    AddGroup(f, 0, "LTYPE");
    AddGroup(f, 2, t.name);
    AddGroup(f, 70, "0");
    AddGroup(f, 3, t.description);
    AddGroup(f, 72, "65"); // alignment code 'A'
    AddGroup(f, 73, t.count);
    AddGroup(f, 40, total);
    // Stops at count because the rest of the array is padding; a further zero would be read as a
    // dot.
    for (int k = 0; k < t.count; ++k)
      AddGroup(f, 49, t.elements[k]);
  }
  AddGroup(f, 0, "ENDTAB");
}

void AddLayers(TDxfLines &f) {
  AddGroup(f, 0, "TABLE");
  AddGroup(f, 2, "LAYER");
  AddGroup(f, 70, static_cast<int>(DxfLayers.size()));
  for (const TDxfLayer &l : DxfLayers) {
    AddGroup(f, 0, "LAYER");
    AddGroup(f, 2, l.name);
    AddGroup(f, 70, "0");
    AddGroup(f, 62, l.color);
    AddGroup(f, 6, "CONTINUOUS");
  }
  AddGroup(f, 0, "ENDTAB");
}

// One style: Arial Narrow, 0.8 wide, fixed height 0 (each text gives its own).
void AddTextStyle(TDxfLines &f) {
  AddGroup(f, 0, "TABLE");
  AddGroup(f, 2, "STYLE");
  AddGroup(f, 70, "1");
  AddGroup(f, 0, "STYLE");
  AddGroup(f, 2, "STANDARD");
  AddGroup(f, 70, "0");
  AddGroup(f, 40, "0.0");
  AddGroup(f, 41, "0.8");
  AddGroup(f, 50, "0.0");
  AddGroup(f, 71, "0");
  AddGroup(f, 42, "0.2");
  AddGroup(f, 3, "arialn.ttf");
  AddGroup(f, 4, "");
  AddGroup(f, 0, "ENDTAB");
}

} // namespace

std::string DxfFileText(const TDxfLines &entities) {
  TDxfLines f;
  AddGroup(f, 0, "SECTION");
  AddGroup(f, 2, "HEADER");
  AddGroup(f, 9, "$ACADVER");
  AddGroup(f, 1, "AC1009");
  AddGroup(f, 9, "$DWGCODEPAGE");
  AddGroup(f, 3, "ANSI_1250");
  AddGroup(f, 9, "$INSUNITS");
  AddGroup(f, 70, "6"); // metres
  AddGroup(f, 9, "$LTSCALE");
  AddGroup(f, 40, "1.0");
  AddGroup(f, 0, "ENDSEC");

  AddGroup(f, 0, "SECTION");
  AddGroup(f, 2, "TABLES");
  AddLinetypes(f);
  AddLayers(f);
  AddTextStyle(f);
  AddGroup(f, 0, "ENDSEC");

  AddGroup(f, 0, "SECTION");
  AddGroup(f, 2, "ENTITIES");
  // The entities are already encoded as code and value lines, so they are copied unchanged and in
  // drawing order.
  f.insert(f.end(), entities.begin(), entities.end());
  AddGroup(f, 0, "ENDSEC");
  AddGroup(f, 0, "EOF");

  return JoinLines(f);
}
