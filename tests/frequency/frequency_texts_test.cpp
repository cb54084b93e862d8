// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/frequency_texts.h"

#include <gtest/gtest.h>

#include <functional>

#include "flood_texts.h"

namespace velmora {
namespace {

// What the window holds, changed as an engineer might, and the message that names the fault.
struct RefusalRow {
  const char* name;
  std::function<void(FrequencyTexts&)> change;
  const char* message;
};

class FrequencyTextsRefusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(FrequencyTextsRefusal, NamesTheRowOrChoice) {
  FrequencyTexts texts = HistoryTexts();
  GetParam().change(texts);
  try {
    AnalyseFrequency(texts);
    ADD_FAILURE() << "analysed";
  } catch (const FrequencyError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrequencyTextsRefusal,
    ::testing::Values(
        // Rows count as the table shows them, a blank one among them.
        RefusalRow{"RowNumberCountsBlankRows",
                   [](FrequencyTexts& t) {
                     t.rows.insert(t.rows.begin() + 1, {"", " ", ""});
                     t.rows[3][1] = "1,2";
                   },
                   "第4行：1980年的流量不是数：1,2"},
        RefusalRow{"YearNotWhole", [](FrequencyTexts& t) { t.rows[0][0] = "1921.5"; },
                   "第1行：年份不是整数：1921.5"},
        RefusalRow{"UnknownKind", [](FrequencyTexts& t) { t.rows[2][2] = "估计"; },
                   "第3行：1980年的类别应为“实测”或“历史”：估计"},
        RefusalRow{"YearTwice", [](FrequencyTexts& t) { t.rows[3][0] = "1980"; },
                   "1980年出现了两次"},
        RefusalRow{"NegativeFlow", [](FrequencyTexts& t) { t.rows[4][1] = "-5"; },
                   "1982年的流量为负：-5"},
        RefusalRow{"PeriodNotWhole", [](FrequencyTexts& t) { t.period = "8O"; },
                   "调查期N应为正整数（年）：8O"},
        RefusalRow{"PeriodShorterThanTheYears", [](FrequencyTexts& t) { t.period = "60"; },
                   "调查期N=60年，短于资料的年份跨度69年（1921—1989年）"},
        RefusalRow{"NoDesignFrequency", [](FrequencyTexts& t) { t.design_p = " "; },
                   "请填设计频率P（%）"},
        RefusalRow{"DesignFrequencyNotANumber", [](FrequencyTexts& t) { t.design_p = "1、2、五"; },
                   "设计频率不是数：五"},
        RefusalRow{"RatioNotANumber", [](FrequencyTexts& t) { t.ratio = "三"; }, "Cs/Cv不是数：三"},
        // Squares of this flow are beyond a double: no curve, rather than one of infinities.
        RefusalRow{"FlowBeyondComputing", [](FrequencyTexts& t) { t.rows[2][1] = "1e300"; },
                   "流量数值过大，超出可计算的范围"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrequencyTexts, ReadAsTheAnalysisTakesThem) {
  FrequencyTexts texts = HistoryTexts();
  texts.rows.push_back({"", "", ""});
  texts.design_p = "0.33、1，2；5 10";
  texts.ratio = " 3 ";
  const FrequencyInput input = FrequencyInputOf(texts);
  EXPECT_EQ(input.floods.size(), 12U);
  EXPECT_EQ(input.floods[0], (Flood{1921, 5200, FloodKind::kHistorical}));
  EXPECT_EQ(input.floods[2], (Flood{1980, 1500, FloodKind::kMeasured}));
  EXPECT_EQ(input.period, 80);
  EXPECT_EQ(input.ratio, 3.0);
  EXPECT_EQ(input.design_p, (std::vector<double>{0.33, 1, 2, 5, 10}));
}

// Set by hand, the curve is the fit's with the engineer's Cv and Cs/Cv; Q̄ stays the moments'.
TEST(FrequencyTexts, HandCurveReplacesTheFit) {
  FrequencyTexts texts = HistoryTexts();
  const FrequencyResult fitted = AnalyseFrequency(texts);
  texts.by_hand = HandCurve{0.8, 2.5};
  const FrequencyResult adjusted = AnalyseFrequency(texts);
  EXPECT_TRUE(adjusted.by_hand);
  EXPECT_EQ(adjusted.curve.mean, fitted.curve.mean);
  EXPECT_EQ(adjusted.curve.cv, 0.8);
  EXPECT_DOUBLE_EQ(adjusted.curve.cs, 2.0);
  EXPECT_EQ(ChosenRow(adjusted, 1.0), &adjusted.design[1]);
  EXPECT_EQ(ChosenRow(adjusted, 10.0), nullptr);
}

TEST(FrequencyTexts, EmptyIsAFreshWindow) {
  FrequencyTexts texts;
  EXPECT_TRUE(IsEmpty(texts));
  texts.rows.assign(3, {"", " ", ""});
  EXPECT_TRUE(IsEmpty(texts));
  texts.criterion = FitCriterion::kAbsolute;
  EXPECT_FALSE(IsEmpty(texts));
}

}  // namespace
}  // namespace velmora
