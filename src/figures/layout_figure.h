// SPDX-License-Identifier: GPL-3.0-or-later
// 桥孔布置 drawn over the surveyed section: the ground, the design level, the piers at their
// stations with their widths, the abutments. One painting function for the window and the book.
#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "bridge/section_layout.h"
#include "project/project.h"
#include "section/section_geometry.h"

class QPainter;

namespace velmora {

/// What the drawing shows, in the model's numbers (stations and elevations in m).
struct LayoutFigure {
  // By station. Without a surveyed section, steps of the typed widths and mean depths (the
  // ground at H elsewhere), or empty when those are not typed.
  std::vector<SectionPoint> ground;
  bool surveyed = false;
  BridgeSites sites;
};

/// The figure of the layout the project holds for FormLayout: over its surveyed section when the
/// section can be read, else over the water typed; none when the window's inputs place no bridge.
std::optional<LayoutFigure> LayoutFigureOf(const Project& project);

/// Paints the figure into `area`: the elevation scale, the ground and the water up to H, the
/// piers (blue in the channel's water, green on a floodplain's, grey on dry ground) and the
/// abutments, each from the ground to the deck. Without ground the water is drawn level.
void PaintLayoutFigure(QPainter& p, const QRectF& area, const LayoutFigure& figure);

}  // namespace velmora
