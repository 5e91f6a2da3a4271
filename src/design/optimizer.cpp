// The descent and the exhaustive search over a design space; both compute each design once,
// many at a time, and pick by one total order.
#include "design/optimizer.h"

#include "input/fault.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {

constexpr int ParKx = pnKx;

// How much dearer than the best design so far a descent's end may be and still be polished.
constexpr double PolishMargin = 0.03;
// How many of the cheapest designs seen a descent restarts from.
constexpr size_t Restarts = 6;
// How far a descent on single steps looks along each parameter.
constexpr int ScanReach = 8;

int Rank(const TEvaluation &e) {
  return e.valid && e.allOk ? 0 : e.valid ? 1 : 2;
}

// What a design costs at least: its concrete and formwork (steel costs nothing less than zero).
double CostFloor(const TDesignSpace &space, const TGridPoint &point, const TPrices &prices) {
  return CostPerMetre(GeometricQuantities(ParamsAt(space, point)), prices);
}

// A design whose concrete and formwork cost `floor` cannot undercut `cost`; the margin covers
// the rounding by which the schedule's own sums may differ.
bool CannotUndercut(double floor, double cost) {
  return floor > cost + 1e-9 * std::fabs(cost);
}

// The computed designs of one search, each computed once.
class TEngine {
public:
  // remember: keep every outcome (a descent comes back to designs it has seen; an exhaustive
  // search never does and would only fill the memory).
  TEngine(const TDesignSpace &space, const TSearchSettings &settings, bool remember)
      : space_(space), settings_(settings), remember_(remember) {}

  bool Cancelled() const { return settings_.cancel && settings_.cancel->load(); }
  long Evaluations() const { return evaluations_; }
  const TEvaluation &At(const TGridPoint &canonical) const { return cache_.at(canonical); }
  bool Has(const TGridPoint &canonical) const { return cache_.count(canonical) != 0; }
  const std::map<TGridPoint, TEvaluation> &Cache() const { return cache_; }

  // Computes the designs not yet known, several at a time; on a cancel the ones not started
  // stay unknown (empty). Returns the outcomes in the order of the points.
  std::vector<std::optional<TEvaluation>> Compute(const std::vector<TGridPoint> &points) {
    std::vector<TGridPoint> todo;
    std::set<TGridPoint> queued;
    for (const TGridPoint &p : points)
      if (!Has(p) && queued.insert(p).second) todo.push_back(p);
    std::vector<TEvaluation> out(todo.size());
    std::vector<char> done(todo.size(), 0);
    ParallelFor(todo.size(), settings_.threads, [&](size_t i) {
      if (Cancelled()) return;
      out[i] = EvaluateParams(ParamsAt(space_, todo[i]), settings_.prices);
      done[i] = 1;
    });
    std::map<TGridPoint, const TEvaluation *> fresh;
    for (size_t i = 0; i < todo.size(); ++i) {
      if (!done[i]) continue;
      ++evaluations_;
      Note(todo[i], out[i]);
      fresh.emplace(todo[i], &out[i]);
    }
    std::vector<std::optional<TEvaluation>> result;
    for (const TGridPoint &p : points) {
      if (const auto f = fresh.find(p); f != fresh.end())
        result.emplace_back(*f->second);
      else if (const auto c = cache_.find(p); c != cache_.end())
        result.emplace_back(c->second);
      else
        result.emplace_back();
    }
    if (remember_)
      for (auto &[p, e] : fresh)
        cache_.emplace(p, *e);
    return result;
  }

  // Keeps the best design for progress reports.
  void Note(const TGridPoint &p, const TEvaluation &e) {
    if (!haveBest_ || BetterDesign(p, e, bestPoint_, best_)) {
      haveBest_ = true;
      bestPoint_ = p;
      best_ = e;
    }
  }

  void ReportProgress() const {
    if (!settings_.progress) return;
    TSearchProgress p;
    p.evaluations = evaluations_;
    p.found = haveBest_ && Rank(best_) == 0;
    p.bestCost = p.found ? best_.cost : 0;
    p.bestEta = haveBest_ && best_.valid ? best_.etaMax : 0;
    settings_.progress(p);
  }

private:
  const TDesignSpace &space_;
  const TSearchSettings &settings_;
  bool remember_;
  std::map<TGridPoint, TEvaluation> cache_;
  long evaluations_ = 0;
  bool haveBest_ = false;
  TGridPoint bestPoint_;
  TEvaluation best_;
};

TGridPoint Clamped(const TDesignSpace &space, TGridPoint p, size_t d, int delta) {
  p[d] = std::clamp(p[d] + delta, 0, ValueCount(space.free[d]) - 1);
  return p;
}

// A canonical point as a full one: the key dimensions of a design without key at their base
// values.
TGridPoint Uncanonical(const TDesignSpace &space, TGridPoint point) {
  const TGridPoint base = NearestPoint(space, space.base);
  for (size_t d = 0; d < point.size(); ++d)
    if (point[d] < 0) point[d] = base[d];
  return point;
}

// Position of a parameter among the free ones; -1 when it is held.
int FreeDim(const TDesignSpace &space, int index) {
  for (int d = 0; d < static_cast<int>(space.free.size()); ++d)
    if (space.free[d].index == index) return d;
  return -1;
}

// The key moved together with the footing. A move y from x that lengthens or shortens the toe
// or the footing leaves the key where it was measured from the toe end, so that it slides away
// from the stem or the heel end it worked with; these variants carry it along: one keeps its
// distance from the stem's front face, one from the heel end (only with follow). A move that
// switches the key on also tries it at the toe end, under the stem's front and back face and
// at the heel end, each with its height as it is and at the least. Points that equal y are
// left out.
std::vector<TGridPoint> KeyVariants(const TDesignSpace &space, const TGridPoint &x,
                                    const TGridPoint &y, bool follow = true) {
  std::vector<TGridPoint> out;
  // Without follow only a switch of the key gives variants.
  if (!follow && (space.keySwitch < 0 || y[space.keySwitch] == x[space.keySwitch])) return out;
  const int kx = FreeDim(space, ParKx);
  if (kx < 0 || Canonical(space, y)[kx] < 0) return out;
  const TParamValues px = ParamsAt(space, x), py = ParamsAt(space, y);
  const TFreeParam &fx = space.free[kx];
  const auto add = [&](TGridPoint z) {
    if (z != y && std::find(out.begin(), out.end(), z) == out.end()) out.push_back(std::move(z));
  };
  const auto withKeyAt = [&](const TGridPoint &z, double position) {
    TGridPoint w = z;
    w[kx] = NearestIndex(fx, position);
    return w;
  };
  const auto end = [](const TParamValues &p) { return p[pnB1] + p[pnTBot] + p[pnB3]; };
  const double toe = py[pnB1] - px[pnB1], footing = end(py) - end(px);
  if (follow && y[kx] == x[kx] && toe != 0) add(withKeyAt(y, py[ParKx] + toe));
  if (follow && y[kx] == x[kx] && footing != 0) add(withKeyAt(y, py[ParKx] + footing));
  if (Canonical(space, x)[kx] < 0) {
    std::vector<TGridPoint> heights{y};
    if (const int kh = FreeDim(space, pnKh); kh >= 0 && y[kh] != 0) {
      heights.push_back(y);
      heights.back()[kh] = 0;
    }
    for (const TGridPoint &z : heights)
      for (const double at :
           {0.0, py[pnB1], py[pnB1] + py[pnTBot] - py[pnKbt], end(py) - py[pnKbt]})
        add(withKeyAt(z, at));
  }
  return out;
}

// Strides from 16 steps down to one; the first no wider than a quarter of the longest range.
std::vector<int> Strides(const TDesignSpace &space) {
  int longest = 1;
  for (const TFreeParam &f : space.free)
    longest = std::max(longest, ValueCount(f));
  int s = 16;
  while (s > 1 && 4 * s > longest - 1)
    s /= 2;
  std::vector<int> strides;
  for (; s >= 1; s /= 2)
    strides.push_back(s);
  return strides;
}

// Moves from start to better designs one stride away until none is better, on every stride in
// turn; returns where it stopped.
TGridPoint Descend(TEngine &engine, const TDesignSpace &space, const TSearchSettings &settings,
                   TGridPoint x, const std::vector<int> &strides) {
  TGridPoint cx = Canonical(space, x);
  engine.Compute({cx});
  engine.ReportProgress();
  const size_t n = space.free.size();
  for (const int s : strides) {
    for (;;) {
      if (engine.Cancelled() || !engine.Has(cx)) return x;
      const TEvaluation here = engine.At(cx);
      std::vector<TGridPoint> full, canonical;
      std::set<TGridPoint> seen{cx};
      const auto consider = [&](const TGridPoint &y) {
        TGridPoint cy = Canonical(space, y);
        if (!seen.insert(cy).second) return;
        if (Rank(here) == 0 && CannotUndercut(CostFloor(space, cy, settings.prices), here.cost))
          return;
        full.push_back(y);
        canonical.push_back(std::move(cy));
      };
      const auto considerWithKey = [&](const TGridPoint &y) {
        consider(y);
        for (const TGridPoint &z : KeyVariants(space, x, y))
          consider(z);
      };
      // One parameter a stride up or down, then two at once (all four sign pairs), so that a
      // design can also slide along a check that holds it (a longer toe for a shorter heel).
      for (size_t d = 0; d < n; ++d)
        for (const int sign : {-1, 1}) {
          const TGridPoint y = Clamped(space, x, d, sign * s);
          if (y[d] != x[d]) considerWithKey(y);
        }
      for (size_t d = 0; d < n; ++d)
        for (size_t e = d + 1; e < n; ++e)
          for (const int sd : {-1, 1})
            for (const int se : {-1, 1}) {
              const TGridPoint y = Clamped(space, Clamped(space, x, d, sd * s), e, se * s);
              if (y[d] != x[d] && y[e] != x[e]) considerWithKey(y);
            }
      // On single steps, every value of one parameter up to ScanReach steps away: the bar
      // selection makes the cost rise and fall again along a thickness, so that the cheaper
      // design lies behind a dearer neighbour.
      if (s == 1)
        for (size_t d = 0; d < n; ++d)
          for (int k = 2; k <= ScanReach; ++k)
            for (const int sign : {-1, 1}) {
              TGridPoint y = x;
              y[d] += sign * k;
              if (y[d] >= 0 && y[d] < ValueCount(space.free[d])) considerWithKey(y);
            }
      const std::vector<std::optional<TEvaluation>> evals = engine.Compute(canonical);
      if (engine.Cancelled()) return x;
      int best = -1;
      for (size_t i = 0; i < canonical.size(); ++i)
        if (best < 0 || BetterDesign(canonical[i], *evals[i], canonical[best], *evals[best]))
          best = static_cast<int>(i);
      engine.ReportProgress();
      if (best < 0 || !BetterDesign(canonical[best], *evals[best], cx, here)) break;
      x = full[best];
      cx = canonical[best];
    }
  }
  return x;
}

// From a design that satisfies every check: the best of all designs up to two steps away in
// any three parameters (fewer when fewer are free), when it is better. This reaches the cheaper
// designs behind the steps that the bar selection puts into the cost, where a toe two steps
// shorter needs a longer heel and a thicker slab at once. A move that switches the key on also
// tries the key's places of KeyVariants.
std::optional<TGridPoint> PolishStep(TEngine &engine, const TDesignSpace &space,
                                     const TSearchSettings &settings, const TGridPoint &x) {
  const int n = static_cast<int>(space.free.size());
  const int k = std::min(n, 3);
  const TGridPoint cx = Canonical(space, x);
  if (engine.Cancelled() || !engine.Has(cx)) return std::nullopt;
  const TEvaluation here = engine.At(cx);
  if (Rank(here) != 0) return std::nullopt;
  std::vector<TGridPoint> full, canonical;
  std::set<TGridPoint> seen{cx};
  // Every k-subset of the parameters, every offset in -2..2 on each of them.
  std::vector<int> dims(k);
  for (int i = 0; i < k; ++i)
    dims[i] = i;
  for (;;) {
    int offsets = 1;
    for (int i = 0; i < k; ++i)
      offsets *= 5;
    for (int code = 0; code < offsets; ++code) {
      TGridPoint y = x;
      bool inside = true;
      for (int i = 0, c = code; i < k; ++i, c /= 5) {
        y[dims[i]] += c % 5 - 2;
        inside = inside && y[dims[i]] >= 0 && y[dims[i]] < ValueCount(space.free[dims[i]]);
      }
      if (!inside) continue;
      std::vector<TGridPoint> moves = KeyVariants(space, x, y, false);
      moves.insert(moves.begin(), y);
      for (TGridPoint &z : moves) {
        TGridPoint cz = Canonical(space, z);
        if (!seen.insert(cz).second) continue;
        if (CannotUndercut(CostFloor(space, cz, settings.prices), here.cost)) continue;
        full.push_back(std::move(z));
        canonical.push_back(std::move(cz));
      }
    }
    // Next subset in lexicographic order.
    int i = k - 1;
    while (i >= 0 && dims[i] == n - k + i)
      --i;
    if (i < 0) break;
    ++dims[i];
    for (int j = i + 1; j < k; ++j)
      dims[j] = dims[j - 1] + 1;
  }
  const std::vector<std::optional<TEvaluation>> evals = engine.Compute(canonical);
  engine.ReportProgress();
  if (engine.Cancelled()) return std::nullopt;
  int best = -1;
  for (size_t i = 0; i < canonical.size(); ++i)
    if (best < 0 || BetterDesign(canonical[i], *evals[i], canonical[best], *evals[best]))
      best = static_cast<int>(i);
  if (best < 0 || !BetterDesign(canonical[best], *evals[best], cx, here)) return std::nullopt;
  return full[best];
}

// The polishing step and a descent on single steps in turn, until the step finds nothing
// better: the descent follows the new design's slope far more cheaply than the step does.
void Polish(TEngine &engine, const TDesignSpace &space, const TSearchSettings &settings,
            TGridPoint x) {
  while (const std::optional<TGridPoint> y = PolishStep(engine, space, settings, x))
    x = Descend(engine, space, settings, *y, {1});
}

// The few best designs seen, in the order of BetterDesign.
class TLeaders {
public:
  explicit TLeaders(size_t size) : size_(size) {}
  void Offer(const TGridPoint &p, const TEvaluation &e) {
    if (list_.size() == size_ && !BetterDesign(p, e, list_.back().first, list_.back().second))
      return;
    auto at = std::find_if(list_.begin(), list_.end(), [&](const auto &item) {
      return BetterDesign(p, e, item.first, item.second);
    });
    list_.insert(at, {p, e});
    if (list_.size() > size_) list_.pop_back();
  }
  const std::vector<std::pair<TGridPoint, TEvaluation>> &List() const { return list_; }

private:
  size_t size_;
  std::vector<std::pair<TGridPoint, TEvaluation>> list_;
};

TDesignPoint MakePoint(const TDesignSpace &space, const TGridPoint &p, const TEvaluation &e) {
  return {p, ParamsAt(space, p), e};
}

// Best design and the next satisfying ones from the leaders; the start when nothing was valid.
TSearchResult Collect(const TDesignSpace &space, const TLeaders &leaders, bool anyValid,
                      const TGridPoint &start, const TEvaluation &startEval) {
  TSearchResult r;
  r.anyValid = anyValid;
  const auto &list = leaders.List();
  if (list.empty() || Rank(list.front().second) == 2) {
    r.best = MakePoint(space, start, startEval);
    return r;
  }
  r.best = MakePoint(space, list.front().first, list.front().second);
  r.found = Rank(r.best.eval) == 0;
  for (size_t i = 1; i < list.size() && r.found; ++i)
    if (Rank(list[i].second) == 0)
      r.next.push_back(MakePoint(space, list[i].first, list[i].second));
  return r;
}

} // namespace

bool BetterDesign(const TGridPoint &a, const TEvaluation &ea, const TGridPoint &b,
                  const TEvaluation &eb) {
  const int ra = Rank(ea), rb = Rank(eb);
  if (ra != rb) return ra < rb;
  if (ra == 1 && ea.etaMax != eb.etaMax) return ea.etaMax < eb.etaMax;
  if (ra <= 1 && ea.cost != eb.cost) return ea.cost < eb.cost;
  return a < b;
}

TSearchResult OptimizeWall(const TDesignSpace &space, const TSearchSettings &settings) {
  TEngine engine(space, settings, true);
  const TGridPoint start = NearestPoint(space, space.base);

  // From the base design and from the top of every range (the key keeps its position), each
  // with every value of the key switch.
  TGridPoint top = start;
  for (size_t d = 0; d < space.free.size(); ++d)
    if (ParDefs[space.free[d].index].kind == pkNumber && space.free[d].index != ParKx)
      top[d] = ValueCount(space.free[d]) - 1;
  std::vector<TGridPoint> starts;
  std::set<TGridPoint> seen;
  for (const TGridPoint &s : {start, top}) {
    std::vector<TGridPoint> variants{s};
    if (space.keySwitch >= 0)
      for (int k = 0; k < ValueCount(space.free[space.keySwitch]); ++k) {
        TGridPoint v = s;
        v[space.keySwitch] = k;
        variants.push_back(v);
      }
    for (const TGridPoint &v : variants)
      if (seen.insert(Canonical(space, v)).second) starts.push_back(v);
  }
  // Every descent ends in a design of its own basin. The ends are polished best first, but not
  // an end that satisfies nothing or costs more than the best design so far by more than a few
  // per cent: polishing one costs more than all descents together, and on the walls of
  // scripts/search-check.sh it has not once led below the best.
  std::vector<std::pair<TGridPoint, TGridPoint>> ends; // canonical, full
  for (const TGridPoint &s : starts)
    if (!engine.Cancelled()) {
      const TGridPoint e = Descend(engine, space, settings, s, Strides(space));
      const TGridPoint ce = Canonical(space, e);
      if (engine.Has(ce) &&
          std::none_of(ends.begin(), ends.end(), [&](const auto &end) { return end.first == ce; }))
        ends.emplace_back(ce, e);
    }
  std::sort(ends.begin(), ends.end(), [&](const auto &a, const auto &b) {
    return BetterDesign(a.first, engine.At(a.first), b.first, engine.At(b.first));
  });
  for (size_t i = 0; i < ends.size(); ++i) {
    const TEvaluation &here = engine.At(ends[i].first);
    if (Rank(here) != 0) break;
    if (i > 0) {
      double least = here.cost;
      for (const auto &[p, v] : engine.Cache())
        if (Rank(v) == 0) least = std::min(least, v.cost);
      if (here.cost > least * (1 + PolishMargin)) break;
    }
    Polish(engine, space, settings, ends[i].second);
  }
  // The cheapest designs seen lie in basins of their own: a descent on single steps from each
  // of them, again while that finds a better design.
  std::set<TGridPoint> restarted;
  for (bool better = true; better && !engine.Cancelled();) {
    better = false;
    TLeaders leaders(Restarts);
    for (const auto &[p, e] : engine.Cache())
      if (Rank(e) == 0) leaders.Offer(p, e);
    if (leaders.List().empty()) break;
    const TGridPoint best = leaders.List().front().first;
    for (const auto &[p, e] : leaders.List()) {
      if (!restarted.insert(p).second) continue;
      Descend(engine, space, settings, Uncanonical(space, p), {1});
    }
    TLeaders now(1);
    for (const auto &[p, e] : engine.Cache())
      now.Offer(p, e);
    better = now.List().front().first != best;
  }

  TLeaders leaders(settings.alternatives + 1);
  bool anyValid = false;
  for (const auto &[p, e] : engine.Cache()) {
    leaders.Offer(p, e);
    anyValid = anyValid || e.valid;
  }
  const TGridPoint cs = Canonical(space, start);
  TSearchResult r =
      Collect(space, leaders, anyValid, cs, engine.Has(cs) ? engine.At(cs) : TEvaluation{});
  r.evaluations = engine.Evaluations();
  r.cancelled = engine.Cancelled();
  return r;
}

TSearchResult ExhaustiveSearch(const TDesignSpace &space, const TSearchSettings &settings,
                               bool prune) {
  double total = 1;
  for (const TFreeParam &f : space.free)
    total *= ValueCount(f);
  if (total > ExhaustiveLimit)
    throw TFault("The grid has too many designs to go through every one.");
  const size_t n = space.free.size();
  const auto decode = [&](uint64_t i) {
    TGridPoint p(n);
    for (size_t d = n; d-- > 0;) {
      const uint64_t count = ValueCount(space.free[d]);
      p[d] = static_cast<int>(i % count);
      i /= count;
    }
    return p;
  };

  // Every design once: a design without key only with its key dimensions at their first value.
  struct TItem {
    double floor;
    uint64_t index;
  };
  std::vector<TItem> items;
  for (uint64_t i = 0; i < static_cast<uint64_t>(total); ++i) {
    const TGridPoint p = decode(i);
    const TGridPoint c = Canonical(space, p);
    if (c != p &&
        std::any_of(space.keyDims.begin(), space.keyDims.end(), [&](int d) { return p[d] != 0; }))
      continue;
    items.push_back({prune ? CostFloor(space, c, settings.prices) : 0.0, i});
  }
  if (prune)
    std::sort(items.begin(), items.end(), [](const TItem &a, const TItem &b) {
      return a.floor != b.floor ? a.floor < b.floor : a.index < b.index;
    });

  TEngine engine(space, settings, false);
  TLeaders leaders(settings.alternatives + 1);
  bool anyValid = false;
  // Small rounds, so that the search stops soon after the cost floor passes the best design;
  // of a fixed size, so that even the number of walls computed is the same on any threads.
  constexpr size_t Chunk = 16;
  for (size_t first = 0; first < items.size() && !engine.Cancelled(); first += Chunk) {
    const auto &leader = leaders.List();
    const bool found = !leader.empty() && Rank(leader.front().second) == 0;
    std::vector<TGridPoint> chunk;
    bool stop = false;
    for (size_t i = first; i < std::min(items.size(), first + Chunk); ++i) {
      if (prune && found && CannotUndercut(items[i].floor, leader.front().second.cost)) {
        stop = true;
        break;
      }
      chunk.push_back(Canonical(space, decode(items[i].index)));
    }
    const std::vector<std::optional<TEvaluation>> evals = engine.Compute(chunk);
    for (size_t i = 0; i < chunk.size(); ++i) {
      if (!evals[i]) continue;
      leaders.Offer(chunk[i], *evals[i]);
      anyValid = anyValid || evals[i]->valid;
    }
    engine.ReportProgress();
    if (stop) break;
  }
  // Without a single valid design the start's own message tells why.
  const TGridPoint start = Canonical(space, NearestPoint(space, space.base));
  TEvaluation startEval;
  if (!anyValid && !engine.Cancelled())
    startEval = engine.Compute({start}).front().value_or(TEvaluation{});
  TSearchResult r = Collect(space, leaders, anyValid, start, startEval);
  r.evaluations = engine.Evaluations();
  r.cancelled = engine.Cancelled();
  return r;
}
