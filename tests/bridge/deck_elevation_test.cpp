// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/deck_elevation.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/press_rows.h"

namespace velmora {
namespace {

using namespace testing_rows;

// Hs 100, V0M 2, Vq 2.8, P 1.5, 20 % blocked, ΔZ′ = ΔZ/2, hL typed 0.6 (0.4 above still
// water), raisings 0.1 + max(0.2, 0.3) + 0.05 + 0.15 = 0.6, Δhj 0.5, Δh0 1.5.
const std::string kBase =
    "Text1=100 Text2=2 Text3=2.8 Text4=0.5 Text5=1.5 Text6=20 Text7=0.5 Text8=0.6 Text13=0.1 "
    "Text14=0.2 Text15=0.3 Text16=0.05 Text17=0.15 Text18=0.5 Text19=1.5 ";

const std::vector<std::string> kResults = {"Text22", "Text23", "Text24", "Text25", "Text26",
                                           "Text27", "Text28", "Text29", "Text30", "Text31"};

// Every result in order: VM, η, ΔZ, ΔZ′, H̄, 2hL/3, ΣΔh, Hmin, Htn + HM + Δh0, which governs.
PressCase Row(const char* name, const std::string& typed, std::string_view results) {
  return {name, "Command1", Typed(kBase + typed), Shown(kResults, results)};
}

class FormDeckTest : public testing::TestWithParam<PressCase> {};

TEST_P(FormDeckTest, Compute) { ExpectPress(FormDeck(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, FormDeckTest,
    testing::Values(
        // Loose bed: VM = Vq; ΔZ = 0.07 × (2.8² − 2²) = 0.2688, ΔZ′ = 0.1344;
        // Hmin = 100 + 0.1344 + 0.4 + 0.6 + 0.5 + 1.5 = 103.1344.
        Row("LooseBed", "", "2.8 .07 .269 .134 _ .4 .6 103.134 _ Hmin（控制）"),
        Row("LooseAtOneMillimetre", "Text4=1", "2.8 .07 .269 .134 _ .4 .6 103.134 _ Hmin（控制）"),
        // Medium: VM = 2 × 1.5 × 2.8 / 2.5 = 3.36; ΔZ = 0.07 × (11.2896 − 4) = 0.510272.
        Row("MediumBed", "Text4=10", "3.36 .07 .51 .255 _ .4 .6 103.255 _ Hmin（控制）"),
        Row("MediumAt25Millimetres", "Text4=25",
            "3.36 .07 .51 .255 _ .4 .6 103.255 _ Hmin（控制）"),
        // Dense: VM = 1.5 × 2.8 = 4.2; ΔZ = 0.07 × (17.64 − 4) = 0.9548.
        Row("DenseBed", "Text4=30", "4.2 .07 .955 .477 _ .4 .6 103.477 _ Hmin（控制）"),
        // η by the blocked share, on the loose bed (VM² − V0M² = 3.84).
        Row("Blocked10", "Text6=10", "2.8 .05 .192 .096 _ .4 .6 103.096 _ Hmin（控制）"),
        Row("Blocked10Point5", "Text6=10.5", "2.8 .07 .269 .134 _ .4 .6 103.134 _ Hmin（控制）"),
        Row("Blocked30Point5", "Text6=30.5", "2.8 .1 .384 .192 _ .4 .6 103.192 _ Hmin（控制）"),
        Row("Blocked50", "Text6=50", "2.8 .1 .384 .192 _ .4 .6 103.192 _ Hmin（控制）"),
        Row("Blocked51", "Text6=51", "2.8 .15 .576 .288 _ .4 .6 103.288 _ Hmin（控制）"),
        // Faster natural flow than under the bridge raises nothing.
        Row("NoBackwater", "Text2=3", "2.8 .07 0 0 _ .4 .6 103. _ Hmin（控制）"),
        Row("WholeBackwaterUnder", "Text7=1", "2.8 .07 .269 .269 _ .4 .6 103.269 _ Hmin（控制）"),
        // W 20, F 1000, hw 2: g·hw/W² = 0.04905, 0.13 th(0.7 × 0.04905^0.7) = 0.0110014,
        // g·F/W² = 24.525, g·H̄/W² = 0.0110014 × th(0.0018 × 24.525^0.45 / 0.0110014) =
        // 0.0065820, H̄ = 0.0065820 × 400 / 9.81 = 0.268379; ⅔ hL = 0.178920.
        Row("WaveComputed", "Text8= Text9=20 Text10=1000 Text11=2 Text12=1",
            "2.8 .07 .269 .134 .268 .179 .6 102.913 _ Hmin（控制）"),
        // W 15, F 5000, hw 4: H̄ = 0.391515, hL = 1.5 × H̄ = 0.587272, ⅔ hL = 0.391515.
        Row("WaveComputedWithK", "Text8= Text9=15 Text10=5000 Text11=4 Text12=1.5",
            "2.8 .07 .269 .134 .392 .392 .6 103.126 _ Hmin（控制）"),
        // Navigable: 103 + 2 + 1.5 = 106.5 above Hmin governs; 101 + 0.5 + 1.5 = 103 does not.
        Row("NavigationGoverns", "Text20=103 Text21=2",
            "2.8 .07 .269 .134 _ .4 .6 103.134 106.5 Htn+HM+Δh0（控制）"),
        Row("NavigationBelowHmin", "Text20=101 Text21=0.5",
            "2.8 .07 .269 .134 _ .4 .6 103.134 103. Hmin（控制）"),
        Row("NavigationHalfGiven", "Text20=103",
            "2.8 .07 .269 .134 _ .4 .6 103.134 _ Hmin（控制）"),
        Faulty("CalmWind", "Command1", Typed(kBase + "Text8= Text9=0"), FaultKind::kDivisionByZero),
        Faulty("NegativeFetchDepth", "Command1", Typed(kBase + "Text8= Text11=-2"),
               FaultKind::kInvalidArgument)),
    RowName);

// A rock bed scours as a dense one whatever grain size the field holds.
TEST(FormDeckTest, RockBedIsDense) {
  FormState state = DefaultState(FormDeck());
  for (const auto& [control, text] : Typed(kBase)) state.fields[control] = text;
  for (const auto& [option, vm] : {std::pair{"Option1", "2.8"}, std::pair{"Option2", "4.2"}}) {
    state.selected_option = option;
    const FormState after = ApplyEffects(state, PressButton(FormDeck(), "Command1", state));
    EXPECT_EQ(after.fields.at("Text22"), vm) << option;
  }
}

TEST(FormDeckTest, HalfGivenNavigationIsSaid) {
  FormState state = DefaultState(FormDeck());
  state.fields["Text21"] = "7";
  const Effects effects = PressButton(FormDeck(), "Command1", state);
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(std::get<effect::Message>(effects.back()).text,
            "通航河流须同时输入设计最高通航水位Htn和通航净空高度HM，本次按不通航河流计算。");
}

struct EtaCase {
  const char* name;
  double share;
  double eta;
};

class BackwaterCoefficientTest : public testing::TestWithParam<EtaCase> {};

TEST_P(BackwaterCoefficientTest, ByBlockedShare) {
  EXPECT_EQ(BackwaterCoefficient(GetParam().share).value(), GetParam().eta);
}

INSTANTIATE_TEST_SUITE_P(Table, BackwaterCoefficientTest,
                         testing::Values(EtaCase{"None", 0, 0.05}, EtaCase{"At10", 10, 0.05},
                                         EtaCase{"Above10", 10.01, 0.07}, EtaCase{"At30", 30, 0.07},
                                         EtaCase{"Above30", 30.01, 0.10}, EtaCase{"At50", 50, 0.10},
                                         EtaCase{"Above50", 50.01, 0.15},
                                         EtaCase{"All", 100, 0.15}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
