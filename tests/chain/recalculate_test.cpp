// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/recalculate.h"

#include <gtest/gtest.h>

#include "chain/section_step.h"
#include "common/format_pattern.h"
#include "project_chain.h"
#include "river_section.h"

namespace velmora {
namespace {

const std::string& Text(const Project& project, const char* form, const char* control) {
  return project.windows.at(form).form.fields.at(control);
}

TEST(ApplyPressTest, WritesIntoAnotherWindowStartFromItsDefaults) {
  Project project;
  PressInto(project, "Form5", "Command1");
  ASSERT_EQ(project.windows.size(), 2U);
  const WindowState& form2 = project.windows.at("Form2");
  EXPECT_EQ(form2.form.fields.at("Text13"), "366.74");
  EXPECT_EQ(form2.form.fields.at("Text1"), DefaultState(*FindWindow("Form2")).fields.at("Text1"));
  EXPECT_TRUE(form2.pressed.empty());
  EXPECT_EQ(project.windows.at("Form5").pressed, "Command1");
}

TEST(ApplyPressTest, AcceptedTrialKeepsFlagReportAndHandsOver) {
  const Project project = ChainProject("89", "229");
  const WindowState& form2 = project.windows.at("Form2");
  EXPECT_TRUE(form2.form.trial_succeeded);
  EXPECT_EQ(form2.form.selected_option, "Option1");
  EXPECT_FALSE(form2.report.empty());
  EXPECT_EQ(Text(project, "form3", "Text1"), "375.318");
  EXPECT_EQ(Text(project, "form1", "Text1"), "375.318");
  EXPECT_FALSE(Text(project, "form3", "Text16").empty());
}

// Showing the report or pressing help is not a computation; a fault is.
TEST(ApplyPressTest, OnlyComputationsCountAsPressed) {
  Project project = ChainProject("89", "229");
  PressInto(project, "Form2", "Command4");  // 计算结果输出
  EXPECT_EQ(project.windows.at("Form2").pressed, "Command1");
  PressInto(project, "Form31", "Command2");  // 帮 助
  EXPECT_TRUE(project.windows.at("Form31").pressed.empty());
  PressInto(project, "Form5", "Command1", {{"Text6", ""}});  // a zero slope divides by zero
  EXPECT_EQ(project.windows.at("Form5").pressed, "Command1");
}

TEST(RecalculateTest, PressesTheChainInOrder) {
  Project project = ChainProject("89", "229");
  PressInto(project, "Form31", "Command1");  // a discharge window listed before Form5
  std::vector<std::string> order;
  for (const ProjectPress& press : RecalculateProject(project)) {
    order.push_back(std::string(press.window->form) + "." + press.button);
  }
  const std::vector<std::string> expected{"Form31.Command1", "Form5.Command1", "Form2.Command1",
                                          "form3.Command1", "form1.Command1"};
  EXPECT_EQ(order, expected);
}

// A revised catchment flows through to the trial, and a revised channel to the scour depths:
// the recalculated project is the one the engineer would get by pressing everything again.
TEST(RecalculateTest, ChangedDischargeFlowsToTheScourWindows) {
  Project project = ChainProject("89", "229");
  project.windows.at("Form5").form.fields["Text1"] = "92";
  project.windows.at("Form2").form.fields["Text1"] = "231";
  RecalculateProject(project);
  EXPECT_EQ(Text(project, "Form2", "Text13"), "378.474");
  EXPECT_EQ(project, ChainProject("92", "231"));
  EXPECT_NE(Text(project, "form3", "Text16"), Text(ChainProject("89", "229"), "form3", "Text16"));
}

// A step that fails stops the chain there: what depends on it is not pressed from old values
// but left 需重新计算, with the reason, in the project and in the recalculation's steps.
struct FailedStepCase {
  const char* name;
  const char* form;
  const char* control;
  const char* text;
  std::vector<std::string> stale;  // forms left stale
  std::string reason;
};

class FailedStepTest : public ::testing::TestWithParam<FailedStepCase> {};

TEST_P(FailedStepTest, DependentsStayStaleWithTheReason) {
  const FailedStepCase& c = GetParam();
  Project project = ChainProject("89", "229");
  const Project before = project;
  project.windows.at(c.form).form.fields[c.control] = c.text;
  const std::vector<ProjectPress> presses = RecalculateProject(project);
  std::vector<std::string> stale;
  for (const ProjectPress& press : presses) {
    if (press.stale.empty()) continue;
    stale.emplace_back(press.window->form);
    EXPECT_EQ(press.stale, c.reason);
    EXPECT_TRUE(press.effects.empty());
    EXPECT_EQ(project.chain.stale.at(std::string(press.window->form)), c.reason);
    EXPECT_EQ(project.windows.at(std::string(press.window->form)),
              before.windows.at(std::string(press.window->form)));
  }
  EXPECT_EQ(stale, c.stale);
  EXPECT_EQ(presses.size(), 4U);
  // The trial's last accepted report stays the report.
  EXPECT_EQ(project.windows.at("Form2").report, before.windows.at("Form2").report);
}

INSTANTIATE_TEST_SUITE_P(
    Chain, FailedStepTest,
    ::testing::Values(
        // 40 km² gives a discharge the assumed depth cannot carry at -5 %: rejected.
        FailedStepCase{"RejectedTrial",
                       "Form5",
                       "Text1",
                       "40",
                       {"form3", "form1"},
                       "设计流量已改变，设计水位估算未通过"},
        // A zero slope divides by zero in the rainstorm window.
        FailedStepCase{"FaultUpstream",
                       "Form5",
                       "Text6",
                       "",
                       {"Form2", "form3", "form1"},
                       "利用暴雨资料推算设计洪水流量(小流域)计算出错"}),
    [](const auto& info) { return info.param.name; });

// With a surveyed section the chain solves its level for the trial's design discharge and
// hands it over before the trial: the trial accepts it, and the level is the summary's H
// unless the engineer typed their own.
TEST(RecalculateTest, SurveyedSectionFeedsTheTrialAndTheSummary) {
  for (const bool typed_over : {false, true}) {
    Project project = ChainProject("89", "229");
    project.section = TextsOf(RiverSection(true));
    if (typed_over) {
      project.chain.overridden.insert("ScourSummary.H");
      project.chain.summary.water_level = "99.5";
    }
    PressInto(project, "Form29", "Command1");
    const Recalculation r = Recalculate(project);
    ASSERT_TRUE(r.section && r.section->at) << r.section->error;
    EXPECT_TRUE(r.section->handed_over);
    EXPECT_DOUBLE_EQ(r.section->qp, 366.74);
    const WindowState& trial = project.windows.at("Form2");
    EXPECT_TRUE(trial.form.trial_succeeded);
    EXPECT_EQ(trial.form.selected_option, "Option2");
    EXPECT_TRUE(project.chain.stale.empty());
    const std::string level =
        typed_over ? "99.5" : FormatPattern(Real(r.section->at->level), "#####.###");
    EXPECT_EQ(project.chain.summary.water_level, level);
    EXPECT_EQ(project.windows.at("Form29").form.fields.at("Text11"), level);
    // 恢复链接: H is the section's level again.
    ASSERT_TRUE(chain::RelinkSectionLevel(project));
    EXPECT_EQ(project.chain.summary.water_level,
              FormatPattern(Real(r.section->at->level), "#####.###"));
    EXPECT_TRUE(project.chain.overridden.empty());
  }
}

// A section that cannot carry the design discharge stops the chain before the trial.
TEST(RecalculateTest, SectionBeyondItsCapacityStopsTheTrial) {
  Project project = ChainProject("89", "229");
  project.section = TextsOf(RiverSection(false));
  project.windows.at("Form5").form.fields["Text1"] = "5000";
  const Recalculation r = Recalculate(project);
  ASSERT_TRUE(r.section.has_value());
  EXPECT_FALSE(r.section->at.has_value());
  for (const char* form : {"Form2", "form3", "form1"}) {
    EXPECT_TRUE(project.chain.stale.at(form).starts_with("实测断面水位计算未求得设计水位")) << form;
  }
}

}  // namespace
}  // namespace velmora
