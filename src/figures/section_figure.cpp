// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/section_figure.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

#include "figures/figure_text.h"
#include "section/polyline_columns.h"

namespace velmora {
namespace {

using figures::Q;

const QColor kGround(110, 75, 40);
const QColor kWater(0, 90, 200);
const QColor kWet(120, 180, 235, 150);
const QColor kSplit(60, 140, 60);
const QColor kDesign(200, 60, 30);

// The title above the axes and the legend in a row below them, laid out once for the plot's
// life: a window's plot is drawn again on every edit.
void Frame(QCustomPlot& plot, const QString& title) {
  QCPLayoutGrid* layout = plot.plotLayout();
  if (layout->rowCount() == 1) {
    layout->insertRow(0);
    layout->addElement(0, 0, new QCPTextElement(&plot, title));
    // The legend centred below: empty columns either side take the width it does not need.
    plot.axisRect()->insetLayout()->take(plot.legend);
    auto* below = new QCPLayoutGrid;
    layout->addElement(2, 0, below);
    layout->setRowStretchFactor(2, 0.001);
    below->addElement(0, 1, plot.legend);
    below->expandTo(1, 3);
    below->setColumnStretchFactors({1, 0.001, 1});
    plot.legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot.legend->setBorderPen(Qt::NoPen);
    plot.legend->setVisible(true);
  } else if (auto* text = qobject_cast<QCPTextElement*>(layout->element(0, 0))) {
    text->setText(title);
  }
  plot.clearPlottables();
  plot.clearItems();
}

// A range widened to whole ticks of about five steps of 1, 2, 2.5 or 5 × 10^k, as a drawing's scale
// is ruled.
QCPRange Ruled(double low, double high) {
  const double raw = std::max(high - low, 1e-9) / 5.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = 10 * power;
  for (const double m : {1.0, 2.0, 2.5, 5.0}) {
    if (m * power >= raw) {
      step = m * power;
      break;
    }
  }
  return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

// A line kept in its own order (a ground may turn back on itself), named in the legend.
QCPCurve* AddCurve(QCustomPlot& plot, const char* name, const QPen& pen,
                   const std::vector<SectionPoint>& points) {
  auto* curve = new QCPCurve(plot.xAxis, plot.yAxis);
  curve->setName(Q(name));
  curve->setPen(pen);
  QVector<double> t, x, z;
  for (const SectionPoint& p : points) {
    t.push_back(static_cast<double>(t.size()));
    x.push_back(p.station);
    z.push_back(p.elevation);
  }
  curve->setData(t, x, z, /*alreadySorted=*/true);
  return curve;
}

// The ground under water at `h`, the ground itself elsewhere clamped to `h`: between it and the
// level lies the wet area. Its stations where the water starts and ends.
struct Wet {
  std::vector<SectionPoint> bottom;
  double from = HUGE_VAL;
  double to = -HUGE_VAL;
};

Wet WetBelow(const std::vector<SectionPoint>& ground, double h) {
  Wet wet;
  wet.bottom.reserve(ground.size());
  for (std::size_t i = 0; i < ground.size(); ++i) {
    const SectionPoint& p = ground[i];
    if (i > 0) {
      const SectionPoint& q = ground[i - 1];
      if ((q.elevation - h) * (p.elevation - h) < 0) {
        const double x =
            q.station + (p.station - q.station) * (h - q.elevation) / (p.elevation - q.elevation);
        wet.bottom.push_back({x, h});
        wet.from = std::min(wet.from, x);
        wet.to = std::max(wet.to, x);
      }
    }
    if (p.elevation < h) {
      wet.from = std::min(wet.from, p.station);
      wet.to = std::max(wet.to, p.station);
    }
    const SectionPoint point{p.station, std::min(p.elevation, h)};
    // Dry ground lies along the water line there: only a dry run's ends shape the fill.
    const std::size_t n = wet.bottom.size();
    if (point.elevation == h && n >= 2 && wet.bottom[n - 1].elevation == h &&
        wet.bottom[n - 2].elevation == h) {
      wet.bottom.back() = point;
    } else {
      wet.bottom.push_back(point);
    }
  }
  return wet;
}

}  // namespace

void DrawSectionFigure(QCustomPlot& plot, const SectionInput& section, std::optional<double> level,
                       int columns) {
  Frame(plot, Q("实测断面"));
  const std::vector<SectionPoint>& ground = section.points;
  double x_min = HUGE_VAL, x_max = -HUGE_VAL, z_min = HUGE_VAL, z_max = -HUGE_VAL;
  for (const SectionPoint& p : ground) {
    x_min = std::min(x_min, p.station);
    x_max = std::max(x_max, p.station);
    z_min = std::min(z_min, p.elevation);
    z_max = std::max(z_max, p.elevation);
  }
  if (ground.empty()) {
    x_min = z_min = 0;
    x_max = z_max = 1;
  }
  const double margin = std::max(0.1, 0.08 * (z_max - z_min));
  plot.xAxis->setLabel(Q("起点距 (m)"));
  plot.yAxis->setLabel(Q("高程 (m)"));
  plot.xAxis->setRange(Ruled(x_min, x_max));
  plot.yAxis->setRange(Ruled(z_min - margin, z_max + margin));

  const auto drawn = [&](const std::vector<SectionPoint>& line) {
    return PixelColumnExtremes(line, x_min, x_max, std::max(columns, 1));
  };
  if (level && !ground.empty()) {
    const double h = *level;
    const Wet wet = WetBelow(ground, h);
    // The fill closes along the level back to where the ground starts.
    std::vector<SectionPoint> outline = drawn(wet.bottom);
    outline.push_back({wet.bottom.back().station, h});
    outline.push_back({wet.bottom.front().station, h});
    QCPCurve* area = AddCurve(plot, kWetAreaName, Qt::NoPen, outline);
    area->setBrush(kWet);
    if (wet.from <= wet.to) {
      AddCurve(plot, kWaterSurfaceName, QPen(kWater, 2), {{wet.from, h}, {wet.to, h}});
    }
  }
  AddCurve(plot, kGroundName, QPen(kGround, 2), drawn(ground));
  if (section.splits) {
    const double sides[] = {section.splits->left, section.splits->right};
    for (const double& x : sides) {
      QCPCurve* split = AddCurve(plot, kSplitName, QPen(kSplit, 1.5, Qt::DashLine),
                                 {{x, z_min - margin}, {x, z_max + margin / 2}});
      // One legend entry for the two.
      if (&x != &sides[0]) split->removeFromLegend();
    }
  }
}

void DrawRatingFigure(QCustomPlot& plot, const std::vector<SectionFlowAt>& rating,
                      const std::optional<SectionFlowAt>& design) {
  Frame(plot, Q("水位–流量关系曲线"));
  plot.xAxis->setLabel(Q("流量Q (m³/s)"));
  plot.yAxis->setLabel(Q("水位H (m)"));
  std::vector<SectionPoint> curve;  // discharge along, level up
  curve.reserve(rating.size());
  for (const SectionFlowAt& at : rating) curve.push_back({at.q, at.level});
  AddCurve(plot, kRatingName, QPen(kWater, 2), curve);
  if (design) {
    QCPCurve* point = AddCurve(plot, kDesignPointName, QPen(kDesign), {{design->q, design->level}});
    point->setLineStyle(QCPCurve::lsNone);
    point->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, kDesign, kDesign, 9));
    auto* label = new QCPItemText(&plot);
    label->position->setCoords(design->q, design->level);
    // Below and right of the point, where the rising curve leaves the plot empty.
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPadding(QMargins(10, 4, 0, 0));
    label->setColor(kDesign);
    label->setText(Q("H = ") + QString::number(design->level, 'f', 3) + Q(" m，Q = ") +
                   QString::number(design->q, 'f', 1) + Q(" m³/s"));
  }
  if (rating.empty()) {
    plot.xAxis->setRange(0, 1);
    plot.yAxis->setRange(0, 1);
    return;
  }
  plot.xAxis->setRange(Ruled(0, std::max(1.0, rating.back().q)));
  plot.yAxis->setRange(Ruled(rating.front().level, rating.back().level));
}

}  // namespace velmora
