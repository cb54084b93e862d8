// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frequency_window.h"

#include <qcustomplot.h>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "figures/frequency_figure.h"

#include "common/format_pattern.h"
#include "section/section_points.h"
#include "shell/flood_series_model.h"
#include "shell/message_box.h"
#include "shell/project_session.h"
#include "shell/section_window.h"
#include "shell/text.h"
#include "shell/window_manager.h"

namespace velmora {
namespace {

constexpr std::string_view kTitle = "频率分析";
// The slider moves Cv in hundredths.
constexpr int kSliderSteps = 100;
// Offered for Cs = k·Cv; "自由" leaves Cs to the fit.
const char* const kRatios[] = {"自由", "2", "2.5", "3", "3.5", "4"};
constexpr std::string_view kFreeRatio = "自由";

QString Fixed(double value, int decimals = 3) { return QString::number(value, 'f', decimals); }

// A discharge as the design water level window is handed it (Form5's digits).
QString Discharge(double q) { return Q(FormatPattern(ToSingle(Real(q)), "#####.###")); }

QPushButton* PushButton(const char* control, const char* caption) {
  auto* button = new QPushButton(Q(caption));
  button->setObjectName(Q(control));
  return button;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* control) {
  widget->setObjectName(Q(control));
  return widget;
}

}  // namespace

FrequencyWindow::FrequencyWindow(WindowManager& manager) : manager_(manager) {
  setWindowTitle(Q(kTitle));
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(BuildInputs());
  layout->addWidget(BuildResults(), 1);
  resize(1280, 780);
}

FrequencyWindow::~FrequencyWindow() {
  // A cell still open for editing is written back as the widgets go; nothing here may hear it.
  model_->disconnect(this);
}

QWidget* FrequencyWindow::BuildInputs() {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  auto* table_box = new QGroupBox(Q("洪水系列"));
  auto* table_layout = new QVBoxLayout(table_box);
  model_ = Named(new FloodSeriesModel(this), "FloodsModel");
  floods_ = Named(new QTableView, "Floods");
  floods_->setModel(model_);
  floods_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  floods_->verticalHeader()->setDefaultSectionSize(22);
  floods_->installEventFilter(this);
  floods_->setToolTip(
      Q("可从电子表格复制年份、流量、类别（实测/历史）三列后按 Ctrl+V 粘贴；类别空着为实测"));
  connect(model_, &QAbstractItemModel::dataChanged, this, &FrequencyWindow::Edited);
  table_layout->addWidget(floods_);
  auto* row_buttons = new QHBoxLayout;
  QPushButton* add = PushButton("AddRow", "添加行");
  QPushButton* insert = PushButton("InsertRow", "插入行");
  QPushButton* remove = PushButton("DeleteRows", "删除行");
  QPushButton* import = PushButton("Import", "导入…");
  for (QPushButton* b : {add, insert, remove, import}) row_buttons->addWidget(b);
  connect(add, &QPushButton::clicked, this, [this] { AddRow(model_->rowCount()); });
  connect(insert, &QPushButton::clicked, this,
          [this] { AddRow(std::max(0, floods_->currentIndex().row())); });
  connect(remove, &QPushButton::clicked, this, &FrequencyWindow::DeleteRows);
  connect(import, &QPushButton::clicked, this, &FrequencyWindow::ChooseFile);
  table_layout->addLayout(row_buttons);
  column->addWidget(table_box, 1);

  auto* params = new QGroupBox(Q("参数"));
  auto* form = new QFormLayout(params);
  period_ = Named(new QLineEdit, "Period");
  period_->setPlaceholderText(Q("空：按资料年份跨度"));
  form->addRow(Q("调查期N（年）："), period_);
  sample_ = Named(new QComboBox, "Sample");
  sample_->addItems({Q("统一样本法"), Q("独立样本法")});
  form->addRow(Q("经验频率："), sample_);
  criterion_ = Named(new QComboBox, "Criterion");
  for (const FitCriterion c :
       {FitCriterion::kSquares, FitCriterion::kAbsolute, FitCriterion::kRelative}) {
    criterion_->addItem(Q(CriterionName(c)));
  }
  form->addRow(Q("适线准则："), criterion_);
  ratio_ = Named(new QComboBox, "Ratio");
  ratio_->setEditable(true);
  for (const char* k : kRatios) ratio_->addItem(Q(k));
  ratio_->setToolTip(Q("Cs = k·Cv 中的 k；“自由”时 Cs 与 Cv 均由适线确定"));
  form->addRow(Q("Cs/Cv："), ratio_);
  confidence_ = Named(new QComboBox, "Confidence");
  confidence_->addItems({Q("90%（5%与95%）"), Q("95%（2.5%与97.5%）")});
  form->addRow(Q("置信区间："), confidence_);
  design_p_ = Named(new QLineEdit, "DesignP");
  design_p_->setToolTip(Q("以逗号或顿号分隔，如 0.33, 1, 2, 5（0.33 即三百年一遇）"));
  form->addRow(Q("设计频率P（%）："), design_p_);
  for (QLineEdit* edit : {period_, design_p_}) {
    connect(edit, &QLineEdit::textChanged, this, &FrequencyWindow::Edited);
  }
  for (QComboBox* box : {sample_, criterion_, confidence_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &FrequencyWindow::Edited);
  }
  connect(ratio_, &QComboBox::currentTextChanged, this, &FrequencyWindow::Edited);
  column->addWidget(params);

  QPushButton* fit = PushButton("Fit", "适 线");
  connect(fit, &QPushButton::clicked, this, &FrequencyWindow::Fit);
  column->addWidget(fit);

  hand_ = Named(new QGroupBox(Q("手动调整")), "ByHand");
  auto* hand_layout = new QFormLayout(hand_);
  cv_ = Named(new QDoubleSpinBox, "Cv");
  cv_->setDecimals(3);
  cv_->setRange(0.01, 5.0);
  cv_->setSingleStep(0.01);
  cs_over_cv_ = Named(new QDoubleSpinBox, "CsOverCv");
  cs_over_cv_->setDecimals(3);
  cs_over_cv_->setRange(0.0, 10.0);
  cs_over_cv_->setSingleStep(0.1);
  cv_slider_ = Named(new QSlider(Qt::Horizontal), "CvSlider");
  cv_slider_->setRange(1, 5 * kSliderSteps);
  cv_slider_->setPageStep(5);
  hand_layout->addRow(Q("Cv："), cv_);
  hand_layout->addRow(QString(), cv_slider_);
  hand_layout->addRow(Q("Cs/Cv："), cs_over_cv_);
  connect(cv_slider_, &QSlider::valueChanged, this,
          [this](int value) { cv_->setValue(double(value) / kSliderSteps); });
  connect(cv_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    const QSignalBlocker quiet(cv_slider_);
    cv_slider_->setValue(static_cast<int>(std::lround(value * kSliderSteps)));
    Adjusted();
  });
  connect(cs_over_cv_, &QDoubleSpinBox::valueChanged, this, &FrequencyWindow::Adjusted);
  hand_->setEnabled(false);  // until there is a fit to adjust
  column->addWidget(hand_);

  summary_ = Named(new QLabel, "Summary");
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  summary_->setWordWrap(true);
  summary_->setMinimumHeight(80);
  summary_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  column->addWidget(summary_);
  status_ = Named(new QLabel, "Status");
  status_->setWordWrap(true);
  status_->setStyleSheet(QStringLiteral("color: rgb(160, 60, 0);"));
  column->addWidget(status_);
  panel->setFixedWidth(420);
  return panel;
}

QWidget* FrequencyWindow::BuildResults() {
  auto* splitter = new QSplitter(Qt::Vertical);
  plot_ = Named(new QCustomPlot, "Figure");
  plot_->setMinimumHeight(320);
  splitter->addWidget(plot_);
  auto* below = new QWidget;
  auto* below_layout = new QVBoxLayout(below);
  below_layout->setContentsMargins(0, 0, 0, 0);
  design_ = Named(new QTableWidget(0, 6), "DesignTable");
  design_->setHorizontalHeaderLabels(
      {Q("P（%）"), Q("Φ"), Q("Kp"), Q("Qp（m³/s）"), Q("下限（m³/s）"), Q("上限（m³/s）")});
  design_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  design_->verticalHeader()->setVisible(false);
  design_->verticalHeader()->setDefaultSectionSize(22);
  design_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  design_->setSelectionBehavior(QAbstractItemView::SelectRows);
  design_->setSelectionMode(QAbstractItemView::SingleSelection);
  design_->setToolTip(Q("选定一行作为设计频率，其 Qp 填入设计水位估算"));
  connect(design_, &QTableWidget::itemSelectionChanged, this, [this] {
    const QList<QTableWidgetSelectionRange> ranges = design_->selectedRanges();
    if (!filling_ && !ranges.isEmpty()) Choose(ranges.front().topRow());
  });
  below_layout->addWidget(design_);
  chosen_ = Named(new QLabel, "Chosen");
  chosen_->setWordWrap(true);
  below_layout->addWidget(chosen_);
  splitter->addWidget(below);
  splitter->setSizes({520, 240});
  return splitter;
}

void FrequencyWindow::SetTexts(const FrequencyTexts& texts) {
  filling_ = true;
  texts_ = texts;
  model_->SetRows(texts.rows);
  period_->setText(Q(texts.period));
  sample_->setCurrentIndex(texts.sample == SampleMethod::kIndependent ? 1 : 0);
  criterion_->setCurrentIndex(static_cast<int>(texts.criterion));
  ratio_->setCurrentText(texts.ratio.empty() ? Q(kFreeRatio) : Q(texts.ratio));
  confidence_->setCurrentIndex(texts.confidence == 95 ? 1 : 0);
  design_p_->setText(Q(texts.design_p));
  filling_ = false;
  if (texts_.calculated) {
    Reanalyse();
    // What was handed over when it was chosen; opening the window hands nothing over.
    if (const DesignRow* row = shown_ ? ChosenRow(*shown_, texts_.chosen_p) : nullptr) {
      chosen_->setText(Q("设计频率 P = %1%：Qp = %2 m³/s")
                           .arg(Q(GeneralText(Real(row->p_percent))), Discharge(row->q)));
    }
  } else {
    fitted_.reset();
    shown_.reset();
    ClearResults({});
  }
}

void FrequencyWindow::ReadChoices() {
  texts_.rows = model_->Rows();
  texts_.period = U(period_->text());
  texts_.sample =
      sample_->currentIndex() == 1 ? SampleMethod::kIndependent : SampleMethod::kUnified;
  texts_.criterion = static_cast<FitCriterion>(criterion_->currentIndex());
  const QString ratio = ratio_->currentText().trimmed();
  texts_.ratio = ratio == Q(kFreeRatio) ? std::string() : U(ratio);
  texts_.confidence = confidence_->currentIndex() == 1 ? 95 : 90;
  texts_.design_p = U(design_p_->text());
}

void FrequencyWindow::Edited() {
  if (filling_) return;
  ReadChoices();
  ProjectSession& session = manager_.project();
  ProjectChange change = session.live().SetFrequency(texts_);
  change.frequency = false;  // shown here already
  session.Publish(change);
  if (!texts_.calculated) return;
  // Once fitted, the analysis follows every edit, as the section's level follows its table.
  Reanalyse();
  HandOver();
}

void FrequencyWindow::Fit() {
  ReadChoices();
  texts_.calculated = true;
  texts_.by_hand.reset();
  ProjectSession& session = manager_.project();
  ProjectChange change = session.live().SetFrequency(texts_);
  change.frequency = false;
  session.Publish(change);
  try {
    fitted_ = AnalyseFrequency(texts_);
    shown_ = fitted_;
    Show(*shown_);
  } catch (const FrequencyError& e) {
    fitted_.reset();
    shown_.reset();
    ClearResults(Q(e.what()));
    ShowWarning(this, Q(kTitle), Q(e.what()));
  }
  HandOver();
}

void FrequencyWindow::Adjusted() {
  if (filling_ || !fitted_) return;
  const HandCurve hand{cv_->value(), cs_over_cv_->value()};
  texts_.by_hand = hand;
  ProjectSession& session = manager_.project();
  ProjectChange change = session.live().SetFrequency(texts_);
  change.frequency = false;
  session.Publish(change);
  try {
    // From the last fit: no new fit while the slider moves.
    shown_ = AdjustByHand(*fitted_, hand.cv, hand.cs_over_cv);
    Show(*shown_);
  } catch (const std::exception& e) {
    shown_.reset();
    ClearResults(Q("该曲线无法计算：") + Q(e.what()));
  }
  HandOver();
}

void FrequencyWindow::Reanalyse() {
  try {
    FrequencyTexts fit = texts_;
    fit.by_hand.reset();
    fitted_ = AnalyseFrequency(fit);
    shown_ = texts_.by_hand ? AdjustByHand(*fitted_, texts_.by_hand->cv, texts_.by_hand->cs_over_cv)
                            : *fitted_;
    Show(*shown_);
  } catch (const std::exception& e) {
    // A series that does not read, or a hand-set curve beyond what can be computed.
    fitted_.reset();
    shown_.reset();
    ClearResults(Q(e.what()));
  }
}

void FrequencyWindow::Show(const FrequencyResult& r) {
  filling_ = true;
  status_->clear();
  hand_->setEnabled(fitted_.has_value());
  {
    const QSignalBlocker quiet_cv(cv_);
    const QSignalBlocker quiet_ratio(cs_over_cv_);
    const QSignalBlocker quiet_slider(cv_slider_);
    cv_->setValue(r.curve.cv);
    cs_over_cv_->setValue(r.curve.cs / r.curve.cv);
    cv_slider_->setValue(static_cast<int>(std::lround(r.curve.cv * kSliderSteps)));
  }
  const EmpiricalSeries& s = r.series;
  const Moments& m = s.moments;
  QString text = s.a == 0 ? Q("连续系列 n = %1 年").arg(s.n)
                          : Q("n = %1 年，N = %2 年，特大洪水 a = %3（实测期内 l = %4）")
                                .arg(s.n)
                                .arg(s.N)
                                .arg(s.a)
                                .arg(s.l);
  text += Q("<br>矩法：Q̄ = %1 m³/s，Cv = %2，Cs = %3").arg(Fixed(m.mean), Fixed(m.cv), Fixed(m.cs));
  const QString how =
      r.by_hand ? Q("手动调整") : Q("适线（%1）").arg(Q(CriterionName(r.criterion)));
  text += Q("<br><b>%1：Cv = %2，Cs = %3（Cs/Cv = %4）</b><br>准则值 %5")
              .arg(how, Fixed(r.curve.cv), Fixed(r.curve.cs), Fixed(r.curve.cs / r.curve.cv, 2),
                   QString::number(r.criterion_value, 'g', 7));
  summary_->setText(text);

  design_->setRowCount(static_cast<int>(r.design.size()));
  const DesignRow* chosen = ChosenRow(r, texts_.chosen_p);
  design_->clearSelection();
  for (int i = 0; i < design_->rowCount(); ++i) {
    const DesignRow& row = r.design[static_cast<std::size_t>(i)];
    const QString cells[] = {Q(GeneralText(Real(row.p_percent))),
                             Fixed(row.phi),
                             Fixed(row.kp),
                             Discharge(row.q),
                             Discharge(row.lower),
                             Discharge(row.upper)};
    for (int c = 0; c < 6; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      design_->setItem(i, c, item);
    }
    if (&row == chosen) design_->selectRow(i);
  }
  DrawFrequencyFigure(*plot_, r);
  plot_->replot();
  filling_ = false;
}

void FrequencyWindow::ClearResults(const QString& reason) {
  filling_ = true;
  hand_->setEnabled(false);
  summary_->clear();
  design_->setRowCount(0);
  chosen_->clear();
  status_->setText(reason);
  filling_ = false;
}

void FrequencyWindow::Choose(int row) {
  if (!shown_ || row < 0 || row >= static_cast<int>(shown_->design.size())) return;
  const double p = shown_->design[static_cast<std::size_t>(row)].p_percent;
  texts_.chosen_p = p;
  ProjectSession& session = manager_.project();
  ProjectChange change = session.live().SetFrequency(texts_);
  change.frequency = false;
  session.Publish(change);
  filling_ = true;
  design_->selectRow(row);
  filling_ = false;
  HandOver();
}

void FrequencyWindow::HandOver() {
  ProjectSession& session = manager_.project();
  auto [press, change] = session.live().HandOverFrequency();
  session.Publish(change);
  if (press.design) {
    // With a design discharge adopted the hand-over gives way to it.
    const bool adopted = IsAdopted(session.project().adopt);
    chosen_->setText(
        Q(adopted ? "设计频率 P = %1%：Qp = %2 "
                    "m³/s；设计流量已在“设计流量的确定”中采用，未填入设计水位估算"
                  : "设计频率 P = %1%：Qp = %2 m³/s，已填入设计水位估算")
            .arg(Q(GeneralText(Real(press.design->p_percent))), Discharge(press.design->q)));
  } else if (shown_) {
    // Series faults are in the status line already; what is left is the pick.
    chosen_->setText(Q(press.error));
  }
}

void FrequencyWindow::AddRow(int at) {
  model_->insertRows(at, 1);
  floods_->setCurrentIndex(model_->index(at, 0));
  Edited();
}

void FrequencyWindow::DeleteRows() {
  std::vector<int> rows;
  for (const QModelIndex& index : floods_->selectionModel()->selectedIndexes()) {
    rows.push_back(index.row());
  }
  if (rows.empty() && floods_->currentIndex().isValid())
    rows.push_back(floods_->currentIndex().row());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // From the bottom up, so that the rows still to go keep their numbers.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) model_->removeRows(*it, 1);
  Edited();
}

void FrequencyWindow::Paste(const QString& block) {
  const int top = std::max(0, floods_->currentIndex().row());
  const int left = std::max(0, floods_->currentIndex().column());
  model_->SetCells(top, left, PastedCells(U(block)));  // its dataChanged is the edit
}

bool FrequencyWindow::Import(const QString& path) {
  QString error;
  const std::optional<QString> text = ReadTableFile(path, error);
  if (!text) {
    ShowWarning(this, Q(kTitle), error);
    return false;
  }
  try {
    const std::vector<Flood> floods = ParseFloodSeries(U(*text));
    model_->SetRows(FloodRowTexts(floods));
    Edited();
    return true;
  } catch (const FrequencyError& e) {
    ShowWarning(this, Q(kTitle), Q(e.what()));
    return false;
  }
}

void FrequencyWindow::ChooseFile() {
  const QString path = QFileDialog::getOpenFileName(this, Q("导入洪水系列"), QString(),
                                                    Q("洪水系列 (*.csv *.txt);;所有文件 (*)"));
  if (!path.isEmpty()) Import(path);
}

bool FrequencyWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == floods_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    Paste(QGuiApplication::clipboard()->text());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace velmora
