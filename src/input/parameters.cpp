// The parameter table: every design input once, with its key, editor caption, group, default
// and option list; and the four operations on a parameter set.
#include "input/parameters.h"

namespace {

constexpr bool SameKeyIgnoringCase(const char *a, const char *b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (; *a && *b; ++a, ++b)
    if (lower(*a) != lower(*b)) return false;
  return *a == *b;
}

constexpr int OptionCount(const char *options) {
  if (!*options) return 0;
  int n = 1;
  for (; *options; ++options)
    if (*options == '|') ++n;
  return n;
}

} // namespace

constexpr std::array<TParDef, ParamCount> ParDefs{{
    {"h", "Visina zida iznad temelja h", "m", 0, 4, pkNumber, ""},                  // 0
    {"tTop", "Debljina zida u vrhu b_o", "m", 0, 0.25, pkNumber, ""},               // 1
    {"tBot", "Debljina zida u dnu b_u", "m", 0, 0.4, pkNumber, ""},                 // 2
    {"L", "Duljina zida L (iskaz, IFC)", "m", 0, 10, pkNumber, ""},                 // 3
    {"b1", "Duljina prednje pete b_1", "m", 1, 1, pkNumber, ""},                    // 4
    {"b3", "Duljina stražnje pete b_3", "m", 1, 2.2, pkNumber, ""},                 // 5
    {"df", "Debljina ploče uz zid d", "m", 1, 0.5, pkNumber, ""},                   // 6
    {"d1", "Debljina na kraju prednje pete d_1", "m", 1, 0.4, pkNumber, ""},        // 7
    {"d3", "Debljina na kraju stražnje pete d_3", "m", 1, 0.4, pkNumber, ""},       // 8
    {"useKey", "Posmični zub", "", 2, 1, pkChoice, "ne|da"},                        // 9
    {"kx", "Udaljenost zuba od prednjeg ruba x_z", "m", 2, 1, pkNumber, ""},        // 10
    {"kh", "Visina zuba h_z", "m", 2, 0.5, pkNumber, ""},                           // 11
    {"kbt", "Širina zuba uz temeljnu plohu b_{z,g}", "m", 2, 0.4, pkNumber, ""},    // 12
    {"kbb", "Širina zuba u dnu b_{z,d}", "m", 2, 0.4, pkNumber, ""},                // 13
    {"hf", "Visina tla ispred zida (od dna temelja) h_f", "m", 3, 1, pkNumber, ""}, // 14
    {"beta", "Nagib terena iza zida \\beta", "°", 3, 0, pkNumber, ""},              // 15
    {"cls", "Razred betona", "", 4, 2, pkChoice,
     "C20/25|C25/30|C30/37|C35/45|C40/50|C45/55|C50/60"},                           // 16
    {"stl", "Armaturni čelik", "", 4, 1, pkChoice, "B500A|B500B|B500C"},            // 17
    {"gc", "Zapreminska težina AB \\gamma_c", "kN/m^3", 4, 25, pkNumber, ""},       // 18
    {"gmc", "Parcijalni koeficijent betona \\gamma_C", "–", 4, 1.5, pkNumber, ""},  // 19
    {"gms", "Parcijalni koeficijent čelika \\gamma_S", "–", 4, 1.15, pkNumber, ""}, // 20
    {"cnom", "Zaštitni sloj c_{nom}", "mm", 10, 50, pkNumber, ""},                  // 21
    {"wmax", "Dopuštena širina pukotine w_{max}", "mm", 10, 0.3, pkNumber, ""},     // 22
    {"crp", "Koeficijent puzanja \\phi(\\inf,t_0)", "–", 10, 2, pkNumber, ""},      // 23
    {"exp", "Razred izloženosti (razred konstrukcije S4)", "", 10, 4, pkChoice,
     "X0|XC1|XC2|XC3|XC4|XD1|XD2|XD3|XS1|XS2|XS3"}, // 24
    {"drn", "Uvjeti u temeljnom tlu", "", 5, 0, pkChoice,
     "drenirani (fi, c)|nedrenirani (cu)"},                                            // 25
    {"gF", "Zapreminska težina temeljnog tla \\gamma", "kN/m^3", 5, 19, pkNumber, ""}, // 26
    {"phiF", "Kut trenja temeljnog tla \\phi`_k", "°", 5, 30, pkNumber, ""},           // 27
    {"cF", "Kohezija temeljnog tla c`_k", "kPa", 5, 0, pkNumber, ""},                  // 28
    {"cuF", "Nedrenirana čvrstoća c_{u,k}", "kPa", 5, 0, pkNumber, ""},                // 29
    {"usePas", "Pasivni otpor ispred zida", "", 5, 0, pkChoice,
     "zanemaruje se|uzima se u obzir"},                                                 // 30
    {"etaP", "Faktor mobilizacije pasivnog otpora \\eta_p", "–", 5, 0.5, pkNumber, ""}, // 31
    {"useDa", "Nepredviđeni iskop \\Delta a (9.3.2.2)", "", 5, 1, pkChoice,
     "ne|uzima se u obzir"},                                                      // 32
    {"gB", "Zapreminska težina zasipa \\gamma", "kN/m^3", 6, 19, pkNumber, ""},   // 33
    {"phiB", "Kut trenja zasipa \\phi`_k", "°", 6, 30, pkNumber, ""},             // 34
    {"cB", "Kohezija zasipa c`_k", "kPa", 6, 0, pkNumber, ""},                    // 35
    {"dV", "Kut trenja na fiktivnoj ravnini \\delta_v", "°", 6, 0, pkNumber, ""}, // 36
    {"dWr", "Omjer trenja tlo–zid \\delta_w/\\phi`", "–", 6, 0.67, pkNumber, ""}, // 37
    {"OCR", "OCR (za K_0)", "–", 6, 1, pkNumber, ""},                             // 38
    {"kType", "Tlak tla za dokaze stabilnosti", "", 6, 0, pkChoice,
     "aktivni (Ka)|mirovanje (K0)|povećani aktivni"},                              // 39
    {"kappa", "Faktor povećanja \\kappa (stabilnost)", "–", 6, 0.5, pkNumber, ""}, // 40
    {"kTypeS", "Tlak tla za dimenzioniranje armature", "", 6, 1, pkChoice,
     "aktivni (Ka)|mirovanje (K0)|povećani aktivni"},                                    // 41
    {"kappaS", "Faktor povećanja \\kappa (armatura)", "–", 6, 0.5, pkNumber, ""},        // 42
    {"qG", "Stalno površinsko opterećenje q_{G,k}", "kPa", 7, 0, pkNumber, ""},          // 43
    {"qQ", "Promjenjivo površinsko opterećenje q_{Q,k}", "kPa", 7, 10, pkNumber, ""},    // 44
    {"Vg", "Stalna vertikalna sila na vrhu V_{G,k}", "kN/m", 7, 0, pkNumber, ""},        // 45
    {"Hg", "Stalna horizontalna sila na vrhu H_{G,k}", "kN/m", 7, 0, pkNumber, ""},      // 46
    {"Vq", "Promjenjiva vertikalna sila na vrhu V_{Q,k}", "kN/m", 7, 0, pkNumber, ""},   // 47
    {"Hq", "Promjenjiva horizontalna sila na vrhu H_{Q,k}", "kN/m", 7, 0, pkNumber, ""}, // 48
    {"psi2", "Kombinacijski faktor \\psi_2", "–", 7, 0, pkNumber, ""},                   // 49
    {"eq", "Potresna proračunska situacija", "", 8, 1, pkChoice, "ne|da"},               // 50
    {"agR", "Referentno ubrzanje a_{gR} (T = 475 god.)", "g", 8, 0.16, pkNumber, ""},    // 51
    {"gI", "Faktor važnosti \\gamma_I", "–", 8, 1, pkNumber, ""},                        // 52
    {"gt", "Tip temeljnog tla", "", 8, 1, pkChoice, "A|B|C|D|E"},                        // 53
    {"r", "Faktor r (HRN EN 1998-5, Tabl. 7.1)", "–", 8, 1, pkNumber, ""},               // 54
    {"kvUse", "Vertikalno ubrzanje k_v", "", 8, 1, pkChoice, "zanemaruje se|uzima se"},  // 55
    {"EMphi", "\\gamma_{\\phi`} u potresu", "–", 8, 1.25, pkNumber, ""},                 // 56
    {"EMcu", "\\gamma_{cu} u potresu", "–", 8, 1.4, pkNumber, ""},                       // 57
    {"A1G", "A1: \\gamma_G (nepovoljno)", "–", 9, 1.35, pkNumber, ""},                   // 58
    {"A1Gf", "A1: \\gamma_{G,fav} (povoljno)", "–", 9, 1, pkNumber, ""},                 // 59
    {"A1Q", "A1: \\gamma_Q", "–", 9, 1.5, pkNumber, ""},                                 // 60
    {"A2G", "A2: \\gamma_G (nepovoljno)", "–", 9, 1, pkNumber, ""},                      // 61
    {"A2Gf", "A2: \\gamma_{G,fav} (povoljno)", "–", 9, 1, pkNumber, ""},                 // 62
    {"A2Q", "A2: \\gamma_Q", "–", 9, 1.3, pkNumber, ""},                                 // 63
    {"M2phi", "M2: \\gamma_{\\phi`}", "–", 9, 1.25, pkNumber, ""},                       // 64
    {"M2c", "M2: \\gamma_{c`}", "–", 9, 1.25, pkNumber, ""},                             // 65
    {"M2cu", "M2: \\gamma_{cu}", "–", 9, 1.4, pkNumber, ""},                             // 66
    {"R3", "R3: \\gamma_R (nosivost, klizanje, otpor tla)", "–", 9, 1, pkNumber, ""},    // 67
    {"EGd", "EQU: \\gamma_{G,dst}", "–", 9, 1.1, pkNumber, ""},                          // 68
    {"EGs", "EQU: \\gamma_{G,stb}", "–", 9, 0.9, pkNumber, ""},                          // 69
    {"EQd", "EQU: \\gamma_{Q,dst}", "–", 9, 1.5, pkNumber, ""},                          // 70
    {"Ephi", "EQU: \\gamma_{\\phi`}", "–", 9, 1.25, pkNumber, ""},                       // 71
    {"auto", "Automatski izbor armature", "", 10, 1, pkChoice, "ne (ručni unos)|da"},    // 72
    {"phS", "Zid – stražnje lice Poz 1 \\O", "mm", 10, 16, pkNumber, ""},                // 73
    {"phF", "Zid – prednje lice Poz 4 \\O", "mm", 10, 10, pkNumber, ""},                 // 74
    {"phU", "U vilica na vrhu Poz 7 \\O", "mm", 10, 12, pkNumber, ""},                   // 75
    {"sW", "Razmak šipki u zidu (Poz 1, 4, 7)", "cm", 10, 15, pkNumber, ""},             // 76
    {"phT", "Temelj – donja zona Poz 2 \\O", "mm", 10, 14, pkNumber, ""},                // 77
    {"phH", "Temelj – gornja zona Poz 3 \\O", "mm", 10, 16, pkNumber, ""},               // 78
    {"sF", "Razmak šipki u temelju (Poz 2, 3)", "cm", 10, 15, pkNumber, ""},             // 79
    {"phK", "Posmični zub – U spona Poz 8 \\O", "mm", 10, 12, pkNumber, ""},             // 80
    {"sK", "Razmak šipki zuba (Poz 8)", "cm", 10, 15, pkNumber, ""},                     // 81
    {"phD", "Razdjelna armatura Poz 5, 6, 9 \\O", "mm", 10, 10, pkNumber, ""},           // 82
}};

constexpr std::array<const char *, 11> GroupNames{
    "Zid (vertikalni dio)",
    "Temeljna ploča",
    "Posmični zub",
    "Teren",
    "Gradiva",
    "Temeljno tlo i pasivni otpor",
    "Zasip iza zida",
    "Opterećenja (karakteristična)",
    "Potresno djelovanje",
    "Parcijalni faktori (PP3, HRN EN 1997-1/NA)",
    "Armatura i GSU",
};

namespace {

// Every row filled, keys non-empty and unique ignoring case (FindParam relies on it), groups
// in range, choices with options and a default inside them, numbers without options.
constexpr bool TableIsSound() {
  int choices = 0;
  for (int i = 0; i < ParamCount; ++i) {
    const TParDef &d = ParDefs[i];
    if (!d.key || !*d.key || !d.label || !d.unit || !d.options) return false;
    if (d.group >= GroupNames.size()) return false;
    for (int j = 0; j < i; ++j)
      if (SameKeyIgnoringCase(d.key, ParDefs[j].key)) return false;
    if (d.kind == pkChoice) {
      ++choices;
      if (*d.unit || OptionCount(d.options) < 2) return false;
      if (d.defaultValue < 0 || d.defaultValue >= OptionCount(d.options)) return false;
    } else if (*d.options) {
      return false;
    }
  }
  return choices == 13;
}
static_assert(TableIsSound(), "parameter table is malformed");
static_assert(GroupNames[10] != nullptr, "eleven editor groups");

} // namespace

void LoadDefaults(TParamValues &values) {
  for (int i = 0; i < ParamCount; ++i)
    values[i] = ParDefs[i].defaultValue;
}

int FindParam(const std::string &key) {
  // A key with an embedded NUL never matches (it would be cut short as a C string).
  if (key.empty() || key.find('\0') != std::string::npos) return -1;
  for (int i = 0; i < ParamCount; ++i)
    if (SameKeyIgnoringCase(key.c_str(), ParDefs[i].key)) return i;
  return -1;
}

int ChoiceCount(int i) {
  if (i < 0 || i >= ParamCount) return 0;
  return OptionCount(ParDefs[i].options);
}

std::string ChoiceText(int i, int n) {
  if (i < 0 || i >= ParamCount || n < 0) return {};
  const std::string text = std::string(ParDefs[i].options) + '|';
  size_t start = 0;
  int counter = 0;
  for (size_t p = 0; p < text.size(); ++p) {
    if (text[p] != '|') continue;
    if (counter == n) return text.substr(start, p - start);
    start = p + 1;
    ++counter;
  }
  return {};
}

bool IsOptionIndex(int i, double x) {
  const int count = ChoiceCount(i);
  if (!(x >= 0 && x < count)) return false;
  return x == static_cast<double>(static_cast<int>(x));
}
