// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/span_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

struct SpanCase {
  const char* name;
  const char* text;
  std::vector<double> spans;
};

class SpanListTest : public testing::TestWithParam<SpanCase> {};

TEST_P(SpanListTest, ReadsTheSpansInOrder) {
  EXPECT_EQ(ParseSpanList(GetParam().text), GetParam().spans);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpanListTest,
    testing::Values(
        SpanCase{"One", "30", {30}}, SpanCase{"TimesSign", "3×30", {30, 30, 30}},
        SpanCase{"LetterX", "3x30", {30, 30, 30}}, SpanCase{"CapitalX", "2X16", {16, 16}},
        SpanCase{"Asterisk", "2*20.5", {20.5, 20.5}}, SpanCase{"Commas", "25,30,25", {25, 30, 25}},
        SpanCase{"Mixed", "20,3×30,20", {20, 30, 30, 30, 20}},
        SpanCase{"FullWidthPunctuation", "２０，３×３０；１６．５", {20, 30, 30, 30, 16.5}},
        SpanCase{"EnumerationComma", "25、30", {25, 30}},
        SpanCase{"BlanksSeparate", " 25 30\t25 ", {25, 30, 25}},
        // A blank beside the sign belongs to it.
        SpanCase{"BlanksAroundSign", "3 × 30 2 x 20", {30, 30, 30, 20, 20}},
        SpanCase{"DoubledSeparators", "25,,30,", {25, 30}}, SpanCase{"PointFirst", ".5", {0.5}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  const char* text;
  const char* message;
};

class SpanListErrorTest : public testing::TestWithParam<BadCase> {};

TEST_P(SpanListErrorTest, NamesTheItem) {
  try {
    ParseSpanList(GetParam().text);
    ADD_FAILURE() << "read " << GetParam().text;
  } catch (const SpanListError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpanListErrorTest,
    testing::Values(BadCase{"Empty", "", "请输入净跨径，如“3×30”或“25,30,25”"},
                    BadCase{"OnlySeparators", " ,， ", "请输入净跨径，如“3×30”或“25,30,25”"},
                    BadCase{"SpanMissing", "3×", "净跨径第1项不是跨径，请写作“30”或“3×30”"},
                    BadCase{"CountMissing", "×30", "净跨径第1项：孔数须为正整数"},
                    BadCase{"Unit", "25,30m", "净跨径第2项不是跨径，请写作“30”或“3×30”"},
                    BadCase{"Negative", "-30", "净跨径第1项不是跨径，请写作“30”或“3×30”"},
                    BadCase{"TwoPoints", "1.2.5", "净跨径第1项不是跨径，请写作“30”或“3×30”"},
                    BadCase{"TwoSigns", "2×3×30", "净跨径第1项不是跨径，请写作“30”或“3×30”"},
                    BadCase{"ZeroSpan", "25,0", "净跨径第2项：跨径须大于零"},
                    // Empty items between doubled separators are not counted.
                    BadCase{"PlaceAfterDoubledComma", "25,,30,x",
                            "净跨径第3项不是跨径，请写作“30”或“3×30”"},
                    BadCase{"FractionalCount", "2.5×30", "净跨径第1项：孔数须为正整数"},
                    BadCase{"ZeroCount", "0×30", "净跨径第1项：孔数须为正整数"},
                    // The limit counts every item, not each alone.
                    BadCase{"TooMany", "150×20,51×20", "净跨径超过200孔，请检查孔数"},
                    BadCase{"HugeCount", "99999999999×20", "净跨径超过200孔，请检查孔数"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpanListLimitTest, ExactlyTheMostSpansRead) {
  EXPECT_EQ(ParseSpanList("150×20,50×20").size(), static_cast<std::size_t>(kMaxSpans));
}

}  // namespace
}  // namespace velmora
