// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/book_figure.h"

#include <qcustomplot.h>
#include <QPainter>
#include <QPicture>
#include <optional>

#include "chain/scour_summary.h"
#include "chain/section_step.h"
#include "compose/book_figures.h"
#include "figures/frequency_figure.h"
#include "figures/layout_figure.h"
#include "figures/scour_summary_figure.h"
#include "figures/section_figure.h"
#include "frequency/frequency_analysis.h"
#include "section/section_flow.h"
#include "section/section_texts.h"

namespace velmora {
namespace {

// Replays a picture recorded at `size` into `area`, scaled to fit. A picture plays itself scaled
// from its own resolution to the device's: that is undone, the area being in the device's units.
void Replay(QPainter& painter, const QRectF& area, QPicture picture, QSize size) {
  const QPaintDevice* device = painter.device();
  const double x = static_cast<double>(picture.logicalDpiX()) / device->logicalDpiX();
  const double y = static_cast<double>(picture.logicalDpiY()) / device->logicalDpiY();
  painter.save();
  painter.translate(area.topLeft());
  painter.scale(x * area.width() / size.width(), y * area.height() / size.height());
  picture.play(&painter);
  painter.restore();
}

// A figure is laid out at a screen-like size in points, its window's, and scaled into the page's
// area, so that its type keeps its size relative to the page whatever the device's resolution.
QSize LaidOutSize(const QRectF& area, int width) {
  return {width, static_cast<int>(width * area.height() / area.width())};
}
constexpr int kPlotWidth = 480;
constexpr int kDrawingWidth = 720;

// The section as its window reads it; none when it holds no line to draw.
std::optional<SectionInput> SurveyedSection(const Project& project) {
  try {
    SectionInput input = InputOf(project.section);
    if (input.points.size() >= 2) return input;
  } catch (const SectionError&) {
    // a half-typed section is not drawn
  }
  return std::nullopt;
}

// The level the chain solves the section for, as the window shows it once asked.
std::optional<SectionFlowAt> DesignLevel(const Project& project, const SectionFlow& flow) {
  const std::optional<double> qp = chain::SectionDischarge(project);
  if (!qp) return std::nullopt;
  try {
    return flow.Solve(*qp);
  } catch (const SectionError&) {
    return std::nullopt;
  }
}

// Records a drawing made at `size` as a picture.
template <typename Paint>
QPicture Recorded(QSize size, const Paint& paint) {
  QPicture picture;
  QPainter painter(&picture);
  paint(painter, QRectF(QPointF(0, 0), size));
  painter.end();
  return picture;
}

// A plot drawn at `size` by `draw`, recorded as vectors.
template <typename Draw>
QPicture PlotPicture(QSize size, const Draw& draw) {
  QCustomPlot plot;
  plot.resize(size);
  draw(plot);
  QPicture picture;
  QCPPainter painter(&picture);
  plot.toPainter(&painter, size.width(), size.height());
  painter.end();
  return picture;
}

// A long ground at about the points a 600 dpi print can show across the plot.
constexpr int kPrintColumns = 4000;

bool PaintPlot(const book::ProjectFigureSource& source, book::FigureKind kind, QPainter& painter,
               const QRectF& area) {
  const Project& project = *source.project;
  const QSize size = LaidOutSize(area, kPlotWidth);
  if (kind == book::FigureKind::kFrequency) {
    if (!project.frequency.calculated) return false;
    if (source.frequency != nullptr) {
      Replay(painter, area, FrequencyBookFigure(*source.frequency, size), size);
      return true;
    }
    FrequencyResult result;
    try {
      result = AnalyseFrequency(project.frequency);
    } catch (const FrequencyError&) {
      return false;  // the chapter says why
    }
    Replay(painter, area, FrequencyBookFigure(result, size), size);
    return true;
  }
  const std::optional<SectionInput> section = SurveyedSection(project);
  if (!section) return false;
  std::optional<SectionFlow> flow;
  try {
    flow.emplace(*section);
  } catch (const SectionError&) {
    // the ground alone: no level, no rating
  }
  const std::optional<SectionFlowAt> design =
      flow ? DesignLevel(project, *flow) : std::optional<SectionFlowAt>();
  if (kind == book::FigureKind::kSection) {
    const std::optional<double> level = design ? std::optional(design->level) : std::nullopt;
    Replay(painter, area,
           PlotPicture(
               size,
               [&](QCustomPlot& plot) { DrawSectionFigure(plot, *section, level, kPrintColumns); }),
           size);
    return true;
  }
  if (!flow) return false;
  const std::vector<SectionFlowAt> rating = flow->Rating(flow->RatingStep());
  Replay(painter, area,
         PlotPicture(size, [&](QCustomPlot& plot) { DrawRatingFigure(plot, rating, design); }),
         size);
  return true;
}

}  // namespace

bool PaintBookFigure(const book::Figure& figure, QPainter& painter, const QRectF& area) {
  const auto* source = dynamic_cast<const book::ProjectFigureSource*>(figure.source.get());
  if (source == nullptr || source->project == nullptr || area.isEmpty()) return false;
  const Project& project = *source->project;
  switch (figure.kind) {
    case book::FigureKind::kLayout: {
      const std::optional<LayoutFigure> layout = LayoutFigureOf(project);
      if (!layout) return false;
      const QSize size = LaidOutSize(area, kDrawingWidth);
      Replay(
          painter, area,
          Recorded(size, [&](QPainter& p, const QRectF& to) { PaintLayoutFigure(p, to, *layout); }),
          size);
      return true;
    }
    case book::FigureKind::kScourSummary: {
      const ScourSummaryFigure scour =
          ScourSummaryFigureOf(project, chain::SummarizeScour(project));
      const QSize size = LaidOutSize(area, kDrawingWidth);
      bool drawn = false;
      const QPicture picture = Recorded(size, [&](QPainter& p, const QRectF& to) {
        drawn = PaintScourSummaryFigure(p, to, scour);
      });
      if (drawn) Replay(painter, area, picture, size);
      return drawn;
    }
    case book::FigureKind::kSection:
    case book::FigureKind::kRating:
    case book::FigureKind::kFrequency:
      return PaintPlot(*source, figure.kind, painter, area);
  }
  return false;
}

}  // namespace velmora
