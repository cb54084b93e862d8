// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/frequency_figure.h"

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QApplication>
#include <algorithm>

namespace velmora {
namespace {

FrequencyResult Example() {
  FrequencyInput input;
  input.floods = ParseFloodSeries(
      "1870,9800,历史\n1921,7600,历史\n1970,2150\n1971,1480\n1972,3320\n1973,8450,历史\n"
      "1974,960\n1975,2710\n1976,1260\n1977,4180\n");
  input.period = 130;
  return AnalyseFrequency(input);
}

QCPGraph* Graph(QCustomPlot& plot, const char* name) {
  for (int i = 0; i < plot.graphCount(); ++i) {
    if (plot.graph(i)->name() == QString::fromUtf8(name)) return plot.graph(i);
  }
  ADD_FAILURE() << name;
  return nullptr;
}

TEST(FrequencyFigure, ThePaperIsLabelledInPerCent) {
  EXPECT_EQ(ProbabilityPaperX(50), 0.0);
  const std::vector<double>& ticks = ProbabilityPaperTicks();
  EXPECT_EQ(ticks.front(), 0.01);
  EXPECT_EQ(ticks.back(), 99.9);
  EXPECT_TRUE(std::is_sorted(ticks.begin(), ticks.end()));
  QCustomPlot plot;
  DrawFrequencyFigure(plot, Example());
  const auto ticker = plot.xAxis->ticker().dynamicCast<QCPAxisTickerText>();
  ASSERT_TRUE(ticker);
  EXPECT_EQ(ticker->ticks().size(), static_cast<int>(ticks.size()));
  EXPECT_EQ(ticker->ticks().value(ProbabilityPaperX(1.0)), QStringLiteral("1"));
  EXPECT_EQ(ticker->ticks().value(ProbabilityPaperX(99.9)), QStringLiteral("99.9"));
}

TEST(FrequencyFigure, DrawsEveryFloodOnceAndRedrawsInPlace) {
  const FrequencyResult result = Example();
  QCustomPlot plot;
  DrawFrequencyFigure(plot, result);
  const int graphs = plot.graphCount();
  DrawFrequencyFigure(plot, AdjustByHand(result, 0.8, 3.0));
  EXPECT_EQ(plot.graphCount(), graphs);
  EXPECT_EQ(plot.plotLayout()->rowCount(), 2);  // one title, one plot

  EXPECT_EQ(Graph(plot, "实测洪水")->dataCount(), result.series.n - result.series.l);
  EXPECT_EQ(Graph(plot, "历史洪水")->dataCount(), result.series.a);
  EXPECT_EQ(Graph(plot, "设计值")->dataCount(), 4);
  QStringList labels;
  for (int i = 0; i < plot.itemCount(); ++i) {
    if (auto* text = qobject_cast<QCPItemText*>(plot.item(i))) labels << text->text();
  }
  for (const char* year : {"1870", "1921", "1973"}) {
    EXPECT_EQ(labels.count(QString::fromLatin1(year)), 1) << year;
  }
  // Every flood and the whole band at the labelled frequencies are on the paper.
  const QCPRange q = plot.yAxis->range();
  for (const PlottedFlood& p : result.series.points) EXPECT_TRUE(q.contains(p.flood.q));
  EXPECT_GE(q.upper, AdjustByHand(result, 0.8, 3.0).design.front().upper);
  EXPECT_NE(Graph(plot, "频率曲线（手动调整）"), nullptr);
}

// The book's figure is the window's drawing recorded at the book's size, nothing outside it.
TEST(FrequencyFigure, BookFigureIsRecordedAtItsSize) {
  const QPicture picture = FrequencyBookFigure(Example(), QSize(450, 300));
  EXPECT_FALSE(picture.isNull());
  EXPECT_TRUE(QRect(0, 0, 450, 300).contains(picture.boundingRect()))
      << picture.boundingRect().width();
  EXPECT_GT(picture.boundingRect().width(), 400);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  // Offscreen unless told otherwise: test discovery runs this at build time, without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
