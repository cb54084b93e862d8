// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/layout_figure.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "bridge/bridge_layout.h"
#include "chain/links.h"
#include "common/format_pattern.h"
#include "common/value_of_text.h"
#include "figures/figure_text.h"
#include "section/section_texts.h"

namespace velmora {

std::optional<LayoutFigure> LayoutFigureOf(const Project& project) {
  const WindowState state = chain::StateIn(project, FormLayout());
  std::optional<BridgeSites> sites = BridgeSitesOf(state.form, project.section);
  if (!sites) return std::nullopt;
  LayoutFigure figure{.sites = std::move(*sites)};
  if (IsEmpty(project.section)) {
    // The typed water from the left abutment on, as the press takes it: left floodplain, channel,
    // right floodplain, each a step of its width and mean depth.
    const auto typed = [&](std::string_view control) {
      const std::string* text = state.form.fields.Find(control);
      return text != nullptr ? WholeNumber(*text) : std::nullopt;
    };
    const std::optional<double> bcg = typed("Text8");
    const std::optional<double> hc = typed("Text9");
    if (bcg && hc) {
      const double h = figure.sites.level;
      const double ht = typed("Text12").value_or(0.0);
      const double margin = std::max((figure.sites.xr - figure.sites.xl) * 0.08, 1.0);
      double x = figure.sites.xl;
      figure.ground.push_back({x - margin, h});
      figure.ground.push_back({x, h});
      for (const auto& [width, depth] : {std::pair{typed("Text10").value_or(0.0), ht},
                                         {*bcg, *hc},
                                         {typed("Text11").value_or(0.0), ht}}) {
        figure.ground.push_back({x, h - depth});
        x += width;
        figure.ground.push_back({x, h - depth});
      }
      figure.ground.push_back({x, h});
      figure.ground.push_back({std::max(x, figure.sites.xr) + margin, h});
    }
    return figure;
  }
  figure.surveyed = true;
  {
    try {
      figure.ground = InputOf(project.section).points;
    } catch (const SectionError&) {
      // BridgeSitesOf has read it; nothing else can fail here.
    }
    std::stable_sort(
        figure.ground.begin(), figure.ground.end(),
        [](const SectionPoint& a, const SectionPoint& b) { return a.station < b.station; });
  }
  return figure;
}

using figures::Number;

void PaintLayoutFigure(QPainter& p, const QRectF& area, const LayoutFigure& figure) {
  const BridgeSites& s = figure.sites;
  const std::vector<SectionPoint>& ground = figure.ground;
  const bool drawn = ground.size() >= 2;
  // Stations: the section, or the bridge with a margin on either side.
  const double margin = std::max((s.xr - s.xl) * 0.08, 1.0);
  const double first = drawn ? std::min(ground.front().station, s.xl) : s.xl - margin;
  const double last = drawn ? std::max(ground.back().station, s.xr) : s.xr + margin;
  // Elevations: the ground and the water, the deck drawn a little above both.
  double low = s.level;
  double high = s.level;
  for (const SectionPoint& point : ground) {
    low = std::min(low, point.elevation);
    high = std::max(high, point.elevation);
  }
  if (!drawn) low = s.level - 1.0;
  const double rise = std::max(high - low, 1.0);
  const double deck = high + 0.15 * rise;
  const double top = deck + 0.1 * rise;
  const double bottom = low - 0.1 * rise;

  const QRectF plot = area.adjusted(64, 26, -14, -22);
  const auto x = [&](double station) {
    return plot.left() + (station - first) / std::max(last - first, 1.0) * plot.width();
  };
  const auto y = [&](double z) { return plot.top() + (top - z) / (top - bottom) * plot.height(); };
  const auto ground_at = [&](double station) { return drawn ? GroundAt(ground, station) : low; };

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(area, Qt::white);
  p.setPen(Qt::gray);
  for (int i = 0; i <= 4; ++i) {
    const double z = bottom + (top - bottom) * i / 4.0;
    p.drawLine(QPointF(plot.left() - 4, y(z)), QPointF(plot.right(), y(z)));
    p.drawText(QRectF(area.left(), y(z) - 9, 58, 18), Qt::AlignRight | Qt::AlignVCenter,
               Number(z, "####.##"));
  }

  // The ground and the water above it up to H.
  QPainterPath earth;
  earth.moveTo(x(first), plot.bottom());
  if (drawn) {
    for (const SectionPoint& point : ground) earth.lineTo(x(point.station), y(point.elevation));
  } else {
    earth.lineTo(x(first), y(low));
    earth.lineTo(x(last), y(low));
  }
  earth.lineTo(x(last), plot.bottom());
  earth.closeSubpath();
  QPainterPath below_h;
  below_h.addRect(QRectF(QPointF(plot.left(), y(s.level)), plot.bottomRight()));
  p.fillPath(below_h.subtracted(earth), QColor(200, 225, 255));
  p.fillPath(earth, QColor(235, 222, 196));
  p.setPen(QPen(QColor(140, 100, 50), 2));
  if (drawn) {
    for (std::size_t i = 1; i < ground.size(); ++i) {
      p.drawLine(QPointF(x(ground[i - 1].station), y(ground[i - 1].elevation)),
                 QPointF(x(ground[i].station), y(ground[i].elevation)));
    }
  }
  p.setPen(QPen(QColor(30, 90, 200), 1.5, Qt::DashLine));
  p.drawLine(QPointF(plot.left(), y(s.level)), QPointF(plot.right(), y(s.level)));

  // The deck from abutment to abutment, the abutments and the piers standing on the ground.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(120, 120, 120));
  p.drawRect(QRectF(QPointF(x(s.xl), y(deck) - 6), QPointF(x(s.xr), y(deck))));
  for (const double station : {s.xl, s.xr}) {
    const double toward = station == s.xl ? -1.0 : 1.0;
    QPolygonF abutment;
    abutment << QPointF(x(station), y(deck)) << QPointF(x(station), y(ground_at(station)))
             << QPointF(x(station) + toward * 14, y(ground_at(station)))
             << QPointF(x(station) + toward * 6, y(deck));
    p.setBrush(QColor(170, 170, 170));
    p.drawPolygon(abutment);
  }
  const double scale = plot.width() / std::max(last - first, 1.0);
  const double pier_width = std::max(s.pier_width * scale, 5.0);
  for (std::size_t i = 0; i < s.piers.size(); ++i) {
    const double at = x(s.piers[i]);
    const PierPart part = i < s.parts.size() ? s.parts[i] : PierPart::kDry;
    p.setBrush(part == PierPart::kChannel      ? QColor(90, 130, 210)
               : part == PierPart::kFloodplain ? QColor(110, 170, 110)
                                               : QColor(190, 190, 190));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(QPointF(at - pier_width / 2, y(deck)),
                      QPointF(at + pier_width / 2, y(ground_at(s.piers[i])))));
    p.drawText(QRectF(at - 20, y(deck) - 24, 40, 16), Qt::AlignCenter,
               QString::number(static_cast<int>(i) + 1));
  }
  p.setPen(QColor(30, 90, 200));
  // On a pale ground of its own, so that the abutment there does not hide it.
  const QString level = QStringLiteral("设计水位 ▽ ") + Number(s.level, "#####.###");
  QRectF label = p.fontMetrics().boundingRect(level);
  label.moveBottomRight(QPointF(plot.right() - 4, y(s.level) - 3));
  p.fillRect(label.adjusted(-3, 0, 3, 0), QColor(255, 255, 255, 210));
  p.drawText(label, Qt::AlignCenter, level);
  p.setPen(Qt::black);
  p.drawText(QRectF(x(s.xl) - 60, plot.bottom() + 2, 120, 18), Qt::AlignCenter,
             QStringLiteral("xL ") + Number(s.xl, "#####.###"));
  p.drawText(QRectF(x(s.xr) - 60, plot.bottom() + 2, 120, 18), Qt::AlignCenter,
             QStringLiteral("xR ") + Number(s.xr, "#####.###"));
  p.setPen(Qt::darkGray);
  p.drawText(
      QRectF(area.left() + 64, area.top() + 4, area.width() - 78, 18),
      Qt::AlignRight | Qt::AlignVCenter,
      QStringLiteral("桥墩：蓝—河槽水中　绿—河滩水中　灰—不在水中") +
          (figure.surveyed ? QString()
                           : QStringLiteral("　（无实测断面：河床按输入的宽度与平均水深示意）")));
  p.restore();
}

}  // namespace velmora
