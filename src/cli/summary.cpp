// Status line and check table in plain text.
#include "cli/summary.h"

#include "doc/format.h"
#include "doc/markup.h"

std::string StatusLine(const TResults &r) {
  if (!r.valid) return "Neispravni ulazni podaci.";
  // Spacings are divided by ten for display, so 150 is shown as 15. Poz1 and Poz4 share the
  // spacing sW, Poz2 and Poz3 share sF.
  return std::string(r.allOk ? "SVI DOKAZI ZADOVOLJAVAJU" : "NEKI DOKAZI NE ZADOVOLJAVAJU") +
         "  |  eta_max = " + F3(r.etaMax) + "  |  Armatura: Poz1 fi" + std::to_string(r.phS) + "/" +
         F1(r.sW / 10) + ", Poz2 fi" + std::to_string(r.phT) + "/" + F1(r.sF / 10) + ", Poz3 fi" +
         std::to_string(r.phH) + "/" + F1(r.sF / 10) + ", Poz4 fi" + std::to_string(r.phF) + "/" +
         F1(r.sW / 10) + "  |  Beton " + F3(r.concPerM) + " m3/m, armatura " + F1(r.steelPerM) +
         " kg/m";
}

std::string SummaryText(const TResults &r) {
  std::string out = StatusLine(r) + "\n";
  // Invalid input gives the status line alone, with no table header.
  if (!r.valid) return out;
  out += "Dokaz\tKombinacija / presjek\tEd\tRd\teta = Ed/Rd\tStatus\tIzraz\n";
  // Ed and Rd use the row's own number of decimals, while eta has three. The verdict is taken from
  // the unrounded eta, not from the printed figure.
  for (const TCheck &c : r.checks) {
    out += MarkupToPlain(c.name) + '\t' + MarkupToPlain(c.combo) + '\t' +
           MarkupToPlain(FormatNum(c.decimals, c.Ed) + " " + c.unit) + '\t' +
           MarkupToPlain(FormatNum(c.decimals, c.Rd) + " " + c.unit) + '\t' + FormatNum(3, c.eta) +
           '\t' + (CheckOk(c.eta) ? "OK" : "NE") + '\t' + MarkupToPlain(c.clause) + '\n';
  }
  return out;
}
