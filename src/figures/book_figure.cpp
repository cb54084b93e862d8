// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/book_figure.h"

#include <QPainter>
#include <QPicture>

#include "compose/book_figures.h"
#include "figures/frequency_figure.h"
#include "frequency/frequency_analysis.h"
#include "frequency/frequency_texts.h"

namespace velmora {
namespace {

// Replays a picture recorded at `size` into `area`, scaled to fit. A picture plays back at its
// recorded size on a screen of 96 dpi, scaled up by the device's resolution over that: undone
// here, since `area` is in the device's own units already.
void Replay(QPainter& painter, const QRectF& area, QPicture picture, QSize size) {
  const QPaintDevice* device = painter.device();
  const double dpi_x = device != nullptr ? device->logicalDpiX() / 96.0 : 1.0;
  const double dpi_y = device != nullptr ? device->logicalDpiY() / 96.0 : 1.0;
  painter.save();
  painter.translate(area.topLeft());
  painter.scale(area.width() / size.width() / dpi_x, area.height() / size.height() / dpi_y);
  picture.play(&painter);
  painter.restore();
}

// The plots are laid out at a screen-like size in points and scaled into the page's area, so that
// their type keeps its size relative to the page whatever the device's resolution.
QSize PlotSize(const QRectF& area) {
  constexpr int kWidth = 480;
  return {kWidth, static_cast<int>(kWidth * area.height() / area.width())};
}

}  // namespace

bool PaintBookFigure(const book::Figure& figure, QPainter& painter, const QRectF& area) {
  const auto* source = dynamic_cast<const book::ProjectFigureSource*>(figure.source.get());
  if (source == nullptr || source->project == nullptr || area.isEmpty()) return false;
  const Project& project = *source->project;
  switch (figure.kind) {
    case book::FigureKind::kFrequency: {
      if (!project.frequency.calculated) return false;
      FrequencyResult result;
      try {
        result = AnalyseFrequency(project.frequency);
      } catch (const FrequencyError&) {
        return false;  // the chapter says why
      }
      const QSize size = PlotSize(area);
      Replay(painter, area, FrequencyBookFigure(result, size), size);
      return true;
    }
    case book::FigureKind::kSection:
    case book::FigureKind::kRating:
    case book::FigureKind::kLayout:
    case book::FigureKind::kScourSummary:
      return false;
  }
  return false;
}

}  // namespace velmora
