// The sixteen rules that the design input must meet before anything is calculated.
#include "calc/validation.h"

#include <algorithm>

namespace {

bool IsBlankOrControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7F;
}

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

  size_t b = 0, e = msg.size();
  while (b < e && IsBlankOrControl(msg[b]))
    ++b;
  while (e > b && IsBlankOrControl(msg[e - 1]))
    --e;
  return msg.substr(b, e - b);
}
