// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/book_figure.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "compose/book_figures.h"
#include "flood_texts.h"
#include "project_chain.h"
#include "river_section.h"
#include "section/section_texts.h"

namespace velmora {
namespace {

Project Empty() { return {}; }

// Over the surveyed river: the level of 366.74 m³/s, nine spans of 12 m from station 85, and the
// two scour windows pressed over them.
Project Bridge() {
  Project project = ChainProject("89", "229");
  project.section = TextsOf(RiverSection(true));
  Recalculate(project);
  PressInto(project, "FormLayout", "Command1",
            {{"Text1", "85"}, {"Text2", "9×12"}, {"Text3", "1.5"}, {"Text4", "0"}});
  PressInto(project, "form3", "Command1");
  PressInto(project, "form1", "Command1");
  return project;
}

// The ground typed without a roughness: a section to draw, no flow in it.
Project GroundOnly() {
  Project project;
  SectionInput input = RiverSection(false);
  input.n_channel.reset();
  project.section = TextsOf(input);
  return project;
}

Project Frequency() {
  Project project;
  project.frequency = HistoryTexts();
  return project;
}

struct FigureRow {
  const char* name;
  book::FigureKind kind;
  Project (*project)();
  bool drawn;
};

class BookFigureTest : public testing::TestWithParam<FigureRow> {};

// Drawn, the figure marks the page within its area, at a printer's resolution; not drawn, it
// leaves the page as it was.
TEST_P(BookFigureTest, DrawsWhatTheProjectHolds) {
  const FigureRow& row = GetParam();
  const book::Figure figure =
      book::ProjectFigure(row.kind, "图", 0.6, std::make_shared<const Project>(row.project()));
  QImage page(600, 400, QImage::Format_RGB32);
  page.setDotsPerMeterX(11811);  // 300 dpi
  page.setDotsPerMeterY(11811);
  page.fill(Qt::white);
  QPainter painter(&page);
  const QRectF area(50, 40, 500, 300);
  EXPECT_EQ(PaintBookFigure(figure, painter, area), row.drawn);
  painter.end();
  int marked = 0;
  int outside = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (page.pixel(x, y) == qRgb(255, 255, 255)) continue;
      ++marked;
      if (!area.contains(x + 0.5, y + 0.5)) ++outside;
    }
  }
  EXPECT_EQ(marked > 1000, row.drawn) << marked;
  EXPECT_EQ(outside, 0);
}

using book::FigureKind;
INSTANTIATE_TEST_SUITE_P(
    Kinds, BookFigureTest,
    testing::Values(FigureRow{"Section", FigureKind::kSection, Bridge, true},
                    FigureRow{"SectionGroundOnly", FigureKind::kSection, GroundOnly, true},
                    FigureRow{"NoSection", FigureKind::kSection, Frequency, false},
                    FigureRow{"Rating", FigureKind::kRating, Bridge, true},
                    FigureRow{"RatingWithoutFlow", FigureKind::kRating, GroundOnly, false},
                    FigureRow{"Layout", FigureKind::kLayout, Bridge, true},
                    FigureRow{"NoLayout", FigureKind::kLayout, GroundOnly, false},
                    FigureRow{"ScourSummary", FigureKind::kScourSummary, Bridge, true},
                    FigureRow{"NoScour", FigureKind::kScourSummary, GroundOnly, false},
                    FigureRow{"Frequency", FigureKind::kFrequency, Frequency, true},
                    FigureRow{"NoFrequency", FigureKind::kFrequency, Bridge, false},
                    FigureRow{"EmptyProject", FigureKind::kSection, Empty, false}),
    [](const testing::TestParamInfo<FigureRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
