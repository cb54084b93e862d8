// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/frequency_analysis.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_t.hpp>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr FloodKind kM = FloodKind::kMeasured;
constexpr FloodKind kH = FloodKind::kHistorical;

// Measured 1980–1989, the 1985 flood extraordinary within them; 1921 and 1954 investigated;
// ranked over N = 80 years (1910–1989).
FrequencyInput WithHistory() {
  FrequencyInput input;
  input.floods = {{1980, 1500, kM}, {1981, 900, kM},  {1982, 2100, kM}, {1983, 1200, kM},
                  {1984, 3000, kM}, {1985, 6100, kH}, {1986, 700, kM},  {1987, 1800, kM},
                  {1988, 2500, kM}, {1989, 1000, kM}, {1921, 5200, kH}, {1954, 4800, kH}};
  input.period = 80;
  return input;
}

// n floods drawn from the curve Q̄ = 1000, Cv = 0.5, Cs = 1.0 by the inverse of its distribution
// (mt19937 is the same everywhere, unlike the standard library's gamma distribution).
FrequencyInput Drawn(int n, unsigned seed) {
  FrequencyInput input;
  std::mt19937 generator(seed);
  for (int i = 0; i < n; ++i) {
    const double u = (generator() + 0.5) / 4294967296.0;
    input.floods.push_back({1000 + i, 1000.0 * (1.0 + 0.5 * CurveDeviation(100.0 * u, 1.0)), kM});
  }
  return input;
}

double PointP(const EmpiricalSeries& s, int year) {
  for (const PlottedFlood& p : s.points) {
    if (p.flood.year == year) return p.p_percent;
  }
  ADD_FAILURE() << year;
  return 0.0;
}

TEST(CurveDeviation, IsTheShiftedExponentialAtSkewTwo) {
  // Cs = 2 is the exponential distribution: Φ = −ln P − 1; at P = 1 %, −ln 0.01 − 1 = 3.60517.
  EXPECT_NEAR(CurveDeviation(1.0, 2.0), 3.60517, 1e-5);
  // A negative skew is the mirror image.
  EXPECT_NEAR(CurveDeviation(99.0, -2.0), -3.60517, 1e-5);
}

TEST(CurveDeviation, DesignFrequencyOfThreeHundredYearsIsTheTablesColumn) {
  // The tables' column "0.33" is P = 1/300; the design table must agree with it.
  FrequencyInput input = WithHistory();
  input.design_p = {0.33};
  const FrequencyResult r = AnalyseFrequency(input);
  EXPECT_EQ(r.design[0].p_percent, 0.33);
  EXPECT_EQ(r.design[0].phi, CurveDeviation(100.0 / 300.0, r.curve.cs));
}

struct FrequencyRow {
  int year;
  double unified;      // %
  double independent;  // %
};

// By hand: n = 10 measured years, a = 3 extraordinary floods (1985, 1921, 1954), l = 1 of them
// inside the measured years, N = 80. The extraordinary ranked by flow: PM = M/(N + 1) = M/81.
// The other nine measured floods m = 2 … 10 (3000, 2500, 2100, 1800, 1500, 1200, 1000, 900, 700):
// unified, Pa = 3/81 and Pm = Pa + (1 − Pa)(m − 1)/10 = (30 + 78(m − 1))/810;
// independent, Pm = m/11.
TEST(EmpiricalFrequency, UnifiedAndIndependentSamples) {
  FrequencyInput input = WithHistory();
  const EmpiricalSeries unified = AnalyseSeries(input);
  input.sample = SampleMethod::kIndependent;
  const EmpiricalSeries independent = AnalyseSeries(input);
  EXPECT_EQ(unified.n, 10);
  EXPECT_EQ(unified.N, 80);
  EXPECT_EQ(unified.a, 3);
  EXPECT_EQ(unified.l, 1);
  for (const FrequencyRow& row : {
           FrequencyRow{1985, 100.0 / 81, 100.0 / 81}, FrequencyRow{1921, 200.0 / 81, 200.0 / 81},
           FrequencyRow{1954, 300.0 / 81, 300.0 / 81},
           FrequencyRow{1984, 100.0 * 108 / 810, 100.0 * 2 / 11},   // m = 2
           FrequencyRow{1987, 100.0 * 342 / 810, 100.0 * 5 / 11},   // m = 5
           FrequencyRow{1986, 100.0 * 732 / 810, 100.0 * 10 / 11},  // m = 10
       }) {
    EXPECT_NEAR(PointP(unified, row.year), row.unified, 1e-12) << row.year;
    EXPECT_NEAR(PointP(independent, row.year), row.independent, 1e-12) << row.year;
  }
}

TEST(EmpiricalFrequency, ContinuousSeriesIsMOverNPlusOne) {
  // Without historical floods the period is the record, whatever N is given.
  FrequencyInput input = Drawn(9, 1);
  input.period = 100;
  const EmpiricalSeries s = AnalyseSeries(input);
  EXPECT_EQ(s.N, 9);
  std::vector<double> p;
  for (const PlottedFlood& point : s.points) p.push_back(point.p_percent);
  std::sort(p.begin(), p.end());
  for (int m = 1; m <= 9; ++m) EXPECT_NEAR(p[m - 1], 10.0 * m, 1e-12);
}

struct MomentsCase {
  std::string name;
  FrequencyInput input;
  Moments expected;
};

void PrintTo(const MomentsCase& c, std::ostream* os) { *os << c.name; }

class MomentsTest : public ::testing::TestWithParam<MomentsCase> {};

TEST_P(MomentsTest, Estimates) {
  const Moments m = AnalyseSeries(GetParam().input).moments;
  EXPECT_NEAR(m.mean, GetParam().expected.mean, 1e-9);
  EXPECT_NEAR(m.cv, GetParam().expected.cv, 1e-12);
  EXPECT_NEAR(m.cs, GetParam().expected.cs, 1e-12);
}

FrequencyInput Floods(std::vector<Flood> floods, std::optional<int> period = std::nullopt) {
  FrequencyInput input;
  input.floods = std::move(floods);
  input.period = period;
  return input;
}

INSTANTIATE_TEST_SUITE_P(
    Series, MomentsTest,
    ::testing::Values(
        // By hand: Q̄ = 2000/5 = 400; deviations −300, −200, −100, 0, 600; Σd² = 500000,
        // s = √(500000/4) = 250√2, Cv = 250√2/400 = 0.625√2; Σd³ = 1.8e8,
        // Cs = 5·1.8e8/(4·3·(250√2)³) = 1.2√2.
        MomentsCase{"Continuous",
                    Floods({{2001, 100, kM},
                            {2002, 200, kM},
                            {2003, 300, kM},
                            {2004, 400, kM},
                            {2005, 1000, kM}}),
                    {400.0, 0.625 * std::sqrt(2.0), 1.2 * std::sqrt(2.0)}},
        // By hand: N = 10 (1975–1984), a = 1 (1975: 1000), n = 5 measured (100 … 500), l = 0;
        // weight (N − a)/(n − l) = 1.8. Q̄ = (1000 + 1.8·1500)/10 = 370; Σd² = 630² +
        // 1.8·124500 = 621000, s = √(621000/9) = √69000; Σd³ = 630³ + 1.8·(−22715000) =
        // 209160000, Cs = 10·209160000/(9·8·69000^1.5).
        MomentsCase{"Discontinuous",
                    Floods({{1975, 1000, kH},
                            {1980, 100, kM},
                            {1981, 200, kM},
                            {1982, 300, kM},
                            {1983, 400, kM},
                            {1984, 500, kM}},
                           10),
                    {370.0, std::sqrt(69000.0) / 370.0,
                     10.0 * 209160000.0 / (72.0 * std::pow(69000.0, 1.5))}}),
    [](const auto& info) { return info.param.name; });

// For a normal curve the limits are exactly the non-central t's: the upper K at level γ is
// t'(γ; n − 1, Φ√n)/√n (Boost.Math's non_central_t). No published 24-year example was at hand,
// so the exact distribution is the reference: the approximation holds within 1 % at n = 24.
TEST(ConfidenceLimits, ApproximateTheNonCentralTAtTwentyFourYears) {
  constexpr int kYears = 24;
  const double root_n = std::sqrt(double(kYears));
  for (const double p : {1.0 / 3.0, 1.0, 2.0, 5.0, 10.0}) {
    const double phi = CurveDeviation(p, 0.0);
    const boost::math::non_central_t_distribution<double> t(kYears - 1, phi * root_n);
    for (const double level : {0.90, 0.95}) {
      const ConfidenceFactors k = ConfidenceFactorsOf(phi, ConfidenceZ(level), kYears);
      const double tail = (1.0 - level) / 2.0;
      const double upper = boost::math::quantile(t, 1.0 - tail) / root_n;
      const double lower = boost::math::quantile(t, tail) / root_n;
      EXPECT_NEAR(k.upper / upper, 1.0, 0.01) << "P " << p << " level " << level;
      EXPECT_NEAR(k.lower / lower, 1.0, 0.01) << "P " << p << " level " << level;
    }
  }
}

TEST(ConfidenceLimits, NarrowToTheLargeSampleStandardError) {
  // For a long record x̄ + Φs has the standard error σ√((1 + Φ²/2)/n), so the limits stand
  // z of those from Φ.
  constexpr int kYears = 100000000;
  const double z = ConfidenceZ(0.90);
  EXPECT_NEAR(z, 1.6448536, 1e-7);
  for (const double phi : {0.0, 1.0, 2.5, 4.0}) {
    const ConfidenceFactors k = ConfidenceFactorsOf(phi, z, kYears);
    const double spread = z * std::sqrt((1.0 + phi * phi / 2.0) / kYears);
    EXPECT_NEAR((k.upper - phi) / spread, 1.0, 1e-3) << phi;
    EXPECT_NEAR((phi - k.lower) / spread, 1.0, 1e-3) << phi;
  }
}

struct FitCase {
  std::string name;
  FitCriterion criterion;
  std::optional<double> ratio;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, FindsTheGeneratingCurve) {
  FrequencyInput input = Drawn(1000, 7);
  input.criterion = GetParam().criterion;
  input.ratio = GetParam().ratio;
  const FrequencyResult r = AnalyseFrequency(input);
  EXPECT_NEAR(r.curve.cv, 0.5, 0.02);
  EXPECT_NEAR(r.curve.cs, 1.0, 0.1);
}

TEST_P(FitTest, IsNoWorseThanTheMomentsNorThanCurvesNearby) {
  for (FrequencyInput input : {WithHistory(), Drawn(30, 3)}) {
    input.criterion = GetParam().criterion;
    input.ratio = GetParam().ratio;
    const FrequencyResult r = AnalyseFrequency(input);
    const Moments& m = r.series.moments;
    // With Cs = k·Cv the moment Cv on that line is the one to beat.
    const CurveParameters moments{m.mean, m.cv, input.ratio ? *input.ratio * m.cv : m.cs};
    EXPECT_LE(r.criterion_value, CriterionValue(r.series, moments, input.criterion));
    const double ratio = r.curve.cs / r.curve.cv;
    for (const double dcv : {-0.01, 0.01}) {
      // A hand move of Cv (with Cs/Cv kept) or of Cs/Cv is worse than the fit.
      EXPECT_GE(AdjustByHand(r, r.curve.cv + dcv, ratio).criterion_value, r.criterion_value);
      if (!input.ratio) {
        EXPECT_GE(AdjustByHand(r, r.curve.cv, ratio + 10 * dcv).criterion_value, r.criterion_value);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Criteria, FitTest,
    ::testing::Values(FitCase{"SquaresFree", FitCriterion::kSquares, std::nullopt},
                      FitCase{"AbsoluteFree", FitCriterion::kAbsolute, std::nullopt},
                      FitCase{"RelativeFree", FitCriterion::kRelative, std::nullopt},
                      FitCase{"SquaresRatioTwo", FitCriterion::kSquares, 2.0},
                      FitCase{"AbsoluteRatioTwo", FitCriterion::kAbsolute, 2.0},
                      FitCase{"RelativeRatioTwo", FitCriterion::kRelative, 2.0}),
    [](const auto& info) { return info.param.name; });

TEST(Fit, KeepsTheRatioExactly) {
  for (const double k : {2.0, 2.5, 3.0, 3.5, 4.0}) {
    FrequencyInput input = WithHistory();
    input.ratio = k;
    const FrequencyResult r = AnalyseFrequency(input);
    EXPECT_EQ(r.curve.cs, k * r.curve.cv) << k;
    EXPECT_EQ(r.curve.mean, r.series.moments.mean);
  }
}

TEST(Fit, ByHandAtTheFitIsTheFit) {
  FrequencyInput input = WithHistory();
  input.ratio = 3.0;
  const FrequencyResult fit = AnalyseFrequency(input);
  const FrequencyResult hand = AdjustByHand(fit, fit.curve.cv, 3.0);
  EXPECT_TRUE(hand.by_hand);
  EXPECT_FALSE(fit.by_hand);
  ASSERT_EQ(hand.design.size(), 4U);
  for (std::size_t i = 0; i < hand.design.size(); ++i) {
    EXPECT_EQ(hand.design[i].p_percent, fit.design[i].p_percent);
    EXPECT_DOUBLE_EQ(hand.design[i].q, fit.design[i].q);
    EXPECT_DOUBLE_EQ(hand.design[i].upper, fit.design[i].upper);
  }
  EXPECT_DOUBLE_EQ(hand.criterion_value, fit.criterion_value);
}

struct FaultCase {
  std::string name;
  FrequencyInput input;
  FrequencyError::Kind kind;
  std::string named;  // a part of the message
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, IsNamed) {
  try {
    AnalyseFrequency(GetParam().input);
    ADD_FAILURE() << "no fault";
  } catch (const FrequencyError& e) {
    EXPECT_EQ(e.kind(), GetParam().kind);
    EXPECT_NE(std::string(e.what()).find(GetParam().named), std::string::npos) << e.what();
  }
}

FrequencyInput Changed(void (*change)(FrequencyInput&)) {
  FrequencyInput input = WithHistory();
  change(input);
  return input;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(
        FaultCase{"YearTwice", Changed([](FrequencyInput& i) { i.floods[1].year = 1921; }),
                  FrequencyError::kDuplicateYear, "1921年出现了两次"},
        FaultCase{"FewerThanFive",
                  Floods({{1980, 1, kM}, {1981, 2, kM}, {1982, 3, kM}, {1983, 4, kM}}),
                  FrequencyError::kTooFewFloods, "现有4年"},
        FaultCase{"NegativeFlow", Changed([](FrequencyInput& i) { i.floods[3].q = -5; }),
                  FrequencyError::kNegativeFlow, "1983年的流量为负：-5"},
        FaultCase{"NotANumber", Changed([](FrequencyInput& i) { i.floods[3].q = NAN; }),
                  FrequencyError::kNotANumber, "1983年"},
        FaultCase{"PeriodShorterThanTheYears", Changed([](FrequencyInput& i) { i.period = 68; }),
                  FrequencyError::kPeriodTooShort, "跨度69年（1921—1989年）"},
        FaultCase{"OnlyHistorical", Changed([](FrequencyInput& i) {
                    for (Flood& f : i.floods) f.kind = kH;
                  }),
                  FrequencyError::kNoMeasured, "实测"},
        FaultCase{"AllTheSame", Changed([](FrequencyInput& i) {
                    for (Flood& f : i.floods) f.q = 100;
                  }),
                  FrequencyError::kNoVariation, "Cv"},
        FaultCase{"AllZero", Changed([](FrequencyInput& i) {
                    for (Flood& f : i.floods) f.q = 0;
                  }),
                  FrequencyError::kNoVariation, "为零"},
        FaultCase{"ZeroFlowUnderTheRelativeCriterion", Changed([](FrequencyInput& i) {
                    i.floods[6].q = 0;
                    i.criterion = FitCriterion::kRelative;
                  }),
                  FrequencyError::kZeroFlow, "1986年的流量为零"},
        FaultCase{"DesignFrequencyOutOfRange", Changed([](FrequencyInput& i) {
                    i.design_p = {1, 100};
                  }),
                  FrequencyError::kBadChoice, "100"},
        FaultCase{"RatioNotPositive", Changed([](FrequencyInput& i) { i.ratio = 0; }),
                  FrequencyError::kBadChoice, "Cs/Cv"}),
    [](const auto& info) { return info.param.name; });

// Found by the fuzzer: a series whose skew is so extreme that Boost's gamma function gives up is
// refused with a reason, not an exception of Boost's.
TEST(FrequencyAnalysisTest, ExtremeSkewIsRefused) {
  std::ifstream file(VELMORA_TEST_DATA "/fuzz/flood_extreme_skew.bin", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  EXPECT_THROW(AnalyseFrequency({.floods = ParseFloodSeries(text)}), FrequencyError);
}

}  // namespace
}  // namespace velmora
