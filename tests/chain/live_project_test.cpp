// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/live_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "project_chain.h"

namespace velmora {
namespace {

// One operation on the live project of an accepted chain, and what it must report: every
// field named among those changed, and whether the chain's state and the revision moved.
struct OperationRow {
  const char* name;
  std::function<ProjectChange(LiveProject&)> operation;
  std::vector<std::pair<std::string, std::string>> fields;  // among the changed ones
  std::vector<std::string> forms;                           // exactly
  bool chain = false;
  bool counted = true;  // a revision, and the project modified
};

class LiveProjectTest : public ::testing::TestWithParam<OperationRow> {};

TEST_P(LiveProjectTest, ReportsWhatChanged) {
  const OperationRow& row = GetParam();
  LiveProject live(ChainProject("89", "229"));
  ASSERT_FALSE(live.IsModified());
  const std::uint64_t revision = live.revision();
  const ProjectChange change = row.operation(live);
  for (const auto& field : row.fields) {
    EXPECT_NE(std::find(change.fields.begin(), change.fields.end(), field), change.fields.end())
        << field.first << "." << field.second;
  }
  if (row.fields.empty()) {
    EXPECT_TRUE(change.fields.empty());
  }
  EXPECT_EQ(change.forms, row.forms);
  EXPECT_EQ(change.chain, row.chain);
  EXPECT_EQ(live.revision() != revision, row.counted);
  EXPECT_EQ(live.IsModified(), row.counted);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, LiveProjectTest,
    ::testing::Values(
        OperationRow{"InputOfACalculatedWindow",
                     [](LiveProject& p) { return p.Edit("form3", "Text8", "3"); },
                     {{"form3", "Text8"}},
                     {},
                     /*chain=*/true},
        OperationRow{"LinkedInputTypedOver",
                     [](LiveProject& p) { return p.Edit("Form35", "Text1", "500"); },
                     {{"Form35", "Text1"}, {"Form35", "Text2"}},
                     {},
                     /*chain=*/true},
        OperationRow{"TextItHoldsAlready",
                     [](LiveProject& p) { return p.Write("Form5", "Text1", "89"); },
                     {},
                     {},
                     false,
                     /*counted=*/false},
        OperationRow{"DefaultIntoAnUntouchedWindow",
                     [](LiveProject& p) { return p.Write("Form31", "Text1", ""); },
                     {},
                     {},
                     false,
                     false},
        OperationRow{"FieldTheWindowLacks",
                     [](LiveProject& p) { return p.Write("Form31", "Text99", "7"); },
                     {},
                     {},
                     false,
                     false},
        OperationRow{"PressGivingWhatIsHeld",
                     [](LiveProject& p) { return p.Press("Form5", "Command1").change; },
                     {},
                     {},
                     false,
                     false},
        OperationRow{"PressOfANewCatchment",
                     [](LiveProject& p) {
                       p.Write("Form5", "Text1", "92");
                       p.MarkSaved();
                       return p.Press("Form5", "Command1").change;
                     },
                     {{"Form5", "Text18"}, {"Form2", "Text13"}},
                     {},
                     /*chain=*/true},
        OperationRow{"OptionTurnedOn",
                     [](LiveProject& p) { return p.Select("Form2", "Option2"); },
                     {},
                     {"Form2"}},
        OperationRow{"WindowShownWithItsLinks",
                     [](LiveProject& p) { return p.Hold("Form35"); },
                     {{"Form35", "Text1"}, {"Form35", "Text2"}, {"Form35", "Text3"}}},
        OperationRow{"SectionAsItIs",
                     [](LiveProject& p) { return p.SetSection(p.project().section); },
                     {},
                     {},
                     false,
                     false},
        // An adopted design discharge is written into the trial, which goes 需重新计算.
        OperationRow{"ValueAdopted",
                     [](LiveProject& p) { return p.Adopt({.value = "370"}).second; },
                     {{"Form2", "Text13"}},
                     {},
                     /*chain=*/true},
        OperationRow{"AdoptionRefused",
                     [](LiveProject& p) { return p.Adopt({.value = "零"}).second; },
                     {},
                     {},
                     false,
                     false},
        // Taking back what was never adopted changes nothing.
        OperationRow{"NothingToTakeBack",
                     [](LiveProject& p) { return p.Adopt({}).second; },
                     {},
                     {},
                     false,
                     false},
        OperationRow{"ReasonTyped",
                     [](LiveProject& p) { return p.SetAdoptionReason("与洪痕相符"); },
                     {},
                     {},
                     false,
                     /*counted=*/true}),
    [](const ::testing::TestParamInfo<OperationRow>& info) {
      return std::string(info.param.name);
    });

// Relinking gives the input back to its source, and the engineer's value goes.
TEST(LiveProjectRelink, FollowsTheSourceAgain) {
  LiveProject live(ChainProject("89", "229"));
  live.Hold("Form35");
  const std::string linked = live.Text("Form35", "Text1");
  live.Edit("Form35", "Text1", "500");
  EXPECT_TRUE(live.project().chain.overridden.contains("Form35.Text1"));
  const ProjectChange change = live.Relink("Form35", "Text1");
  EXPECT_EQ(live.Text("Form35", "Text1"), linked);
  EXPECT_TRUE(change.chain);
  EXPECT_FALSE(live.project().chain.overridden.contains("Form35.Text1"));
}

}  // namespace
}  // namespace velmora
