// SPDX-License-Identifier: GPL-3.0-or-later
// Pearson type III frequency analysis of an annual flood series with historical floods
// (频率分析): empirical frequencies, moment estimates, the fitted curve (适线), its confidence
// limits and the design discharges.
//
// The shell calls AnalyseFrequency once for a series and its choices, then AdjustByHand for
// every move of the Cv and Cs/Cv controls, and SampleCurve for the plot.
#pragma once

#include <optional>
#include <vector>

#include "frequency/flood_series.h"

namespace velmora {

/// How the measured floods are ranked beside extraordinary ones: 统一样本法 or 独立样本法.
enum class SampleMethod { kUnified, kIndependent };

/// What the fit minimises over every plotted flood: Σ(Qp − Q)² (离差平方和), Σ|Qp − Q|
/// (离差绝对值和) or Σ((Qp − Q)/Q)² (相对离差平方和).
enum class FitCriterion { kSquares, kAbsolute, kRelative };

struct FrequencyInput {
  std::vector<Flood> floods;
  // N, the years the historical floods are ranked over: by default the span of the years; not
  // shorter than it; without historical floods the series is continuous and N is n.
  std::optional<int> period;
  SampleMethod sample = SampleMethod::kUnified;
  FitCriterion criterion = FitCriterion::kSquares;
  std::optional<double> ratio;  // k of Cs = k·Cv; without it Cs is fitted freely
  std::vector<double> design_p = {0.33, 1.0, 2.0, 5.0};  // P in %; 0.33 is P = 1/300
  double confidence = 0.90;  // two-sided level of the limits: 0.90 (5 % and 95 %) or 0.95
};

/// A flood with its empirical exceedance frequency.
struct PlottedFlood {
  Flood flood;
  bool extraordinary = false;  // ranked over N years among the a extraordinary floods
  int rank = 0;                // M among the extraordinary floods, m among the measured years
  double p_percent = 0.0;
};

struct Moments {
  double mean = 0.0;  // Q̄, m³/s
  double cv = 0.0;
  double cs = 0.0;
};

/// The series ranked and its moment estimates.
struct EmpiricalSeries {
  int n = 0;  // years of the measured series (the extraordinary floods among them included)
  int N = 0;  // years the extraordinary floods are ranked over; n without historical floods
  int a = 0;  // extraordinary floods
  int l = 0;  // extraordinary floods inside the measured years
  std::vector<PlottedFlood> points;  // in the order of the input
  Moments moments;
  /// The years of record for the confidence limits: N with historical floods, otherwise n.
  int RecordYears() const { return N; }
};

/// The curve Qp = Q̄(1 + Φ(P, Cs)·Cv).
struct CurveParameters {
  double mean = 0.0;
  double cv = 0.0;
  double cs = 0.0;
};

/// One row of the design table.
struct DesignRow {
  double p_percent = 0.0;  // as asked (0.33 for the 300-year flood)
  double phi = 0.0;        // Φ(P, Cs)
  double kp = 0.0;         // 1 + Φ·Cv
  double q = 0.0;          // Qp = Q̄·Kp, m³/s
  double lower = 0.0;      // the limits of Qp at the chosen confidence, m³/s
  double upper = 0.0;
};

struct FrequencyResult {
  EmpiricalSeries series;
  FitCriterion criterion = FitCriterion::kSquares;
  std::optional<double> ratio;
  double confidence = 0.90;
  CurveParameters curve;  // fitted, or as set by hand
  bool by_hand = false;   // the book says which
  double criterion_value = 0.0;
  std::vector<DesignRow> design;
};

/// The whole analysis: validated, ranked, moments, fitted, design table. Throws FrequencyError
/// for a series or a choice it cannot be made from.
FrequencyResult AnalyseFrequency(const FrequencyInput& input);

/// The same series with the curve at Cv and Cs = cs_over_cv·Cv set by hand (Q̄ kept): the
/// criterion's value and the design table follow. Cheap enough to follow a slider.
FrequencyResult AdjustByHand(const FrequencyResult& result, double cv, double cs_over_cv);

/// The series ranked with its moments (validates as AnalyseFrequency does).
EmpiricalSeries AnalyseSeries(const FrequencyInput& input);

/// Φ(P, Cs), the program's Pearson type III deviation (the tables' function), a negative skew by
/// the mirror image: Φ(P, −Cs) = −Φ(100 − P, Cs).
double CurveDeviation(double p_percent, double cs);

/// The P (%) a design frequency stands for: the tables' "0.33" is the 300-year flood, 1/300.
double DesignProbability(double p_percent);

/// Qp in m³/s.
double CurveDischarge(const CurveParameters& curve, double p_percent);

/// The criterion's value for the curve over every plotted flood (m³/s², m³/s or none).
double CriterionValue(const EmpiricalSeries& series, const CurveParameters& curve,
                      FitCriterion criterion);

/// Cv and Cs minimising the criterion with Q̄ at its moment estimate, Cs free or Cs = ratio·Cv.
/// Never worse than the moment estimates (with Cs = ratio·Cv, than the moment Cv).
CurveParameters FitCurve(const EmpiricalSeries& series, FitCriterion criterion,
                         std::optional<double> ratio);

/// K of the limits at deviation Φ from n years of record, z the normal quantile of the
/// one-sided level: K = [Φ ± √(Φ² − a·b)]/a, a = 1 − z²/(2(n − 1)), b = Φ² − z²/n.
struct ConfidenceFactors {
  double lower = 0.0;
  double upper = 0.0;
};
ConfidenceFactors ConfidenceFactorsOf(double phi, double z, int years);

/// z for a two-sided level (0.90 → 1.645).
double ConfidenceZ(double two_sided_level);

/// The design table of a curve; `years` of record for the limits.
std::vector<DesignRow> DesignTable(const CurveParameters& curve, const std::vector<double>& p,
                                   int years, double confidence);

/// The curve and its band for the plot, from P = 0.01 % to 99.9 %.
struct CurveSample {
  double p_percent = 0.0;
  double q = 0.0;
  double lower = 0.0;
  double upper = 0.0;
};
std::vector<CurveSample> SampleCurve(const FrequencyResult& result);

}  // namespace velmora
