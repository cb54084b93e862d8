// SPDX-License-Identifier: GPL-3.0-or-later
// 实测断面水位计算: the design water level from a surveyed cross-section, with the section's plot,
// its stage–discharge table and curve, and the hand-over into 设计水位估算.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "section/section_flow.h"
#include "section/section_texts.h"

class QCustomPlot;
class QLabel;
class QLineEdit;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace velmora {

class SectionPointsModel;
class WindowManager;

/// A text file's bytes as text: UTF-8 when they are valid UTF-8, otherwise GBK.
QString DecodeTextFile(const QByteArray& bytes);

/// A table file (section points, flood series) read whole and decoded as DecodeTextFile does; a
/// file that cannot be opened or is larger than the program reads gives nothing and the reason,
/// naming the file, before anything is read into memory.
std::optional<QString> ReadTableFile(const QString& path, QString& error);

class SectionWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SectionWindow(WindowManager& manager);
  ~SectionWindow() override;

  /// The input as the window holds it; empty fields are nothing, points from the filled rows.
  /// Throws SectionError for a row that is not two numbers.
  SectionInput Input() const;
  /// Fills the window from an input.
  void SetInput(const SectionInput& input);

  /// What the window holds as typed, a half-typed row included.
  SectionTexts Texts() const;
  void SetTexts(const SectionTexts& texts);

  /// Pastes a tab- or comma-separated block at the current cell, adding rows as needed.
  void Paste(const QString& block);
  /// Reads a CSV or TXT file of points into the table; false (after a message) when it cannot.
  bool Import(const QString& path);

  /// 求设计水位: solves and shows the level, or says why not.
  void SolveLevel();
  /// 水位–流量关系: fills the stage–discharge table and curve.
  void ShowRating();
  /// 填入设计水位估算: writes the solved trial into 设计水位估算 and opens it.
  void HandOver();

  /// Draws the plot now from the table (and the level and rating, once asked for). Edits call it
  /// through a throttle.
  void Redraw();
  /// How many times the section plot was drawn: tests wait on it.
  int redraws() const { return redraws_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildInputs();
  QWidget* BuildSectionChart();
  QWidget* BuildRating();
  void AddRow(int at);
  void DeleteRows();
  void ChooseFile();
  void ScheduleRedraw();
  /// An edit: the plot follows and the project learns of it.
  void Edited();
  std::array<QLineEdit*, 7> Fields() const;
  void SetFields(const std::array<std::string, 7>& texts);
  /// The table and curve, with the design point when there is one.
  void FillRating(const SectionFlow& flow, const std::optional<SectionFlowAt>& design);
  /// The level for the Qp field; throws SectionError.
  SectionFlowAt Solve(const SectionFlow& flow) const;
  /// Likewise, the reason shown (a box, or quietly in the status line) instead of thrown.
  std::optional<SectionFlowAt> Solved(const SectionFlow& flow, bool quiet);
  void ShowResult(const SectionFlowAt& at);
  // The plot's width in device pixels, which the ground is drawn to.
  int PlotColumns() const;

  WindowManager& manager_;
  SectionPointsModel* model_ = nullptr;
  QTableView* points_ = nullptr;
  QLineEdit* split_left_ = nullptr;
  QLineEdit* split_right_ = nullptr;
  QLineEdit* n_channel_ = nullptr;
  QLineEdit* slope_channel_ = nullptr;
  QLineEdit* n_floodplain_ = nullptr;
  QLineEdit* slope_floodplain_ = nullptr;
  QLineEdit* qp_ = nullptr;
  QLabel* result_ = nullptr;
  QLabel* status_ = nullptr;
  QTabWidget* tabs_ = nullptr;

  QCustomPlot* section_plot_ = nullptr;  // none in a build without the plots
  QTableWidget* rating_table_ = nullptr;
  QCustomPlot* rating_plot_ = nullptr;

  int drawn_columns_ = 0;  // the plot's width the ground was last drawn for
  QTimer redraw_timer_;
  bool filling_ = false;      // the project's section being put into the widgets
  bool show_water_ = false;   // a level was asked for: keep drawing it as the section changes
  bool show_rating_ = false;  // likewise the stage–discharge table and curve
  int redraws_ = 0;
};

}  // namespace velmora
