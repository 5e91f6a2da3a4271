// Bar schedule, steel masses and material quantities; report sections 12 to 14.
#include "calc/schedule.h"

#include "calc/bar_shapes.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "doc/format.h"

#include <algorithm>
#include <cmath>
#include <utility>

int DistBarMark(const TWallInput &in, const TGeo &geo, const TPt &p) {
  if (p.y < -1e-6) return 9;
  // The footing's top layer lies below its sloping top face, which may rise above the level at
  // the wall where toe or heel thicken outwards.
  if (p.y <= FootingTopY(in, geo, p.x) + 0.01) return 6;
  return 5;
}

void AddSchedRow(TResults &res, int mark, int dia, int lenCm, const std::string &shapeName,
                 const std::string &desc, int count, double spacing) {
  TSchedRow row;
  row.mark = mark;
  row.dia = dia;
  row.spacing = spacing;
  row.lenCm = lenCm;
  row.count = count;
  // In double: count times length in cm leaves the integer range on a long wall.
  row.totalLen = count * static_cast<double>(lenCm) / 100.0;
  // 0,00617 kg/m per mm2 of diameter squared: steel of 7850 kg/m3.
  row.mass = dia * (row.totalLen * 0.00617 * dia);
  row.desc = desc;
  row.shapeName = shapeName;
  res.sched.push_back(std::move(row));
}

void BuildSchedule(const TWallInput &in, const TGeo &geo, TResults &res) {
  res.sched.clear();
  const double L = in.L;

  // Main bars: one at each end and one per full spacing between.
  for (const TBar &bar : res.bars) {
    const int count = BarInt(std::floor(L * 1000.0 / bar.spacing) + 1);
    AddSchedRow(res, bar.mark, bar.dia, bar.lenCm, bar.shapeName, bar.desc, count, bar.spacing);
  }

  // Distribution bars run along the whole wall without laps; their mark follows their place.
  int nWall = 0, nFooting = 0, nKey = 0;
  for (const TPt &p : res.distPts) {
    const int mark = DistBarMark(in, geo, p);
    if (mark == 9)
      ++nKey;
    else if (mark == 6)
      ++nFooting;
    else
      ++nWall;
  }
  const int lenD = BarInt(std::nearbyint(100.0 * L)); // halves to even
  if (nWall > 0) AddSchedRow(res, 5, res.phD, lenD, "ravna", "razdjelna – zid", nWall, res.sDW);
  if (nFooting > 0)
    AddSchedRow(res, 6, res.phD, lenD, "ravna", "razdjelna – temelj", nFooting, res.sDF);
  if (nKey > 0)
    AddSchedRow(res, 9, res.phD, lenD, "ravna", "razdjelna – posmični zub", nKey, res.sDF);

  // Order by mark: exchange each position with every later row of a smaller mark.
  for (size_t k = 0; k < res.sched.size(); ++k)
    for (size_t j = k + 1; j < res.sched.size(); ++j)
      if (res.sched[j].mark < res.sched[k].mark) std::swap(res.sched[k], res.sched[j]);

  res.steelMass = 0;
  res.massByDia.fill(0);
  for (const TSchedRow &row : res.sched) {
    res.steelMass += row.mass;
    for (size_t k = 0; k < BarDiameters.size(); ++k)
      if (row.dia == BarDiameters[k]) res.massByDia[k] += row.mass;
  }
  res.steelPerM = res.steelMass / L;

  // The footing polygon includes the key.
  res.concArea = PolyArea(geo.footing).area + PolyArea(geo.stem).area;
  res.concPerM = res.concArea;
  res.concVol = res.concArea * L;

  // Formwork: front and sloping back face of the wall, front and back end faces of the footing,
  // the two end faces of the cross-section, and both faces of the key.
  const double f = std::sqrt(in.h * in.h + (geo.xBT - geo.xB) * (geo.xBT - geo.xB));
  res.formwork = (in.h + f + in.d1 + in.d3) * L + 2.0 * res.concArea;
  if (geo.hasKey) {
    const double dk = geo.kbt - geo.kbb;
    res.formwork += (geo.kh + std::sqrt(geo.kh * geo.kh + dk * dk)) * L;
  }
}

double BlindingPerM(const TGeo &geo) {
  return geo.hasKey ? 0.1 * (geo.B + 2.0 * geo.kh) : 0.1 * geo.B;
}

void ReportSchedule(TDoc &doc, const TWallInput &in, const TGeo &geo, const TResults &res) {
  const std::string concrete = ConcreteName(in.cls), steel = SteelName(in.stl);
  const double L = in.L;

  doc.AddHeading("12. Nacrt armature");
  doc.AddFigure(fgReinforcement,
                "Slika 8. Poprečni presjek zida s armaturom i reprezenti šipki (duljine u cm)", 17,
                14);
  doc.AddNote(
      "Duljine dijelova šipki kotirane su u cm (os šipke). Zaštitni sloj c_{nom} = " + F0(in.cnom) +
      " mm. Nožice Poz 1 i Poz 4 u temelju položene su neposredno iznad donje armature "
      "temelja (Poz 2).");

  doc.AddHeading("13. Iskaz armature i materijala (duljina zida L = " + F2(L) + " m)");
  doc.BeginTable("Poz\tOpis\t\\O [mm]\tRazmak [cm]\tOblik\tL [cm]\tkom\tUkupno [m]\tMasa [kg]");
  for (const TSchedRow &r : res.sched)
    doc.AddRow(std::to_string(r.mark) + "\t" + r.desc + "\t" + std::to_string(r.dia) + "\t" +
               F1(r.spacing / 10.0) + "\t" + r.shapeName + "\t" + std::to_string(r.lenCm) + "\t" +
               std::to_string(r.count) + "\t" + F2(r.totalLen) + "\t" + F2(r.mass));
  doc.AddRow("\t\\bf Ukupno " + steel + "\\bf\t\t\t\t\t\t\t\\bf " + F2(res.steelMass) + "\\bf");
  doc.EndTable();

  doc.BeginTable("Promjer\tMasa [kg]\tMasa po m zida [kg/m]");
  for (size_t k = 0; k < BarDiameters.size(); ++k)
    if (res.massByDia[k] > 0)
      doc.AddRow("\\O" + std::to_string(BarDiameters[k]) + "\t" + F2(res.massByDia[k]) + "\t" +
                 F2(res.massByDia[k] / L));
  doc.EndTable();

  const double blind = BlindingPerM(geo);
  doc.BeginTable("Materijal\tPo 1 m zida\tUkupno (L = " + F2(L) + " m)");
  doc.AddRow("Beton " + concrete + " [m^3]\t" + F3(res.concPerM) + "\t" + F2(res.concVol));
  doc.AddRow("Armatura " + steel + " [kg]\t" + F2(res.steelPerM) + "\t" + F2(res.steelMass));
  doc.AddRow("Utrošak armature [kg/m^3]\t" + F1(res.steelPerM / std::max(res.concPerM, 1e-9)) +
             "\t–");
  doc.AddRow("Oplata [m^2]\t" + F2(res.formwork / L) + "\t" + F2(res.formwork));
  doc.AddRow("Podložni beton C12/15, d = 10 cm [m^3]\t" + F3(blind) + "\t" + F2(blind * L));
  doc.EndTable();
  doc.AddNote(
      "Masa šipki: 0,00617\\cdot \\O^2 kg/m (gustoća čelika 7850 kg/m^3). Razdjelne šipke "
      "(Poz 5, 6, 9) položene su uzduž zida; u iskazu su bez preklopa. Oplata uključuje lica "
      "zida, bočne plohe temelja i zuba te dva čela.");

  doc.AddHeading("14. Napomene i ograničenja");
  doc.AddNote(
      "1) Vrijednosti parcijalnih faktora provjeriti prema HRN EN 1997-1:2012/NA:2016; sve "
      "vrijednosti su promjenjive. 2) Koeficijenti tlaka tla određeni su izrazima iz HRN EN "
      "1998-5, Dodatak E za \\theta = 0 (Coulombovo rješenje). 3) Podzemna voda, slijeganja, "
      "opća stabilnost te koncentrirana opterećenja na terenu nisu obuhvaćeni. 4) "
      "Dimenzioniranje na savijanje zanemaruje povoljni utjecaj uzdužne tlačne sile. 5) "
      "Rezultate treba provjeriti odgovorni projektant.");
}
