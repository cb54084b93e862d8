// SPDX-License-Identifier: GPL-3.0-or-later
// 冲刷汇总 drawn: water surface, bed, scour lines and foundations, one column per element; over
// the surveyed section when there is one, each element where it stands in it. One painting
// function for the summary window and the book.
#pragma once

#include <QRectF>

#include "chain/scour_summary.h"
#include "project/project.h"
#include "section/section_flow.h"

class QPainter;

namespace velmora {

struct ScourSummaryFigure {
  chain::ScourSummary summary;
  SectionInput section;  // by station; no points when the project's section cannot be read
};

/// The summary drawn over the project's section.
ScourSummaryFigure ScourSummaryFigureOf(const Project& project, chain::ScourSummary summary);

/// Paints the figure into `area`. False, with nothing painted, when no element has a scour line
/// at a water level.
bool PaintScourSummaryFigure(QPainter& p, const QRectF& area, const ScourSummaryFigure& figure);

}  // namespace velmora
