// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cmath>

#include "section/section_flow.h"

namespace velmora {
namespace {

// A surveyed valley 1 km wide of `n` points: floodplains rising to the ends, a channel with a
// rough bed and two bars.
SectionInput LongSection(int n) {
  SectionInput in;
  for (int i = 0; i < n; ++i) {
    const double x = 1000.0 * i / n;
    const double valley = 0.00002 * (x - 500) * (x - 500);
    const double channel = x > 400 && x < 600 ? 4.0 * std::sin((x - 400) / 200 * M_PI) : 0.0;
    in.points.push_back({x, 100 + valley - channel + 0.15 * std::sin(x * 0.7)});
  }
  in.splits = SectionSplits{400, 600};
  in.n_channel = 0.03;
  in.slope_channel = 0.4;
  in.n_floodplain = 0.05;
  in.slope_floodplain = 0.4;
  return in;
}

// Everything an edit of the section window recomputes once the level is shown: the checked
// section, then the level.
void BM_SectionSolve(benchmark::State& state) {
  const SectionInput in = LongSection(static_cast<int>(state.range(0)));
  const double qp = 0.5 * SectionFlow(in).Capacity();
  for (auto _ : state) benchmark::DoNotOptimize(SectionFlow(in).Solve(qp).level);
}
BENCHMARK(BM_SectionSolve)->Arg(2000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_SectionRating(benchmark::State& state) {
  const SectionFlow flow(LongSection(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(flow.Rating(flow.RatingStep()).size());
}
BENCHMARK(BM_SectionRating)->Arg(2000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
