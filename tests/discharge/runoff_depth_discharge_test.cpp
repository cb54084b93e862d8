// SPDX-License-Identifier: GPL-3.0-or-later
#include "discharge/runoff_depth_discharge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/fault_explanation.h"
#include "tests/common/press_rows.h"

namespace velmora {
namespace {

using namespace testing_rows;

PressCase Row(const char* name, const Texts& typed, const char* qp) {
  return {name, "Command1", typed, {{"Text8", qp}}};
}

class FormRunoffTest : public testing::TestWithParam<PressCase> {};
TEST_P(FormRunoffTest, Press) { ExpectPress(FormRunoff(), GetParam()); }

// Expected texts recomputed by hand in double precision: φ (h − z)^1.5 F^0.8 β γ δ to three
// decimals. Nothing is written into another window: the adopted design discharge is the
// engineer's choice (设计流量的确定).
INSTANTIATE_TEST_SUITE_P(
    Table, FormRunoffTest,
    testing::Values(
        // The defaults: φ 0.1, h 44, z 10, F 3.94.
        Row("Defaults", {}, "59.377"),
        Row("LargerCatchment",
            {{"Text1", "0.025"}, {"Text2", "110"}, {"Text3", "10"}, {"Text4", "63"}}, "687.721"),
        // The three reductions multiply in: 59.37660 × 0.9 × 0.8 × 0.95 = 40.61360.
        Row("Reductions", {{"Text5", "0.9"}, {"Text6", "0.8"}, {"Text7", "0.95"}}, "40.614"),
        // All the rain is retained: no runoff, no discharge.
        Row("NothingRunsOff", {{"Text3", "44"}}, "."), Row("NoCatchment", {{"Text4", ""}}, "."),
        // Retained beyond the runoff: a negative base under 3/2.
        Faulty("RetainedBeyondRunoff", "Command1", {{"Text3", "50"}}, FaultKind::kInvalidArgument),
        Faulty("NegativeArea", "Command1", {{"Text4", "-3.94"}}, FaultKind::kInvalidArgument),
        Faulty("BeyondDoubleRange", "Command1", {{"Text1", "1e306"}, {"Text4", "1e10"}},
               FaultKind::kOverflow)),
    RowName);

// Published results of the method, each with the inputs its source gives (β = γ = δ = 1).
struct PublishedCase {
  const char* name;
  double phi, h, z, f;
  double published;
  double tolerance;  // the published digits
};

void PrintTo(const PublishedCase& c, std::ostream* os) { *os << c.name; }

class RunoffDepthPublishedTest : public testing::TestWithParam<PublishedCase> {};

TEST_P(RunoffDepthPublishedTest, MatchesThePublishedResult) {
  const PublishedCase& c = GetParam();
  const RunoffDepthResult r = RunoffDepthDischarge(
      {.phi = c.phi, .h = c.h, .z = c.z, .f = c.f, .beta = 1, .gamma = 1, .delta = 1});
  EXPECT_NEAR(r.qp.value(), c.published, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunoffDepthPublishedTest,
    testing::Values(
        // Published as 59.34; the formula itself gives 59.3766, 0.06 % above, as intermediates
        // rounded to four figures ((h − z)^1.5 ≈ 198.2, F^0.8 ≈ 2.99) would explain. Matched to
        // 1e-3, not to its last digit.
        PublishedCase{"SmallCatchment", 0.1, 44, 10, 3.94, 59.34, 59.34e-3},
        // Published to ten figures: matched to its last digit.
        PublishedCase{"LargerCatchment", 0.025, 110, 10, 63, 687.7212569, 5e-8}),
    [](const testing::TestParamInfo<PublishedCase>& info) { return info.param.name; });

// h < z: the fault box names the two depths, either of which alone ends the fault.
TEST(RunoffDepthDischargeTest, RetainedBeyondRunoffNamesTheDepths) {
  FormState state = DefaultState(FormRunoff());
  state.fields["Text3"] = "50";
  const std::optional<FaultExplanation> why = ExplainFault(FormRunoff(), "Command1", state);
  ASSERT_TRUE(why);
  EXPECT_EQ(why->kind, FaultKind::kInvalidArgument);
  std::vector<std::string> controls;
  for (const FaultExplanation::Change& change : why->changes) controls.push_back(change.control);
  EXPECT_EQ(controls, (std::vector<std::string>{"Text2", "Text3"}));
  const std::string text = DescribeFault(FormRunoff(), state, *why);
  EXPECT_NE(text.find("径流厚度h"), std::string::npos) << text;
  EXPECT_NE(text.find("滞留的径流厚度z"), std::string::npos) << text;
}

}  // namespace
}  // namespace velmora
