// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/frequency_figure.h"

#include <qcustomplot.h>

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <iterator>

#include "figures/figure_text.h"
#include "frequency/frequency_texts.h"

namespace velmora {
namespace {

using figures::Q;

const QColor kMeasured(31, 95, 168);
const QColor kHistorical(192, 40, 40);
const QColor kCurve(20, 20, 20);
const QColor kBand(120, 150, 200);
const QColor kDesign(0, 128, 64);

// A tick label as the paper prints it: "0.01", "0.5", "50", "99.9".
QString PercentText(double p) { return QString::number(p, 'g', 4); }

QCPGraph* AddGraph(QCustomPlot& plot, const QString& name, const QPen& pen,
                   const QCPScatterStyle& scatter, QCPGraph::LineStyle line) {
  QCPGraph* graph = plot.addGraph();
  graph->setName(name);
  graph->setPen(pen);
  graph->setScatterStyle(scatter);
  graph->setLineStyle(line);
  return graph;
}

QCPItemText* AddLabel(QCustomPlot& plot, double x, double y, const QString& text,
                      const QColor& color, Qt::Alignment alignment, const QMargins& padding) {
  auto* label = new QCPItemText(&plot);
  label->position->setCoords(x, y);
  label->setPositionAlignment(alignment);
  label->setPadding(padding);
  label->setText(text);
  label->setColor(color);
  label->setClipToAxisRect(true);
  return label;
}

}  // namespace

const std::vector<double>& ProbabilityPaperTicks() {
  // Where the tails crowd, 0.05 and 99.8 would run into their neighbours' labels.
  static const std::vector<double> kTicks = {0.01, 0.1, 0.2, 0.5, 1,  2,  5,  10, 20,   30,  40,
                                             50,   60,  70,  80,  90, 95, 98, 99, 99.5, 99.9};
  return kTicks;
}

double ProbabilityPaperX(double p_percent) {
  return boost::math::quantile(boost::math::normal_distribution<double>(), p_percent / 100.0);
}

void DrawFrequencyFigure(QCustomPlot& plot, const FrequencyResult& result) {
  plot.clearGraphs();
  plot.clearItems();
  plot.clearPlottables();
  if (plot.plotLayout()->rowCount() > 1) {
    plot.plotLayout()->remove(plot.plotLayout()->element(0, 0));
    plot.plotLayout()->simplify();
  }

  // The paper: P along the bottom at the normal quantile, the usual ticks, a grid on each. A
  // narrow plot (the book's) labels only every other tick where the tails and the middle crowd.
  const bool narrow = plot.width() < 640;
  static constexpr double kNarrowLabels[] = {0.01, 0.1, 1, 5, 20, 50, 80, 95, 99, 99.9};
  auto ticker = QSharedPointer<QCPAxisTickerText>::create();
  for (const double p : ProbabilityPaperTicks()) {
    const bool labelled = !narrow || std::find(std::begin(kNarrowLabels), std::end(kNarrowLabels),
                                               p) != std::end(kNarrowLabels);
    ticker->addTick(ProbabilityPaperX(p), labelled ? PercentText(p) : QString());
  }
  plot.xAxis->setTicker(ticker);
  plot.xAxis->setLabel(Q("频率 P（%）"));
  plot.yAxis->setLabel(Q("流量 Q（m³/s）"));
  plot.xAxis->grid()->setPen(QPen(QColor(190, 190, 190), 0, Qt::SolidLine));
  plot.yAxis->grid()->setSubGridVisible(true);
  const double left = ProbabilityPaperX(ProbabilityPaperTicks().front()) - 0.15;
  const double right = ProbabilityPaperX(ProbabilityPaperTicks().back()) + 0.15;
  plot.xAxis->setRange(left, right);

  const std::vector<CurveSample> samples = SampleCurve(result);
  QVector<double> x, q, lower, upper;
  for (const CurveSample& s : samples) {
    x.push_back(ProbabilityPaperX(s.p_percent));
    q.push_back(s.q);
    lower.push_back(s.lower);
    upper.push_back(s.upper);
  }
  const int percent = static_cast<int>(std::lround(result.confidence * 100.0));
  QCPGraph* band_low =
      AddGraph(plot, QString(), QPen(kBand, 1, Qt::DashLine), QCPScatterStyle(), QCPGraph::lsLine);
  band_low->setData(x, lower, true);
  band_low->removeFromLegend();
  QCPGraph* band_high = AddGraph(plot, Q(std::to_string(percent) + "%置信区间"),
                                 QPen(kBand, 1, Qt::DashLine), QCPScatterStyle(), QCPGraph::lsLine);
  band_high->setData(x, upper, true);
  QColor fill = kBand;
  fill.setAlpha(50);
  band_high->setBrush(fill);
  band_high->setChannelFillGraph(band_low);

  QCPGraph* curve = AddGraph(plot, Q(result.by_hand ? "频率曲线（手动调整）" : "频率曲线（适线）"),
                             QPen(kCurve, 2), QCPScatterStyle(), QCPGraph::lsLine);
  curve->setData(x, q, true);

  QCPGraph* measured =
      AddGraph(plot, Q("实测洪水"), QPen(kMeasured),
               QCPScatterStyle(QCPScatterStyle::ssCircle, kMeasured, 7), QCPGraph::lsNone);
  QCPGraph* historical = AddGraph(
      plot, Q("历史洪水"), QPen(kHistorical),
      QCPScatterStyle(QCPScatterStyle::ssTriangle, kHistorical, kHistorical, 9), QCPGraph::lsNone);
  // The curve falls from left to right: a year goes above and right of its triangle, a design
  // value below and left of its mark, both off the curve.
  double top = 0.0;
  for (const PlottedFlood& p : result.series.points) {
    const double px = ProbabilityPaperX(p.p_percent);
    top = std::max(top, p.flood.q);
    if (p.flood.kind == FloodKind::kHistorical) {
      historical->addData(px, p.flood.q);
      AddLabel(plot, px, p.flood.q, QString::number(p.flood.year), kHistorical,
               Qt::AlignLeft | Qt::AlignBottom, QMargins(6, 0, 0, 2));
    } else {
      measured->addData(px, p.flood.q);
    }
  }
  if (result.series.a == 0) historical->removeFromLegend();

  QCPGraph* design =
      AddGraph(plot, Q("设计值"), QPen(kDesign),
               QCPScatterStyle(QCPScatterStyle::ssDiamond, kDesign, kDesign, 9), QCPGraph::lsNone);
  for (const DesignRow& row : result.design) {
    const double px = ProbabilityPaperX(DesignProbability(row.p_percent));
    design->addData(px, row.q);
    // Left of and below its point, under the falling curve; a rare flood's, near the paper's
    // left edge, right of and above it instead, so that it is not cut off.
    const bool rare = row.p_percent < 1.0;
    AddLabel(plot, px, row.q,
             Q("Q") + PercentText(row.p_percent) + Q("%=") + QString::number(row.q, 'f', 0),
             kDesign, rare ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignRight | Qt::AlignTop,
             rare ? QMargins(8, 0, 0, 4) : QMargins(0, 4, 8, 0));
  }

  // Q from zero to the top of the band within the paper, or the largest flood.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (x[i] >= left && x[i] <= right) top = std::max(top, upper[i]);
  }
  plot.yAxis->setRange(0.0, top * 1.05);

  const CurveParameters& c = result.curve;
  const QString how =
      result.by_hand ? Q("手动调整") : Q(CriterionName(result.criterion)) + Q("适线");
  plot.plotLayout()->insertRow(0);
  auto* title = new QCPTextElement(
      &plot, Q("Q̄ = ") + QString::number(c.mean, 'f', 1) + Q(" m³/s，Cv = ") +
                 QString::number(c.cv, 'f', 3) + Q("，Cs = ") + QString::number(c.cs, 'f', 3) +
                 Q("（Cs/Cv = ") + QString::number(c.cs / c.cv, 'f', 2) + Q("），") + how);
  plot.plotLayout()->addElement(0, 0, title);

  plot.legend->setVisible(true);
  plot.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
}

QPicture FrequencyBookFigure(const FrequencyResult& result, QSize size) {
  QCustomPlot plot;
  plot.resize(size);
  DrawFrequencyFigure(plot, result);
  QPicture picture;
  QCPPainter painter(&picture);
  plot.toPainter(&painter, size.width(), size.height());
  painter.end();
  return picture;
}

}  // namespace velmora
