// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/frequency_analysis.h"

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/tools/minima.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "reference/pearson_type3.h"

namespace velmora {
namespace {

// The fit looks for Cs from 0 to here (and down to a negative moment estimate), and for Cv up to
// kMaxCv or twice the moment estimate: beyond every flood series of the design code's regions.
constexpr double kMaxCs = 8.0;
constexpr double kMinCv = 1e-3;
constexpr double kMaxCv = 5.0;
// Points of the coarse scan that finds the valley before Brent's method refines it: a quarter of
// a unit of Cs apart, close enough that no second valley hides between two of them.
constexpr int kScanPoints = 33;
// Brent's method to about 1e-7 of the bracket: far below what the curve can show.
constexpr int kBrentBits = 24;

std::string NumberText(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

[[noreturn]] void Fail(FrequencyError::Kind kind, const std::string& text) {
  throw FrequencyError(kind, text);
}

void CheckChoices(const FrequencyInput& input) {
  for (const double p : input.design_p) {
    if (!(p > 0.0 && p < 100.0)) {
      Fail(FrequencyError::kBadChoice, "设计频率应在0与100%之间：" + NumberText(p));
    }
  }
  if (input.ratio && !(*input.ratio > 0.0 && std::isfinite(*input.ratio))) {
    Fail(FrequencyError::kBadChoice, "Cs/Cv应大于零：" + NumberText(*input.ratio));
  }
  if (!(input.confidence > 0.0 && input.confidence < 1.0)) {
    Fail(FrequencyError::kBadChoice, "置信水平应在0与1之间：" + NumberText(input.confidence));
  }
}

void CheckSeries(const FrequencyInput& input) {
  const std::vector<Flood>& floods = input.floods;
  std::vector<int> years;
  years.reserve(floods.size());
  for (const Flood& f : floods) {
    if (!std::isfinite(f.q)) {
      Fail(FrequencyError::kNotANumber, std::to_string(f.year) + "年的流量不是数");
    }
    if (f.q < 0.0) {
      Fail(FrequencyError::kNegativeFlow,
           std::to_string(f.year) + "年的流量为负：" + NumberText(f.q));
    }
    years.push_back(f.year);
  }
  std::sort(years.begin(), years.end());
  if (const auto twice = std::adjacent_find(years.begin(), years.end()); twice != years.end()) {
    Fail(FrequencyError::kDuplicateYear, std::to_string(*twice) + "年出现了两次");
  }
  if (floods.size() < 5) {
    Fail(FrequencyError::kTooFewFloods,
         "洪水系列至少需要5年，现有" + std::to_string(floods.size()) + "年");
  }
  if (input.period) {
    const int span = years.back() - years.front() + 1;
    if (*input.period < span) {
      Fail(FrequencyError::kPeriodTooShort, "调查期N=" + std::to_string(*input.period) +
                                                "年，短于资料的年份跨度" + std::to_string(span) +
                                                "年（" + std::to_string(years.front()) + "—" +
                                                std::to_string(years.back()) + "年）");
    }
  }
}

// Measured floods that are not extraordinary: the i of the discontinuous series.
bool Ordinary(const PlottedFlood& p) { return !p.extraordinary; }

Moments MomentsOf(const EmpiricalSeries& s) {
  // Continuous: Q̄ = ΣQ/n, Cv = √[Σ(Q − Q̄)²/(n − 1)]/Q̄, Cs = nΣ(Q − Q̄)³/[(n−1)(n−2)Q̄³Cv³].
  // With extraordinary floods the discontinuous series: the n − l ordinary floods stand for the
  // N − a ordinary years of the period, each weighted (N − a)/(n − l).
  const double weight = s.a == 0 ? 1.0 : double(s.N - s.a) / double(s.n - s.l);
  const double years = s.N;
  double sum_j = 0.0;
  double sum_i = 0.0;
  for (const PlottedFlood& p : s.points) (Ordinary(p) ? sum_i : sum_j) += p.flood.q;
  Moments m;
  m.mean = (sum_j + weight * sum_i) / years;
  double square_j = 0.0, square_i = 0.0, cube_j = 0.0, cube_i = 0.0;
  for (const PlottedFlood& p : s.points) {
    const double d = p.flood.q - m.mean;
    (Ordinary(p) ? square_i : square_j) += d * d;
    (Ordinary(p) ? cube_i : cube_j) += d * d * d;
  }
  const double variance = (square_j + weight * square_i) / (years - 1.0);
  if (!(m.mean > 0.0) || !(variance > 0.0)) {
    Fail(FrequencyError::kNoVariation,
         m.mean > 0.0 ? "各年流量全部相同，无法计算变差系数Cv" : "各年流量全部为零");
  }
  m.cv = std::sqrt(variance) / m.mean;
  const double mean_cv = m.mean * m.cv;  // the standard deviation
  m.cs = years * (cube_j + weight * cube_i) /
         ((years - 1.0) * (years - 2.0) * mean_cv * mean_cv * mean_cv);
  // Flows whose squares or cubes leave the double range give no curve to fit.
  if (!std::isfinite(m.cv) || !std::isfinite(m.cs)) {
    Fail(FrequencyError::kNotANumber, "流量数值过大，超出可计算的范围");
  }
  return m;
}

// One deviation term of a criterion.
double Deviation(FitCriterion criterion, double fitted, double q) {
  const double d = fitted - q;
  switch (criterion) {
    case FitCriterion::kAbsolute:
      return std::fabs(d);
    case FitCriterion::kRelative:
      return (d / q) * (d / q);
    case FitCriterion::kSquares:
      break;
  }
  return d * d;
}

// The criterion over the points with their deviations Φ already worked out.
double CriterionOf(const EmpiricalSeries& s, const std::vector<double>& phi, double mean, double cv,
                   FitCriterion criterion) {
  double sum = 0.0;
  for (std::size_t i = 0; i < s.points.size(); ++i) {
    sum += Deviation(criterion, mean * (1.0 + phi[i] * cv), s.points[i].flood.q);
  }
  return sum;
}

void DeviationsAt(const EmpiricalSeries& s, double cs, std::vector<double>& phi) {
  phi.resize(s.points.size());
  for (std::size_t i = 0; i < s.points.size(); ++i) {
    phi[i] = CurveDeviation(s.points[i].p_percent, cs);
  }
}

// With Cs fixed the fitted Q is linear in Cv, so the best Cv has a closed form: least squares
// (weighted by 1/Q² for the relative criterion), or for absolute deviations the weighted median
// of the Cv each point alone would want. Each criterion is convex in Cv, so clamping to the
// allowed range keeps the constrained optimum.
double BestCv(const EmpiricalSeries& s, const std::vector<double>& phi, FitCriterion criterion,
              double cv_max, std::vector<std::pair<double, double>>& scratch) {
  const double mean = s.moments.mean;
  double cv = kMinCv;
  if (criterion == FitCriterion::kAbsolute) {
    scratch.clear();
    double total = 0.0;
    for (std::size_t i = 0; i < phi.size(); ++i) {
      if (phi[i] == 0.0) continue;
      scratch.emplace_back((s.points[i].flood.q - mean) / (mean * phi[i]), std::fabs(phi[i]));
      total += std::fabs(phi[i]);
    }
    std::sort(scratch.begin(), scratch.end());
    double below = 0.0;
    for (const auto& [wanted, weight] : scratch) {
      below += weight;
      if (below >= total / 2.0) {
        cv = wanted;
        break;
      }
    }
  } else {
    double numerator = 0.0;
    double denominator = 0.0;
    for (std::size_t i = 0; i < phi.size(); ++i) {
      const double q = s.points[i].flood.q;
      const double w = criterion == FitCriterion::kRelative ? 1.0 / (q * q) : 1.0;
      numerator += w * phi[i] * (q - mean);
      denominator += w * phi[i] * phi[i];
    }
    if (denominator > 0.0) cv = numerator / (mean * denominator);
  }
  return std::clamp(cv, kMinCv, cv_max);
}

struct Candidate {
  double x = 0.0;
  double value = 0.0;
};

// The minimum of f over [lo, hi]: a scan that finds the valley (with `also`, the moment
// estimate, among the points), then Boost's Brent minimiser within the two scan steps around it.
// Boost offers no bounded multidimensional minimiser; with the closed-form Cv a single
// bracketed one-dimensional search is all the fit needs.
template <typename F>
Candidate Minimise(F f, double lo, double hi, double also) {
  std::vector<double> xs(kScanPoints);
  for (int i = 0; i < kScanPoints; ++i) xs[i] = lo + (hi - lo) * i / (kScanPoints - 1);
  if (also > lo && also < hi) xs.insert(std::upper_bound(xs.begin(), xs.end(), also), also);
  std::vector<double> values(xs.size());
  std::transform(xs.begin(), xs.end(), values.begin(), f);
  const std::size_t best = std::min_element(values.begin(), values.end()) - values.begin();
  Candidate result{xs[best], values[best]};
  const double left = xs[best == 0 ? 0 : best - 1];
  const double right = xs[std::min(best + 1, xs.size() - 1)];
  std::uintmax_t iterations = 100;
  const auto [x, value] =
      boost::math::tools::brent_find_minima(f, left, right, kBrentBits, iterations);
  if (value < result.value) result = {x, value};
  return result;
}

}  // namespace

double CurveDeviation(double p_percent, double cs) {
  if (cs < 0.0) return -PearsonDeviation(100.0 - p_percent, -cs);
  return PearsonDeviation(p_percent, cs);
}

double DesignProbability(double p_percent) { return p_percent == 0.33 ? 100.0 / 300.0 : p_percent; }

double CurveDischarge(const CurveParameters& curve, double p_percent) {
  return curve.mean * (1.0 + CurveDeviation(p_percent, curve.cs) * curve.cv);
}

EmpiricalSeries AnalyseSeries(const FrequencyInput& input) {
  CheckSeries(input);
  EmpiricalSeries s;
  int first_measured = 0;
  int last_measured = 0;
  bool any_measured = false;
  for (const Flood& f : input.floods) {
    if (f.kind != FloodKind::kMeasured) continue;
    first_measured = any_measured ? std::min(first_measured, f.year) : f.year;
    last_measured = any_measured ? std::max(last_measured, f.year) : f.year;
    any_measured = true;
  }
  s.points.reserve(input.floods.size());
  for (const Flood& f : input.floods) {
    const bool extraordinary = f.kind == FloodKind::kHistorical;
    // A historical flood within the measured years is one of those years as well.
    const bool inside = any_measured && f.year >= first_measured && f.year <= last_measured;
    s.points.push_back({.flood = f, .extraordinary = extraordinary});
    s.a += extraordinary;
    s.l += extraordinary && inside;
    s.n += !extraordinary || inside;
  }
  if (s.n - s.l < 1) {
    Fail(FrequencyError::kNoMeasured, "系列中没有特大洪水以外的实测洪水");
  }
  const int span = [&] {
    const auto [lo, hi] =
        std::minmax_element(input.floods.begin(), input.floods.end(),
                            [](const Flood& x, const Flood& y) { return x.year < y.year; });
    return hi->year - lo->year + 1;
  }();
  s.N = s.a == 0 ? s.n : input.period.value_or(span);

  // Rank each group by flow, the larger first; equal flows in the order of their years.
  std::vector<std::size_t> order(s.points.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    const Flood& fx = s.points[x].flood;
    const Flood& fy = s.points[y].flood;
    return fx.q != fy.q ? fx.q > fy.q : fx.year < fy.year;
  });
  const double pa = double(s.a) / (s.N + 1);
  int big_rank = 0;
  int rank = s.l;
  for (const std::size_t index : order) {
    PlottedFlood& p = s.points[index];
    if (p.extraordinary) {
      p.rank = ++big_rank;
      p.p_percent = 100.0 * p.rank / (s.N + 1);
    } else {
      p.rank = ++rank;
      p.p_percent = input.sample == SampleMethod::kUnified && s.a > 0
                        ? 100.0 * (pa + (1.0 - pa) * (p.rank - s.l) / (s.n - s.l + 1))
                        : 100.0 * p.rank / (s.n + 1);
    }
  }
  s.moments = MomentsOf(s);
  return s;
}

double CriterionValue(const EmpiricalSeries& series, const CurveParameters& curve,
                      FitCriterion criterion) {
  std::vector<double> phi;
  DeviationsAt(series, curve.cs, phi);
  return CriterionOf(series, phi, curve.mean, curve.cv, criterion);
}

CurveParameters FitCurve(const EmpiricalSeries& series, FitCriterion criterion,
                         std::optional<double> ratio) {
  const Moments& m = series.moments;
  const double cv_max = std::max(kMaxCv, 2.0 * m.cv);
  std::vector<double> phi;
  std::vector<std::pair<double, double>> scratch;
  CurveParameters fit{.mean = m.mean};
  if (ratio) {
    // Cs moves with Cv: a search over Cv alone.
    const auto value = [&](double cv) {
      DeviationsAt(series, *ratio * cv, phi);
      return CriterionOf(series, phi, m.mean, cv, criterion);
    };
    const Candidate best = Minimise(value, kMinCv, cv_max, m.cv);
    fit.cv = best.x;
    fit.cs = *ratio * best.x;
  } else {
    // For each Cs the best Cv in closed form: a search over Cs alone.
    const auto value = [&](double cs) {
      DeviationsAt(series, cs, phi);
      return CriterionOf(series, phi, m.mean, BestCv(series, phi, criterion, cv_max, scratch),
                         criterion);
    };
    const Candidate best = Minimise(value, std::min(0.0, m.cs), std::max(kMaxCs, m.cs), m.cs);
    DeviationsAt(series, best.x, phi);
    fit.cv = BestCv(series, phi, criterion, cv_max, scratch);
    fit.cs = best.x;
  }
  // The scan holds the moment estimate, so this only guards against a tie broken by rounding.
  const CurveParameters moments{m.mean, m.cv, ratio ? *ratio * m.cv : m.cs};
  if (CriterionValue(series, moments, criterion) < CriterionValue(series, fit, criterion)) {
    return moments;
  }
  return fit;
}

double ConfidenceZ(double two_sided_level) {
  return boost::math::quantile(boost::math::normal_distribution<double>(),
                               1.0 - (1.0 - two_sided_level) / 2.0);
}

ConfidenceFactors ConfidenceFactorsOf(double phi, double z, int years) {
  const double n = years;
  const double a = 1.0 - z * z / (2.0 * (n - 1.0));
  const double b = phi * phi - z * z / n;
  const double root = std::sqrt(phi * phi - a * b);
  return {.lower = (phi - root) / a, .upper = (phi + root) / a};
}

std::vector<DesignRow> DesignTable(const CurveParameters& curve, const std::vector<double>& p,
                                   int years, double confidence) {
  const double z = ConfidenceZ(confidence);
  std::vector<DesignRow> rows;
  rows.reserve(p.size());
  for (const double asked : p) {
    DesignRow row{.p_percent = asked};
    row.phi = CurveDeviation(DesignProbability(asked), curve.cs);
    row.kp = 1.0 + row.phi * curve.cv;
    row.q = curve.mean * row.kp;
    const ConfidenceFactors k = ConfidenceFactorsOf(row.phi, z, years);
    row.lower = curve.mean * (1.0 + k.lower * curve.cv);
    row.upper = curve.mean * (1.0 + k.upper * curve.cv);
    rows.push_back(row);
  }
  return rows;
}

namespace {

// Boost's Pearson deviation gives up far out in the tails of an extreme skew: a refusal with a
// reason, never an exception a caller cannot place.
template <typename Compute>
FrequencyResult Guarded(Compute&& compute) {
  try {
    return compute();
  } catch (const FrequencyError&) {
    throw;
  } catch (const std::exception&) {
    throw FrequencyError(FrequencyError::kNotANumber, "该曲线无法计算（偏态系数Cs过大或过小）");
  }
}

FrequencyResult Analyse(const FrequencyInput& input) {
  CheckChoices(input);
  FrequencyResult result;
  result.series = AnalyseSeries(input);
  if (input.criterion == FitCriterion::kRelative) {
    for (const PlottedFlood& p : result.series.points) {
      if (p.flood.q == 0.0) {
        Fail(FrequencyError::kZeroFlow,
             std::to_string(p.flood.year) + "年的流量为零，不能用相对离差平方和准则适线");
      }
    }
  }
  result.criterion = input.criterion;
  result.ratio = input.ratio;
  result.confidence = input.confidence;
  result.curve = FitCurve(result.series, input.criterion, input.ratio);
  result.criterion_value = CriterionValue(result.series, result.curve, input.criterion);
  result.design =
      DesignTable(result.curve, input.design_p, result.series.RecordYears(), input.confidence);
  return result;
}

}  // namespace

FrequencyResult AnalyseFrequency(const FrequencyInput& input) {
  return Guarded([&] { return Analyse(input); });
}

FrequencyResult AdjustByHand(const FrequencyResult& result, double cv, double cs_over_cv) {
  if (!(cv > 0.0 && std::isfinite(cv)) || !std::isfinite(cs_over_cv)) {
    Fail(FrequencyError::kBadChoice, "Cv应大于零：" + NumberText(cv));
  }
  return Guarded([&] {
    FrequencyResult adjusted = result;
    adjusted.curve = {result.curve.mean, cv, cs_over_cv * cv};
    adjusted.by_hand = true;
    adjusted.criterion_value = CriterionValue(adjusted.series, adjusted.curve, result.criterion);
    std::vector<double> p;
    p.reserve(result.design.size());
    for (const DesignRow& row : result.design) p.push_back(row.p_percent);
    adjusted.design =
        DesignTable(adjusted.curve, p, result.series.RecordYears(), result.confidence);
    return adjusted;
  });
}

std::vector<CurveSample> SampleCurve(const FrequencyResult& result) {
  // Evenly spaced on the probability paper, whose abscissa is the normal quantile of P.
  constexpr int kSamples = 121;
  const boost::math::normal_distribution<double> normal;
  const double first = boost::math::quantile(normal, 0.0001);
  const double last = boost::math::quantile(normal, 0.999);
  const double z = ConfidenceZ(result.confidence);
  const CurveParameters& c = result.curve;
  std::vector<CurveSample> samples;
  samples.reserve(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double x = first + (last - first) * i / (kSamples - 1);
    CurveSample s{.p_percent = 100.0 * boost::math::cdf(normal, x)};
    const double phi = CurveDeviation(s.p_percent, c.cs);
    const ConfidenceFactors k = ConfidenceFactorsOf(phi, z, result.series.RecordYears());
    s.q = c.mean * (1.0 + phi * c.cv);
    s.lower = c.mean * (1.0 + k.lower * c.cv);
    s.upper = c.mean * (1.0 + k.upper * c.cv);
    samples.push_back(s);
  }
  return samples;
}

}  // namespace velmora
