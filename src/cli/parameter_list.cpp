// The parameter table in plain text.
#include "cli/parameter_list.h"

#include "doc/markup.h"
#include "input/param_applies.h"
#include "input/parameters.h"
#include "input/project_info.h"
#include "input/pzid_file.h"

std::string ParameterList() {
  std::string out = "key\tlabel\tunit\tdefault\toptions\trange\tapplies\n";
  for (int i = 0; i < ParamCount; ++i) {
    const TParDef &d = ParDefs[i];
    out += std::string(d.key) + '\t' + MarkupToPlain(d.label) + '\t' + MarkupToPlain(d.unit) +
           '\t' + FileNumber(d.defaultValue) + '\t';
    for (int n = 0; n < ChoiceCount(i); ++n)
      out += (n ? " | " : "") + std::to_string(n) + " = " + MarkupToPlain(ChoiceText(i, n));
    out += '\t' + RangeText(i) + '\t' + AppliesWhenText(AppliesWhen(i)) + '\n';
  }
  // The project's texts: no unit, empty by default, any text of one line.
  for (const TProjectFieldDef &f : ProjectFields)
    out += std::string(f.key) + '\t' + f.label + "\t\t\t\ttext, up to " +
           std::to_string(ProjectTextLimit) + " characters\t\n";
  return out;
}
