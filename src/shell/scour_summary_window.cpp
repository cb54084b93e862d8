// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/scour_summary_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "chain/links.h"
#include "chain/section_step.h"
#include "common/format_pattern.h"
#include "common/menu.h"
#include "common/registry.h"
#include "section/section_texts.h"
#include "shell/project_session.h"
#include "shell/text.h"
#include "shell/window_manager.h"

namespace velmora {

namespace {

QString Metres(const std::optional<double>& value) {
  return value ? Q(FormatPattern(Real(*value), "#####.###")) : QStringLiteral("—");
}

enum Column {
  kElement,
  kLevel,
  kFormulas,
  kTotal,
  kBelowBed,
  kScourLine,
  kFoundation,
  kEmbedment,
  kRequired,
  kVerdict,
  kColumns
};

}  // namespace

ScourDrawing::ScourDrawing() {
  setObjectName(QStringLiteral("drawing"));
  setMinimumSize(560, 260);
}

void ScourDrawing::SetFigure(ScourSummaryFigure figure) {
  figure_ = std::move(figure);
  update();
}

void ScourDrawing::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  if (!PaintScourSummaryFigure(p, QRectF(rect()), figure_)) {
    p.fillRect(rect(), Qt::white);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("输入设计水位标高H后显示冲刷线"));
  }
}

ScourSummaryWindow::ScourSummaryWindow(WindowManager& manager) : manager_(manager) {
  const Window& described = chain::SummaryDescription();
  setWindowTitle(Q(described.caption));
  auto* layout = new QVBoxLayout(this);
  auto* inputs = new QFormLayout;
  water_level_ = new QLineEdit;
  const Field& h = *Fields(described).front();
  water_level_->setObjectName(Q(h.control));
  inputs->addRow(Q(h.label.caption), water_level_);
  // Typed over the section's level, H comes back to it as any link does: 恢复链接.
  water_level_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(water_level_, &QLineEdit::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu* menu = water_level_->createStandardContextMenu();
    menu->addSeparator();
    QAction* relink = menu->addAction(QStringLiteral("恢复链接"));
    relink->setObjectName(QStringLiteral("恢复链接"));
    const ChainState& chain = manager_.project().project().chain;
    relink->setEnabled(chain.overridden.contains(chain::kSummaryLevelKey));
    connect(relink, &QAction::triggered, this, [this] {
      ProjectSession& session = manager_.project();
      session.Publish(session.live().RelinkSummaryLevel());
      Refresh();
    });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(water_level_->mapToGlobal(at));
  });
  bridge_class_ = new QComboBox;
  bridge_class_->setObjectName(QStringLiteral("class"));
  bridge_class_->addItems({QStringLiteral("一般桥梁"), QStringLiteral("特殊大桥")});
  inputs->addRow(QStringLiteral("桥梁类别："), bridge_class_);
  layout->addLayout(inputs);
  table_ = new QTableWidget(0, kColumns);
  table_->setObjectName(QStringLiteral("summary"));
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("墩台"), QStringLiteral("H(m)"), QStringLiteral("各公式 hp/hb/总冲刷(m)"),
       QStringLiteral("控制总冲刷深度(m)"), QStringLiteral("河床面以下(m)"),
       QStringLiteral("最低冲刷线高程(m)"), QStringLiteral("基底高程(m)"),
       QStringLiteral("埋深(m)"), QStringLiteral("埋深安全值(m)"), QStringLiteral("结论")});
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->hide();
  layout->addWidget(table_);
  // The bridge's two answers side by side: how deep the bed may scour, how high the deck stands.
  auto* answers = new QGroupBox(QStringLiteral("结论"));
  auto* sides = new QHBoxLayout(answers);
  scour_lines_ = new QLabel;
  scour_lines_->setObjectName(QStringLiteral("ScourLines"));
  deck_level_ = new QLabel;
  deck_level_->setObjectName(QStringLiteral("DeckLevel"));
  for (QLabel* side : {scour_lines_, deck_level_}) {
    side->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    side->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sides->addWidget(side, 1);
  }
  layout->addWidget(answers);
  flags_ = new QLabel;
  flags_->setObjectName(QStringLiteral("flags"));
  flags_->setWordWrap(true);
  flags_->setStyleSheet(QStringLiteral("color: rgb(190, 90, 0);"));
  layout->addWidget(flags_);
  drawing_ = new ScourDrawing;
  layout->addWidget(drawing_, 1);
  auto* refresh = new QPushButton(QStringLiteral("刷新"));
  refresh->setObjectName(QStringLiteral("Refresh"));
  layout->addWidget(refresh, 0, Qt::AlignRight);
  connect(refresh, &QPushButton::clicked, this, &ScourSummaryWindow::Refresh);
  connect(water_level_, &QLineEdit::textEdited, this, &ScourSummaryWindow::KeepInputs);
  connect(bridge_class_, &QComboBox::currentIndexChanged, this, &ScourSummaryWindow::KeepInputs);
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == kFoundation) KeepInputs();
  });
  resize(980, 740);
  Refresh();
}

void ScourSummaryWindow::showEvent(QShowEvent* event) {
  Refresh();
  QWidget::showEvent(event);
}

void ScourSummaryWindow::KeepInputs() {
  if (filling_) return;
  ProjectSession& session = manager_.project();
  SummaryInputs summary = session.project().chain.summary;
  summary.water_level = U(water_level_->text());
  summary.special_bridge = bridge_class_->currentIndex() == 1;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const QTableWidgetItem* key = table_->item(row, kElement);
    const QTableWidgetItem* foundation = table_->item(row, kFoundation);
    if (key == nullptr || foundation == nullptr) continue;
    const std::string text = U(foundation->text());
    const std::string name = U(key->data(Qt::UserRole).toString());
    if (text.empty() || text == U(QStringLiteral("—"))) {
      summary.foundations.erase(name);
    } else {
      summary.foundations[name] = text;
    }
  }
  session.Publish(session.live().SetSummary(summary));
}

void ScourSummaryWindow::Refresh() {
  filling_ = true;
  const Project& project = manager_.project().project();
  const ChainState& state = project.chain;
  if (!water_level_->hasFocus()) water_level_->setText(Q(state.summary.water_level));
  // With a surveyed section H is its level, as a link: tinted, and the engineer's once typed over.
  const bool surveyed = !IsEmpty(project.section);
  const bool typed_over = state.overridden.contains(chain::kSummaryLevelKey);
  water_level_->setStyleSheet(
      !surveyed    ? QString()
      : typed_over ? QStringLiteral("QLineEdit { background-color: rgb(236, 226, 255); }")
                   : QStringLiteral("QLineEdit { background-color: rgb(220, 235, 255); }"));
  water_level_->setToolTip(!surveyed ? QString()
                           : typed_over
                               ? QStringLiteral("已改写（来自：实测断面水位计算 设计水位）")
                               : QStringLiteral("来自：实测断面水位计算 设计水位"));
  bridge_class_->setCurrentIndex(state.summary.special_bridge ? 1 : 0);
  const chain::ScourSummary summary = chain::SummarizeScour(project);
  table_->setRowCount(static_cast<int>(summary.elements.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const chain::ScourElement& e = summary.elements[static_cast<std::size_t>(row)];
    QStringList formulas;
    for (const chain::ScourFormula& f : e.formulas) {
      formulas << QStringLiteral("%1：%2/%3/%4")
                      .arg(Q(f.name), Metres(f.general), Metres(f.local),
                           Metres(std::optional<double>(f.total)));
    }
    const chain::ScourFormula& governing = e.formulas[e.governing];
    const QString verdict = !e.stale.empty() ? QStringLiteral("需重新计算")
                            : !e.passes      ? QStringLiteral("—")
                            : *e.passes      ? QStringLiteral("满足")
                                             : QStringLiteral("不满足");
    const QString cells[kColumns] = {Q(e.caption),
                                     Metres(e.water_level),
                                     formulas.join(QStringLiteral("\n")),
                                     Metres(governing.total),
                                     Metres(governing.below_bed),
                                     Metres(e.scour_line),
                                     e.foundation ? Metres(e.foundation) : QString(),
                                     Metres(e.embedment),
                                     Metres(e.required),
                                     verdict};
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column != kFoundation) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (column == kElement) item->setData(Qt::UserRole, Q(e.key));
      if (column == kVerdict && e.passes) {
        item->setForeground(*e.passes ? QColor(0, 120, 0) : QColor(200, 0, 0));
      }
      if (!e.stale.empty()) {
        // No verdict from depths the chain has since changed: the row says why.
        item->setBackground(QColor(255, 236, 200));
        item->setToolTip(QStringLiteral("需重新计算：") + Q(e.stale));
      }
      table_->setItem(row, column, item);
    }
  }
  table_->resizeRowsToContents();
  QStringList flags;
  for (const chain::Flag& f : summary.flags) {
    const Window* window = FindWindow(f.form);
    flags << QStringLiteral("⚠ %1：%2")
                 .arg(Q(window != nullptr ? window->caption : f.form), Q(f.text));
  }
  flags_->setText(flags.join(QStringLiteral("\n")));
  QStringList lines{QStringLiteral("最低冲刷线高程：")};
  for (const chain::ScourElement& e : summary.elements) {
    lines << QStringLiteral("　%1　%2")
                 .arg(Q(e.caption), !e.stale.empty() ? QStringLiteral("需重新计算")
                                    : e.scour_line   ? Metres(e.scour_line) + QStringLiteral(" m")
                                                     : QStringLiteral("—"));
  }
  if (summary.elements.empty()) lines << QStringLiteral("　（尚无墩台冲刷计算）");
  scour_lines_->setText(lines.join(QStringLiteral("\n")));
  QStringList deck{QStringLiteral("桥面最低高程：")};
  if (summary.deck) {
    deck << QStringLiteral("　Hmin = %1 m%2")
                .arg(Metres(summary.deck),
                     summary.navigation_governs ? QString() : QStringLiteral("（控制）"));
    if (summary.navigation_deck) {
      deck << QStringLiteral("　通航要求Htn+HM+Δh0 = %1 m%2")
                  .arg(Metres(summary.navigation_deck),
                       summary.navigation_governs ? QStringLiteral("（控制）") : QString());
    }
  } else {
    deck << QStringLiteral("　（桥面最低高程窗口尚未计算）");
  }
  deck_level_->setText(deck.join(QStringLiteral("\n")));
  drawing_->SetFigure(ScourSummaryFigureOf(project, summary));
  filling_ = false;
}

}  // namespace velmora
