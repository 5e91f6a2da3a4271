// The parameter table: every design input once, with its key, editor caption, group, default
// and option list; and the four operations on a parameter set.
#include "input/parameters.h"

#include "input/pzid_file.h"

#include <cmath>
#include <iterator>

namespace {

// Folds only A to Z, so the result does not depend on the locale and bytes of UTF-8 sequences
// compare as they are. It is constexpr because the compile-time table check and the run-time
// FindParam must agree on which keys are the same.
constexpr bool SameKeyIgnoringCase(const char *a, const char *b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (; *a && *b; ++a, ++b)
    if (lower(*a) != lower(*b)) return false;
  // At least one string has ended here, so equality means both have: "kb" against "kbt" compares
  // NUL with 't' and fails.
  return *a == *b;
}

// Case counts here, unlike in the key search, so a key respelled in one table only stops the
// build.
constexpr bool SameText(const char *a, const char *b) {
  for (; *a && *b; ++a, ++b)
    if (*a != *b) return false;
  return *a == *b;
}

// Every row filled, keys non-empty and unique ignoring case (FindParam relies on it), groups
// in range, choices with options and a default inside them and no range, numbers without
// options and with a default inside their range.
constexpr bool TableIsSound() {
  int choices = 0;
  for (int i = 0; i < ParamCount; ++i) {
    const TParDef &d = ParDefs[i];
    if (!d.key || !*d.key || !d.label || !d.unit || !d.options) return false;
    if (d.group >= GroupNames.size()) return false;
    // Comparing with the earlier rows alone still covers each pair of keys once.
    for (int j = 0; j < i; ++j)
      if (SameKeyIgnoringCase(d.key, ParDefs[j].key)) return false;
    if (d.kind == pkChoice) {
      ++choices;
      if (d.range.lo != AnyValue.lo || d.range.hi != AnyValue.hi || d.range.ruled) return false;
      if (*d.unit || ChoiceCount(i) < 2) return false;
      if (d.defaultValue < 0 || d.defaultValue >= ChoiceCount(i)) return false;
    } else if (*d.options || !(d.range.lo <= d.range.hi) || !InRange(d.range, d.defaultValue)) {
      return false;
    }
  }
  // The number of choice rows is pinned: adding or removing one, or changing a row's kind, needs
  // this number changed too.
  return choices == 14;
}
static_assert(TableIsSound(), "parameter table is malformed");
// A list with fewer names than the array's size would leave null pointers at its end; this catches
// that for the last group.
static_assert(GroupNames[10] != nullptr, "eleven editor groups");

// Each parameter number names the row of its key, every row once and in order.
struct TNumberedKey {
  TParNumber number;
  const char *key;
};
constexpr TNumberedKey NumberedKeys[] = {
    {pnH, "h"},         {pnTTop, "tTop"},     {pnTBot, "tBot"},     {pnL, "L"},
    {pnB1, "b1"},       {pnB3, "b3"},         {pnDf, "df"},         {pnD1, "d1"},
    {pnD3, "d3"},       {pnUseKey, "useKey"}, {pnKx, "kx"},         {pnKh, "kh"},
    {pnKbt, "kbt"},     {pnKbb, "kbb"},       {pnHf, "hf"},         {pnBeta, "beta"},
    {pnCls, "cls"},     {pnStl, "stl"},       {pnGc, "gc"},         {pnGmc, "gmc"},
    {pnGms, "gms"},     {pnCnom, "cnom"},     {pnWmax, "wmax"},     {pnCrp, "crp"},
    {pnExp, "exp"},     {pnDrn, "drn"},       {pnGF, "gF"},         {pnPhiF, "phiF"},
    {pnCF, "cF"},       {pnCuF, "cuF"},       {pnUsePas, "usePas"}, {pnEtaP, "etaP"},
    {pnUseDa, "useDa"}, {pnGB, "gB"},         {pnPhiB, "phiB"},     {pnCB, "cB"},
    {pnDV, "dV"},       {pnDWr, "dWr"},       {pnOCR, "OCR"},       {pnKType, "kType"},
    {pnKappa, "kappa"}, {pnKTypeS, "kTypeS"}, {pnKappaS, "kappaS"}, {pnQG, "qG"},
    {pnQQ, "qQ"},       {pnVg, "Vg"},         {pnHg, "Hg"},         {pnVq, "Vq"},
    {pnHq, "Hq"},       {pnPsi2, "psi2"},     {pnEq, "eq"},         {pnAgR, "agR"},
    {pnGI, "gI"},       {pnGt, "gt"},         {pnR, "r"},           {pnKvUse, "kvUse"},
    {pnEMphi, "EMphi"}, {pnEMcu, "EMcu"},     {pnA1G, "A1G"},       {pnA1Gf, "A1Gf"},
    {pnA1Q, "A1Q"},     {pnA2G, "A2G"},       {pnA2Gf, "A2Gf"},     {pnA2Q, "A2Q"},
    {pnM2phi, "M2phi"}, {pnM2c, "M2c"},       {pnM2cu, "M2cu"},     {pnR3, "R3"},
    {pnEGd, "EGd"},     {pnEGs, "EGs"},       {pnEQd, "EQd"},       {pnEphi, "Ephi"},
    {pnAuto, "auto"},   {pnPhS, "phS"},       {pnPhF, "phF"},       {pnPhU, "phU"},
    {pnSW, "sW"},       {pnPhT, "phT"},       {pnPhH, "phH"},       {pnSF, "sF"},
    {pnPhK, "phK"},     {pnSK, "sK"},         {pnPhD, "phD"},       {pnGRd, "gRd"}};
static_assert(std::size(NumberedKeys) == ParamCount);

// The number test catches a gap or swap in this list or the enum; the key test catches a moved row
// in ParDefs. With the rows kx and kh swapped, i = 10 still has number 10, but the row's key is
// "kh" instead of "kx".
constexpr bool NumbersNameTheirRows() {
  for (int i = 0; i < ParamCount; ++i) {
    const TNumberedKey &k = NumberedKeys[i];
    if (k.number != i || !SameText(ParDefs[k.number].key, k.key)) return false;
  }
  return true;
}
static_assert(NumbersNameTheirRows(), "a parameter number does not name the row of its key");

} // namespace

// A choice receives its option index as a double, so cls starts at 2, which is C30/37.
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

std::string ChoiceText(int i, int n) {
  if (i < 0 || i >= ParamCount || n < 0) return {};
  // The added separator ends the last option like the others. For useKey and n = 1 the text is
  // "ne|da|": the bar at 2 moves start to 3, and the bar at 5 returns "da". A number parameter has
  // no options, so it yields an empty text for any n.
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
  // This must come before the cast, since converting NaN or a value outside int is undefined. For
  // a number parameter or a bad i the count is 0, and no x passes.
  if (!(x >= 0 && x < count)) return false;
  return x == static_cast<double>(static_cast<int>(x));
}

std::string RangeText(int i) {
  if (i < 0 || i >= ParamCount || ParDefs[i].kind != pkNumber) return {};
  const TParRange &r = ParDefs[i].range;
  if (std::isinf(r.lo) && std::isinf(r.hi)) return {};
  const auto bound = [](double x) { return std::isinf(x) ? std::string("∞") : FileNumber(x); };
  // An infinite end gets a round bracket even when its open flag is unset, as AtLeast and Above
  // leave it: AtLeast(0) reads "[0, ∞)".
  return std::string(r.loOpen || std::isinf(r.lo) ? "(" : "[") +
         (std::isinf(r.lo) ? "-∞" : bound(r.lo)) + ", " + bound(r.hi) +
         (r.hiOpen || std::isinf(r.hi) ? ")" : "]");
}
