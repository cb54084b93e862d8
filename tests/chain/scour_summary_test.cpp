// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/scour_summary.h"

#include <gtest/gtest.h>

#include "chain/links.h"
#include "project_chain.h"

namespace velmora::chain {
namespace {

// A channel pier whose results are given by hand, so the summary's arithmetic is checked alone:
// totals 3.2 and 3.9 m from the water surface, 1.1 and 1.8 m below the bed; H = 100.
Project HandProject(const std::string& foundation, bool special) {
  Project project;
  WindowState pier{.form = DefaultState(*FindWindow("form3")), .pressed = "Command1"};
  const std::map<std::string, std::string> results{
      {"Text14", "2.5"}, {"Text15", ".7"},  {"Text16", "3.2"}, {"Text17", "1.1"},
      {"Text18", "2.1"}, {"Text19", "2.8"}, {"Text20", "1.1"}, {"Text21", "3.9"},
      {"Text22", "1.8"}, {"Text23", "2.1"}};
  for (const auto& [control, text] : results) pier.form.fields[control] = text;
  project.windows["form3"] = pier;
  ChainState state;
  state.summary = {.water_level = "100", .special_bridge = special, .foundations = {}};
  if (!foundation.empty()) state.summary.foundations["form3"] = foundation;
  project.chain = state;
  return project;
}

struct SummaryCase {
  const char* name;
  const char* foundation;
  bool special;
  double required;  // hand-interpolated at 1.8 m below the bed
  std::optional<bool> passes;
};

class SummaryTest : public testing::TestWithParam<SummaryCase> {};

// Scour line 100 − 3.9 = 96.1. 一般桥梁: 1.5 + (2 − 1.5)·1.8/5 = 1.68; 特殊大桥: 2.18.
TEST_P(SummaryTest, GoverningDepthScourLineAndEmbedment) {
  const SummaryCase& c = GetParam();
  const ScourSummary summary = SummarizeScour(HandProject(c.foundation, c.special));
  ASSERT_EQ(summary.elements.size(), 1U);
  const ScourElement& pier = summary.elements[0];
  EXPECT_EQ(pier.formulas[pier.governing].name, "64-2、65-2");
  ASSERT_TRUE(pier.scour_line);
  EXPECT_NEAR(*pier.scour_line, 96.1, 1e-9);
  EXPECT_NEAR(*pier.required, c.required, 1e-9);
  EXPECT_EQ(pier.passes, c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, SummaryTest,
    testing::Values(SummaryCase{"NoFoundationNoVerdict", "", false, 1.68, std::nullopt},
                    SummaryCase{"DeepEnough", "94.42", false, 1.68, true},  // 1.68 exactly
                    SummaryCase{"ShortByAMillimetre", "94.421", false, 1.68, false},
                    SummaryCase{"SpecialBridgeAsksMore", "94.42", true, 2.18, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Depths of a window to be calculated again give no scour line and no verdict, and say why; so
// do those downstream of a trial that failed.
TEST(SummaryTest, StaleElementsGiveNoVerdict) {
  for (const bool failed_upstream : {false, true}) {
    Project project = ChainProject("89", "229");
    project.chain.summary = {.water_level = "100", .foundations = {{"form3", "80"}}};
    if (failed_upstream) {
      project.chain.failed["Form2"] = "水深太小，需增大水深！";
    } else {
      project.chain.stale["form3"] = "设计流量已改变，设计水位估算未通过";
    }
    const ScourSummary summary = SummarizeScour(project);
    const ScourElement& pier = summary.elements.at(0);
    EXPECT_EQ(pier.key, "form3");
    EXPECT_EQ(pier.stale,
              failed_upstream ? "设计水位估算未通过" : "设计流量已改变，设计水位估算未通过");
    EXPECT_FALSE(pier.scour_line || pier.passes || pier.embedment);
    const std::string json = SummaryJson(summary);
    EXPECT_NE(json.find("\"scour_line\":null,\"foundation\":80.0"), std::string::npos) << json;
    EXPECT_NE(json.find("\"stale\":\"" + pier.stale + "\""), std::string::npos) << json;
  }
}

TEST(EmbedmentSafetyTest, TableColumnsAndEnds) {
  EXPECT_DOUBLE_EQ(EmbedmentSafety(10.0, false), 2.5);
  EXPECT_DOUBLE_EQ(EmbedmentSafety(12.5, true), 3.25);
  EXPECT_DOUBLE_EQ(EmbedmentSafety(35.0, false), 3.5);
}

// The scour line follows the rainstorm through the links.
TEST(SummaryTest, ScourLineMovesWithTheRainstorm) {
  Project project;
  PressInto(project, "Form5", "Command1", {{"Text1", "89"}});
  PressInto(
      project, "Form2", "Command1",
      {{"Option1", ""}, {"Text1", "80"}, {"Text2", "54"}, {"Text3", "52"}, {"Text11", "2.2"}});
  PressInto(project, "form3", "Command1");
  project.chain.summary.water_level = "100";
  const double before = *SummarizeScour(project).elements.at(0).scour_line;
  project.windows.at("Form5").form.fields["Text1"] = "92";
  RecalculateProject(project);
  ASSERT_EQ(project.windows.at("form3").form.fields.at("Text25"), "378.474");
  EXPECT_LT(*SummarizeScour(project).elements.at(0).scour_line, before);
}

struct FormulaRow {
  const char* name;
  std::optional<double> general;
  double local;
  double total;
  double below_bed;
};
struct ElementRow {
  std::size_t position;
  const char* key;
  const char* caption;
  double water_level;
  std::optional<double> depth;
  std::vector<FormulaRow> formulas;
};

class ElementTest : public testing::TestWithParam<ElementRow> {};

// Every field of every scour window holds its own number (Text14 holds 14), so each depth names
// the field it was read from; H = 100.
TEST_P(ElementTest, ReadFromTheFieldsTheWindowsTag) {
  Project project;
  for (const char* form : {"form3", "Form19", "form1", "Form29", "Form30"}) {
    WindowState window{.form = DefaultState(*FindWindow(form)), .pressed = "Command1"};
    for (const Field* field : Fields(*FindWindow(form))) {
      window.form.fields[std::string(field->control)] = std::string(field->control.substr(4));
    }
    project.windows[form] = window;
  }
  project.chain.summary.water_level = "100";
  const ScourSummary summary = SummarizeScour(project);
  const ElementRow& row = GetParam();
  ASSERT_EQ(summary.elements.size(), 6U);
  const ScourElement& e = summary.elements[row.position];
  EXPECT_EQ(e.key, row.key);
  EXPECT_EQ(e.caption, row.caption);
  EXPECT_EQ(e.water_level, row.water_level);
  EXPECT_EQ(e.depth, row.depth);
  ASSERT_EQ(e.formulas.size(), row.formulas.size());
  for (std::size_t i = 0; i < row.formulas.size(); ++i) {
    const FormulaRow& f = row.formulas[i];
    EXPECT_EQ(e.formulas[i].name, f.name);
    EXPECT_EQ(e.formulas[i].general, f.general) << f.name;
    EXPECT_EQ(e.formulas[i].local, f.local) << f.name;
    EXPECT_EQ(e.formulas[i].total, f.total) << f.name;
    EXPECT_EQ(e.formulas[i].below_bed, f.below_bed) << f.name;
  }
}

// The piers' water level is the summary's H; the abutments' their own. Form29's formulas give
// the scour below the bed, the depth at the abutment (Text7) on top.
INSTANTIATE_TEST_SUITE_P(
    Windows, ElementTest,
    testing::Values(
        ElementRow{0,
                   "form3",
                   "河槽桥墩（非粘性土）",
                   100,
                   18,
                   {{"64-1、65-1", 14, 15, 16, 17}, {"64-2、65-2", 19, 20, 21, 22}}},
        ElementRow{1,
                   "Form19",
                   "河滩桥墩（非粘性土）",
                   100,
                   16,
                   {{"hp+hb(65-1)", 14, 17, 19, 21}, {"hp+hb(65-2)", 14, 18, 20, 22}}},
        ElementRow{2, "form1.channel", "河槽桥墩（粘性土）", 100, 2, {{"hp+hb", 19, 20, 21, 25}}},
        ElementRow{
            3, "form1.floodplain", "河滩桥墩（粘性土）", 100, 11, {{"hp+hb", 22, 23, 24, 26}}},
        ElementRow{4,
                   "Form29",
                   "桥台（非粘性土）",
                   11,
                   7,
                   {{"95-1", std::nullopt, 12, 7 + 12, 12},
                    {"95-2", std::nullopt, 13, 7 + 13, 13},
                    {"FHQA", std::nullopt, 14, 7 + 14, 14}}},
        ElementRow{
            5, "Form30", "桥台（粘性土）", 7, std::nullopt, {{"hs", std::nullopt, 5, 5, 5}}}),
    [](const auto& info) {
      std::string name = info.param.key;
      std::erase(name, '.');
      return name;
    });

struct FlagCase {
  const char* name;
  const char* form;
  const char* control;
  const char* text;
  const char* flagged;  // the control flagged, or "" for none
  bool trial = false;   // with the design water level's accepted trial: Bc 740 m, Bt 80 m
};
class FlagTest : public testing::TestWithParam<FlagCase> {};

TEST_P(FlagTest, DoubtfulValues) {
  const FlagCase& c = GetParam();
  Project project;
  if (c.trial) {
    WindowState trial{.form = DefaultState(*FindWindow("Form2")), .pressed = "Command1"};
    trial.form.fields["Text3"] = "740";
    trial.form.fields["Text8"] = "80";
    trial.form.trial_succeeded = true;
    project.windows["Form2"] = trial;
  }
  FormState state = DefaultState(*FindWindow(c.form));
  state.fields[c.control] = c.text;
  const std::vector<Flag> flags = FlagsOf(project, c.form, state);
  if (*c.flagged == '\0') {
    EXPECT_TRUE(flags.empty()) << flags.front().text;
  } else {
    ASSERT_EQ(flags.size(), 1U);
    EXPECT_EQ(flags[0].control, c.flagged);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FlagTest,
    testing::Values(
        FlagCase{"MetresInMillimetreField", "form3", "Text3", "0.02", "Text3"},
        FlagCase{"MillimetresInMetreField", "Form29", "Text8", "22.6", "Text8"},
        FlagCase{"GravelInMetresIsFine", "Form29", "Text8", "0.03", ""},
        FlagCase{"FloodplainSandIsFine", "Form19", "Text8", "0.3", ""},
        // hcm 2.1 in form3's defaults
        FlagCase{"GeneralScourSeventyTimesTheDepth", "form3", "Text19", "143.148", "Text19"},
        FlagCase{"GeneralScourTwiceTheDepthIsFine", "form3", "Text19", "4.2", ""},
        // hcm 2.1, htm 2 in form3's and Form19's defaults; 1.23 and 1 in form1's
        FlagCase{"FirstGeneralScourOverThreeDepths", "form3", "Text14", "6.4", "Text14"},
        FlagCase{"FloodplainGeneralScour", "Form19", "Text14", "6.1", "Text14"},
        FlagCase{"CohesiveChannelGeneralScour", "form1", "Text19", "3.7", "Text19"},
        FlagCase{"CohesiveFloodplainGeneralScour", "form1", "Text22", "3.1", "Text22"},
        // Bc 738.58 in form3's defaults
        FlagCase{"OpeningWiderThanTheChannel", "form3", "Text5", "800", "Text5"},
        FlagCase{"BridgeChannelWiderThanTheChannel", "form3", "Text4", "800", "Text4"},
        FlagCase{"NaturalChannelWiderThanTheTrials", "form3", "Text26", "741", "Text26", true},
        FlagCase{"FloodplainOpeningWiderThanTheTrials", "Form19", "Text4", "81", "Text4", true},
        FlagCase{"CohesiveChannelOpeningWiderThanTheTrials", "form1", "Text4", "741", "Text4",
                 true},
        FlagCase{"CohesiveFloodplainOpeningWiderThanTheTrials", "form1", "Text13", "81", "Text13",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::chain
