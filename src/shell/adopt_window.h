// SPDX-License-Identifier: GPL-3.0-or-later
// 设计流量的确定: the discharge methods the project holds side by side, each with its Qp; the
// engineer ticks the one to adopt, or types a value, and writes why. A view of the project's
// adoption: 采用 and 取消采用 are operations on the live project, and the window shows what it
// holds.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;

namespace velmora {

class WindowManager;

class AdoptWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AdoptWindow(WindowManager& manager);

  /// Shows the project as it stands: the methods, which is adopted, how far each lies from the
  /// adopted value, the adoption's state and its reason.
  void Refresh();

  /// 采用: the method ticked, or the value typed, with the reason.
  void AdoptChoice();
  /// 取消采用: the rainstorm's largest discharge is the design discharge again.
  void Withdraw();

  /// Ticks a method by its key ("Form5.Text16"), or the typed value for an empty key.
  void Tick(const std::string& key);

 private:
  WindowManager& manager_;
  QTableWidget* methods_ = nullptr;
  QButtonGroup* choices_ = nullptr;
  QRadioButton* typed_choice_ = nullptr;
  QLineEdit* typed_value_ = nullptr;
  QPlainTextEdit* reason_ = nullptr;
  QLabel* status_ = nullptr;
  std::vector<std::string> keys_;  // each row's method
  // The engineer's tick not yet adopted: a method's key, or empty for the typed value.
  std::optional<std::string> pending_;
};

}  // namespace velmora
