// SPDX-License-Identifier: GPL-3.0-or-later
// The surveyed section and its stage–discharge curve: one drawing each for the window and the book.
#pragma once

#include <optional>
#include <vector>

#include "section/section_flow.h"

class QCustomPlot;

namespace velmora {

/// The names the section plot's curves go by in its legend, for those who look them up.
inline constexpr const char* kGroundName = "地面线";
inline constexpr const char* kWaterSurfaceName = "水面";
inline constexpr const char* kWetAreaName = "过水面积";
inline constexpr const char* kSplitName = "滩槽分界";
inline constexpr const char* kRatingName = "水位–流量关系";
inline constexpr const char* kDesignPointName = "设计水位";

/// Draws the section onto `plot`, replacing what it held: the ground as the table holds it, the
/// floodplain/channel splits dashed, and at `level` the water surface across the wet width over
/// the wet area filled. A long ground is drawn from the points that shape it across `columns`
/// pixel columns: the same pixels, far fewer points.
void DrawSectionFigure(QCustomPlot& plot, const SectionInput& section, std::optional<double> level,
                       int columns);

/// Draws the stage–discharge curve of a rating table (lowest level first), with the design point
/// when there is one.
void DrawRatingFigure(QCustomPlot& plot, const std::vector<SectionFlowAt>& rating,
                      const std::optional<SectionFlowAt>& design);

}  // namespace velmora
