// Parameter values and changes as the user reads them.
#include "design/design_changes.h"

#include "doc/markup.h"
#include "input/pzid_file.h"

#include <algorithm>
#include <cmath>

std::string ParamValueText(int index, double value) {
  std::string s = FileNumber(value);
  std::replace(s.begin(), s.end(), '.', ',');
  // The choice is held as a double, so it is rounded to the nearest whole option number before its
  // text is looked up; choices return here without a unit.
  if (ParDefs[index].kind == pkChoice)
    return s + " (" + ChoiceText(index, static_cast<int>(std::lrint(value))) + ")";
  const std::string unit = MarkupToPlain(ParDefs[index].unit);
  return unit.empty() || unit == "–" ? s : s + " " + unit;
}

// Compares exactly, with no tolerance: a base value that lies between two grid values is listed as
// changed once params holds the nearest grid value. Parameters that are not free are not looked
// at.
std::vector<std::string> ChangedParams(const TDesignSpace &space, const TParamValues &params) {
  std::vector<std::string> out;
  for (const TFreeParam &f : space.free)
    if (params[f.index] != space.base[f.index])
      out.push_back(std::string(ParDefs[f.index].key) + " = " +
                    ParamValueText(f.index, params[f.index]));
  return out;
}

std::string ChangesText(const TDesignSpace &space, const TParamValues &params) {
  std::string s;
  for (const std::string &change : ChangedParams(space, params))
    s += (s.empty() ? "" : ", ") + change;
  return s.empty() ? "bez promjena" : s;
}
