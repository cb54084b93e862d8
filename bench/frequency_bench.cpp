// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of a flood series, as the frequency window runs it: once per series or choice, and the
// hand adjustment once per step of its slider.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "frequency/frequency_analysis.h"

namespace velmora {
namespace {

// n annual floods drawn from Q̄ = 1000, Cv = 0.5, Cs = 1.0, the three largest of them historical
// over a period twice the record.
FrequencyInput Series(int n) {
  FrequencyInput input;
  std::mt19937 generator(11);
  for (int i = 0; i < n; ++i) {
    const double u = (generator() + 0.5) / 4294967296.0;
    input.floods.push_back({1000 + i, 1000.0 * (1.0 + 0.5 * CurveDeviation(100.0 * u, 1.0))});
  }
  std::vector<Flood*> largest;
  for (Flood& f : input.floods) largest.push_back(&f);
  std::partial_sort(largest.begin(), largest.begin() + 3, largest.end(),
                    [](const Flood* x, const Flood* y) { return x->q > y->q; });
  for (int i = 0; i < 3; ++i) largest[i]->kind = FloodKind::kHistorical;
  input.period = 2 * n;
  return input;
}

void BM_FitFreeSkew(benchmark::State& state) {
  const FrequencyInput input = Series(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(AnalyseFrequency(input).curve.cs);
}
BENCHMARK(BM_FitFreeSkew)->Arg(30)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FitSkewRatio(benchmark::State& state) {
  FrequencyInput input = Series(static_cast<int>(state.range(0)));
  input.ratio = 2.5;
  for (auto _ : state) benchmark::DoNotOptimize(AnalyseFrequency(input).curve.cv);
}
BENCHMARK(BM_FitSkewRatio)->Arg(30)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_AdjustByHand(benchmark::State& state) {
  const FrequencyResult fit = AnalyseFrequency(Series(static_cast<int>(state.range(0))));
  double cv = fit.curve.cv;
  for (auto _ : state) {
    cv = cv > 1.0 ? 0.2 : cv + 0.01;  // a slider dragged across
    // The window redraws the curve and its band with every step.
    const FrequencyResult adjusted = AdjustByHand(fit, cv, 3.0);
    benchmark::DoNotOptimize(adjusted.criterion_value);
    benchmark::DoNotOptimize(SampleCurve(adjusted).size());
  }
}
BENCHMARK(BM_AdjustByHand)->Arg(30)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
