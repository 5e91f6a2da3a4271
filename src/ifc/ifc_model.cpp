// The IFC2X3 model of wall, footing and bars.
#include "ifc/ifc_model.h"

#include "calc/materials.h"
#include "calc/schedule.h"
#include "doc/markup.h"
#include "input/fault.h"
#include "input/wall_input.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// Separates the references with commas and adds no brackets, since the callers write those
// themselves. An empty list gives an empty string.
std::string Join(const std::vector<std::string> &refs) {
  std::string s;
  for (size_t i = 0; i < refs.size(); ++i) {
    if (i > 0) s += ',';
    s += refs[i];
  }
  return s;
}

// Section x is IFC X, section y is IFC Z, the wall runs along IFC Y from 0 to L.
class TModel {
public:
  // Only references are kept, so the writer, input, results and project info must outlive the
  // model.
  TModel(TIfcW &w, const TWallInput &in, const TResults &res, const TProjectInfo &info)
      : w_(w), in_(in), res_(res), info_(info) {}

  // Writes the entities in dependency order: AddEntity returns the reference that later entities
  // embed in their text, so a part must exist before its user. The helpers read owner_, context_,
  // storeyPlace_ and the extrusion members, which therefore have to be set before the first
  // concrete member. Run it once per object, because bars_ is only ever appended to.
  void Build() {
    const double L = in_.L;
    // The cover is given in millimetres and the model is in metres: 50 becomes 0.05.
    const double c = in_.cnom / 1000;

    // Fixed part: 30 entities whose numbers nothing before them can shift.
    const std::string person = w_.AddEntity("IFCPERSON($,$,'Projektant',$,$,$,$,$)");
    const std::string org = w_.AddEntity("IFCORGANIZATION($,'Projektant',$,$,$)");
    const std::string personOrg =
        w_.AddEntity("IFCPERSONANDORGANIZATION(" + person + "," + org + ",$)");
    const std::string app = w_.AddEntity("IFCAPPLICATION(" + org + ",'1.0','Talvoren','Talvoren')");
    owner_ = w_.AddEntity("IFCOWNERHISTORY(" + personOrg + "," + app + ",$,.ADDED.,$,$,$,0)");
    const std::string uLen = w_.AddEntity("IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");
    const std::string uArea = w_.AddEntity("IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)");
    const std::string uVol = w_.AddEntity("IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)");
    const std::string uAngle = w_.AddEntity("IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)");
    const std::string units =
        w_.AddEntity("IFCUNITASSIGNMENT((" + uLen + "," + uArea + "," + uVol + "," + uAngle + "))");
    origin_ = Point3D(0, 0, 0);
    const std::string zAxis = Direction3D(0, 0, 1);
    const std::string xAxis = Direction3D(1, 0, 0);
    world_ = w_.AddEntity("IFCAXIS2PLACEMENT3D(" + origin_ + "," + zAxis + "," + xAxis + ")");
    const std::string north = w_.AddEntity("IFCDIRECTION((0.,1.))");
    context_ = w_.AddEntity("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05," + world_ + "," +
                            north + ")");
    const std::string project =
        w_.AddEntity("IFCPROJECT(" + w_.NewGuid() + "," + owner_ + "," +
                     Name(pfProject, "Potporni zid") + ",$,$," + Name(pfStructure) + "," +
                     Name(pfRevision) + ",(" + context_ + ")," + units + ")");
    // Site, building and storey are all placed with the same unrotated axes at the origin, so
    // coordinates relative to the storey equal the world coordinates of the section.
    const std::string sitePlace = w_.AddEntity("IFCLOCALPLACEMENT($," + world_ + ")");
    const std::string site = w_.AddEntity("IFCSITE(" + w_.NewGuid() + "," + owner_ + "," +
                                          Name(pfStructure, "Gradilište") + ",$,$," + sitePlace +
                                          ",$,$,.ELEMENT.,$,$,$,$,$)");
    const std::string buildingPlace =
        w_.AddEntity("IFCLOCALPLACEMENT(" + sitePlace + "," + world_ + ")");
    const std::string building = w_.AddEntity("IFCBUILDING(" + w_.NewGuid() + "," + owner_ + "," +
                                              Name(pfWall, "Potporni zid") + ",$,$," +
                                              buildingPlace + ",$,$,.ELEMENT.,$,$,$)");
    storeyPlace_ = w_.AddEntity("IFCLOCALPLACEMENT(" + buildingPlace + "," + world_ + ")");
    const std::string storey =
        w_.AddEntity("IFCBUILDINGSTOREY(" + w_.NewGuid() + "," + owner_ + ",'Razina 0',$,$," +
                     storeyPlace_ + ",$,$,.ELEMENT.,0.)");
    // These three links form the tree from project down to storey. The members and bars are not
    // aggregated here; one containment relation attaches them to the storey at the end.
    Aggregate(project, site);
    Aggregate(site, building);
    Aggregate(building, storey);
    // The extrusion starts at Y = L and runs backwards because of the axis rule: local y is local
    // z cross local x. With z = -Y and x = +X this gives +Z, so the section stands upright.
    // Extruding along +Y with the same x would turn local y to -Z and the section upside down. A
    // vertex (2, 3) with L = 5 sweeps from (2, 5, 3) to (2, 0, 3).
    extrOrigin_ = Point3D(0, L, 0);
    extrAxis_ = Direction3D(0, -1, 0);
    extrRef_ = Direction3D(1, 0, 0);
    // This direction is read in the local axes of the extrusion placement, where (0, 0, 1) means
    // -Y of the world.
    extrDir_ = Direction3D(0, 0, 1);

    // Concrete members.
    const std::string shapeF = ExtrudedShape(res_.geo.footing, "Temeljna ploča");
    const std::string placeF = LocalPlacementAt(0, 0, 0);
    const std::string footing =
        w_.AddEntity("IFCFOOTING(" + w_.NewGuid() + "," + owner_ + "," + IfcStr("Temeljna ploča") +
                     "," + IfcStr("AB temeljna ploča potpornog zida") + ",$," + placeF + "," +
                     shapeF + ",'T1',.STRIP_FOOTING.)");
    const std::string shapeW = ExtrudedShape(res_.geo.stem, "Zid");
    const std::string placeW = LocalPlacementAt(0, 0, 0);
    const std::string wall =
        w_.AddEntity("IFCWALL(" + w_.NewGuid() + "," + owner_ + ",'Zid'," +
                     IfcStr("AB konzolni potporni zid") + ",$," + placeW + "," + shapeW + ",'Z1')");
    const std::string concrete =
        w_.AddEntity("IFCMATERIAL(" + IfcStr("Beton " + ConcreteName(in_.cls)) + ")");
    w_.AddEntity("IFCRELASSOCIATESMATERIAL(" + w_.NewGuid() + "," + owner_ + ",$,$,(" + footing +
                 "," + wall + ")," + concrete + ")");
    // With no axes or scale given, this operator at the origin changes nothing. All mapped bars
    // share it and get their position from their own placement instead.
    operator_ = w_.AddEntity("IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$," + origin_ + ",$,$)");
    // The concrete members come first; AddBarInstance appends the bars behind them.
    contained_ = {footing, wall};

    // Bars lie between the two end covers; a wall no longer than its covers holds none.
    const double run = L - 2 * c;
    // Without bars the closing part below still runs, so the concrete members are contained in the
    // storey either way.
    if (run > 0) {
      // Main bars, centred between the end covers: n + 1 bars at the spacing.
      for (const TBar &bar : res_.bars) {
        // With L = 5 and c = 0.05 the run is 4.9 m. A spacing of 150 mm gives s = 0.15 and a ratio
        // of 32.67, so n = 32 steps and 33 bars. They cover 4.8 m, the spare 0.1 m is halved, and
        // the bars stand from y0 = 0.10 to 4.90.
        const double s = bar.spacing / 1000;
        const int n = BarSteps(run / s);
        // The shape is written once per entry of the bar list, and its n + 1 instances refer to
        // it.
        const std::string map = BarMap(bar.shape, bar.dia);
        const double y0 = c + (run - n * s) / 2;
        const std::string mark = std::to_string(bar.mark);
        for (int j = 0; j <= n; ++j)
          AddBarInstance(map, "Poz " + mark, mark, ".MAIN.", bar.lenCm / 100.0, bar.dia, 0,
                         y0 + j * s, 0);
      }
      // Distribution bars along the wall from Y = c to L - c; the mark follows the place as in
      // the bar schedule (key, footing up to its top surface, wall).
      if (!res_.distPts.empty()) {
        // The distribution bars have the same diameter and length, so one map serves them all,
        // whatever mark each gets.
        const std::string map = StraightBarMap(res_.phD, run);
        for (const TPt &p : res_.distPts) {
          const std::string tag = std::to_string(DistBarMark(in_, res_.geo, p));
          AddBarInstance(map, "Poz " + tag, tag, ".LIGATURE.", run, res_.phD, p.x, c, p.y);
        }
      }
    }

    // Closing entities.
    const std::string steel = w_.AddEntity("IFCMATERIAL(" + IfcStr(SteelName(in_.stl)) + ")");
    // The relation needs at least one related object, so it is left out when there are no bars;
    // the steel material itself is written regardless.
    if (!bars_.empty())
      w_.AddEntity("IFCRELASSOCIATESMATERIAL(" + w_.NewGuid() + "," + owner_ + ",$,$,(" +
                   Join(bars_) + ")," + steel + ")");
    // Comes last because contained_ has to be complete before its references are joined.
    w_.AddEntity("IFCRELCONTAINEDINSPATIALSTRUCTURE(" + w_.NewGuid() + "," + owner_ + ",$,$,(" +
                 Join(contained_) + ")," + storey + ")");
  }

private:
  // The negated test also rejects NaN, and a zero spacing, which makes the ratio infinite, ends
  // here too. The range is checked before the cast because converting an out-of-range double to
  // int is undefined. Staying below the int maximum lets the caller's loop counter step past n
  // without overflow. A ratio between 0 and 1 gives 0 steps, hence one bar in the middle.
  static int BarSteps(double ratio) {
    const double n = std::floor(ratio);
    if (!(n >= 0 && n < std::numeric_limits<int>::max()))
      throw TFault("IFC model: broj šipki izvan dopuštenog raspona.");
    return static_cast<int>(n);
  }

  std::string Point2D(double x, double y) {
    return w_.AddEntity("IFCCARTESIANPOINT((" + IfcNum(x) + "," + IfcNum(y) + "))");
  }
  std::string Point3D(double x, double y, double z) {
    return w_.AddEntity("IFCCARTESIANPOINT((" + IfcNum(x) + "," + IfcNum(y) + "," + IfcNum(z) +
                        "))");
  }
  std::string Direction3D(double x, double y, double z) {
    return w_.AddEntity("IFCDIRECTION((" + IfcNum(x) + "," + IfcNum(y) + "," + IfcNum(z) + "))");
  }
  // The placement is relative to the storey and leaves both axes unset, so the storey's directions
  // apply. Position is in metres.
  std::string LocalPlacementAt(double x, double y, double z) {
    const std::string point = Point3D(x, y, z);
    const std::string axis = w_.AddEntity("IFCAXIS2PLACEMENT3D(" + point + ",$,$)");
    return w_.AddEntity("IFCLOCALPLACEMENT(" + storeyPlace_ + "," + axis + ")");
  }
  void Aggregate(const std::string &whole, const std::string &part) {
    w_.AddEntity("IFCRELAGGREGATES(" + w_.NewGuid() + "," + owner_ + ",$,$," + whole + ",(" + part +
                 "))");
  }

  // The concrete body of one section polygon, extruded from Y = L to Y = 0.
  std::string ExtrudedShape(const TPtArray &polygon, const std::string &name) {
    std::vector<std::string> points;
    for (const TPt &p : polygon)
      points.push_back(Point2D(p.x, p.y));
    // The loop is closed by a second point entity at the first vertex.
    if (!polygon.empty()) points.push_back(Point2D(polygon.front().x, polygon.front().y));
    const std::string line = w_.AddEntity("IFCPOLYLINE((" + Join(points) + "))");
    const std::string profile =
        w_.AddEntity("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.," + IfcStr(name) + "," + line + ")");
    // Profile x along IFC X, profile y along IFC Z, extrusion along -Y.
    const std::string place =
        w_.AddEntity("IFCAXIS2PLACEMENT3D(" + extrOrigin_ + "," + extrAxis_ + "," + extrRef_ + ")");
    // The depth equals the Y of the extrusion origin, so the body ends exactly at Y = 0.
    const std::string solid = w_.AddEntity("IFCEXTRUDEDAREASOLID(" + profile + "," + place + "," +
                                           extrDir_ + "," + IfcNum(in_.L) + ")");
    const std::string rep = w_.AddEntity("IFCSHAPEREPRESENTATION(" + context_ +
                                         ",'Body','SweptSolid',(" + solid + "))");
    return w_.AddEntity("IFCPRODUCTDEFINITIONSHAPE($,$,(" + rep + "))");
  }

  // The shared geometry of one bar mark: a disk of the bar's diameter swept along its axis.
  std::string SweptBarMap(const std::vector<std::string> &points, int dia, double endParam) {
    const std::string line = w_.AddEntity("IFCPOLYLINE((" + Join(points) + "))");
    // The diameter in millimetres becomes a radius in metres: 16 gives 0.008. The inner radius
    // stays unset, which makes the bar solid.
    const std::string solid =
        w_.AddEntity("IFCSWEPTDISKSOLID(" + line + "," + IfcNum(dia / 2000.0) + ",$,0.," +
                     IfcNum(endParam) + ")");
    const std::string rep = w_.AddEntity("IFCSHAPEREPRESENTATION(" + context_ +
                                         ",'Body','AdvancedSweptSolid',(" + solid + "))");
    // The map's origin is the world placement, so the shape keeps its section coordinates when it
    // is mapped.
    return w_.AddEntity("IFCREPRESENTATIONMAP(" + world_ + "," + rep + ")");
  }
  // The axis lies in the plane Y = 0, with section y as Z; each instance's placement then shifts
  // it along the wall.
  std::string BarMap(const TPtArray &shape, int dia) {
    std::vector<std::string> points;
    for (const TPt &p : shape)
      points.push_back(Point3D(p.x, 0, p.y));
    // A polyline's parameter grows by one per segment, so the sweep must end at the number of
    // segments: four points give 3.
    return SweptBarMap(points, dia, static_cast<double>(shape.size()) - 1);
  }
  std::string StraightBarMap(int dia, double run) {
    std::vector<std::string> points;
    points.push_back(Point3D(0, 0, 0));
    points.push_back(Point3D(0, run, 0));
    return SweptBarMap(points, dia, 1);
  }

  // Adds one bar that reuses a shared shape. Length and position are in metres, but dia is in
  // millimetres.
  void AddBarInstance(const std::string &map, const std::string &name, const std::string &tag,
                      const std::string &role, double length, int dia, double x, double y,
                      double z) {
    const std::string item = w_.AddEntity("IFCMAPPEDITEM(" + map + "," + operator_ + ")");
    const std::string rep = w_.AddEntity("IFCSHAPEREPRESENTATION(" + context_ +
                                         ",'Body','MappedRepresentation',(" + item + "))");
    const std::string shape = w_.AddEntity("IFCPRODUCTDEFINITIONSHAPE($,$,(" + rep + "))");
    const std::string place = LocalPlacementAt(x, y, z);
    // The size attributes use metres too: a 16 mm bar has d = 0.016 and a cross-section of about
    // 0.000201 square metres.
    const double d = dia / 1000.0;
    const std::string bar = w_.AddEntity(
        "IFCREINFORCINGBAR(" + w_.NewGuid() + "," + owner_ + "," + IfcStr(name) + ",$," +
        IfcStr("\\O" + std::to_string(dia)) + "," + place + "," + shape + "," + IfcStr(tag) + "," +
        IfcStr(SteelName(in_.stl)) + "," + IfcNum(d) + "," + IfcNum(d * d * std::numbers::pi / 4) +
        "," + IfcNum(length) + "," + role + ",.TEXTURED.)");
    // The reference goes into two lists: bars_ feeds the steel relation, contained_ the storey's
    // containment.
    bars_.push_back(bar);
    contained_.push_back(bar);
  }

  // The project's text of a field as a STEP string; without one the stand-in, or $.
  std::string Name(TProjectField field, const char *standIn = nullptr) const {
    if (!info_[field].empty()) return IfcStr(EscapeMarkup(info_[field]));
    return standIn ? IfcStr(standIn) : "$";
  }

  TIfcW &w_;
  const TWallInput &in_;
  const TResults &res_;
  const TProjectInfo &info_;
  // Entity references filled in by Build and reused by the helpers, so shared entities are written
  // once.
  std::string owner_, origin_, world_, context_, storeyPlace_;
  std::string extrOrigin_, extrAxis_, extrRef_, extrDir_, operator_;
  std::vector<std::string> bars_, contained_;
};

} // namespace

// Invalid results are refused before the writer receives any entity. A fault for the bar count
// comes later, when the writer already holds part of the model, so a writer should be dropped
// after a fault.
void BuildIfcModel(TIfcW &writer, const TParamValues &params, const TResults &results,
                   const TProjectInfo &info) {
  if (!results.valid) throw TFault("IFC model: ulazni podaci nisu valjani, model nije zapisan.");
  const TWallInput in = BuildWallInput(params);
  TModel(writer, in, results, info).Build();
}

// Each call uses a fresh writer, which takes over the random source.
std::string IfcModelText(const TParamValues &params, const TResults &results,
                         const std::string &fileName, const TLocalTime &time, TRandomSource random,
                         const TProjectInfo &info) {
  TIfcW writer(std::move(random));
  BuildIfcModel(writer, params, results, info);
  return writer.FileText(fileName, time);
}

// The model is built completely before the path is used, so a fault while building leaves an
// existing file there untouched.
void ExportIfc(const std::string &path, const TParamValues &params, const TResults &results,
               const TLocalTime &time, TRandomSource random, const TProjectInfo &info) {
  TIfcW writer(std::move(random));
  BuildIfcModel(writer, params, results, info);
  WriteFile(path, writer, time);
}
