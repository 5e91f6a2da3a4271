// The rules that the design input must meet before anything is calculated.
#include "calc/validation.h"

#include "calc/results.h"
#include "doc/format.h"
#include "doc/markup.h"

#include "input/pzid_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace {

bool IsBlankOrControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7F;
}

std::string Trimmed(const std::string &msg) {
  size_t b = 0, e = msg.size();
  while (b < e && IsBlankOrControl(msg[b]))
    ++b;
  while (e > b && IsBlankOrControl(msg[e - 1]))
    --e;
  return msg.substr(b, e - b);
}

// The entered bar diameters with the bar marks they serve, in parameter table order.
struct TEnteredDiameter {
  int TWallInput::*dia;
  const char *marks;
};
constexpr std::array<TEnteredDiameter, 7> EnteredDiameters{{
    {&TWallInput::phS, "Poz 1"},
    {&TWallInput::phF, "Poz 4"},
    {&TWallInput::phU, "Poz 7"},
    {&TWallInput::phT, "Poz 2"},
    {&TWallInput::phH, "Poz 3"},
    {&TWallInput::phK, "Poz 8"},
    {&TWallInput::phD, "Poz 5, 6, 9"},
}};
static_assert(EnteredDiameters.size() == 7);

constexpr int MinDia = BarDiameters.front(), MaxDia = BarDiameters.back();

} // namespace

std::string ValidateInput(const TWallInput &in, const TGeo &geo) {
  std::string msg;
  // Each condition is the one that must hold; a NaN anywhere in it therefore fails the rule.
  if (!(in.h > 0 && in.tTop > 0 && in.tBot > 0 && in.b1 >= 0 && in.b3 > 0 && in.df > 0 &&
        in.d1 > 0 && in.d3 > 0))
    msg += "Sve dimenzije zida i temelja moraju biti pozitivne. ";
  if (!(in.tBot + 1e-9 >= in.tTop))
    msg += "Debljina zida u vrhu ne smije biti veća od debljine u dnu. ";
  if (geo.xBT >= geo.B) msg += "Stražnje lice zida izlazi izvan stražnje pete. ";
  if (!(0 <= in.beta && in.beta <= in.phiB))
    msg += "Nagib terena mora biti 0 <= beta <= fi'k zasipa. ";
  if (in.useKey && !(in.kx >= 0 && geo.B + 1e-9 >= in.kx + std::max(in.kbt, in.kbb)))
    msg += "Posmični zub mora biti unutar širine temelja. ";
  if (in.useKey && !(in.kh > 0 && in.kbt > 0 && in.kbb > 0))
    msg += "Dimenzije zuba moraju biti pozitivne. ";
  if (!in.drn && !(in.phiF >= 5)) msg += "Kut trenja temeljnog tla mora biti >= 5°. ";
  if (in.drn && !(in.cuF > 0)) msg += "Za nedrenirane uvjete potrebno je cu > 0. ";
  if (!(0 <= in.hf && in.hf <= geo.H))
    msg += "Visina tla ispred zida hf mora biti 0 <= hf <= d + h. ";
  if (!(0 <= in.psi2 && in.psi2 <= 1)) msg += "psi2 mora biti u granicama 0 - 1. ";
  if (!(in.A1G > 0 && in.A2G > 0 && in.M2phi > 0 && in.M2c > 0 && in.M2cu > 0 && in.R3 > 0 &&
        in.gmc > 0 && in.gms > 0))
    msg += "Parcijalni faktori moraju biti pozitivni. ";
  if (!(0 < in.etaP && in.etaP <= 1)) msg += "eta_p mora biti 0 < eta_p <= 1. ";
  if (!(in.cnom > 0 && in.phS >= 1 && in.phT >= 1 && in.phH >= 1 && in.phF >= 1 && in.phU >= 1 &&
        in.phD >= 1 && in.phK >= 1))
    msg += "Zaštitni sloj i promjeri šipki moraju biti pozitivni. ";
  if (!(in.sW > 0 && in.sF > 0 && in.sK > 0)) msg += "Razmaci šipki moraju biti pozitivni. ";
  if (!(in.L > 0)) msg += "Duljina zida L mora biti pozitivna. ";
  if (in.eq && !(in.r > 0)) msg += "Faktor r mora biti pozitivan. ";

  // The bars that the selection, the schedule's masses and the drawings know; a diameter
  // below 1 mm is already refused above.
  for (const TEnteredDiameter &e : EnteredDiameters) {
    const int dia = in.*e.dia;
    if (dia >= 1 && (dia < MinDia || dia > MaxDia))
      msg += "Promjer šipki " + std::string(e.marks) + " mora biti između " +
             std::to_string(MinDia) + " i " + std::to_string(MaxDia) + " mm. ";
  }
  // Both covers and the thinnest bar must fit into the thinnest member: the stem at its top,
  // the footing at its ends or at the stem, and the key. A member without thickness is refused
  // above.
  double thinnest = std::min({in.tTop, in.df, in.d1, in.d3});
  if (geo.hasKey) thinnest = std::min({thinnest, in.kh, in.kbt, in.kbb});
  if (in.cnom > 0 && thinnest > 0 && in.cnom / 500 + MinDia / 1000.0 > thinnest)
    msg += "Zaštitni sloj cnom je prevelik: u najtanjem dijelu zida, temelja ili zuba ne ostaje "
           "mjesta za šipke. ";
  double largest = std::max({in.h, in.tTop, in.tBot, in.b1, in.b3, in.df, in.d1, in.d3});
  if (geo.hasKey) largest = std::max({largest, in.kh, in.kbt, in.kbb});
  if (largest > MaxMemberSize)
    msg += "Dimenzije zida, temelja i zuba ne smiju biti veće od " + F0(MaxMemberSize) + " m. ";
  if (in.L > MaxWallLength)
    msg += "Duljina zida L ne smije biti veća od " + F0(MaxWallLength) + " m. ";
  const auto tooDense = [](double s) { return s > 0 && s < MinBarSpacing; };
  if (tooDense(in.sW) || tooDense(in.sF) || (geo.hasKey && tooDense(in.sK)))
    msg += "Razmaci šipki moraju biti najmanje " + F0(100 * MinBarSpacing) + " cm. ";
  return Trimmed(msg);
}

std::string ValidateChoices(const TParamValues &values) {
  std::string msg;
  for (int i = 0; i < ParamCount; ++i) {
    if (ParDefs[i].kind != pkChoice || IsOptionIndex(i, values[i])) continue;
    const int last = ChoiceCount(i) - 1;
    msg += "Parametar " + std::string(ParDefs[i].key) + " (" + MarkupToPlain(ParDefs[i].label) +
           ") mora imati jednu od ponuđenih vrijednosti 0 " + (last == 1 ? "ili" : "do") + " " +
           std::to_string(last) + ". ";
  }
  return Trimmed(msg);
}

std::string ValidateRanges(const TParamValues &values) {
  std::string msg;
  const auto number = [](double x) {
    std::string text = FileNumber(x);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
  };
  for (int i = 0; i < ParamCount; ++i) {
    const TParDef &d = ParDefs[i];
    // A NaN is no value that a file or the editor gives; the calculation reports it as an
    // arithmetic fault.
    if (d.kind != pkNumber || d.range.ruled || std::isnan(values[i]) || InRange(d.range, values[i]))
      continue;
    const TParRange &r = d.range;
    std::string condition;
    if (std::isfinite(r.lo)) condition = number(r.lo) + (r.loOpen ? " < " : " <= ");
    condition += d.key;
    if (std::isfinite(r.hi)) condition += (r.hiOpen ? " < " : " <= ") + number(r.hi);
    if (!std::isfinite(r.lo) || !std::isfinite(r.hi)) {
      // One bound only: "qQ >= 0" reads better than "0 <= qQ".
      condition =
          std::string(d.key) + (std::isfinite(r.lo) ? (r.loOpen ? " > " : " >= ") + number(r.lo)
                                                    : (r.hiOpen ? " < " : " <= ") + number(r.hi));
    }
    const std::string unit = MarkupToPlain(d.unit);
    if (unit == "°")
      condition += unit;
    else if (!unit.empty() && unit != "–")
      condition += " " + unit;
    msg += "Parametar " + std::string(d.key) + " (" + MarkupToPlain(d.label) + ") mora biti " +
           condition + ". ";
  }
  return Trimmed(msg);
}

std::string ValidateParams(const TParamValues &values, const TWallInput &in, const TGeo &geo) {
  std::string msg;
  for (const std::string &part :
       {ValidateInput(in, geo), ValidateRanges(values), ValidateChoices(values)})
    if (!part.empty()) msg += (msg.empty() ? "" : " ") + part;
  return msg;
}
