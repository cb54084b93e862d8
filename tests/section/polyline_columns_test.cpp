// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/polyline_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "river_section.h"

namespace velmora {
namespace {

struct ColumnsCase {
  std::string name;
  std::vector<SectionPoint> line;
  double from;
  double to;
  int columns;
  std::size_t at_most;  // points kept
};

void PrintTo(const ColumnsCase& c, std::ostream* os) { *os << c.name; }

class PixelColumnExtremesTest : public ::testing::TestWithParam<ColumnsCase> {};

// What is drawn covers the same pixels: the kept points are the line's own, in its order; every
// run of points in one column keeps its ends (the strokes between columns) and each column its
// lowest and highest elevation.
TEST_P(PixelColumnExtremesTest, KeepsWhatIsDrawn) {
  const ColumnsCase& c = GetParam();
  const std::vector<SectionPoint> kept = PixelColumnExtremes(c.line, c.from, c.to, c.columns);
  EXPECT_LE(kept.size(), c.at_most);
  const auto column = [&](const SectionPoint& p) {
    const double x = std::floor((p.station - c.from) / (c.to - c.from) * c.columns);
    return static_cast<int>(std::clamp(x, 0.0, c.columns - 1.0));
  };
  std::vector<bool> is_kept(c.line.size());
  std::size_t at = 0;
  for (const SectionPoint& p : kept) {
    while (at < c.line.size() && !(c.line[at] == p)) ++at;
    ASSERT_LT(at, c.line.size()) << "a point not of the line, or out of its order";
    is_kept[at++] = true;
  }
  std::map<int, std::pair<double, double>> line_range, kept_range;
  for (std::size_t i = 0; i < c.line.size(); ++i) {
    const SectionPoint& p = c.line[i];
    const bool run_end = i == 0 || i + 1 == c.line.size() || column(c.line[i - 1]) != column(p) ||
                         column(c.line[i + 1]) != column(p);
    EXPECT_TRUE(!run_end || is_kept[i]) << "point " << i << " ends a run";
    for (auto* range : {&line_range, &kept_range}) {
      if (range == &kept_range && !is_kept[i]) continue;
      auto [it, added] = range->try_emplace(column(p), p.elevation, p.elevation);
      it->second.first = std::min(it->second.first, p.elevation);
      it->second.second = std::max(it->second.second, p.elevation);
    }
  }
  EXPECT_EQ(kept_range, line_range);
}

// A survey of `n` points over 1,000 m with a bed that wanders and a rough surface.
std::vector<SectionPoint> Dense(int n) {
  std::vector<SectionPoint> line;
  for (int i = 0; i < n; ++i) {
    const double x = 1000.0 * i / (n - 1);
    line.push_back({x, 100 + 3 * std::sin(x / 80) + 0.2 * std::sin(i * 1.7) + 1e-7 * i});
  }
  return line;
}

// Back and forth across the columns, with vertical walls: a table typed out of order.
std::vector<SectionPoint> Zigzag() {
  std::vector<SectionPoint> line;
  for (int i = 0; i < 400; ++i) {
    const double x = (i % 7) * 13.0 + i * 0.1;
    line.push_back({x, 50.0 + (i % 5) - 0.01 * i});
    if (i % 9 == 0) line.push_back({x, 40.0 + 0.02 * i});
  }
  return line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PixelColumnExtremesTest,
    ::testing::Values(
        // Fewer points than columns: every one is kept.
        ColumnsCase{"RiverOnAWidePlot", RiverSection(false).points, 0, 300, 800, 17},
        ColumnsCase{"HundredThousandPoints", Dense(100'000), 0, 1000, 700, 4 * 700},
        // The axis reaches past the data as nice numbers make it.
        ColumnsCase{"AxisWiderThanTheData", Dense(20'000), -100, 1200, 333, 4 * 333},
        ColumnsCase{"PointsBeyondTheAxis", Dense(5'000), 100, 900, 50, 4 * 50},
        ColumnsCase{"OutOfOrderWithWalls", Zigzag(), 0, 120, 40, 450},
        ColumnsCase{"OneColumn", Dense(1'000), 0, 1000, 1, 4}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmora
