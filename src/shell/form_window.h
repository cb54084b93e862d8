// SPDX-License-Identifier: GPL-3.0-or-later
// One window built from its description: calculators, reference, choice and information windows.
#pragma once

#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/press.h"
#include "common/window.h"
#include "project/project.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QGridLayout;

namespace velmora {

class WindowManager;

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  FormWindow(const Window& description, WindowManager& manager);

  const Window& description() const { return description_; }

  /// The window's state as a press sees it: field texts, the option that is on, and
  /// `TrialSucceeded`. A calculator's is what the project holds for it.
  FormState State() const;

  /// Writes a field as the program fills it (a calculator's text goes into the project).
  void SetFieldText(std::string_view control, const QString& text);
  QString FieldText(std::string_view control) const;
  /// Turns on the option button with this control name (the others of its group go off).
  void SelectOption(std::string_view control);

  /// What the project holds for the window: its texts and option.
  void ShowState(const WindowState& state);
  /// One field as the project holds it; the text in the field already is left alone.
  void ShowField(std::string_view control, const QString& text);
  /// The option that is on; none for an empty control.
  void ShowOption(std::string_view control);

  /// A figure of the window's numbers, under its fields across the whole window.
  void AddFigure(QWidget* figure);

  /// The chain's word on the results shown (需重新计算 and why, 计算失败); empty hides it.
  void SetChainStatus(const QString& text);

  /// Presses a button as a click on it would.
  void PressButton(std::string_view control);

  /// Carries out the effects of a press in order; a fault's box adds `fault_detail`.
  void RunEffects(const Effects& effects, std::string_view fault_detail = {});

  /// The button Enter presses: a compute button, the one whose computation reads the field with
  /// the focus, or the first. Empty for a window without one.
  std::string EnterButton() const;

  /// "计算书": the print preview of the chapter of the last calculation made in this window;
  /// a hint instead when there is none yet or the inputs changed since.
  void ShowBook();

  /// A reference window opened from a calculator's field label: a value chosen in its tables
  /// fills that field, as the engineer's edit of it (Ctrl+Z there takes it back), and the status
  /// line says which field. Empty names: the tables fill nothing.
  void SetFillTarget(std::string_view form, std::string_view control);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* BuildBlock(const Block& block, bool holds_last_button);
  void AddItem(const Item& item, QGridLayout* grid, int row, int column);
  QWidget* BuildLabel(const Label& label);
  void RunLabelAction(const Label& label);
  // A calculator keeps its state in the project; the others in their widgets.
  bool Keeps() const;
  // The engineer typed into a field, or the program wrote it.
  void Typed(std::string_view control, QLineEdit* edit, const QString& text);
  void Written(std::string_view control, const QString& text);
  // A table's cell chosen: its value into the fill target.
  void Fill(const QString& value);

  const Window& description_;
  WindowManager& manager_;
  std::map<std::string, QLineEdit*, std::less<>> fields_;
  QLabel* chain_status_ = nullptr;
  // The field a reference window's tables fill, and the line that says so.
  std::string fill_form_;
  std::string fill_control_;
  QLabel* fill_status_ = nullptr;
  std::map<std::string, QRadioButton*, std::less<>> options_;
  // Tab order: what the user fills in, in reading order, then the buttons.
  std::vector<QWidget*> tab_inputs_;
  std::vector<QWidget*> tab_buttons_;

  // The last press that calculated (wrote results or faulted): what the book shows.
  struct CalculatedPress {
    std::string button;
    FormState before;
    Effects effects;
  };
  std::optional<CalculatedPress> last_calculation_;
};

}  // namespace velmora
