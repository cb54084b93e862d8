// SPDX-License-Identifier: GPL-3.0-or-later
// 冲刷汇总及最低冲刷线高程: the scour of every pier and abutment the project has calculated,
// the lowest scour line, the embedment check, and a drawing of the section.
#pragma once

#include <QWidget>

#include "chain/scour_summary.h"
#include "figures/scour_summary_figure.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace velmora {

class WindowManager;

/// The summary's figure, or what it waits for.
class ScourDrawing : public QWidget {
 public:
  ScourDrawing();
  void SetFigure(ScourSummaryFigure figure);
  QSize sizeHint() const override { return {720, 300}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ScourSummaryFigure figure_;
};

class ScourSummaryWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ScourSummaryWindow(WindowManager& manager);
  /// Reads the project again and shows it.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void KeepInputs();

  WindowManager& manager_;
  QLineEdit* water_level_;
  QComboBox* bridge_class_;
  QTableWidget* table_;
  QLabel* flags_;
  QLabel* scour_lines_;
  QLabel* deck_level_;
  ScourDrawing* drawing_;
  bool filling_ = false;
};

}  // namespace velmora
