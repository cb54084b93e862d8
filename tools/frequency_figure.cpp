// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-frequency-figure FILE.csv OUT.png [N [K]]: the probability-paper figure of a flood
// series (N the period, K of Cs = K·Cv), to look at the drawing without the window.
#include <qcustomplot.h>

#include <QApplication>
#include <fstream>
#include <iostream>
#include <sstream>

#include "figures/frequency_figure.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::cerr << "usage: velmora-frequency-figure FILE.csv OUT.png [N [K]]\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  try {
    velmora::FrequencyInput input;
    input.floods = velmora::ParseFloodSeries(text.str());
    if (argc > 3) input.period = std::stoi(argv[3]);
    if (argc > 4) input.ratio = std::stod(argv[4]);
    QCustomPlot plot;
    velmora::DrawFrequencyFigure(plot, velmora::AnalyseFrequency(input));
    if (!plot.savePng(QString::fromLocal8Bit(argv[2]), 960, 640)) return 3;
  } catch (const velmora::FrequencyError& e) {
    std::cerr << e.what() << '\n';
    return 2;
  }
  return 0;
}
