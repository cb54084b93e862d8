// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/section_window.h"

#include <qcustomplot.h>
#include <QClipboard>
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
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "chain/quantities.h"
#include "chain/section_step.h"
#include "common/format_pattern.h"
#include "common/json_reader.h"
#include "figures/section_figure.h"
#include "section/section_json.h"
#include "section/section_points.h"
#include "shell/form_window.h"
#include "shell/message_box.h"
#include "shell/project_session.h"
#include "shell/section_points_model.h"
#include "shell/text.h"
#include "shell/window_manager.h"

namespace velmora {
namespace {

constexpr std::string_view kTitle = "实测断面水位计算";

QString Fixed(double value, int decimals = 3) { return QString::number(value, 'f', decimals); }

std::optional<double> FieldNumber(const QLineEdit* edit, const char* what) {
  const QString text = edit->text().trimmed();
  if (text.isEmpty()) return std::nullopt;
  if (const std::optional<double> value = CellNumber(U(text))) return value;
  throw SectionError(std::string(what) + "不是数：" + U(text));
}

QLineEdit* NumberField(const char* control, QFormLayout* form, const char* label) {
  auto* edit = new QLineEdit;
  edit->setObjectName(Q(control));
  edit->setMinimumWidth(90);
  form->addRow(Q(label), edit);
  return edit;
}

QPushButton* PushButton(const char* control, const char* caption) {
  auto* button = new QPushButton(Q(caption));
  button->setObjectName(Q(control));
  return button;
}

QCustomPlot* Plot(const char* name) {
  auto* plot = new QCustomPlot;
  plot->setObjectName(Q(name));
  plot->setAntialiasedElements(QCP::aePlottables);
  return plot;
}

}  // namespace

QString DecodeTextFile(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  if (!utf8.hasError()) return text;
  QStringDecoder gbk("GBK");
  return gbk(bytes);
}

std::optional<QString> ReadTableFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = Q("无法打开文件 %1：%2").arg(path, file.errorString());
    return std::nullopt;
  }
  if (file.size() > static_cast<qint64>(kMaxTableFileBytes)) {
    error =
        Q("无法读取文件 %1：%2")
            .arg(path, Q(TooLarge(static_cast<std::uintmax_t>(file.size()), kMaxTableFileBytes)));
    return std::nullopt;
  }
  return DecodeTextFile(file.readAll());
}

SectionWindow::SectionWindow(WindowManager& manager) : manager_(manager) {
  setWindowTitle(Q(kTitle));
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(BuildInputs());

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("Tabs"));
  tabs_->addTab(BuildSectionChart(), Q("断面图"));
  tabs_->addTab(BuildRating(), Q("水位–流量关系"));
  layout->addWidget(tabs_, 1);

  // Redraw at most every so often while the table is edited, so that a long table stays
  // responsive under typing and pasting.
  redraw_timer_.setSingleShot(true);
  connect(&redraw_timer_, &QTimer::timeout, this, &SectionWindow::Redraw);
  resize(1180, 720);
  Redraw();
}

SectionWindow::~SectionWindow() {
  // A cell still open for editing is written back as the widgets go; nothing here may hear it.
  model_->disconnect(this);
  section_plot_->disconnect(this);
}

QWidget* SectionWindow::BuildInputs() {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  auto* table_box = new QGroupBox(Q("断面测点"));
  auto* table_layout = new QVBoxLayout(table_box);
  model_ = new SectionPointsModel(this);
  model_->setObjectName(QStringLiteral("PointsModel"));
  points_ = new QTableView;
  points_->setObjectName(QStringLiteral("Points"));
  points_->setModel(model_);
  points_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  points_->verticalHeader()->setDefaultSectionSize(22);
  points_->installEventFilter(this);
  points_->setToolTip(Q("可从电子表格复制两列（起点距、高程）后按 Ctrl+V 粘贴"));
  // A typed cell or a pasted block; fills, inserts and deletes say so themselves.
  connect(model_, &QAbstractItemModel::dataChanged, this, &SectionWindow::Edited);
  table_layout->addWidget(points_);
  auto* row_buttons = new QHBoxLayout;
  QPushButton* add = PushButton("AddRow", "添加行");
  QPushButton* insert = PushButton("InsertRow", "插入行");
  QPushButton* remove = PushButton("DeleteRows", "删除行");
  QPushButton* import = PushButton("Import", "导入…");
  for (QPushButton* b : {add, insert, remove, import}) row_buttons->addWidget(b);
  connect(add, &QPushButton::clicked, this, [this] { AddRow(model_->rowCount()); });
  connect(insert, &QPushButton::clicked, this,
          [this] { AddRow(std::max(0, points_->currentIndex().row())); });
  connect(remove, &QPushButton::clicked, this, &SectionWindow::DeleteRows);
  connect(import, &QPushButton::clicked, this, &SectionWindow::ChooseFile);
  table_layout->addLayout(row_buttons);
  column->addWidget(table_box, 1);

  auto* params = new QGroupBox(Q("参数"));
  auto* form = new QFormLayout(params);
  split_left_ = NumberField("SplitLeft", form, "左滩槽分界起点距 (m):");
  split_right_ = NumberField("SplitRight", form, "右滩槽分界起点距 (m):");
  n_channel_ = NumberField("NChannel", form, "河槽糙率nc(或1/nc):");
  slope_channel_ = NumberField("SlopeChannel", form, "河槽水面比降Ic (‰):");
  n_floodplain_ = NumberField("NFloodplain", form, "河滩糙率nt(或1/nt):");
  slope_floodplain_ = NumberField("SlopeFloodplain", form, "河滩水面比降It (‰):");
  qp_ = NumberField("Qp", form, "设计流量Qp (m³/s):");
  split_left_->setPlaceholderText(Q("空：滩槽不可分"));
  split_right_->setPlaceholderText(Q("空：滩槽不可分"));
  for (QLineEdit* edit : {split_left_, split_right_, n_channel_, slope_channel_, n_floodplain_,
                          slope_floodplain_, qp_}) {
    connect(edit, &QLineEdit::textChanged, this, &SectionWindow::Edited);
  }
  column->addWidget(params);

  auto* actions = new QHBoxLayout;
  QPushButton* solve = PushButton("Solve", "求设计水位");
  QPushButton* rating = PushButton("Rating", "水位–流量关系");
  QPushButton* hand_over = PushButton("HandOver", "填入设计水位估算");
  for (QPushButton* b : {solve, rating, hand_over}) actions->addWidget(b);
  connect(solve, &QPushButton::clicked, this, &SectionWindow::SolveLevel);
  connect(rating, &QPushButton::clicked, this, &SectionWindow::ShowRating);
  connect(hand_over, &QPushButton::clicked, this, &SectionWindow::HandOver);
  column->addLayout(actions);

  result_ = new QLabel;
  result_->setObjectName(QStringLiteral("Result"));
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  result_->setMinimumHeight(90);
  result_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // A wider font (Windows' own) must wrap a line rather than cut it.
  result_->setWordWrap(true);
  column->addWidget(result_);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("Status"));
  status_->setWordWrap(true);
  status_->setStyleSheet(QStringLiteral("color: rgb(160, 60, 0);"));
  column->addWidget(status_);
  panel->setFixedWidth(400);
  return panel;
}

QWidget* SectionWindow::BuildSectionChart() {
  section_plot_ = Plot("SectionChart");
  // The ground is drawn to the plot's width in pixels: a new width draws it again.
  connect(section_plot_, &QCustomPlot::afterLayout, this, [this] {
    if (PlotColumns() != drawn_columns_) ScheduleRedraw();
  });
  return section_plot_;
}

QWidget* SectionWindow::BuildRating() {
  auto* splitter = new QSplitter(Qt::Vertical);
  rating_table_ = new QTableWidget(0, 5);
  rating_table_->setObjectName(QStringLiteral("RatingTable"));
  rating_table_->setHorizontalHeaderLabels({Q("水位H (m)"), Q("过水面积A (m²)"), Q("水面宽B (m)"),
                                            Q("流量Q (m³/s)"), Q("平均流速V (m/s)")});
  rating_table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  rating_table_->verticalHeader()->setVisible(false);
  rating_table_->verticalHeader()->setDefaultSectionSize(22);
  rating_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  splitter->addWidget(rating_table_);

  rating_plot_ = Plot("RatingChart");
  splitter->addWidget(rating_plot_);
  splitter->setSizes({260, 400});
  return splitter;
}

void SectionWindow::AddRow(int at) {
  model_->insertRows(at, 1);
  points_->setCurrentIndex(model_->index(at, 0));
  Edited();
}

void SectionWindow::DeleteRows() {
  // By the selection's ranges, not its cells: a whole long table selected is one range.
  std::vector<std::pair<int, int>> ranges;  // first and last row
  for (const QItemSelectionRange& range : points_->selectionModel()->selection()) {
    ranges.emplace_back(range.top(), range.bottom());
  }
  if (ranges.empty() && points_->currentIndex().isValid()) {
    ranges.emplace_back(points_->currentIndex().row(), points_->currentIndex().row());
  }
  std::sort(ranges.begin(), ranges.end());
  std::vector<std::pair<int, int>> merged;
  for (const auto& [first, last] : ranges) {
    if (!merged.empty() && first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, last);
    } else {
      merged.emplace_back(first, last);
    }
  }
  // From the bottom up, so that the rows still to go keep their numbers.
  for (auto it = merged.rbegin(); it != merged.rend(); ++it) {
    model_->removeRows(it->first, it->second - it->first + 1);
  }
  Edited();
}

SectionInput SectionWindow::Input() const {
  SectionInput input;
  input.points = model_->Points();
  const std::array<QLineEdit*, 7> edits = Fields();
  std::array<std::string, 7> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = U(edits[i]->text());
  ReadSectionFields(fields, input);
  return input;
}

void SectionWindow::SetInput(const SectionInput& input) {
  model_->SetPoints(input.points);
  SetFields(FieldTextsOf(input));
  Edited();
}

std::array<QLineEdit*, 7> SectionWindow::Fields() const {
  return {split_left_,   split_right_,      n_channel_, slope_channel_,
          n_floodplain_, slope_floodplain_, qp_};
}

void SectionWindow::SetFields(const std::array<std::string, 7>& texts) {
  // One notice to the project for the whole fill.
  const QSignalBlocker quiet(&manager_);
  const std::array<QLineEdit*, 7> fields = Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->setText(Q(texts[i]));
}

void SectionWindow::SetTexts(const SectionTexts& texts) {
  {
    // The project's own section coming in: nothing to hand back until it is all here.
    filling_ = true;
    model_->SetRows(texts.rows);
    SetFields(texts.fields);
    filling_ = false;
  }
  Edited();
}

SectionTexts SectionWindow::Texts() const {
  SectionTexts texts;
  texts.rows = model_->Rows();
  const std::array<QLineEdit*, 7> fields = Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) texts.fields[i] = U(fields[i]->text());
  return texts;
}

void SectionWindow::Paste(const QString& block) {
  const int top = std::max(0, points_->currentIndex().row());
  const int left = std::max(0, points_->currentIndex().column());
  model_->SetCells(top, left, PastedCells(U(block)));  // its dataChanged is the edit
}

bool SectionWindow::Import(const QString& path) {
  QString error;
  const std::optional<QString> text = ReadTableFile(path, error);
  if (!text) {
    ShowWarning(this, Q(kTitle), error);
    return false;
  }
  try {
    SectionInput input = Input();
    input.points = ParseSectionPoints(U(*text));
    SetInput(input);
    return true;
  } catch (const SectionError& e) {
    ShowWarning(this, Q(kTitle), Q(e.what()));
    return false;
  }
}

void SectionWindow::ChooseFile() {
  const QString path = QFileDialog::getOpenFileName(this, Q("导入断面测点"), QString(),
                                                    Q("断面测点 (*.csv *.txt);;所有文件 (*)"));
  if (!path.isEmpty()) Import(path);
}

bool SectionWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == points_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    Paste(QGuiApplication::clipboard()->text());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void SectionWindow::showEvent(QShowEvent* event) {
  // A design discharge already in 设计水位估算 (typed there, or written by the rainstorm window)
  // is the one to solve for.
  if (qp_->text().trimmed().isEmpty()) {
    if (const std::optional<QString> qp = manager_.FieldText("Form2", "Text13")) {
      qp_->setText(qp->trimmed());
    }
  }
  QWidget::showEvent(event);
}

void SectionWindow::Edited() {
  ScheduleRedraw();
  if (filling_) return;
  ProjectSession& session = manager_.project();
  ProjectChange change = session.live().SetSection(Texts());
  change.section = false;  // shown here already
  session.Publish(change);
}

void SectionWindow::ScheduleRedraw() {
  if (redraw_timer_.isActive()) return;
  redraw_timer_.start(model_->rowCount() > 500 ? 40 : 20);
}

SectionFlowAt SectionWindow::Solve(const SectionFlow& flow) const {
  const std::optional<double> qp = FieldNumber(qp_, "设计流量");
  if (!qp) throw SectionError("请填设计流量Qp");
  return flow.Solve(*qp);
}

std::optional<SectionFlowAt> SectionWindow::Solved(const SectionFlow& flow, bool quiet) {
  try {
    return Solve(flow);
  } catch (const SectionError& e) {
    if (quiet) {
      status_->setText(Q(e.what()));
    } else {
      ShowWarning(this, Q(kTitle), Q(e.what()));
    }
    return std::nullopt;
  }
}

int SectionWindow::PlotColumns() const {
  const double width = section_plot_->axisRect()->width();
  // Before its first layout the plot has no width yet: a wide screen's, until it has one.
  if (width < 16) return 4096;
  return static_cast<int>(std::ceil(width * section_plot_->devicePixelRatioF()));
}

void SectionWindow::Redraw() {
  ++redraws_;
  status_->clear();
  SectionInput input;
  try {
    input = Input();
  } catch (const SectionError& e) {
    status_->setText(Q(e.what()));
    return;  // keep the last drawing until the table reads again
  }
  std::optional<SectionFlow> flow;
  if (show_water_ || show_rating_) {
    try {
      flow.emplace(input);
    } catch (const SectionError& e) {
      status_->setText(Q(e.what()));
    }
  }
  // Once asked for, the level and the rating follow every edit. The level is solved once for
  // both; a failed solve's reason is the one to show.
  std::optional<SectionFlowAt> at;
  QString unsolved;
  if (flow && show_water_) {
    try {
      at = Solve(*flow);
    } catch (const SectionError& e) {
      unsolved = Q(e.what());
    }
  }
  if (flow && show_rating_) {
    try {
      FillRating(*flow, at);
    } catch (const SectionError& e) {
      status_->setText(Q(e.what()));
    }
  }
  if (!unsolved.isEmpty()) status_->setText(unsolved);
  if (at) ShowResult(*at);
  drawn_columns_ = PlotColumns();
  DrawSectionFigure(*section_plot_, input, at ? std::optional(at->level) : std::nullopt,
                    drawn_columns_);
  section_plot_->replot(QCustomPlot::rpQueuedReplot);
}

void SectionWindow::ShowResult(const SectionFlowAt& at) {
  const auto part = [](const char* name, const PartFlow& f) {
    const PartGeometry& g = f.geometry;
    return Q("%1：A = %2 m²，χ = %3 m，B = %4 m，<br>"
             "hmax = %5 m，Q = %6 m³/s，V = %7 m/s<br>")
        .arg(Q(name), Fixed(g.area), Fixed(g.perimeter), Fixed(g.width), Fixed(g.max_depth),
             Fixed(f.q), Fixed(f.v));
  };
  QString text = Q("<b>设计水位 H = %1 m</b>，Q = %2 m³/s<br>").arg(Fixed(at.level), Fixed(at.q));
  text += part("河槽", at.channel);
  if (at.floodplain) text += part("河滩", *at.floodplain);
  result_->setText(text);
}

void SectionWindow::SolveLevel() {
  try {
    const SectionFlow flow(Input());
    if (!Solved(flow, /*quiet=*/false)) return;
    show_water_ = true;
    Redraw();
    tabs_->setCurrentIndex(0);
  } catch (const SectionError& e) {
    ShowWarning(this, Q(kTitle), Q(e.what()));
  }
}

void SectionWindow::ShowRating() {
  try {
    const SectionFlow flow(Input());
    FillRating(flow, show_water_ ? Solved(flow, /*quiet=*/true) : std::nullopt);
    show_rating_ = true;
    tabs_->setCurrentIndex(1);
  } catch (const SectionError& e) {
    ShowWarning(this, Q(kTitle), Q(e.what()));
  }
}

void SectionWindow::FillRating(const SectionFlow& flow,
                               [[maybe_unused]] const std::optional<SectionFlowAt>& design) {
  const std::vector<SectionFlowAt> rows = flow.Rating(flow.RatingStep());
  rating_table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rating_table_->rowCount(); ++r) {
    const SectionFlowAt& at = rows[static_cast<std::size_t>(r)];
    const double area = at.Area();
    const QString cells[] = {Fixed(at.level), Fixed(area), Fixed(at.Width()), Fixed(at.q),
                             area > 0 ? Fixed(at.q / area) : QString()};
    for (int c = 0; c < 5; ++c) {
      // Rows kept from the last fill are rewritten in place, which is cheaper than new items.
      QTableWidgetItem* item = rating_table_->item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rating_table_->setItem(r, c, item);
      }
      item->setText(cells[c]);
    }
  }
  DrawRatingFigure(*rating_plot_, rows, design);
  rating_plot_->replot(QCustomPlot::rpQueuedReplot);
}

void SectionWindow::HandOver() {
  ProjectSession& session = manager_.project();
  // The project's section is this window's: every edit went there.
  auto [press, change] = session.live().HandOverSection();
  session.Publish(change);
  for (const Effect& e : press.effects) {
    if (const auto* message = std::get_if<effect::Message>(&e)) {
      ShowWarning(this, Q(message->title), Q(message->text));
    } else if (const auto* open = std::get_if<effect::Open>(&e)) {
      manager_.Open(open->form);
    }
  }
}

}  // namespace velmora
