// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency curve on probability paper (海森概率格纸): one drawing for the window and the book.
#pragma once

#include <QPicture>
#include <QSize>
#include <vector>

#include "frequency/frequency_analysis.h"

class QCustomPlot;

namespace velmora {

/// The exceedance frequencies (%) labelled on the paper's horizontal axis, 0.01 to 99.9.
const std::vector<double>& ProbabilityPaperTicks();

/// The paper's abscissa of an exceedance frequency P (%): the normal quantile of P.
double ProbabilityPaperX(double p_percent);

/// Draws the analysis onto `plot`, replacing whatever it held: the measured floods as circles,
/// the historical ones as triangles labelled with their years, the curve with its confidence band,
/// and the design points. The plot is left to its owner to show, save or print.
void DrawFrequencyFigure(QCustomPlot& plot, const FrequencyResult& result);

/// The same figure for the calculation book, `size` in the book's points, recorded as a
/// picture its renderers can replay at any resolution (vector in the PDF). The book does not
/// place figures yet; this is what it is to call. Needs a QApplication: the plot is a widget.
QPicture FrequencyBookFigure(const FrequencyResult& result, QSize size);

}  // namespace velmora
