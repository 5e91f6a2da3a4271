// The default wall of the parameter table as a design input, and a report capture that makes a
// document and a results record current for the lifetime of one test.
#pragma once

#include "calc/bar_selection.h"
#include "calc/geometry.h"
#include "calc/results.h"
#include "doc/document.h"
#include "input/wall_input.h"

#include <string>
#include <vector>

// Gives tests a completely filled wall input and a place to catch report output. DefaultWall
// returns a new value on each call, so a test can change its copy freely; its designated
// initialisers must follow the declaration order of the fields in TWallInput. TReportCapture aims
// the global CurrentDoc and CurrentResults at its own members while it lives, and its query
// methods then read the collected items back from the document.
inline TWallInput DefaultWall() {
  return TWallInput{.h = 4,
                    .tTop = 0.25,
                    .tBot = 0.4,
                    .L = 10,
                    .b1 = 1,
                    .b3 = 2.2,
                    .df = 0.5,
                    .d1 = 0.4,
                    .d3 = 0.4,
                    .useKey = true,
                    .kx = 1,
                    .kh = 0.5,
                    .kbt = 0.4,
                    .kbb = 0.4,
                    .hf = 1,
                    .beta = 0,
                    .cls = 2,
                    .stl = 1,
                    .exp = 4,
                    .gc = 25,
                    .gmc = 1.5,
                    .gms = 1.15,
                    .cnom = 50,
                    .wmax = 0.3,
                    .crp = 2,
                    .drn = false,
                    .gF = 19,
                    .phiF = 30,
                    .cF = 0,
                    .cuF = 0,
                    .usePas = false,
                    .etaP = 0.5,
                    .useDa = true,
                    .gB = 19,
                    .phiB = 30,
                    .cB = 0,
                    .dV = 0,
                    .dWr = 0.67,
                    .OCR = 1,
                    .kType = 0,
                    .kappa = 0.5,
                    .kTypeS = 1,
                    .kappaS = 0.5,
                    .qG = 0,
                    .qQ = 10,
                    .Vg = 0,
                    .Hg = 0,
                    .Vq = 0,
                    .Hq = 0,
                    .psi2 = 0,
                    .eq = true,
                    .agR = 0.16,
                    .gI = 1,
                    .gt = 1,
                    .r = 1,
                    .kvUse = true,
                    .EMphi = 1.25,
                    .EMcu = 1.4,
                    .A1G = 1.35,
                    .A1Gf = 1,
                    .A1Q = 1.5,
                    .A2G = 1,
                    .A2Gf = 1,
                    .A2Q = 1.3,
                    .M2phi = 1.25,
                    .M2c = 1.25,
                    .M2cu = 1.4,
                    .R3 = 1,
                    .EGd = 1.1,
                    .EGs = 0.9,
                    .EQd = 1.5,
                    .Ephi = 1.25,
                    .autoSel = true,
                    .phS = 16,
                    .phF = 10,
                    .phU = 12,
                    .phT = 14,
                    .phH = 16,
                    .phK = 12,
                    .phD = 10,
                    .sW = 0.15,
                    .sF = 0.15,
                    .sK = 0.15};
}

// Only one capture may be alive at a time: a second would take over both globals, and its
// destructor would leave them null while the first is still in use.
struct TReportCapture {
  TDoc doc;
  TResults res;
  // Stores addresses of members, so the object has to stay where it was built.
  TReportCapture() {
    CurrentDoc = &doc;
    CurrentResults = &res;
  }
  // The body runs before doc and res are destroyed, so the globals do not outlast what they point
  // to.
  ~TReportCapture() {
    CurrentDoc = nullptr;
    CurrentResults = nullptr;
  }
  // A copy would clear the globals on its own destruction. Declaring these also suppresses the
  // implicit move operations.
  TReportCapture(const TReportCapture &) = delete;
  TReportCapture &operator=(const TReportCapture &) = delete;
  // Copies the texts in report order, whatever the item kind, so the list can outlive the capture.
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (int i = 0; i < doc.Count(); ++i)
      t.push_back(doc.Item(i).text);
    return t;
  }
  // Matches the whole text of an item, not a part of it; an empty document gives false.
  bool Has(const std::string &text) const {
    for (int i = 0; i < doc.Count(); ++i)
      if (doc.Item(i).text == text) return true;
    return false;
  }
};
