// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/layout_drawing.h"

#include <QPainter>

namespace velmora {

LayoutDrawing::LayoutDrawing() {
  setObjectName(QStringLiteral("LayoutDrawing"));
  setMinimumSize(600, 240);
}

void LayoutDrawing::SetFigure(std::optional<LayoutFigure> figure) {
  figure_ = std::move(figure);
  update();
}

void LayoutDrawing::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  if (!figure_) {
    p.fillRect(rect(), Qt::white);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("输入桥孔布置数据后显示桥孔布置图"));
    return;
  }
  PaintLayoutFigure(p, QRectF(rect()), *figure_);
}

}  // namespace velmora
