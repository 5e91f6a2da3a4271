// Opens an IFC file with web-ifc (a reader written by others), counts its entities and bars,
// builds the geometry of every product and checks what the caller expects.
//   node check.mjs FILE [--expect NAME=N]...
// NAME is an entity type (IFCWALL) or TAG:t for the reinforcing bars with tag t.
// Prints "count TYPE N", "tag T N", "bbox TYPE xmin ymin zmin xmax ymax zmax" (IFC axes,
// metres) and "meshes N"; exits 1 when the file cannot be read or an expectation fails.
import { readFileSync } from "node:fs";
import * as WebIFC from "web-ifc";

const args = process.argv.slice(2);
if (args.length < 1) {
  console.error("usage: node check.mjs FILE [--expect NAME=N]...");
  process.exit(2);
}
const file = args[0];
const expect = new Map();
for (let i = 1; i < args.length; i++) {
  if (args[i] !== "--expect" || i + 1 >= args.length) {
    console.error(`unknown argument ${args[i]}`);
    process.exit(2);
  }
  const [name, n] = args[++i].split("=");
  expect.set(name.toUpperCase(), Number(n));
}

const failures = [];
const api = new WebIFC.IfcAPI();
await api.Init();
api.SetLogLevel(WebIFC.LogLevel.LOG_LEVEL_ERROR);
const model = api.OpenModel(new Uint8Array(readFileSync(file)));
if (model < 0) {
  console.error(`web-ifc could not open ${file}`);
  process.exit(1);
}
const schema = api.GetModelSchema(model);
console.log(`schema ${schema}`);
if (schema !== "IFC2X3") failures.push(`schema ${schema}, expected IFC2X3`);

// Entity counts by type name.
const counts = new Map();
const typeOf = new Map();
const all = api.GetAllLines(model);
for (let i = 0; i < all.size(); i++) {
  const id = all.get(i);
  const name = api.GetNameFromTypeCode(api.GetLineType(model, id)).toUpperCase();
  typeOf.set(id, name);
  counts.set(name, (counts.get(name) ?? 0) + 1);
}
for (const [name, n] of [...counts].sort()) console.log(`count ${name} ${n}`);

// Bars by tag; every bar carries its diameter, area and length.
const tags = new Map();
for (const [id, name] of typeOf) {
  if (name !== "IFCREINFORCINGBAR") continue;
  const bar = api.GetLine(model, id);
  const tag = bar.Tag?.value ?? "";
  tags.set(tag, (tags.get(tag) ?? 0) + 1);
  const d = bar.NominalDiameter?.value, a = bar.CrossSectionArea?.value, l = bar.BarLength?.value;
  if (!(d > 0 && a > 0 && l > 0)) failures.push(`bar #${id} without diameter, area or length`);
  // Reals carry six decimals.
  else if (Math.abs(a - (Math.PI * d * d) / 4) > 5.1e-7) failures.push(`bar #${id}: area != pi d^2/4`);
}
for (const [tag, n] of [...tags].sort()) console.log(`tag ${tag} ${n}`);

// Geometry: web-ifc turns the model Y-up (its y is IFC Z, its z is -IFC Y); turned back here.
const boxes = new Map();
let meshes = 0;
api.StreamAllMeshes(model, (mesh) => {
  meshes++;
  const type = typeOf.get(mesh.expressID) ?? "?";
  const box = boxes.get(type) ?? [Infinity, Infinity, Infinity, -Infinity, -Infinity, -Infinity];
  let vertices = 0;
  for (let g = 0; g < mesh.geometries.size(); g++) {
    const placed = mesh.geometries.get(g);
    const geom = api.GetGeometry(model, placed.geometryExpressID);
    const v = api.GetVertexArray(geom.GetVertexData(), geom.GetVertexDataSize());
    const m = placed.flatTransformation;
    for (let k = 0; k + 5 < v.length; k += 6) {
      const x = v[k], y = v[k + 1], z = v[k + 2];
      const wx = m[0] * x + m[4] * y + m[8] * z + m[12];
      const wy = m[1] * x + m[5] * y + m[9] * z + m[13];
      const wz = m[2] * x + m[6] * y + m[10] * z + m[14];
      const p = [wx, -wz, wy];
      for (let c = 0; c < 3; c++) {
        box[c] = Math.min(box[c], p[c]);
        box[c + 3] = Math.max(box[c + 3], p[c]);
      }
      vertices++;
    }
    geom.delete();
  }
  if (vertices === 0) failures.push(`${type} #${mesh.expressID} has no geometry`);
  boxes.set(type, box);
});
console.log(`meshes ${meshes}`);
for (const [type, b] of [...boxes].sort())
  console.log(`bbox ${type} ${b.map((x) => x.toFixed(4)).join(" ")}`);

for (const [name, n] of expect) {
  const got = name.startsWith("TAG:") ? tags.get(name.slice(4)) ?? 0 : counts.get(name) ?? 0;
  if (got !== n) failures.push(`${name}: ${got}, expected ${n}`);
}
api.CloseModel(model);
for (const f of failures.slice(0, 20)) console.error(`FAIL ${f}`);
if (failures.length > 20) console.error(`FAIL ... ${failures.length - 20} more`);
process.exit(failures.length ? 1 : 0);
