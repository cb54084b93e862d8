// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/adopt_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "chain/adopt_step.h"
#include "chain/dependencies.h"
#include "common/menu.h"
#include "shell/message_box.h"
#include "shell/project_session.h"
#include "shell/text.h"
#include "shell/window_manager.h"

namespace velmora {
namespace {

constexpr std::string_view kTitle = "设计流量的确定";
// The typed value's id in the group of choices; the methods' are their rows.
constexpr int kTypedId = 1 << 16;

// A method far from the adopted value, as the scour summary tints what needs a look.
const QColor kFarGround(255, 226, 226);

enum Column { kChoice, kMethod, kDischarge, kDeviation, kRemark, kColumns };

QPushButton* PushButton(const char* control, const char* caption) {
  auto* button = new QPushButton(Q(caption));
  button->setObjectName(Q(control));
  button->setMinimumWidth(90);
  return button;
}

}  // namespace

AdoptWindow::AdoptWindow(WindowManager& manager) : manager_(manager) {
  setWindowTitle(Q(kTitle));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QStringLiteral("工程中各方法计算的设计流量；与采用值相差超过30%的，以底色标出。")));

  methods_ = new QTableWidget(0, kColumns);
  methods_->setObjectName(QStringLiteral("Methods"));
  methods_->setHorizontalHeaderLabels({QStringLiteral("采用"), QStringLiteral("计算方法"),
                                       QStringLiteral("设计流量Qp(m³/s)"),
                                       QStringLiteral("与采用值之差"), QStringLiteral("说明")});
  methods_->verticalHeader()->hide();
  methods_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  methods_->setSelectionMode(QAbstractItemView::NoSelection);
  methods_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  methods_->horizontalHeader()->setStretchLastSection(true);
  methods_->setMinimumWidth(640);
  layout->addWidget(methods_);

  choices_ = new QButtonGroup(this);
  auto* typed = new QHBoxLayout;
  typed_choice_ = new QRadioButton(QStringLiteral("自定取值Qp（m³/s）："));
  typed_choice_->setObjectName(QStringLiteral("TypedChoice"));
  choices_->addButton(typed_choice_, kTypedId);
  typed_value_ = new QLineEdit;
  typed_value_->setObjectName(QStringLiteral("TypedValue"));
  typed_value_->setMaximumWidth(140);
  typed->addWidget(typed_choice_);
  typed->addWidget(typed_value_);
  typed->addStretch(1);
  layout->addLayout(typed);
  // Typing a value is choosing it.
  connect(typed_value_, &QLineEdit::textEdited, this, [this] { Tick({}); });
  connect(typed_value_, &QLineEdit::returnPressed, this, [this] { AdoptChoice(); });

  layout->addWidget(new QLabel(QStringLiteral("采用理由：")));
  reason_ = new QPlainTextEdit;
  reason_->setObjectName(QStringLiteral("Reason"));
  reason_->setMaximumHeight(90);
  layout->addWidget(reason_);
  connect(reason_, &QPlainTextEdit::textChanged, this, [this] {
    ProjectSession& session = manager_.project();
    session.Publish(session.live().SetAdoptionReason(U(reason_->toPlainText())));
  });

  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("AdoptStatus"));
  status_->setWordWrap(true);
  layout->addWidget(status_);

  auto* buttons = new QHBoxLayout;
  QPushButton* adopt = PushButton("Adopt", "采  用");
  QPushButton* withdraw = PushButton("Withdraw", "取消采用");
  QPushButton* exit = PushButton("Exit", "退  出");
  buttons->addStretch(1);
  for (QPushButton* button : {adopt, withdraw, exit}) buttons->addWidget(button);
  layout->addLayout(buttons);
  connect(adopt, &QPushButton::clicked, this, [this] { AdoptChoice(); });
  connect(withdraw, &QPushButton::clicked, this, [this] { Withdraw(); });
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  // A tick is the engineer's until 采用 or 取消采用 hands the project's back.
  connect(choices_, &QButtonGroup::idClicked, this, [this](int id) {
    Tick(id == kTypedId ? std::string() : keys_[static_cast<std::size_t>(id)]);
  });

  Refresh();
}

void AdoptWindow::Tick(const std::string& key) {
  pending_ = key;
  if (key.empty()) {
    typed_choice_->setChecked(true);
    return;
  }
  for (std::size_t row = 0; row < keys_.size(); ++row) {
    if (keys_[row] == key) choices_->button(static_cast<int>(row))->setChecked(true);
  }
}

void AdoptWindow::Refresh() {
  const Project& project = manager_.project().project();
  const Adoption& adoption = project.adopt;
  const std::optional<double> adopted = chain::AdoptedValue(project);
  const std::vector<chain::MethodResult> methods = chain::MethodResults(project);

  std::vector<std::string> keys;
  keys.reserve(methods.size());
  for (const chain::MethodResult& m : methods) keys.push_back(m.method->Key());
  if (keys != keys_) {
    // Other methods than shown: their ticks are made anew, centred in their cells.
    for (QAbstractButton* button : choices_->buttons()) {
      if (button != typed_choice_) choices_->removeButton(button);
    }
    methods_->setRowCount(0);
    methods_->setRowCount(static_cast<int>(keys.size()));
    keys_ = keys;
    for (std::size_t row = 0; row < keys_.size(); ++row) {
      auto* cell = new QWidget;
      auto* centred = new QHBoxLayout(cell);
      centred->setContentsMargins(0, 0, 0, 0);
      auto* choice = new QRadioButton;
      choice->setObjectName(QStringLiteral("Choice.") + Q(keys_[row]));
      centred->addWidget(choice, 0, Qt::AlignCenter);
      choices_->addButton(choice, static_cast<int>(row));
      methods_->setCellWidget(static_cast<int>(row), kChoice, cell);
    }
  }
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const chain::MethodResult& m = methods[i];
    const int row = static_cast<int>(i);
    const bool far = adopted && chain::FarFromAdopted(m.value, *adopted);
    std::string remark;
    const auto add = [&remark](std::string_view text) {
      remark += (remark.empty() ? "" : "；") + std::string(text);
    };
    if (m.method->Key() == adoption.method) add("采用");
    if (far) add("相差超过30%");
    if (!m.stale.empty()) add("需重新计算：" + m.stale);
    const QString cells[] = {
        Q(m.method->caption), Q(m.text),
        adopted ? Q(chain::DeviationText(chain::Deviation(m.value, *adopted))) : QString(),
        Q(remark)};
    for (int column = kMethod; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(cells[column - kMethod]);
      if (column == kDischarge || column == kDeviation) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      if (far) item->setBackground(kFarGround);
      methods_->setItem(row, column, item);
    }
  }
  // Every method in view without a band of empty rows below them.
  int height = methods_->horizontalHeader()->sizeHint().height() + 2 * methods_->frameWidth();
  for (int row = 0; row < methods_->rowCount(); ++row) height += methods_->rowHeight(row);
  methods_->setFixedHeight(std::max(height, 4 * methods_->verticalHeader()->defaultSectionSize()));

  // What the project holds, unless the engineer has ticked something not yet adopted.
  const std::string shown = pending_ ? *pending_ : adoption.method;
  const bool typed =
      pending_ ? pending_->empty() : adoption.method.empty() && !adoption.value.empty();
  choices_->setExclusive(false);
  for (QAbstractButton* button : choices_->buttons()) button->setChecked(false);
  choices_->setExclusive(true);
  if (typed) {
    typed_choice_->setChecked(true);
  } else {
    for (std::size_t row = 0; row < keys_.size(); ++row) {
      if (keys_[row] == shown) choices_->button(static_cast<int>(row))->setChecked(true);
    }
  }
  if (!pending_ && adoption.method.empty() && typed_value_->text() != Q(adoption.value)) {
    typed_value_->setText(Q(adoption.value));
  }
  if (reason_->toPlainText() != Q(adoption.reason)) {
    const QSignalBlocker quiet(reason_);
    reason_->setPlainText(Q(adoption.reason));
  }

  QString status;
  if (!IsAdopted(adoption)) {
    status = methods.empty() ? QStringLiteral("工程中还没有计算过的流量窗口。")
                             : QStringLiteral(
                                   "尚未采用：设计水位估算的设计流量取暴雨推理公式及经验公式中的"
                                   "最大值。勾选一种方法或填写自定取值，按“采用”。");
  } else if (const auto failed = project.chain.failed.find(kAdoptForm);
             failed != project.chain.failed.end()) {
    status = QStringLiteral("计算失败：") + Q(failed->second);
  } else if (const std::optional<std::string> stale = chain::StaleReason(project, kAdoptForm)) {
    status = QStringLiteral("需重新计算：") + Q(*stale) + QStringLiteral("。按“采用”重新填入。");
  } else {
    status = QStringLiteral("已采用 Qp = %1 m³/s（%2），即设计水位估算的设计流量。")
                 .arg(Q(adoption.value), Q(chain::AdoptedFrom(adoption)));
  }
  status_->setText(status);
}

void AdoptWindow::AdoptChoice() {
  Adoption adoption{.reason = U(reason_->toPlainText())};
  const int id = choices_->checkedId();
  if (id == kTypedId) {
    adoption.value = U(typed_value_->text().trimmed());
  } else if (id >= 0 && static_cast<std::size_t>(id) < keys_.size()) {
    adoption.method = keys_[static_cast<std::size_t>(id)];
  }
  if (!IsAdopted(adoption)) {
    ShowWarning(this, Q(kTitle), QStringLiteral("请勾选一种方法，或填写自定取值。"));
    return;
  }
  ProjectSession& session = manager_.project();
  auto [press, change] = session.live().Adopt(adoption);
  if (!press.value) {
    ShowWarning(this, Q(kTitle), Q(press.error));
    return;
  }
  pending_.reset();
  session.Publish(change);
  Refresh();
}

void AdoptWindow::Withdraw() {
  ProjectSession& session = manager_.project();
  auto [press, change] = session.live().Adopt({.reason = U(reason_->toPlainText())});
  pending_.reset();
  session.Publish(change);
  Refresh();
}

}  // namespace velmora
