// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>
#include <map>

#include "chain/chain_steps.h"
#include "common/texts.h"
#include "shell/about.h"
#include "shell/file_menu.h"
#include "shell/fonts.h"
#include "shell/form_window.h"
#include "shell/project_session.h"
#include "shell/text.h"
#include "shell/window_manager.h"

namespace velmora {
namespace {

// The design measures in twips; at 96 dpi a pixel is 15 twips.
constexpr int Pixels(int twips) { return twips / 15; }

constexpr int kClientWidth = Pixels(5655);
constexpr int kClientHeight = Pixels(3615);
// Tops of the welcome line and of the title line.
constexpr int kLabelTops[] = {Pixels(960), Pixels(1680)};

// Access keys of the menu bar, shown after the caption as Chinese programs do: "帮助(H)".
QString WithAccessKey(std::string_view control, std::string_view caption) {
  static const std::map<std::string_view, char, std::less<>> keys{
      {"流量计算", 'Q'}, {"桥孔设计", 'B'}, {"设计水位估算菜单", 'W'},
      {"冲刷计算", 'S'}, {"帮助", 'H'},     {"退出", 'X'}};
  const auto it = keys.find(control);
  if (it == keys.end()) return Q(caption);
  return Q(caption) + QStringLiteral("(&") + QLatin1Char(it->second) + QLatin1Char(')');
}

}  // namespace

MainWindow::MainWindow(const Window& description, WindowManager& manager) : manager_(manager) {
  setWindowTitle(Q(description.caption));

  const Block& frame_block = description.blocks.front();
  auto* frame = new QFrame;
  frame->setObjectName(Q(frame_block.control));
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setFixedSize(kClientWidth, kClientHeight);
  int index = 0;
  for (const Item& item : frame_block.items) {
    const auto* label = std::get_if<Label>(&item);
    if (label == nullptr) continue;
    auto* widget = new QLabel(Q(label->caption), frame);
    widget->setObjectName(Q(label->control));
    widget->setFont(FontFor(label->font, widget->font()));
    widget->setAlignment(Qt::AlignCenter);
    widget->adjustSize();
    // Both lines share the client area's horizontal centre.
    widget->move((kClientWidth - widget->width()) / 2, kLabelTops[index++ % 2]);
  }
  // Beside the welcome text, the project's chain: its steps in order, their state and result.
  steps_ = new QTreeWidget;
  steps_->setObjectName(QStringLiteral("ChainSteps"));
  steps_->setHeaderLabels({QStringLiteral("计算步骤"), QStringLiteral("状态"),
                           QStringLiteral("主要结果"), QStringLiteral("原因")});
  steps_->setRootIsDecorated(false);
  steps_->setUniformRowHeights(true);
  steps_->setMinimumWidth(460);
  steps_->setToolTip(QStringLiteral("双击打开该步骤的窗口"));
  connect(steps_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    manager_.Open(U(item->data(0, Qt::UserRole).toString()));
  });
  auto* central = new QWidget;
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 6, 0);
  row->addWidget(frame, 0, Qt::AlignTop);
  row->addWidget(steps_, 1);
  setCentralWidget(central);
  steps_timer_.setSingleShot(true);
  steps_timer_.setInterval(150);
  connect(&steps_timer_, &QTimer::timeout, this, &MainWindow::ShowChainSteps);
  connect(&manager_.project(), &ProjectSession::Touched, &steps_timer_,
          qOverload<>(&QTimer::start));
  ShowChainSteps();

  // A recovery copy that cannot be written is said in a status line, there only while it lasts.
  connect(&manager_.project(), &ProjectSession::AutosaveProblem, this, [this](const QString& text) {
    if (text.isEmpty() && findChild<QStatusBar*>() == nullptr) return;
    statusBar()->setVisible(!text.isEmpty());
    statusBar()->showMessage(text);
  });
  AddFileMenu(this, manager_.project());
  for (const MenuItem& item : MainMenu()) {
    if (item.kind == MenuKind::kSubmenu) {
      QMenu* menu = menuBar()->addMenu(WithAccessKey(item.control, item.caption));
      menu->setObjectName(Q(item.control));
      menu->menuAction()->setObjectName(Q(item.control));
      AddItems(menu, item.items);
    } else {
      QAction* action = CommandAction(item, menuBar());
      action->setText(WithAccessKey(item.control, item.caption));
      menuBar()->addAction(action);
    }
  }
  AddAbout();
  // The menu bar must show every entry: widen the window beyond the client area if it needs.
  setMinimumWidth(std::max(kClientWidth, menuBar()->sizeHint().width()));
  resize(kClientWidth + 6 + 820, kClientHeight + menuBar()->sizeHint().height());
}

void MainWindow::ShowChainSteps() {
  steps_timer_.stop();
  const std::vector<chain::ChainStep> steps = chain::ChainSteps(manager_.project().project());
  steps_->clear();
  for (const chain::ChainStep& step : steps) {
    auto* item = new QTreeWidgetItem(
        steps_, {Q(step.caption), Q(chain::StateText(step.state)), Q(step.result), Q(step.reason)});
    item->setData(0, Qt::UserRole, Q(step.form));
    QString tip = Q(step.caption);
    if (!step.reason.empty()) tip += QStringLiteral("\n") + Q(step.reason);
    for (int column = 0; column < 4; ++column) item->setToolTip(column, tip);
    switch (step.state) {
      case chain::StepState::kNotCalculated:
        item->setForeground(1, QColor(120, 120, 120));
        break;
      case chain::StepState::kCalculated:
        item->setForeground(1, QColor(0, 120, 0));
        break;
      case chain::StepState::kStale:
        for (int column = 0; column < 4; ++column) {
          item->setBackground(column, QColor(255, 236, 200));
        }
        item->setForeground(1, QColor(170, 80, 0));
        break;
      case chain::StepState::kFailed:
        item->setForeground(1, QColor(200, 0, 0));
        item->setForeground(3, QColor(200, 0, 0));
        break;
    }
  }
  if (steps.empty()) {
    auto* hint = new QTreeWidgetItem(steps_, {QStringLiteral("尚无计算：从菜单打开计算窗口")});
    hint->setForeground(0, QColor(120, 120, 120));
    hint->setFlags(Qt::NoItemFlags);
  }
  for (int column = 0; column < 3; ++column) steps_->resizeColumnToContents(column);
}

void MainWindow::AddAbout() {
  // The program's own entry, after the help items of the design.
  auto* help = menuBar()->findChild<QMenu*>(QStringLiteral("帮助"));
  if (help == nullptr) return;
  auto* about = help->addAction(Q(texts::kAboutMenu));
  about->setObjectName(QStringLiteral("About"));
  connect(about, &QAction::triggered, this, [this] { ShowAbout(this); });
}

QAction* MainWindow::CommandAction(const MenuItem& item, QObject* parent) {
  auto* action = new QAction(Q(item.caption), parent);
  action->setObjectName(Q(item.control));
  if (item.kind == MenuKind::kExit) {
    connect(action, &QAction::triggered, &manager_, &WindowManager::Quit);
  } else if (!item.form.empty()) {
    const std::string form(item.form);
    connect(action, &QAction::triggered, &manager_, [this, form] {
      // Opened from the menu, a table fills no calculator's field.
      if (auto* window = qobject_cast<FormWindow*>(manager_.Open(form)))
        window->SetFillTarget({}, {});
    });
  }
  return action;
}

void MainWindow::AddItems(QMenu* menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuKind::kSeparator:
        menu->addSeparator()->setObjectName(Q(item.control));
        break;
      case MenuKind::kSubmenu: {
        QMenu* sub = menu->addMenu(Q(item.caption));
        sub->setObjectName(Q(item.control));
        sub->menuAction()->setObjectName(Q(item.control));
        AddItems(sub, item.items);
        break;
      }
      case MenuKind::kCommand:
      case MenuKind::kExit:
        menu->addAction(CommandAction(item, menu));
        break;
    }
  }
}

}  // namespace velmora
