// Recomputations of different walls at the same time in different threads: each gives exactly
// the result it gives alone, and a fault in one thread stays in that thread. Run this under
// ThreadSanitizer with scripts/tsan.sh.
#include "report/compute.h"

#include "input/fault.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <latch>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int Rounds = 5;

TParamValues Wall(std::initializer_list<std::pair<const char *, double>> set) {
  TParamValues p{};
  LoadDefaults(p);
  for (const auto &[key, value] : set)
    p[FindParam(key)] = value;
  return p;
}

// Exact text of a double (hexadecimal floating point).
std::string Hex(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

std::string Hex(const std::vector<double> &v) {
  std::string s;
  for (double x : v)
    s += Hex(x) + " ";
  return s;
}

std::string Hex(const TPtArray &pts) {
  std::string s;
  for (const TPt &p : pts)
    s += Hex(p.x) + "," + Hex(p.y) + " ";
  return s;
}

// Everything a recomputation hands on, one line per value: the report items, the check rows,
// the bars, the schedule, the quantities, the diagrams and the section records.
std::vector<std::string> Snapshot(const TDoc &doc, const TResults &r) {
  std::vector<std::string> out;
  out.push_back("valid " + std::to_string(r.valid) + " " + r.error);
  for (int i = 0; i < doc.Count(); ++i) {
    const TDocItem &it = doc.Item(i);
    std::string line = "item " + std::to_string(it.kind) + " " + it.text + " " +
                       std::to_string(it.figure) + " " + Hex(it.width) + " " + Hex(it.height);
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
  for (const TSectionData *s : {&r.wallSec, &r.toeSec, &r.heelSec, &r.keySec})
    out.push_back("section " + Hex(s->M) + " " + Hex(s->V) + " " + Hex(s->h) + " " + Hex(s->d) +
                  " " + Hex(s->Mqp) + " " + Hex(s->AsFloor) + " " + std::to_string(s->dia));
  return out;
}

// One recomputation into a document and a results record of its own; a fault as its message.
std::vector<std::string> Recompute(const TParamValues &params) {
  TDoc doc;
  TResults res;
  try {
    ComputeAll(params, &doc, res);
  } catch (const TFault &f) {
    return {std::string("fault ") + f.what()};
  }
  return Snapshot(doc, res);
}

// Both walls recomputed Rounds times in two threads that start together.
std::pair<std::vector<std::vector<std::string>>, std::vector<std::vector<std::string>>>
SideBySide(const TParamValues &a, const TParamValues &b) {
  std::vector<std::vector<std::string>> gotA(Rounds), gotB(Rounds);
  std::latch start(2);
  std::thread ta([&] {
    start.arrive_and_wait();
    for (auto &got : gotA)
      got = Recompute(a);
  });
  std::thread tb([&] {
    start.arrive_and_wait();
    for (auto &got : gotB)
      got = Recompute(b);
  });
  ta.join();
  tb.join();
  return {gotA, gotB};
}

TEST(ConcurrentCompute, TwoWallsInTwoThreadsGiveTheirSerialResults) {
  // The default wall (key, seismic situation, automatic bars) and a wall without key or
  // seismic situation, with passive resistance, a sloping backfill and entered bars.
  const TParamValues a = Wall({});
  const TParamValues b = Wall({{"useKey", 0},
                               {"eq", 0},
                               {"usePas", 1},
                               {"beta", 10},
                               {"auto", 0},
                               {"phS", 20},
                               {"sW", 12.5}});
  const std::vector<std::string> serialA = Recompute(a), serialB = Recompute(b);
  ASSERT_EQ(serialA[0], "valid 1 ");
  ASSERT_EQ(serialB[0], "valid 1 ");
  ASSERT_NE(serialA, serialB);
  const auto [gotA, gotB] = SideBySide(a, b);
  for (int r = 0; r < Rounds; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(gotA[r], serialA);
    EXPECT_EQ(gotB[r], serialB);
  }
}

TEST(ConcurrentCompute, AFaultStaysInItsThread) {
  // A zero EQU factor on the friction angle divides by zero in one thread; the floating-point
  // flags of the other thread stay clear and its wall computes as it does alone.
  const TParamValues faulty = Wall({{"Ephi", 0}});
  const TParamValues good = Wall({{"useKey", 0}});
  const std::vector<std::string> serial = Recompute(good);
  ASSERT_EQ(serial[0], "valid 1 ");
  const std::vector<std::string> fault = {
      "fault Proračun je prekinut zbog računske pogreške (dijeljenje nulom). Provjerite ulazne "
      "podatke."};
  ASSERT_EQ(Recompute(faulty), fault);
  const auto [gotFaulty, gotGood] = SideBySide(faulty, good);
  for (int r = 0; r < Rounds; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(gotFaulty[r], fault);
    EXPECT_EQ(gotGood[r], serial);
  }
}

} // namespace
