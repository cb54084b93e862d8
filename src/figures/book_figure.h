// SPDX-License-Identifier: GPL-3.0-or-later
// A figure of the calculation book drawn by the function its window uses.
#pragma once

#include <QRectF>

#include "book/document.h"

class QPainter;

namespace velmora {

/// Draws `figure` into `area` (device units of `painter`), vector on a vector device. False when
/// its source holds nothing to draw (the book then keeps the caption's place empty). Needs a
/// QApplication: the plots are widgets.
bool PaintBookFigure(const book::Figure& figure, QPainter& painter, const QRectF& area);

}  // namespace velmora
