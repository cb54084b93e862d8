// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/section_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/press_rows.h"

namespace velmora {
namespace {

using namespace testing_rows;

// A section worked by hand. Level 8:
//   left floodplain 0–40: (0,10) (10,8) (20,7) (40,7) — wet from 10: width 30, area 5 + 20 = 25
//   channel 40–70:        (45,3) (65,3) (70,7)       — width 30, area 15 + 100 + 15 = 130
//   right floodplain 70–100: (80,7) (90,9) (100,10)  — wet to 85; within xR = 95: width 15,
//                                                      area 10 + 2.5 = 12.5
const std::vector<SectionPoint> kPoints = {{0, 10}, {10, 8}, {20, 7}, {40, 7}, {45, 3},
                                           {65, 3}, {70, 7}, {80, 7}, {90, 9}, {100, 10}};

SectionTexts SectionOf(const std::vector<SectionPoint>& points, const char* left,
                       const char* right) {
  SectionTexts texts;
  for (const SectionPoint& p : points) texts.rows.push_back(RowTextsOf(p));
  texts.fields[0] = left;
  texts.fields[1] = right;
  return texts;
}

// The layout over it: xL 0, spans 4, 18, 28, 39, b 2 puts the piers at 5 (ground 9: dry), 25
// (floodplain, h = 1) and 55 (channel, h = 5), and xR at 0 + 89 + 3 × 2 = 95.
const char* const kLayout = "Text1=0 Text2=4,18,28,39 Text3=2 Text5=8 Text6=335 Text7=80";

TEST(SectionWaterwayTest, HandComputedSection) {
  const Waterway w =
      SectionWaterway(SectionGeometry(kPoints, SectionSplits{40, 70}), 0, 95, {5, 25, 55}, 8);
  EXPECT_DOUBLE_EQ(w.bcg.value(), 30);
  EXPECT_DOUBLE_EQ(w.btl.value(), 30);
  EXPECT_DOUBLE_EQ(w.btr.value(), 15);
  EXPECT_DOUBLE_EQ(w.channel_area.value(), 130);
  EXPECT_DOUBLE_EQ(w.floodplain_area.value(), 37.5);
  ASSERT_EQ(w.piers.size(), 3U);
  EXPECT_EQ(w.piers[0].part, PierPart::kDry);
  EXPECT_EQ(w.piers[1].part, PierPart::kFloodplain);
  EXPECT_DOUBLE_EQ(w.piers[1].depth->value(), 1);
  EXPECT_EQ(w.piers[2].part, PierPart::kChannel);
  EXPECT_DOUBLE_EQ(w.piers[2].depth->value(), 5);
}

struct WaterwayCase {
  const char* name;
  std::optional<SectionSplits> splits;
  double xl;
  double xr;
  double bcg;
  double btl;
  double btr;
  double area;
};

class SectionWaterwayPartsTest : public testing::TestWithParam<WaterwayCase> {};

TEST_P(SectionWaterwayPartsTest, WidthsByPartBetweenTheAbutments) {
  const WaterwayCase& c = GetParam();
  const Waterway w = SectionWaterway(SectionGeometry(kPoints, c.splits), c.xl, c.xr, {}, 8);
  EXPECT_DOUBLE_EQ(w.bcg.value(), c.bcg);
  EXPECT_DOUBLE_EQ(w.btl.value(), c.btl);
  EXPECT_DOUBLE_EQ(w.btr.value(), c.btr);
  EXPECT_DOUBLE_EQ((w.channel_area + w.floodplain_area).value(), c.area);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SectionWaterwayPartsTest,
    testing::Values(
        // Without splits the whole water is the channel: 30 + 30 + 15 wide, 167.5 m².
        WaterwayCase{"NoSplits", std::nullopt, 0, 95, 75, 0, 0, 167.5},
        // Abutments inside the channel cut its width: 50 to 60 at depth 5.
        WaterwayCase{"WithinTheChannel", SectionSplits{40, 70}, 50, 60, 10, 0, 0, 50},
        // Abutments standing in the water: 15 to 30 of the left floodplain, depth 0.5 to 1:
        // 5 × 0.75 + 10 × 1.
        WaterwayCase{"AbutmentsInTheWater", SectionSplits{40, 70}, 15, 30, 0, 15, 0, 13.75},
        // A bridge over the right floodplain alone: the channel misses it.
        WaterwayCase{"ChannelMissed", SectionSplits{40, 70}, 72, 95, 0, 0, 13, 10.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionWaterwayTest, AbutmentOutsideTheSectionIsRefused) {
  try {
    SectionWaterway(SectionGeometry(kPoints, std::nullopt), -5, 95, {}, 8);
    ADD_FAILURE();
  } catch (const SectionError& e) {
    EXPECT_EQ(std::string(e.what()),
              "桥台须在实测断面范围内：断面起点距0m至100m，左桥台-5m，右桥台95m");
  }
}

TEST(SectionWaterwayTest, AbutmentsTheWrongWayRoundAreRefused) {
  EXPECT_THROW(SectionWaterway(SectionGeometry(kPoints, std::nullopt), 60, 40, {}, 8),
               SectionError);
}

TEST(GroundAtTest, InterpolatesAndTakesAWallsFoot) {
  const std::vector<SectionPoint> points = {{0, 5}, {10, 3}, {10, 1}, {20, 1}};
  EXPECT_DOUBLE_EQ(GroundAt(points, 5), 4);
  EXPECT_DOUBLE_EQ(GroundAt(points, 10), 1);
  EXPECT_DOUBLE_EQ(GroundAt(points, 20), 1);
}

class LayoutOverSectionTest : public testing::TestWithParam<PressCase> {};

TEST_P(LayoutOverSectionTest, Compute) {
  const FormState before = RowState(FormLayout(), GetParam());
  ExpectEffects(before, PressLayoutOverSection(before, SectionOf(kPoints, "40", "70")), GetParam());
}

const std::vector<std::string> kWritten = {
    "Text8",  "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16",
    "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23", "Text24", "Text25"};

PressCase Row(const char* name, std::string_view typed, std::string_view written) {
  return {name, "Command1", Typed(typed), Shown(kWritten, written)};
}

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutOverSectionTest,
    testing::Values(
        // The hand-computed section under the typed fields' defaults: Bcg 30, hc = 130 / 30,
        // Btl 30, Btr 15, ht = 37.5 / 45; A = 167.5, Vq = 335 / 167.5 = 2; μ = mean of
        // 1 − 0.75/l0 = 0.931204; Bcj = 30 − 2 (the channel pier), Btg = 45, Btj = 45 − 2 (the
        // floodplain pier; the dry one counts nowhere); λ = 2 × (1 + 5) / 167.5 = 0.071642.
        Row("ThreePiers", kLayout,
            "30. 4.333 30. 15. .833 5.，25.，55. 95. 89. 89. 满足 _ 167.5 2. .931 28. 45. 43. "
            ".072"),
        Row("BadSpans", "Text2=4,,x",
            "kept kept kept kept kept kept kept kept kept kept kept kept "
            "kept kept kept kept kept kept"),
        Faulty("HugeDischarge", "Command1", Typed(std::string(kLayout) + " Text6=1e999"),
               FaultKind::kOverflow)),
    RowName);

TEST(LayoutOverSectionTest, UnreadableSectionIsAMessage) {
  SectionTexts texts = SectionOf(kPoints, "40", "70");
  texts.rows[3] = {"40", "七"};
  const Effects effects = PressLayoutOverSection(DefaultState(FormLayout()), texts);
  ASSERT_EQ(effects.size(), 1U);
  const auto* message = std::get_if<effect::Message>(&effects[0]);
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->text.starts_with("实测断面：")) << message->text;
}

TEST(LayoutOverSectionTest, EmptySectionIsTheWindowsOwnPress) {
  const FormState state = DefaultState(FormLayout());
  EXPECT_EQ(PressLayoutOverSection(state, SectionTexts{}),
            PressButton(FormLayout(), "Command1", state));
}

TEST(LayoutOverSectionTest, ChapterSaysTheSectionGaveTheWater) {
  FormState state = DefaultState(FormLayout());
  for (const auto& [control, text] : Typed(kLayout)) state.fields[control] = text;
  const std::optional<book::ChapterContent> chapter =
      LayoutChapterOverSection(state, SectionOf(kPoints, "40", "70"));
  ASSERT_TRUE(chapter);
  EXPECT_FALSE(chapter->failure);
  const auto step = [&](std::string_view key) {
    for (const book::StepRow& row : chapter->steps) {
      if (row.key == key) return row.value;
    }
    return -1.0;
  };
  EXPECT_DOUBLE_EQ(step("bcg"), 30);
  EXPECT_DOUBLE_EQ(step("area"), 167.5);
  EXPECT_DOUBLE_EQ(step("nc"), 1);
  EXPECT_DOUBLE_EQ(step("nt"), 1);
  EXPECT_DOUBLE_EQ(step("sumh"), 6);
  ASSERT_EQ(chapter->branches.size(), 2U);
  EXPECT_EQ(chapter->branches[1],
            "桥墩位置（设计水位H = 8 m）：1号墩x_{1} = 5 m，不在水中；2号墩x_{2} = 25 m，河滩，水深"
            "h_{2} = 1 m；3号墩x_{3} = 55 m，河槽，水深h_{3} = 5 m。");
  // The results are the press's own (.072), written with their leading zero.
  bool has_lambda = false;
  for (const book::ResultRow& row : chapter->results) {
    if (row.control == "Text25") has_lambda = row.text == "0.072";
  }
  EXPECT_TRUE(has_lambda);
}

}  // namespace
}  // namespace velmora
