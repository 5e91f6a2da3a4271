// The 84-row parameter table and the one parameter set built on it.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

constexpr int ParamCount = 84;

enum TParKind : uint8_t { pkNumber = 0, pkChoice = 1 };

// The values of a number parameter that make physical sense: from lo to hi, each end included
// unless open; an infinite end is no bound. ruled: the validation checks the range by a rule
// of its own, with its own message (often together with other parameters: beta <= phi`_k of
// the backfill, the key within the footing); the others are checked one by one, by the range.
struct TParRange {
  double lo = -std::numeric_limits<double>::infinity();
  double hi = std::numeric_limits<double>::infinity();
  bool loOpen = false, hiOpen = false;
  bool ruled = false;
};

constexpr TParRange AnyValue{};
constexpr TParRange Closed(double lo, double hi) {
  return {lo, hi, false, false};
}
constexpr TParRange Open(double lo, double hi) {
  return {lo, hi, true, true};
}
constexpr TParRange LeftOpen(double lo, double hi) {
  return {lo, hi, true, false};
}
constexpr TParRange RightOpen(double lo, double hi) {
  return {lo, hi, false, true};
}
constexpr TParRange AtLeast(double lo) {
  return {lo, std::numeric_limits<double>::infinity(), false, false};
}
constexpr TParRange Above(double lo) {
  return {lo, std::numeric_limits<double>::infinity(), true, false};
}
constexpr TParRange Ruled(TParRange r) {
  r.ruled = true;
  return r;
}

// True when x lies in the range; never for NaN.
constexpr bool InRange(const TParRange &r, double x) {
  return (r.loOpen ? x > r.lo : x >= r.lo) && (r.hiOpen ? x < r.hi : x <= r.hi);
}

struct TParDef {
  const char *key;     // short ASCII name: the .pzid key and the key of clickable figure values
  const char *label;   // editor caption in inline markup, UTF-8
  const char *unit;    // unit caption in inline markup; empty for choices
  uint8_t group;       // editor group, index into GroupNames
  double defaultValue; // for a choice the default option index
  TParKind kind;
  const char *options; // option texts joined by '|'; empty for a number
  TParRange range;     // for a number its physical range; for a choice none (its options)
};

// 84 doubles in table order; a choice holds its zero-based option index.
using TParamValues = std::array<double, ParamCount>;

// The table in parameter-number order (the order of the set and of the .pzid lines); the
// material and ground-type names of the calculation are the option texts of its choices.
inline constexpr std::array<TParDef, ParamCount> ParDefs{{
    {"h", "Visina zida iznad temelja h", "m", 0, 4, pkNumber, "", Ruled(LeftOpen(0, 100))},    // 0
    {"tTop", "Debljina zida u vrhu b_o", "m", 0, 0.25, pkNumber, "", Ruled(LeftOpen(0, 100))}, // 1
    {"tBot", "Debljina zida u dnu b_u", "m", 0, 0.4, pkNumber, "", Ruled(LeftOpen(0, 100))},   // 2
    {"L", "Duljina zida L (iskaz, IFC)", "m", 0, 10, pkNumber, "", Ruled(LeftOpen(0, 1000))},  // 3
    {"b1", "Duljina prednje pete b_1", "m", 1, 1, pkNumber, "", Ruled(Closed(0, 100))},        // 4
    {"b3", "Duljina stražnje pete b_3", "m", 1, 2.2, pkNumber, "", Ruled(LeftOpen(0, 100))},   // 5
    {"df", "Debljina ploče uz zid d", "m", 1, 0.5, pkNumber, "", Ruled(LeftOpen(0, 100))},     // 6
    {"d1", "Debljina na kraju prednje pete d_1", "m", 1, 0.4, pkNumber, "",
     Ruled(LeftOpen(0, 100))}, // 7
    {"d3", "Debljina na kraju stražnje pete d_3", "m", 1, 0.4, pkNumber, "",
     Ruled(LeftOpen(0, 100))},                                   // 8
    {"useKey", "Posmični zub", "", 2, 1, pkChoice, "ne|da", {}}, // 9
    {"kx", "Udaljenost zuba od prednjeg ruba x_z", "m", 2, 1, pkNumber, "",
     Ruled(AtLeast(0))},                                                           // 10
    {"kh", "Visina zuba h_z", "m", 2, 0.5, pkNumber, "", Ruled(LeftOpen(0, 100))}, // 11
    {"kbt", "Širina zuba uz temeljnu plohu b_{z,g}", "m", 2, 0.4, pkNumber, "",
     Ruled(LeftOpen(0, 100))},                                                                // 12
    {"kbb", "Širina zuba u dnu b_{z,d}", "m", 2, 0.4, pkNumber, "", Ruled(LeftOpen(0, 100))}, // 13
    {"hf", "Visina tla ispred zida (od dna temelja) h_f", "m", 3, 1, pkNumber, "",
     Ruled(AtLeast(0))}, // 14
    {"beta", "Nagib terena iza zida \\beta", "°", 3, 0, pkNumber, "",
     Ruled(RightOpen(0, 90))}, // 15
    {"cls",
     "Razred betona",
     "",
     4,
     2,
     pkChoice,
     "C20/25|C25/30|C30/37|C35/45|C40/50|C45/55|C50/60",
     {}},                                                                               // 16
    {"stl", "Armaturni čelik", "", 4, 1, pkChoice, "B500A|B500B|B500C", {}},            // 17
    {"gc", "Zapreminska težina AB \\gamma_c", "kN/m^3", 4, 25, pkNumber, "", Above(0)}, // 18
    {"gmc", "Parcijalni koeficijent betona \\gamma_C", "–", 4, 1.5, pkNumber, "",
     Ruled(Above(0))}, // 19
    {"gms", "Parcijalni koeficijent čelika \\gamma_S", "–", 4, 1.15, pkNumber, "",
     Ruled(Above(0))},                                                                        // 20
    {"cnom", "Zaštitni sloj c_{nom}", "mm", 10, 50, pkNumber, "", Ruled(Above(0))},           // 21
    {"wmax", "Dopuštena širina pukotine w_{max}", "mm", 10, 0.3, pkNumber, "", Above(0)},     // 22
    {"crp", "Koeficijent puzanja \\phi(\\inf,t_0)", "–", 10, 2, pkNumber, "", Closed(0, 10)}, // 23
    {"exp",
     "Razred izloženosti (razred konstrukcije S4)",
     "",
     10,
     4,
     pkChoice,
     "X0|XC1|XC2|XC3|XC4|XD1|XD2|XD3|XS1|XS2|XS3",
     {}}, // 24
    {"drn",
     "Uvjeti u temeljnom tlu",
     "",
     5,
     0,
     pkChoice,
     "drenirani (fi, c)|nedrenirani (cu)",
     {}}, // 25
    {"gF", "Zapreminska težina temeljnog tla \\gamma", "kN/m^3", 5, 19, pkNumber, "",
     Above(0)},                                                                                // 26
    {"phiF", "Kut trenja temeljnog tla \\phi`_k", "°", 5, 30, pkNumber, "", RightOpen(0, 90)}, // 27
    {"cF", "Kohezija temeljnog tla c`_k", "kPa", 5, 0, pkNumber, "", AtLeast(0)},              // 28
    {"cuF", "Nedrenirana čvrstoća c_{u,k}", "kPa", 5, 0, pkNumber, "", AtLeast(0)},            // 29
    {"usePas",
     "Pasivni otpor ispred zida",
     "",
     5,
     0,
     pkChoice,
     "zanemaruje se|uzima se u obzir",
     {}}, // 30
    {"etaP", "Faktor mobilizacije pasivnog otpora \\eta_p", "–", 5, 0.5, pkNumber, "",
     Ruled(LeftOpen(0, 1))}, // 31
    {"useDa",
     "Nepredviđeni iskop \\Delta a (9.3.2.2)",
     "",
     5,
     1,
     pkChoice,
     "ne|uzima se u obzir",
     {}},                                                                                 // 32
    {"gB", "Zapreminska težina zasipa \\gamma", "kN/m^3", 6, 19, pkNumber, "", Above(0)}, // 33
    {"phiB", "Kut trenja zasipa \\phi`_k", "°", 6, 30, pkNumber, "", RightOpen(0, 90)},   // 34
    {"cB", "Kohezija zasipa c`_k", "kPa", 6, 0, pkNumber, "", AtLeast(0)},                // 35
    {"dV", "Kut trenja na fiktivnoj ravnini \\delta_v", "°", 6, 0, pkNumber, "",
     Open(-90, 90)}, // 36
    {"dWr", "Omjer trenja tlo–zid \\delta_w/\\phi`", "–", 6, 0.67, pkNumber, "",
     Closed(0, 1)},                                               // 37
    {"OCR", "OCR (za K_0)", "–", 6, 1, pkNumber, "", AtLeast(1)}, // 38
    {"kType",
     "Tlak tla za dokaze stabilnosti",
     "",
     6,
     0,
     pkChoice,
     "aktivni (Ka)|mirovanje (K0)|povećani aktivni",
     {}}, // 39
    {"kappa", "Faktor povećanja \\kappa (stabilnost)", "–", 6, 0.5, pkNumber, "",
     Closed(0, 1)}, // 40
    {"kTypeS",
     "Tlak tla za dimenzioniranje armature",
     "",
     6,
     1,
     pkChoice,
     "aktivni (Ka)|mirovanje (K0)|povećani aktivni",
     {}}, // 41
    {"kappaS", "Faktor povećanja \\kappa (armatura)", "–", 6, 0.5, pkNumber, "",
     Closed(0, 1)},                                                                         // 42
    {"qG", "Stalno površinsko opterećenje q_{G,k}", "kPa", 7, 0, pkNumber, "", AtLeast(0)}, // 43
    {"qQ", "Promjenjivo površinsko opterećenje q_{Q,k}", "kPa", 7, 10, pkNumber, "",
     AtLeast(0)},                                                                             // 44
    {"Vg", "Stalna vertikalna sila na vrhu V_{G,k}", "kN/m", 7, 0, pkNumber, "", AtLeast(0)}, // 45
    {"Hg", "Stalna horizontalna sila na vrhu H_{G,k}", "kN/m", 7, 0, pkNumber, "", AnyValue}, // 46
    {"Vq", "Promjenjiva vertikalna sila na vrhu V_{Q,k}", "kN/m", 7, 0, pkNumber, "",
     AtLeast(0)}, // 47
    {"Hq", "Promjenjiva horizontalna sila na vrhu H_{Q,k}", "kN/m", 7, 0, pkNumber, "",
     AnyValue},                                                                             // 48
    {"psi2", "Kombinacijski faktor \\psi_2", "–", 7, 0, pkNumber, "", Ruled(Closed(0, 1))}, // 49
    {"eq", "Potresna proračunska situacija", "", 8, 1, pkChoice, "ne|da", {}},              // 50
    {"agR", "Referentno ubrzanje a_{gR} (T = 475 god.)", "g", 8, 0.16, pkNumber, "",
     Closed(0, 2)},                                                                         // 51
    {"gI", "Faktor važnosti \\gamma_I", "–", 8, 1, pkNumber, "", Above(0)},                 // 52
    {"gt", "Tip temeljnog tla", "", 8, 1, pkChoice, "A|B|C|D|E", {}},                       // 53
    {"r", "Faktor r (HRN EN 1998-5, Tabl. 7.1)", "–", 8, 1, pkNumber, "", Ruled(Above(0))}, // 54
    {"kvUse", "Vertikalno ubrzanje k_v", "", 8, 1, pkChoice, "zanemaruje se|uzima se", {}}, // 55
    {"EMphi", "\\gamma_{\\phi`} u potresu", "–", 8, 1.25, pkNumber, "", Above(0)},          // 56
    {"EMcu", "\\gamma_{cu} u potresu", "–", 8, 1.4, pkNumber, "", Above(0)},                // 57
    {"A1G", "A1: \\gamma_G (nepovoljno)", "–", 9, 1.35, pkNumber, "", Ruled(Above(0))},     // 58
    {"A1Gf", "A1: \\gamma_{G,fav} (povoljno)", "–", 9, 1, pkNumber, "", Above(0)},          // 59
    {"A1Q", "A1: \\gamma_Q", "–", 9, 1.5, pkNumber, "", Above(0)},                          // 60
    {"A2G", "A2: \\gamma_G (nepovoljno)", "–", 9, 1, pkNumber, "", Ruled(Above(0))},        // 61
    {"A2Gf", "A2: \\gamma_{G,fav} (povoljno)", "–", 9, 1, pkNumber, "", Above(0)},          // 62
    {"A2Q", "A2: \\gamma_Q", "–", 9, 1.3, pkNumber, "", Above(0)},                          // 63
    {"M2phi", "M2: \\gamma_{\\phi`}", "–", 9, 1.25, pkNumber, "", Ruled(Above(0))},         // 64
    {"M2c", "M2: \\gamma_{c`}", "–", 9, 1.25, pkNumber, "", Ruled(Above(0))},               // 65
    {"M2cu", "M2: \\gamma_{cu}", "–", 9, 1.4, pkNumber, "", Ruled(Above(0))},               // 66
    {"R3", "R3: \\gamma_R (nosivost, klizanje, otpor tla)", "–", 9, 1, pkNumber, "",
     Ruled(Above(0))},                                                                    // 67
    {"EGd", "EQU: \\gamma_{G,dst}", "–", 9, 1.1, pkNumber, "", Above(0)},                 // 68
    {"EGs", "EQU: \\gamma_{G,stb}", "–", 9, 0.9, pkNumber, "", Above(0)},                 // 69
    {"EQd", "EQU: \\gamma_{Q,dst}", "–", 9, 1.5, pkNumber, "", Above(0)},                 // 70
    {"Ephi", "EQU: \\gamma_{\\phi`}", "–", 9, 1.25, pkNumber, "", Above(0)},              // 71
    {"auto", "Automatski izbor armature", "", 10, 1, pkChoice, "ne (ručni unos)|da", {}}, // 72
    {"phS", "Zid – stražnje lice Poz 1 \\O", "mm", 10, 16, pkNumber, "",
     Ruled(Closed(8, 28))},                                                                    // 73
    {"phF", "Zid – prednje lice Poz 4 \\O", "mm", 10, 10, pkNumber, "", Ruled(Closed(8, 28))}, // 74
    {"phU", "U vilica na vrhu Poz 7 \\O", "mm", 10, 12, pkNumber, "", Ruled(Closed(8, 28))},   // 75
    {"sW", "Razmak šipki u zidu (Poz 1, 4, 7)", "cm", 10, 15, pkNumber, "",
     Ruled(AtLeast(5))}, // 76
    {"phT", "Temelj – donja zona Poz 2 \\O", "mm", 10, 14, pkNumber, "",
     Ruled(Closed(8, 28))}, // 77
    {"phH", "Temelj – gornja zona Poz 3 \\O", "mm", 10, 16, pkNumber, "",
     Ruled(Closed(8, 28))}, // 78
    {"sF", "Razmak šipki u temelju (Poz 2, 3)", "cm", 10, 15, pkNumber, "",
     Ruled(AtLeast(5))}, // 79
    {"phK", "Posmični zub – U spona Poz 8 \\O", "mm", 10, 12, pkNumber, "",
     Ruled(Closed(8, 28))},                                                             // 80
    {"sK", "Razmak šipki zuba (Poz 8)", "cm", 10, 15, pkNumber, "", Ruled(AtLeast(5))}, // 81
    {"phD", "Razdjelna armatura Poz 5, 6, 9 \\O", "mm", 10, 10, pkNumber, "",
     Ruled(Closed(8, 28))}, // 82
    // Appended after the first 83 so that older files keep their meaning; shown in its group.
    {"gRd",
     "Tlo za \\gamma_{Rd} (HRN EN 1998-5, Tabl. F.2)",
     "",
     8,
     0,
     pkChoice,
     "(sr.) zbijeni pijesak|rahli suhi pijesak|rahli zasićeni pijesak|"
     "neosjetljiva glina|osjetljiva glina",
     {}}, // 83
}};

inline constexpr std::array<const char *, 11> GroupNames{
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

// Parameter numbers by key ("auto" is pnAuto): code indexes the set and the table with these,
// never with bare numbers. The table is checked against them where it is compiled.
enum TParNumber : int {
  pnH = 0,
  pnTTop,
  pnTBot,
  pnL,
  pnB1,
  pnB3,
  pnDf,
  pnD1,
  pnD3,
  pnUseKey,
  pnKx,
  pnKh,
  pnKbt,
  pnKbb,
  pnHf,
  pnBeta,
  pnCls,
  pnStl,
  pnGc,
  pnGmc,
  pnGms,
  pnCnom,
  pnWmax,
  pnCrp,
  pnExp,
  pnDrn,
  pnGF,
  pnPhiF,
  pnCF,
  pnCuF,
  pnUsePas,
  pnEtaP,
  pnUseDa,
  pnGB,
  pnPhiB,
  pnCB,
  pnDV,
  pnDWr,
  pnOCR,
  pnKType,
  pnKappa,
  pnKTypeS,
  pnKappaS,
  pnQG,
  pnQQ,
  pnVg,
  pnHg,
  pnVq,
  pnHq,
  pnPsi2,
  pnEq,
  pnAgR,
  pnGI,
  pnGt,
  pnR,
  pnKvUse,
  pnEMphi,
  pnEMcu,
  pnA1G,
  pnA1Gf,
  pnA1Q,
  pnA2G,
  pnA2Gf,
  pnA2Q,
  pnM2phi,
  pnM2c,
  pnM2cu,
  pnR3,
  pnEGd,
  pnEGs,
  pnEQd,
  pnEphi,
  pnAuto,
  pnPhS,
  pnPhF,
  pnPhU,
  pnSW,
  pnPhT,
  pnPhH,
  pnSF,
  pnPhK,
  pnSK,
  pnPhD,
  pnGRd
};
static_assert(pnGRd == ParamCount - 1);

void LoadDefaults(TParamValues &values);
// Parameter number of key (ASCII case ignored), -1 when none matches.
int FindParam(const std::string &key);
// Number of options of parameter i: 0 for a number, else one more than the '|' separators.
constexpr int ChoiceCount(int i) {
  if (i < 0 || i >= ParamCount || !*ParDefs[i].options) return 0;
  int n = 1;
  for (const char *c = ParDefs[i].options; *c; ++c)
    if (*c == '|') ++n;
  return n;
}
// Option n of parameter i; empty when n is out of range.
std::string ChoiceText(int i, int n);
// True when x is one of the option indices of choice parameter i: a whole number from 0 to
// ChoiceCount(i) - 1. False for a number parameter and for NaN.
bool IsOptionIndex(int i, double x);
// The range of number parameter i as an interval ("[0, 90)", "(0, ∞)"); empty for a choice
// and for a number without bounds.
std::string RangeText(int i);
