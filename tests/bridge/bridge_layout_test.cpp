// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/bridge_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/press_rows.h"

namespace velmora {
namespace {

using namespace testing_rows;

const std::vector<std::string> kResults = {"Text13", "Text14", "Text15", "Text16", "Text17",
                                           "Text18", "Text19", "Text20", "Text21", "Text22",
                                           "Text23", "Text24", "Text25"};

// Every result of the window in order: stations, xR, Σl0, Σl0·cosθ, verdict, shortfall, A, Vq,
// μ, Bcj, Btg, Btj, λ.
PressCase Row(const char* name, std::string_view typed, std::string_view results) {
  return {name, "Command1", Typed(typed), Shown(kResults, results)};
}

class FormLayoutTest : public testing::TestWithParam<PressCase> {};

TEST_P(FormLayoutTest, Compute) { ExpectPress(FormLayout(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, FormLayoutTest,
    testing::Values(
        // The worked example: xL 176, 6×25 m, b 1.3 m. Piers at 176 + 25 + 0.65 = 201.65, then
        // every 26.3 m; xR = 176 + 150 + 5 × 1.3 = 332.5. Water from 176: left floodplain to 182,
        // channel to 330, right floodplain to 332.5, so the five piers stand in the channel.
        // A = 148 × 4.931 + 8.5 × 0.65 = 735.313; Vq = 1733 / 735.313 = 2.35683;
        // μ = 1 − 0.375 × 2.35683 / 25 = 0.964647; Bcj = 148 − 5 × 1.3 = 141.5;
        // λ = 1.3 × 5 × 4.931 / 735.313 = 0.043589.
        Row("WorkedExample", "",
            "201.65，227.95，254.25，280.55，306.85 332.5 150. 150. 满足 _ 735.313 2.357 .965 "
            "141.5 8.5 8.5 .044"),
        // xL 0, spans 4, 18, 28, 39, b 2: piers at 5, 25, 55; xR = 89 + 3 × 2 = 95. Typed water
        // from 0: left floodplain 0–10, channel 10–40, right floodplain 40–50: the pier at 5 on
        // the floodplain, at 25 in the channel, at 55 dry. A = 30 × 4 + 20 × 1 = 140,
        // Vq = 280 / 140 = 2; μ = mean of 1 − 0.75/l0: (0.8125 + 0.958333 + 0.973214 +
        // 0.980769) / 4 = 0.931204; Bcj = 30 − 2, Btj = 20 − 2; λ = 2 × (4 + 1) / 140 = 0.071429.
        Row("PierOnEachPart",
            "Text1=0 Text2=4,18,28,39 Text3=2 Text6=280 Text7=80 Text8=30 Text9=4 Text10=10 "
            "Text11=10 Text12=1",
            "5.，25.，55. 95. 89. 89. 满足 _ 140. 2. .931 28. 20. 18. .071"),
        // 3 × 30 at 30°: Σl0·cosθ = 90 × 0.866025 = 77.942 short of Lj 80 by 2.058. Both piers
        // in the channel: μ = 1 − 0.375 × 2.35682 / 30 = 0.97054, λ = 1.3 × 2 × 4.931 / 735.313
        // = 0.017436.
        Row("SkewedShortOfLj", "Text2=3×30 Text4=30 Text7=80",
            "206.65，237.95 268.6 90. 77.942 不满足 2.058 735.313 2.357 .971 145.4 8.5 8.5 .017"),
        // Spans above 50 m take μ = 1.0 whatever Vq (2 × 60: 1 − 0.375 × 2.357 / 60 would be
        // 0.985); the one pier at 236.65 stands in the channel: Bcj = 148 − 1.3,
        // λ = 1.3 × 4.931 / 735.313 = 0.008718.
        Row("SpansAbove50", "Text2=2×60",
            "236.65 297.3 120. 120. 满足 _ 735.313 2.357 1. 146.7 8.5 8.5 .009"),
        // One span: no pier, nothing blocked; 150 m is above 50 m, so μ = 1.
        Row("OneSpan", "Text2=150", "_ 326. 150. 150. 满足 _ 735.313 2.357 1. 148. 8.5 8.5 0"),
        // No floodplain under the bridge wants no floodplain depth: A = 148 × 4.931 = 729.788,
        // Vq = 2.374662, μ = 0.964380, λ = 32.0515 / 729.788 = 0.043919.
        Row("ChannelOnly", "Text10= Text11= Text12=",
            "201.65，227.95，254.25，280.55，306.85 332.5 150. 150. 满足 _ 729.788 2.375 .964 "
            "141.5 0 0 .044"),
        // A floodplain without its depth leaves A, Vq, μ and λ out (and says so).
        Row("FloodplainDepthBlank", "Text12=",
            "201.65，227.95，254.25，280.55，306.85 332.5 150. 150. 满足 _ _ _ _ 141.5 8.5 8.5 _"),
        // Without the channel's width only the spans are laid out.
        Row("NoTypedWater", "Text8=",
            "201.65，227.95，254.25，280.55，306.85 332.5 150. 150. 满足 _ _ _ _ _ _ _ _"),
        // A bad list is a message: nothing is written.
        Row("BadSpans", "Text2=3×",
            "kept kept kept kept kept kept kept kept kept kept kept kept "
            "kept"),
        Faulty("DryBridge", "Command1", Typed("Text9=0 Text12=0"), FaultKind::kDivisionByZero),
        Faulty("HugeStation", "Command1", Typed("Text1=1e999"), FaultKind::kOverflow)),
    RowName);

struct MessageCase {
  const char* name;
  const char* typed;
  const char* message;  // empty for none
};

class FormLayoutMessageTest : public testing::TestWithParam<MessageCase> {};

// What a press leaves out is said; a complete press says nothing.
TEST_P(FormLayoutMessageTest, SaysWhatIsLeftOut) {
  FormState state = DefaultState(FormLayout());
  for (const auto& [control, text] : Typed(GetParam().typed)) state.fields[control] = text;
  std::vector<std::string> messages;
  for (const Effect& e : PressButton(FormLayout(), "Command1", state)) {
    if (const auto* m = std::get_if<effect::Message>(&e)) messages.push_back(m->text);
  }
  if (std::string_view(GetParam().message).empty()) {
    EXPECT_TRUE(messages.empty());
  } else {
    EXPECT_EQ(messages, std::vector<std::string>{GetParam().message});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormLayoutMessageTest,
    testing::Values(
        MessageCase{"Complete", "", ""},
        MessageCase{"FloodplainDepthBlank",
                    "Text12=", "未输入河滩平均水深ht：过水面积A、流速Vq、μ和λ未计算。"},
        MessageCase{"ChannelDepthBlank", "Text9=",
                    "未输入桥长范围内河槽宽度Bcg或河槽平均水深hc：只计算了桥孔布置，过水面积A、流速"
                    "Vq、μ、Bcj、Btg、Btj和λ未计算。"},
        MessageCase{"BadSpans", "Text2=25,30m", "净跨径第2项不是跨径，请写作“30”或“3×30”"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MuCase {
  const char* name;
  double vq;
  double span;
  double mu;
};

class SpanContractionTest : public testing::TestWithParam<MuCase> {};

TEST_P(SpanContractionTest, FormulaUpTo50mThenOne) {
  EXPECT_NEAR(SpanContraction(GetParam().vq, GetParam().span).value(), GetParam().mu, 1e-12);
}

// 1 − 0.375 Vq / l0, as the note under the table of μ gives it; the table's own cells agree to
// its two decimals (Vp 2.0, l0 20: 0.97; Vp 3.0, l0 10: 0.89).
INSTANTIATE_TEST_SUITE_P(Table, SpanContractionTest,
                         testing::Values(MuCase{"TableCell20m", 2.0, 20, 0.9625},
                                         MuCase{"TableCell10m", 3.0, 10, 0.8875},
                                         MuCase{"At50m", 2.0, 50, 0.985},
                                         MuCase{"Above50m", 2.0, 50.01, 1.0},
                                         MuCase{"StillWater", 0.0, 30, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
