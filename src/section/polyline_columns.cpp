// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/polyline_columns.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

std::vector<SectionPoint> PixelColumnExtremes(const std::vector<SectionPoint>& line, double from,
                                              double to, int columns) {
  // With no columns, or a span that is empty or reversed, the line is returned unchanged.
  if (columns < 1 || !(to > from)) return line;
  const double scale = columns / (to - from);
  const auto column = [&](double station) {
    // Clamping puts stations outside the span into the end columns. For example, with from 0, to
    // 100 and 200 columns, the scale is 2, so station 37.3 maps to column 74.
    return static_cast<int>(std::clamp(std::floor((station - from) * scale), 0.0, columns - 1.0));
  };
  std::vector<SectionPoint> kept;
  kept.reserve(std::min(line.size(), std::size_t(4 * columns + 4)));
  // next holds the column of the point that ended the previous run, so each station is mapped to a
  // column only once.
  int next = line.empty() ? 0 : column(line.front().station);
  for (std::size_t first = 0; first < line.size();) {
    const int c = next;
    std::size_t last = first, low = first, high = first;
    while (last + 1 < line.size() && (next = column(line[last + 1].station)) == c) {
      ++last;
      if (line[last].elevation < line[low].elevation) low = last;
      if (line[last].elevation > line[high].elevation) high = last;
    }
    std::array<std::size_t, 4> run{first, low, high, last};
    // Sorting the four indices and skipping repeats keeps the line's order. A run of one point
    // adds one point, and a run whose extremes are its ends adds two.
    std::sort(run.begin(), run.end());
    for (std::size_t k = 0; k < run.size(); ++k) {
      if (k == 0 || run[k] != run[k - 1]) kept.push_back(line[run[k]]);
    }
    first = last + 1;
  }
  return kept;
}

}  // namespace velmora
