// SPDX-License-Identifier: GPL-3.0-or-later
// 频率分析: the design discharge from a gauged flood series with historical floods, fitted on
// probability paper, its chosen Qp handed to 设计水位估算.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "frequency/frequency_texts.h"

class QComboBox;
class QCustomPlot;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTableView;
class QTableWidget;

namespace velmora {

class FloodSeriesModel;
class WindowManager;

class FrequencyWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FrequencyWindow(WindowManager& manager);
  ~FrequencyWindow() override;

  /// What the window holds as typed and chosen: the project's analysis.
  const FrequencyTexts& Texts() const { return texts_; }
  /// Fills the window from the project's analysis; a fitted one shows its results.
  void SetTexts(const FrequencyTexts& texts);

  /// Pastes a tab- or comma-separated block at the current cell, adding rows as needed.
  void Paste(const QString& block);
  /// Reads a CSV or TXT series into the table; false (after a message) when it cannot.
  bool Import(const QString& path);
  /// 适线: fits the curve by the chosen criterion, the hand-set curve dropped; a series that
  /// cannot be fitted says why in a box.
  void Fit();
  /// Picks the design table's row as the design frequency.
  void Choose(int row);

  /// The analysis shown; none before a fit or while the texts do not analyse.
  const std::optional<FrequencyResult>& result() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildInputs();
  QWidget* BuildResults();
  void AddRow(int at);
  void DeleteRows();
  void ChooseFile();
  // The choices as the widgets hold them, into the texts.
  void ReadChoices();
  // An edit: the project learns of it and, once fitted, the analysis follows.
  void Edited();
  // Cv or Cs/Cv moved by hand: the curve follows at once, from the last fit.
  void Adjusted();
  // The texts analysed again; a reason instead, quietly, when they do not analyse.
  void Reanalyse();
  void Show(const FrequencyResult& result);
  void ClearResults(const QString& reason);
  // The chosen Qp into 设计水位估算, through the project; how it went under the design table.
  void HandOver();

  WindowManager& manager_;
  FrequencyTexts texts_;
  std::optional<FrequencyResult> fitted_;  // the last fit, which the hand-set curve adjusts
  std::optional<FrequencyResult> shown_;

  FloodSeriesModel* model_ = nullptr;
  QTableView* floods_ = nullptr;
  QLineEdit* period_ = nullptr;
  QComboBox* sample_ = nullptr;
  QComboBox* criterion_ = nullptr;
  QComboBox* ratio_ = nullptr;
  QComboBox* confidence_ = nullptr;
  QLineEdit* design_p_ = nullptr;
  QGroupBox* hand_ = nullptr;
  QDoubleSpinBox* cv_ = nullptr;
  QDoubleSpinBox* cs_over_cv_ = nullptr;
  QSlider* cv_slider_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* status_ = nullptr;
  QTableWidget* design_ = nullptr;
  QLabel* chosen_ = nullptr;
  QCustomPlot* plot_ = nullptr;
  bool filling_ = false;  // the window being filled by the program, not by the engineer
};

}  // namespace velmora
