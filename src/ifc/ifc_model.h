// The IFC2X3 model of the wall (Coordination View): project structure, footing with key and
// wall as extruded solids of concrete, and every bar of the wall length as a mapped swept disk.
#pragma once

#include "calc/results.h"
#include "ifc/step_writer.h"
#include "input/parameters.h"
#include "input/project_info.h"

#include <string>

// Adds every entity of the model to the writer, in file order. Throws TFault when the results
// are not valid or the number of bars leaves the integer range. The project, site and building
// take their names from the project's data where it is given.
void BuildIfcModel(TIfcW &writer, const TParamValues &params, const TResults &results,
                   const TProjectInfo &info = {});

// The IFC file of the model, as bytes; fileName is stamped into the header.
std::string IfcModelText(const TParamValues &params, const TResults &results,
                         const std::string &fileName, const TLocalTime &time, TRandomSource random,
                         const TProjectInfo &info = {});

// Builds the model and writes it to path through a temporary file; throws TFault.
void ExportIfc(const std::string &path, const TParamValues &params, const TResults &results,
               const TLocalTime &time, TRandomSource random, const TProjectInfo &info = {});
