// SPDX-License-Identifier: GPL-3.0-or-later
// 桥孔布置 drawn under the layout window's fields, by the figure the book draws too.
#pragma once

#include <QWidget>
#include <optional>

#include "figures/layout_figure.h"

namespace velmora {

/// The figure as a widget under the layout window's fields.
class LayoutDrawing : public QWidget {
  Q_OBJECT

 public:
  LayoutDrawing();
  void SetFigure(std::optional<LayoutFigure> figure);
  QSize sizeHint() const override { return {760, 280}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<LayoutFigure> figure_;
};

}  // namespace velmora
