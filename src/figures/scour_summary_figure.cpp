// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/scour_summary_figure.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>

#include "bridge/section_layout.h"
#include "common/format_pattern.h"
#include "figures/figure_text.h"
#include "section/section_texts.h"

namespace velmora {

ScourSummaryFigure ScourSummaryFigureOf(const Project& project, chain::ScourSummary summary) {
  ScourSummaryFigure figure{.summary = std::move(summary)};
  try {
    figure.section = InputOf(project.section);
  } catch (const SectionError&) {
    // A half-typed section is not drawn; the summary stands without it.
  }
  std::sort(figure.section.points.begin(), figure.section.points.end(),
            [](const SectionPoint& a, const SectionPoint& b) { return a.station < b.station; });
  return figure;
}

namespace {

using figures::Q;

QString Metres(const std::optional<double>& value) {
  return value ? figures::Number(*value, "#####.###") : QStringLiteral("—");
}

// Where an element stands across the section: its site as the scour windows describe it, and
// for an abutment the bank, the summary's abutments taking the left and right in turn.
struct Placing {
  ScourSite::Kind kind = ScourSite::kChannelPier;
  bool right_bank = false;
};
Placing PlacingOf(std::string_view key) {
  Placing placing;
  for (const ScourSite* site : chain::ScourSites()) {
    if (site->key == key) {
      placing.kind = site->kind;
      return placing;
    }
    if (site->kind == ScourSite::kAbutment) placing.right_bank = !placing.right_bank;
  }
  return placing;
}

// "▽ H" above the water line, in the rightmost stretch between the piers that holds it, so that
// no pier runs through it; over the piers' tops at the water's right edge when none does.
void PaintWaterLabel(QPainter& p, double h, double at_y, double left_x, double right_x,
                     std::vector<std::pair<double, double>> piers) {
  const QString text = QStringLiteral("▽ ") + Metres(h);
  const double needed = p.fontMetrics().horizontalAdvance(text) + 8;
  std::sort(piers.begin(), piers.end());
  double right = right_x;
  for (auto pier = piers.rbegin(); pier != piers.rend(); ++pier) {
    if (right - pier->second >= needed) break;
    right = std::min(right, pier->first);
  }
  double top = at_y - 20;
  if (right - left_x < needed) {
    // Piers too close for it: over their tops.
    right = right_x;
    top -= piers.empty() ? 0 : 14;
  }
  p.setPen(QColor(30, 90, 200));
  p.drawText(QRectF(right - needed - 120, top, needed + 116, 18), Qt::AlignRight | Qt::AlignBottom,
             text);
}

void PaintLegend(QPainter& p, double width) {
  p.setPen(Qt::darkGray);
  p.drawText(QRectF(70, 4, width - 86, 18), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("蓝线：设计水位　褐线：河床面　红实线：控制冲刷线　红虚线：其余公式"
                            "　柱：墩台至基底（粉红：埋深不足）"));
}

// Five grey lines across the drawing with their elevations on the left.
void PaintElevationScale(QPainter& p, const QRectF& area, double bottom, double top) {
  const auto y = [&](double z) { return area.top() + (top - z) / (top - bottom) * area.height(); };
  p.setPen(Qt::gray);
  for (int i = 0; i <= 4; ++i) {
    const double z = bottom + (top - bottom) * i / 4.0;
    p.drawLine(QPointF(area.left() - 4, y(z)), QPointF(area.right(), y(z)));
    p.drawText(QRectF(0, y(z) - 9, 62, 18), Qt::AlignRight | Qt::AlignVCenter,
               figures::Number(z, "####.##"));
  }
}

void PaintOverSection(QPainter& p, const QRectF& bounds, const ScourSummaryFigure& figure) {
  const chain::ScourSummary& summary = figure.summary;
  const SectionInput& section = figure.section;
  const std::vector<SectionPoint>& ground = section.points;
  const double h = *summary.water_level;
  double top = h;
  double bottom = h;
  for (const SectionPoint& point : ground) {
    top = std::max(top, point.elevation);
    bottom = std::min(bottom, point.elevation);
  }
  for (const auto& e : summary.elements) {
    if (e.scour_line) bottom = std::min(bottom, *e.scour_line);
    if (e.foundation) bottom = std::min(bottom, *e.foundation);
  }
  if (summary.deck) top = std::max(top, *summary.deck);
  const double span = std::max(top - bottom, 1.0);
  top += 0.1 * span;
  bottom -= 0.1 * span;
  const QRectF area = bounds.adjusted(70, 28, -16, -24);
  const double first = ground.front().station;
  const double width = std::max(ground.back().station - first, 1.0);
  const auto x = [&](double station) {
    return area.left() + (station - first) / width * area.width();
  };
  const auto y = [&](double z) { return area.top() + (top - z) / (top - bottom) * area.height(); };

  PaintElevationScale(p, area, bottom, top);
  // The ground, and the water above it up to H.
  QPainterPath earth;
  earth.moveTo(x(first), area.bottom());
  for (const SectionPoint& point : ground) earth.lineTo(x(point.station), y(point.elevation));
  earth.lineTo(x(ground.back().station), area.bottom());
  earth.closeSubpath();
  QPainterPath below_h;
  below_h.addRect(QRectF(QPointF(area.left(), y(h)), area.bottomRight()));
  p.fillPath(below_h.subtracted(earth), QColor(200, 225, 255));
  p.fillPath(earth, QColor(235, 222, 196));
  p.setPen(QPen(QColor(140, 100, 50), 2));
  for (std::size_t i = 1; i < ground.size(); ++i) {
    p.drawLine(QPointF(x(ground[i - 1].station), y(ground[i - 1].elevation)),
               QPointF(x(ground[i].station), y(ground[i].elevation)));
  }
  // The water's edges: where the ground first and last dips below H.
  double left_edge = first;
  double right_edge = ground.back().station;
  bool wet = false;
  for (std::size_t i = 1; i < ground.size(); ++i) {
    const SectionPoint& a = ground[i - 1];
    const SectionPoint& b = ground[i];
    if ((a.elevation - h) * (b.elevation - h) >= 0.0) continue;
    const double at =
        a.station + (h - a.elevation) / (b.elevation - a.elevation) * (b.station - a.station);
    if (!wet) left_edge = at;
    right_edge = at;
    wet = true;
  }
  p.setPen(QPen(QColor(30, 90, 200), 2));
  p.drawLine(QPointF(x(left_edge), y(h)), QPointF(x(right_edge), y(h)));

  // The bridge's other answer: the lowest deck elevation over the water.
  if (summary.deck) {
    p.setPen(QPen(QColor(60, 60, 60), 1.5, Qt::DashDotLine));
    p.drawLine(QPointF(area.left(), y(*summary.deck)), QPointF(area.right(), y(*summary.deck)));
    p.drawText(QRectF(area.left() + 4, y(*summary.deck) - 20, 300, 18),
               Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("桥面最低高程 ") + Metres(summary.deck));
  }
  // With a layout each pier's line stands at the layout's piers in its part of the water, and
  // the abutments' at xL and xR. Without one, piers in the channel at its middle, on the
  // floodplain a third of the way from it to the water's edge, abutments at the edges.
  const double channel_left = section.splits ? section.splits->left : left_edge;
  const double channel_right = section.splits ? section.splits->right : right_edge;
  const std::optional<BridgeSites>& bridge = summary.bridge;
  double bar = area.width() / 12.0;
  std::vector<std::pair<double, double>> pier_edges;
  if (bridge) {
    std::vector<double> sites = bridge->piers;
    sites.push_back(bridge->xl);
    sites.push_back(bridge->xr);
    std::sort(sites.begin(), sites.end());
    for (std::size_t i = 1; i < sites.size(); ++i) {
      bar = std::min(bar, (x(sites[i]) - x(sites[i - 1])) * 0.8);
    }
    bar = std::max(bar, 8.0);
    // The piers themselves, from above the water to the ground.
    const double pier = std::max(bridge->pier_width * area.width() / width, 2.0);
    for (const double station : bridge->piers) {
      pier_edges.emplace_back(x(station) - pier / 2, x(station) + pier / 2);
    }
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(205, 205, 205));
    for (const double station : bridge->piers) {
      p.drawRect(QRectF(QPointF(x(station) - pier / 2, y(h) - 14),
                        QPointF(x(station) + pier / 2, y(GroundAt(ground, station)))));
    }
    p.setBrush(Qt::NoBrush);
  }
  PaintWaterLabel(p, h, y(h), x(left_edge), x(right_edge), pier_edges);
  std::map<int, int> taken;
  int drawn = 0;
  // Under a layout: the captions, placed once every value beside a line is drawn.
  std::vector<std::pair<QRectF, QString>> captions;
  std::vector<QRectF> taken_text;
  for (const auto& e : summary.elements) {
    if (!e.scour_line) continue;
    const double h_e = e.water_level.value_or(h);
    double station = (channel_left + channel_right) / 2.0;
    int place = 0;
    const Placing placing = PlacingOf(e.key);
    if (e.abutment) {
      const bool right = placing.right_bank;
      station = right ? right_edge : left_edge;
      place = right ? 3 : 2;
    } else if (placing.kind == ScourSite::kFloodplainPier) {
      station = left_edge + (channel_left - left_edge) * 2.0 / 3.0;
      place = 1;
    }
    std::vector<double> stations;
    if (bridge && e.abutment) {
      stations.push_back(placing.right_bank ? bridge->xr : bridge->xl);
    } else if (bridge) {
      const PierPart part =
          placing.kind == ScourSite::kFloodplainPier ? PierPart::kFloodplain : PierPart::kChannel;
      for (std::size_t i = 0; i < bridge->piers.size() && i < bridge->parts.size(); ++i) {
        if (bridge->parts[i] == part) stations.push_back(bridge->piers[i]);
      }
    }
    // A second element of the same part stands beside the first.
    const double beside = bar * 1.1 * taken[place]++;
    if (stations.empty()) stations.push_back(station);
    for (const double at : stations) {
      const double centre = x(at) + beside;
      for (std::size_t f = 0; f < e.formulas.size(); ++f) {
        const double z = h_e - e.formulas[f].total;
        const bool governing = f == e.governing;
        p.setPen(QPen(governing ? QColor(200, 30, 30) : QColor(200, 120, 120), governing ? 2 : 1,
                      governing ? Qt::SolidLine : Qt::DashLine));
        p.drawLine(QPointF(centre - bar / 2, y(z)), QPointF(centre + bar / 2, y(z)));
      }
    }
    const double mid = x(stations.front()) + beside;
    p.setPen(QColor(200, 30, 30));
    // The value beside the outermost line, on the side away from the others and the piers.
    const bool leftward = e.abutment && !placing.right_bank;
    const auto [westmost, eastmost] = std::minmax_element(stations.begin(), stations.end());
    const QRectF value =
        leftward ? QRectF(x(*westmost) + beside - bar / 2 - 84, y(*e.scour_line) - 9, 80, 18)
                 : QRectF(x(*eastmost) + beside + bar / 2 + 4, y(*e.scour_line) - 9, 80, 18);
    p.drawText(value, (leftward ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
               Metres(e.scour_line));
    taken_text.push_back(value);
    if (e.foundation) {
      const QRectF body(QPointF(mid - 5, y(h_e) - 10), QPointF(mid + 5, y(*e.foundation)));
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(e.passes.value_or(true) ? QColor(180, 180, 180) : QColor(240, 170, 170));
      p.drawRect(body);
      p.setBrush(Qt::NoBrush);
      p.drawText(QPointF(mid + 8, y(*e.foundation)), Metres(e.foundation));
    }
    p.setPen(Qt::black);
    // Captions on two rows, so that neighbours do not run into each other. Between a layout's
    // close piers they go under the element's lowest line, as wide as they need, and further
    // down while another caption is in the way.
    if (bridge) {
      const double lowest = std::min(*e.scour_line, e.foundation.value_or(*e.scour_line));
      captions.emplace_back(QRectF(mid - 75, y(lowest) + 6, 150, 18), Q(e.caption));
      continue;
    }
    p.drawText(QRectF(mid - bar, y(h_e) - 32 - 18 * (drawn++ % 2), 2 * bar, 18), Qt::AlignCenter,
               Q(e.caption));
  }
  p.setPen(Qt::black);
  for (auto& [place, text] : captions) {
    QRectF& caption = place;  // a plain reference: a lambda may not capture a binding
    while (std::any_of(taken_text.begin(), taken_text.end(),
                       [&caption](const QRectF& other) { return other.intersects(caption); })) {
      caption.translate(0, 18);
    }
    taken_text.push_back(caption);
    p.drawText(caption, Qt::AlignCenter, text);
  }
}

}  // namespace

bool PaintScourSummaryFigure(QPainter& p, const QRectF& where, const ScourSummaryFigure& figure) {
  const chain::ScourSummary& summary = figure.summary;
  std::vector<const chain::ScourElement*> drawn;
  for (const auto& e : summary.elements) {
    if (e.water_level && e.scour_line) drawn.push_back(&e);
  }
  if (drawn.empty()) return false;
  // Laid out from the area's corner: the scale's labels start at its left edge.
  p.save();
  p.translate(where.topLeft());
  const QRectF bounds(QPointF(0, 0), where.size());
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(bounds, Qt::white);
  PaintLegend(p, bounds.width());
  if (figure.section.points.size() >= 2 && summary.water_level) {
    PaintOverSection(p, bounds, figure);
    p.restore();
    return true;
  }
  // Elevations from the lowest foundation or scour line up to the water surface, with margins.
  double top = -1e300;
  double bottom = 1e300;
  for (const auto* e : drawn) {
    top = std::max(top, *e->water_level);
    bottom = std::min(bottom, *e->scour_line);
    if (e->foundation) bottom = std::min(bottom, *e->foundation);
  }
  const double span = std::max(top - bottom, 1.0);
  top += 0.15 * span;
  bottom -= 0.1 * span;
  const QRectF area = bounds.adjusted(70, 28, -16, -36);
  const auto y = [&](double z) { return area.top() + (top - z) / (top - bottom) * area.height(); };
  const double slot = area.width() / static_cast<double>(drawn.size());

  // Elevation scale.
  PaintElevationScale(p, area, bottom, top);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const chain::ScourElement& e = *drawn[i];
    const double left = area.left() + slot * static_cast<double>(i);
    const double mid = left + slot / 2.0;
    const double h = *e.water_level;
    // Water from the surface down to the bed (H − depth, where known).
    if (e.depth) {
      const double bed = h - *e.depth;
      p.fillRect(QRectF(QPointF(left + 6, y(h)), QPointF(left + slot - 6, y(bed))),
                 QColor(200, 225, 255));
      p.setPen(QPen(QColor(140, 100, 50), 2));
      p.drawLine(QPointF(left + 6, y(bed)), QPointF(left + slot - 6, y(bed)));
    }
    p.setPen(QPen(QColor(30, 90, 200), 2));
    p.drawLine(QPointF(left + 6, y(h)), QPointF(left + slot - 6, y(h)));
    p.drawText(QPointF(left + 8, y(h) - 4), QStringLiteral("▽ ") + Metres(h));
    // Each formula's scour line dashed, the governing one solid red.
    for (std::size_t f = 0; f < e.formulas.size(); ++f) {
      const double z = h - e.formulas[f].total;
      const bool governing = f == e.governing;
      p.setPen(QPen(governing ? QColor(200, 30, 30) : QColor(200, 120, 120), governing ? 2 : 1,
                    governing ? Qt::SolidLine : Qt::DashLine));
      p.drawLine(QPointF(left + 6, y(z)), QPointF(left + slot - 6, y(z)));
    }
    p.setPen(QColor(200, 30, 30));
    p.drawText(QPointF(left + 8, y(*e.scour_line) + 14), Metres(e.scour_line));
    // The pier or abutment down to its foundation bottom.
    if (e.foundation) {
      const double width = std::min(slot * 0.18, 26.0);
      const QRectF body(QPointF(mid - width / 2, y(h) - 10),
                        QPointF(mid + width / 2, y(*e.foundation)));
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(e.passes.value_or(true) ? QColor(180, 180, 180) : QColor(240, 170, 170));
      p.drawRect(body);
      p.setBrush(Qt::NoBrush);
      p.drawText(QPointF(mid + width / 2 + 4, y(*e.foundation)), Metres(e.foundation));
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(left, area.bottom() + 6, slot, 24), Qt::AlignHCenter | Qt::AlignTop,
               Q(e.caption));
  }
  p.restore();
  return true;
}

}  // namespace velmora
