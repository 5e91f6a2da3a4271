// Everything a recomputation hands on as lines of text, each double exactly (hexadecimal
// floating point), for tests that compare two recomputations value for value.
#pragma once

#include "calc/results.h"
#include "doc/document.h"

#include <cstdio>
#include <string>
#include <vector>

// Exact text of a double (hexadecimal floating point).
inline std::string Hex(double x) {
  // 64 bytes leave ample room: the longest finite double, such as -0x1.fffffffffffffp+1023, takes
  // 24 characters.
  char buf[64];
  // Unlike ==, the text tells -0.0 from 0.0 and lets two NaNs of the same spelling match.
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

// Every value is followed by a space, the last one too, so {1.0, 0.5} gives two words and a
// trailing space, and an empty vector gives an empty string. Callers rely on this when they append
// the next value directly.
inline std::string Hex(const std::vector<double> &v) {
  std::string s;
  for (double x : v)
    s += Hex(x) + " ";
  return s;
}

inline std::string Hex(const TPtArray &pts) {
  std::string s;
  for (const TPt &p : pts)
    s += Hex(p.x) + "," + Hex(p.y) + " ";
  return s;
}

// Everything a recomputation hands on, one line per value: the report items, the check rows,
// the bars, the schedule, the quantities, the diagrams and the section records.
inline std::vector<std::string> Snapshot(const TDoc &doc, const TResults &r) {
  // The order of the lines is fixed, and an extra item, check or bar shifts all lines after it;
  // the leading word of each line shows which group a mismatch belongs to.
  std::vector<std::string> out;
  out.push_back("valid " + std::to_string(r.valid) + " " + r.error);
  for (int i = 0; i < doc.Count(); ++i) {
    const TDocItem &it = doc.Item(i);
    // Doubles must go through Hex: std::to_string keeps six decimals, so 0.1234567 and 0.1234568
    // would both read 0.123457.
    std::string line = "item " + std::to_string(it.kind) + " " + it.text + " " +
                       std::to_string(it.figure) + " " + Hex(it.width) + " " + Hex(it.height);
    // Rows are optional and null must not be dereferenced; an item with null rows and one with an
    // empty list give the same line.
    if (it.rows)
      for (const std::string &row : *it.rows)
        line += " | " + row;
    out.push_back(line);
  }
  for (const TCheck &c : r.checks)
    out.push_back("check " + c.name + "; " + c.combo + "; " + c.unit + "; " + c.clause + "; " +
                  Hex(c.Ed) + " " + Hex(c.Rd) + " " + Hex(c.eta) + " " +
                  std::to_string(c.decimals));
  out.push_back("summary " + std::to_string(r.allOk) + " " + Hex(r.etaMax));
  for (const TBar &b : r.bars)
    out.push_back("bar " + std::to_string(b.mark) + " " + std::to_string(b.dia) + " " +
                  Hex(b.spacing) + " " + Hex(b.shape) + std::to_string(b.lenCm) + " " +
                  std::to_string(b.color) + " " + b.desc + "; " + b.shapeName);
  out.push_back("distPts " + Hex(r.distPts));
  for (const TSchedRow &s : r.sched)
    out.push_back("sched " + std::to_string(s.mark) + " " + std::to_string(s.dia) + " " +
                  Hex(s.spacing) + " " + std::to_string(s.lenCm) + " " + std::to_string(s.count) +
                  " " + Hex(s.totalLen) + " " + Hex(s.mass) + " " + s.desc + "; " + s.shapeName);
  // The masses are copied into a vector to reach the list overload of Hex, whose trailing space
  // separates them from the concrete volume.
  out.push_back("quantities " + Hex(r.steelMass) + " " + Hex(r.steelPerM) + " " +
                Hex(std::vector<double>(r.massByDia.begin(), r.massByDia.end())) + Hex(r.concVol) +
                " " + Hex(r.concPerM) + " " + Hex(r.formwork) + " " + Hex(r.concArea));
  out.push_back("bars in use " + std::to_string(r.phS) + " " + std::to_string(r.phF) + " " +
                std::to_string(r.phU) + " " + std::to_string(r.phT) + " " + std::to_string(r.phH) +
                " " + std::to_string(r.phK) + " " + std::to_string(r.phD) + " " + Hex(r.sW) + " " +
                Hex(r.sF) + " " + Hex(r.sK) + " " + Hex(r.sDW) + " " + Hex(r.sDF));
  out.push_back("pressure " + Hex(r.pG) + Hex(r.pGQ) + Hex(r.EhG) + " " + Hex(r.EpMob) + " " +
                Hex(r.sigL) + " " + Hex(r.sigR) + " " + Hex(r.slideRd));
  out.push_back("stem " + Hex(r.stemM) + Hex(r.stemV));
  out.push_back("toe " + Hex(r.toeM) + Hex(r.toeV));
  out.push_back("heel " + Hex(r.heelM) + Hex(r.heelV));
  out.push_back("key " + Hex(r.keyM) + Hex(r.keyV));
  // The four section lines carry no name, so only their order (wall, toe, heel, key) tells them
  // apart.
  for (const TSectionData *s : {&r.wallSec, &r.toeSec, &r.heelSec, &r.keySec})
    out.push_back("section " + Hex(s->M) + " " + Hex(s->V) + " " + Hex(s->h) + " " + Hex(s->d) +
                  " " + Hex(s->Mqp) + " " + Hex(s->AsFloor) + " " + std::to_string(s->dia));
  return out;
}
