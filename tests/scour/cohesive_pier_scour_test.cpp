// SPDX-License-Identifier: GPL-3.0-or-later
#include "scour/cohesive_pier_scour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/common/press_rows.h"

namespace velmora {
namespace {

using namespace testing_rows;

// Channel results, then floodplain results.
const std::vector<std::string> kResults{"Text19", "Text20", "Text21", "Text25",
                                        "Text22", "Text23", "Text24", "Text26"};
const char* const kAllKept = "kept kept kept kept kept kept kept kept";

class Form1Test : public testing::TestWithParam<PressCase> {};

TEST_P(Form1Test, Compute) { ExpectPress(form1(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, Form1Test,
    testing::Values(
        // The worked examples; each button leaves the other case's results alone.
        PressCase{"ChannelWorkedExample",
                  "Command1",
                  {},
                  Shown(kResults, "2.555 .41 2.965 1.735 kept kept kept kept")},
        PressCase{"FloodplainWorkedExample",
                  "Command2",
                  {},
                  Shown(kResults, "kept kept kept kept 5.524 .285 5.809 4.809")},
        // No discharge: hp = 0, V = 0 (channel) or hp^0.1 = 0 (floodplain), so hb = 0 and the
        // total below the ground is minus the maximum depth.
        PressCase{"ChannelNoDischarge", "Command1", Typed("Text1="),
                  Shown(kResults, ". . . -1.23 kept kept kept kept")},
        PressCase{"FloodplainNoDischarge", "Command2", Typed("Text10="),
                  Shown(kResults, "kept kept kept kept . . . -1.")},
        // Faults leave the case's four results as they were.
        PressCase{"ChannelZeroMu",
                  "Command1",
                  Typed("Text5=0"),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kDivisionByZero},
        PressCase{"ChannelZeroBcj",
                  "Command1",
                  Typed("Text4="),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kDivisionByZero},
        PressCase{"ChannelZeroHcq",
                  "Command1",
                  Typed("Text3=0"),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kDivisionByZero},
        PressCase{"ChannelZeroGeneralIndex",
                  "Command1",
                  Typed("Text6=0"),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kDivisionByZero},
        PressCase{"ChannelZeroPierWidth",
                  "Command1",
                  Typed("Text9=0"),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kDivisionByZero},
        PressCase{"ChannelNegativeAd",
                  "Command1",
                  Typed("Text7=-1.432"),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kInvalidArgument},
        PressCase{"ChannelNegativeDepthRatio",
                  "Command1",
                  Typed("Text2=-1.23"),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kInvalidArgument},
        // The floodplain's velocity takes the general index, so ILl = 0 only makes hb 0.
        PressCase{"FloodplainZeroLocalIndex", "Command2", Typed("Text16=0"),
                  Shown(kResults, "kept kept kept kept 5.524 . 5.524 4.524")},
        PressCase{"FloodplainZeroGeneralIndex",
                  "Command2",
                  Typed("Text15=0"),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kDivisionByZero},
        // The floodplain takes the formula with ILl^1.25, so a negative ILl fails.
        PressCase{"FloodplainNegativeLocalIndex",
                  "Command2",
                  Typed("Text16=-0.2"),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kInvalidArgument},
        PressCase{"FloodplainZeroBtj",
                  "Command2",
                  Typed("Text13=0"),
                  Shown(kResults, kAllKept),
                  {},
                  FaultKind::kDivisionByZero}),
    RowName);

// The default texts of each frame, in the order of the input structs.
CohesiveChannelInput Channel() {
  return {85, 1.23, 0.655, 49.43, 0.951, 0.2, 0.2, 1.432, 1, ToSingle(1.3)};
}

CohesiveFloodplainInput Floodplain() { return {100, 1, 0.4, 40, 0.95, 0.2, 0.2, 1, ToSingle(1.3)}; }

TEST(CohesivePierScourTest, WorkedExampleIntermediates) {
  const CohesivePierScourResult c = CohesivePierScour(Channel());
  EXPECT_NEAR(c.hp.value(), 2.5549551, 1e-7);
  EXPECT_NEAR(c.v.value(), 2.8967693, 1e-6);
  EXPECT_NEAR(c.local.depth_ratio.value(), 1.965, 5e-4);
  EXPECT_FALSE(c.local.deep);
  EXPECT_NEAR(c.local.hb.value(), 0.4096481, 1e-7);
  // The floodplain by its own velocity law: hp = (q / (0.33 / ILg))^(6/7) and
  // V = single(0.33 / ILg × hp^(1/6)).
  const CohesivePierScourResult f = CohesivePierScour(Floodplain());
  EXPECT_NEAR(f.hp.value(), 5.5240348, 1e-7);
  EXPECT_EQ(f.v.value(), 2.1937813758850098);
  EXPECT_NEAR(f.local.depth_ratio.value(), 4.2492577, 1e-7);
  EXPECT_TRUE(f.local.deep);
  EXPECT_NEAR(f.local.hb.value(), 0.2850526, 1e-7);
}

TEST(CohesivePierScourTest, DepthRatioOfExactlyTwoAndAHalfTakesTheDeepFormula) {
  const Single b1 = ToSingle(1.3);
  const Real hp = 2.5 * b1;  // exact in double precision
  const CohesiveLocalScour at = CohesiveLocalScourAt(hp, b1, 1, 0.2, ToSingle(1.0));
  EXPECT_EQ(at.depth_ratio.value(), 2.5);
  EXPECT_TRUE(at.deep);
  EXPECT_FALSE(CohesiveLocalScourAt(hp - 1e-9, b1, 1, 0.2, ToSingle(1.0)).deep);
}

// Which liquidity index and depth feed the velocity differs between the two cases.
TEST(CohesivePierScourTest, VelocityInputsOfEachCase) {
  CohesiveChannelInput c = Channel();
  c.il_local = 0.5;
  EXPECT_EQ(CohesivePierScour(c).v.value(), CohesivePierScour(Channel()).v.value());
  c = Channel();
  c.il_general = 0.5;
  EXPECT_NE(CohesivePierScour(c).v.value(), CohesivePierScour(Channel()).v.value());

  // On the floodplain too the velocity is the one after the general scour: ILl enters neither.
  const CohesivePierScourResult base = CohesivePierScour(Floodplain());
  CohesiveFloodplainInput f = Floodplain();
  f.il_local = 0.5;
  EXPECT_EQ(CohesivePierScour(f).v.value(), base.v.value());
  EXPECT_EQ(CohesivePierScour(f).hp.value(), base.hp.value());
  f = Floodplain();
  f.il_general = 0.5;
  EXPECT_NE(CohesivePierScour(f).v.value(), base.v.value());
  EXPECT_NE(CohesivePierScour(f).hp.value(), base.hp.value());
}

// The general scour depth is where the bed's velocity law carries the opening's unit discharge:
// V × hp = q, with q = Qt / (μ Btj) × (htm / htq)^(5/3) on the floodplain and
// Ad Qc / (μ Bcj) × (hcm / hcq)^(5/3) in the channel.
struct ClayCase {
  const char* name;
  bool floodplain;
  double q, h_max, h_mean, width, mu, il_general;
};

inline void PrintTo(const ClayCase& c, std::ostream* os) { *os << c.name; }

class CohesiveContinuityTest : public testing::TestWithParam<ClayCase> {};

TEST_P(CohesiveContinuityTest, VelocityTimesDepthIsTheUnitDischarge) {
  const ClayCase& c = GetParam();
  CohesivePierScourResult r;
  double ad = 1.0;
  if (c.floodplain) {
    CohesiveFloodplainInput in = Floodplain();
    in.qt = c.q;
    in.htm = c.h_max;
    in.htq = c.h_mean;
    in.btj = c.width;
    in.mu = c.mu;
    in.il_general = c.il_general;
    r = CohesivePierScour(in);
  } else {
    CohesiveChannelInput in = Channel();
    in.qc = c.q;
    in.hcm = c.h_max;
    in.hcq = c.h_mean;
    in.bcj = c.width;
    in.mu = c.mu;
    in.il_general = c.il_general;
    ad = in.ad.value();
    r = CohesivePierScour(in);
  }
  const double q = ad * c.q / (c.mu * c.width) * std::pow(c.h_max / c.h_mean, 5.0 / 3.0);
  // V is rounded to single: 1e-6 leaves room for that and nothing else.
  EXPECT_NEAR(double(r.v.value()) * r.hp.value(), q, 1e-6 * q);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CohesiveContinuityTest,
    testing::Values(ClayCase{"FloodplainWorkedExample", true, 100, 1, 0.4, 40, 0.95, 0.2},
                    ClayCase{"FloodplainSoftClay", true, 35, 0.8, 0.55, 60, 0.97, 0.9},
                    ClayCase{"FloodplainDeepWater", true, 640, 3.2, 2.4, 120, 0.93, 0.35},
                    // The channel's law, h^(3/5) with the exponent 5/8, which stood already.
                    ClayCase{"ChannelWorkedExample", false, 85, 1.23, 0.655, 49.43, 0.951, 0.2}),
    [](const testing::TestParamInfo<ClayCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velmora
