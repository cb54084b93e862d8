// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/section_step.h"

#include <gtest/gtest.h>

#include "river_section.h"

namespace velmora::chain {
namespace {

// 填入设计水位估算 as a press: the trial's option, its thirteen inputs in order and the window
// opened; a section that cannot be solved says why in a box and writes nothing.
TEST(SectionStepTest, HandOverIsAPressOfEffects) {
  const SectionPress press = PressSectionHandOver(TextsOf(RiverSection(true)), 366.74);
  ASSERT_TRUE(press.at.has_value()) << press.error;
  ASSERT_EQ(press.effects.size(), 15U);
  EXPECT_EQ(press.effects.front(), Effect(effect::SelectOtherOption{"Form2", "Option2"}));
  EXPECT_EQ(std::get<effect::SetOtherField>(press.effects[13]).control, "Text13");
  EXPECT_EQ(std::get<effect::SetOtherField>(press.effects[13]).text, "366.74");
  EXPECT_EQ(press.effects.back(), Effect(effect::Open{"Form2"}));

  for (const std::optional<double> qp : {std::optional<double>(), std::optional(1e6)}) {
    const SectionPress refused = PressSectionHandOver(TextsOf(RiverSection(true)), qp);
    EXPECT_FALSE(refused.at.has_value());
    ASSERT_EQ(refused.effects.size(), 1U);
    EXPECT_EQ(std::get<effect::Message>(refused.effects[0]).text, refused.error);
    EXPECT_FALSE(refused.error.empty());
  }
}

}  // namespace
}  // namespace velmora::chain
