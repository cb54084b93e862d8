// SPDX-License-Identifier: GPL-3.0-or-later
// A long ground line drawn on a few hundred pixels: only the points that shape what is drawn.
#pragma once

#include <vector>

#include "section/section_geometry.h"

namespace velmora {

/// The points of a polyline that decide its drawing across `columns` pixel columns spanning
/// stations `from` to `to`: of each run of consecutive points in one column, the first, the
/// lowest, the highest and the last, in their order. Drawn, it covers the very pixels the whole
/// line covers. Points beyond the span count in its end columns.
std::vector<SectionPoint> PixelColumnExtremes(const std::vector<SectionPoint>& line, double from,
                                              double to, int columns);

}  // namespace velmora
