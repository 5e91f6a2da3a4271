// Grids of free parameters, the default free geometry and the one spelling of a design.
#include "design/design_changes.h"
#include "design/design_space.h"

#include "design_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DesignSpace, GridValuesAreTheDecimalsTheFileWrites) {
  const TFreeParam p = Free("b1", 0, 1, 0.05);
  EXPECT_EQ(ValueCount(p), 21);
  // 3 x 0.05 is 0.15000000000000002 in binary; the grid holds the double nearest 0.15.
  EXPECT_EQ(GridValue(p, 3), 0.15);
  EXPECT_EQ(GridValue(p, 20), 1.0);
  EXPECT_EQ(NearestIndex(p, 0.149), 3);
  EXPECT_EQ(NearestIndex(p, -5), 0);
  EXPECT_EQ(NearestIndex(p, 7), 20);
  // The upper bound off the grid: 0, 0.3, 0.6, 0.9.
  EXPECT_EQ(ValueCount(Free("b1", 0, 1, 0.3)), 4);
  // 0.1 + 0.1 + 0.1 overshoots 0.3 in binary by less than a millionth of a step: still in.
  EXPECT_EQ(ValueCount(Free("b1", 0.1, 0.3, 0.1)), 3);
}

TEST(DesignSpace, RangesThatCannotServeAreRefusedWithTheReason) {
  using enum TRangeFault;
  const struct {
    TFreeParam p;
    TRangeFault fault;
  } cases[] = {
      {Free("b1", 0, 1, 0), StepNotPositive},
      {Free("b1", 0, 1, -0.1), StepNotPositive},
      {Free("b1", 0, std::numeric_limits<double>::infinity(), 0.1), NotFinite},
      {Free("b3", 2, 1, 0.1), MinAboveMax},
      {Free("h", 0, 1000, 0.001), TooManyValues},
      {Free("h", 0, 99.999, 0.001), None},
      {Free("cls", 0.5, 3, 1), ChoiceNotWhole},
      {Free("cls", 0, 7, 1), ChoiceOutOfRange},
      {Free("useKey", -1, 1, 1), ChoiceOutOfRange},
      {Free("cls", 0, 6, 2), None},
      {Free("b1", 1, 1, 0.05), None},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CheckFreeParam(c.p), c.fault) << ParDefs[c.p.index].key << " " << c.p.max;
}

TEST(DesignSpace, DefaultFreeGeometryScalesWithTheWallHeight) {
  // The default wall: h = 4, tTop = 0.25.
  const std::vector<TFreeParam> free = DefaultFreeParams(Defaults());
  const struct {
    const char *key;
    double min, max;
    int count;
  } expected[] = {
      {"b1", 0, 4, 81},     {"b3", 0.05, 6, 120}, {"tBot", 0.25, 1.05, 17}, {"df", 0.25, 1, 16},
      {"d1", 0.25, 1, 16},  {"d3", 0.25, 1, 16},  {"useKey", 0, 1, 2},      {"kx", 0, 10.85, 218},
      {"kh", 0.2, 1.2, 21}, {"kbt", 0.2, 1, 17},  {"kbb", 0.2, 1, 17},
  };
  ASSERT_EQ(free.size(), std::size(expected));
  for (size_t i = 0; i < free.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(free[i].index, Par(expected[i].key));
    EXPECT_DOUBLE_EQ(free[i].min, expected[i].min);
    EXPECT_DOUBLE_EQ(free[i].max, expected[i].max);
    EXPECT_EQ(ValueCount(free[i]), expected[i].count);
    EXPECT_EQ(CheckFreeParam(free[i]), TRangeFault::None);
  }
  // A base value above the range raises its upper bound; a lower wall has shorter ranges.
  TParamValues p = Defaults();
  Set(p, "h", 2);
  Set(p, "b3", 3.5);
  const std::vector<TFreeParam> low = DefaultFreeParams(p);
  EXPECT_DOUBLE_EQ(low[0].max, 2);   // b1 up to h
  EXPECT_DOUBLE_EQ(low[1].max, 3.5); // b3: 1.5 h = 3 raised to the input
  EXPECT_DOUBLE_EQ(low[3].max, 0.5); // df: at least 0.5
  EXPECT_EQ(DefaultStep(Par("b1")), 0.05);
  EXPECT_EQ(DefaultStep(Par("cls")), 1);
  EXPECT_EQ(DefaultStep(Par("agR")), 0);
}

TEST(DesignSpace, WithoutKeyItsDimensionsCollapseAndKeepTheBaseValues) {
  const TDesignSpace space =
      MakeDesignSpace(Defaults(), {Free("b1", 0.5, 1.5, 0.5), Free("useKey", 0, 1, 1),
                                   Free("kh", 0.3, 0.9, 0.3), Free("kbt", 0.2, 0.4, 0.2)});
  EXPECT_EQ(space.keySwitch, 1);
  EXPECT_EQ(space.keyDims, (std::vector<int>{2, 3}));
  EXPECT_EQ(Canonical(space, {2, 1, 2, 1}), (TGridPoint{2, 1, 2, 1}));
  EXPECT_EQ(Canonical(space, {2, 0, 2, 1}), (TGridPoint{2, 0, -1, -1}));

  const TParamValues on = ParamsAt(space, {2, 1, 2, 0});
  EXPECT_EQ(on[Par("b1")], 1.5);
  EXPECT_EQ(on[Par("kh")], 0.9);
  EXPECT_EQ(on[Par("kbt")], 0.2);
  const TParamValues off = ParamsAt(space, {0, 0, -1, -1});
  EXPECT_EQ(off[Par("useKey")], 0);
  EXPECT_EQ(off[Par("kh")], 0.5); // the default wall's key
  EXPECT_EQ(off[Par("kbt")], 0.4);
  EXPECT_EQ(NearestPoint(space, Defaults()), (TGridPoint{1, 1, 1, 1}));

  // 3 toes with the key on (3 x 2 key sizes) or off (one design each): 18 + 3.
  EXPECT_EQ(DistinctDesignCount(space), 21);
  // The key held off: its dimensions are one design.
  TParamValues noKey = Defaults();
  Set(noKey, "useKey", 0);
  const TDesignSpace held =
      MakeDesignSpace(noKey, {Free("b1", 0.5, 1.5, 0.5), Free("kh", 0.3, 0.9, 0.3)});
  EXPECT_EQ(held.keySwitch, -1);
  EXPECT_EQ(DistinctDesignCount(held), 3);
  EXPECT_EQ(Canonical(held, {1, 2}), (TGridPoint{1, -1}));
}

TEST(DesignSpace, ChangesInTheUsersWords) {
  EXPECT_EQ(ParamValueText(Par("b1"), 2.35), "2,35 m");
  EXPECT_EQ(ParamValueText(Par("useKey"), 0), "0 (ne)");
  EXPECT_EQ(ParamValueText(Par("gc"), 25), "25 kN/m3");
  EXPECT_EQ(ParamValueText(Par("gmc"), 1.5), "1,5");
  const TDesignSpace space = MakeDesignSpace(
      Defaults(), {Free("b1", 0, 2, 0.05), Free("useKey", 0, 1, 1), Free("b3", 1, 5, 0.05)});
  TParamValues p = Defaults();
  EXPECT_EQ(ChangesText(space, p), "bez promjena");
  Set(p, "b3", 3.15);
  Set(p, "useKey", 0);
  Set(p, "h", 5); // not free: not listed
  EXPECT_EQ(ChangesText(space, p), "useKey = 0 (ne), b3 = 3,15 m");
}

} // namespace
