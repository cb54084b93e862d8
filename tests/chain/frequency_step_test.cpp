// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/frequency_step.h"

#include <gtest/gtest.h>

#include <functional>

#include "chain/chain_steps.h"
#include "chain/dependencies.h"
#include "chain/live_project.h"
#include "common/format_pattern.h"
#include "fixture_projects.h"
#include "flood_texts.h"

namespace velmora::chain {
namespace {

// Qp in the digits the rainstorm window hands over.
std::string HandedText(double q) { return FormatPattern(ToSingle(Real(q)), "#####.###"); }

// The press writes the chosen frequency's Qp into Form2.Text13, and nothing but a message when
// there is no design discharge to give.
struct PressRow {
  const char* name;
  std::function<void(FrequencyTexts&)> change;
  const char* message;  // nullptr: Qp handed over
};

class FrequencyPressTest : public ::testing::TestWithParam<PressRow> {};

TEST_P(FrequencyPressTest, HandsOverOrSaysWhy) {
  FrequencyTexts texts = HistoryTexts();
  GetParam().change(texts);
  const FrequencyPress press = PressFrequencyHandOver(texts);
  if (GetParam().message == nullptr) {
    ASSERT_TRUE(press.design) << press.error;
    EXPECT_EQ(press.effects,
              (Effects{effect::SetOtherField{"Form2", "Text13", HandedText(ChosenQ(texts))}}));
    EXPECT_EQ(press.design->p_percent, *texts.chosen_p);
    EXPECT_EQ(press.by_hand, texts.by_hand.has_value());
  } else {
    EXPECT_FALSE(press.design);
    EXPECT_EQ(press.error, GetParam().message);
    EXPECT_EQ(press.effects, (Effects{effect::Message{"频率分析", GetParam().message}}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrequencyPressTest,
    ::testing::Values(
        PressRow{"Fitted", [](FrequencyTexts&) {}, nullptr},
        PressRow{"ThreeHundredYearFlood", [](FrequencyTexts& t) { t.chosen_p = 0.33; }, nullptr},
        PressRow{"SetByHand",
                 [](FrequencyTexts& t) {
                   t.by_hand = HandCurve{0.9, 3};
                 },
                 nullptr},
        PressRow{"NotFitted", [](FrequencyTexts& t) { t.calculated = false; }, "请先适线"},
        PressRow{"NoDesignFrequencyPicked", [](FrequencyTexts& t) { t.chosen_p.reset(); },
                 "请在设计值表中选定设计频率"},
        PressRow{"PickedFrequencyNoLongerListed", [](FrequencyTexts& t) { t.design_p = "2, 5"; },
                 "请在设计值表中选定设计频率"},
        PressRow{"RowTypedWrong", [](FrequencyTexts& t) { t.rows[4][1] = "2l00"; },
                 "第5行：1982年的流量不是数：2l00"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the engineer changes in the frequency window, how the chain stands once the window has
// handed it over, and once it has been recalculated.
struct ChangeRow {
  const char* name;
  std::function<void(FrequencyTexts&)> change;
  const char* stale_after_edit;  // Form2's reason; form3 and form1 stale through it
  const char* stale_after_recalculation;
};

class FrequencyChainTest : public ::testing::TestWithParam<ChangeRow> {};

TEST_P(FrequencyChainTest, NewQpMarksTheChainAndRecalculationHandsItOver) {
  const ChangeRow& row = GetParam();
  LiveProject live(FrequencyChain());
  ASSERT_TRUE(live.project().windows.at("Form2").form.trial_succeeded);
  ASSERT_EQ(live.Text("Form2", "Text13"), "366.74");
  const std::string before = live.Text("Form2", "Text13");

  FrequencyTexts texts = live.project().frequency;
  row.change(texts);
  EXPECT_TRUE(live.SetFrequency(texts).frequency);
  live.HandOverFrequency();
  // Form2's reason, and that of the windows downstream of it; none: all current.
  const auto expect_stale = [&](const char* reason, const std::string& downstream) {
    for (const std::string form : {"Form2", "form3", "form1"}) {
      const std::optional<std::string> stale = StaleReason(live.project(), form);
      if (reason == nullptr) {
        EXPECT_FALSE(stale) << form << ": " << *stale;
      } else {
        EXPECT_EQ(stale, form == "Form2" ? reason : downstream) << form;
      }
    }
  };
  // Downstream of a mark, a window names the step where it starts.
  expect_stale(row.stale_after_edit, "设计水位估算需重新计算");

  const auto [recalculation, change] = live.RecalculateAll();
  ASSERT_TRUE(recalculation.frequency);
  // A step that failed leaves every window after it with its reason.
  expect_stale(row.stale_after_recalculation,
               row.stale_after_recalculation ? row.stale_after_recalculation : "");
  if (row.stale_after_recalculation == nullptr) {
    EXPECT_EQ(live.Text("Form2", "Text13"), HandedText(ChosenQ(texts)));
    EXPECT_TRUE(live.project().windows.at("Form2").form.trial_succeeded);
  } else {
    EXPECT_EQ(live.Text("Form2", "Text13"), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrequencyChainTest,
    ::testing::Values(ChangeRow{"CurveSetByHand",
                                [](FrequencyTexts& t) {
                                  const CurveParameters fit = AnalyseFrequency(t).curve;
                                  t.by_hand = HandCurve{fit.cv * 1.02, fit.cs / fit.cv};
                                },
                                "设计流量已改变", nullptr},
                      ChangeRow{"LimitsAtAnotherLevelLeaveQp",
                                [](FrequencyTexts& t) { t.confidence = 95; }, nullptr, nullptr},
                      ChangeRow{"RowTypedWrong", [](FrequencyTexts& t) { t.rows[4][1] = "2l00"; },
                                nullptr,
                                "频率分析未求得设计流量（第5行：1982年的流量不是数：2l00）"}),
    [](const auto& info) { return std::string(info.param.name); });

// First in the chain's list, with the Qp it handed over as the trial shows it, and its
// frequency.
TEST(FrequencyStepTest, ListedFirstWithItsDesignDischarge) {
  Project project = FrequencyChain();
  // A curve whose Qp reads differently in a single's digits and a double's: the list must
  // give the trial's.
  for (double cv = 0.6; cv < 0.7; cv += 0.001) {
    project.frequency.by_hand = HandCurve{cv, 2.5};
    const double q = ChosenQ(project.frequency);
    if (HandedText(q) != FormatPattern(Real(q), "#####.###")) break;
  }
  ApplyFrequencyPress(project, PressFrequencyHandOver(project.frequency));
  const std::vector<ChainStep> steps = ChainSteps(project);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().form, "FormFrequency");
  EXPECT_EQ(steps.front().state, StepState::kCalculated);
  const std::string& qp = project.windows.at("Form2").form.fields.at("Text13");
  EXPECT_EQ(steps.front().result, "Qp = " + qp + " m³/s（P = 1%）");
  EXPECT_TRUE(DependsOn("form1", "FormFrequency"));
}

}  // namespace
}  // namespace velmora::chain
