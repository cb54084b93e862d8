// SPDX-License-Identifier: GPL-3.0-or-later
// Form6: the main window with the welcome text and the menu bar.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include "common/menu.h"
#include "common/window.h"

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

class WindowManager;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(const Window& description, WindowManager& manager);

  /// Shows the project's chain now (edits reach it a moment later, through a throttle).
  void ShowChainSteps();

 private:
  void AddItems(QMenu* menu, const std::vector<MenuItem>& items);
  QAction* CommandAction(const MenuItem& item, QObject* parent);
  void AddAbout();

  WindowManager& manager_;
  QTreeWidget* steps_ = nullptr;
  QTimer steps_timer_;
};

}  // namespace velmora
