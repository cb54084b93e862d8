// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_manager.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "chain/links.h"
#include "chain/quantities.h"
#include "chain/recalculate.h"
#include "common/menu.h"
#include "common/registry.h"
#include "shell/chain_view.h"
#include "shell/form_window.h"
#include "shell/main_window.h"
#include "shell/project_session.h"
#include "shell/scour_summary_window.h"
#include "shell/screen_fit.h"
#include "shell/section_window.h"
#include "shell/text.h"

namespace velmora {

WindowManager::WindowManager() : project_(std::make_unique<ProjectSession>(*this)) {}

WindowManager::~WindowManager() {
  for (auto& [form, window] : windows_) delete window.data();
}

namespace {

bool IsCalculator(const QWidget* widget) {
  const auto* form = qobject_cast<const FormWindow*>(widget);
  return form != nullptr && KeepsState(form->description());
}

const Window* CalculatorWindow(std::string_view form) {
  const Window* description = FindWindow(form);
  return description != nullptr && KeepsState(*description) ? description : nullptr;
}

// The texts and the option into a built window.
void Fill(FormWindow& window, const FormState& state) {
  for (const auto& [control, text] : state.fields) window.SetFieldText(control, Q(text));
  for (auto* radio : window.findChildren<QRadioButton*>()) {
    // Exclusive buttons cannot all be turned off one by one.
    radio->setAutoExclusive(false);
    radio->setChecked(radio->objectName() == Q(state.selected_option));
    radio->setAutoExclusive(true);
  }
}

}  // namespace

QWidget* WindowManager::Create(std::string_view form) {
  if (form == kSectionForm) {
    auto* widget = new SectionWindow(*this);
    if (project_ && !IsEmpty(project_->section())) {
      // Filling the window from the project changes nothing the project keeps.
      const QSignalBlocker quiet(this);
      widget->SetTexts(project_->section());
    }
    Adopt(form, widget);
    // The section belongs to the project like a calculator's state.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    return widget;
  }
  if (form == chain::kSummaryForm) {
    auto* summary = new ScourSummaryWindow(*this);
    Adopt(form, summary);
    return summary;
  }
  const Window* description = FindWindow(form);
  if (description == nullptr) return nullptr;
  QWidget* widget = nullptr;
  if (description->kind == WindowKind::kMain) {
    widget = new MainWindow(*description, *this);
  } else {
    widget = new FormWindow(*description, *this);
  }
  Adopt(form, widget);
  if (IsCalculator(widget)) {
    auto* window = static_cast<FormWindow*>(widget);
    // A calculator's state belongs to the project: closing only hides the window.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    // Taking over the state kept so far changes nothing the project keeps.
    const auto kept = unbuilt_.find(form);
    const bool had_state = kept != unbuilt_.end();
    if (had_state) {
      Fill(*window, kept->second);
      unbuilt_.erase(kept);
    }
    for (auto* edit : widget->findChildren<QLineEdit*>()) {
      connect(edit, &QLineEdit::textChanged, this, &WindowManager::Changed);
    }
    for (auto* radio : widget->findChildren<QRadioButton*>()) {
      connect(radio, &QRadioButton::toggled, this, &WindowManager::Changed);
    }
    if (project_) {
      // A kept state has its links already; the window only needs to show them.
      if (had_state) {
        ShowChain(*this);
      } else {
        ChainWindowOpened(*this, *window);
      }
    }
  }
  return widget;
}

void WindowManager::Adopt(std::string_view name, QWidget* window) {
  // Closing any other window discards its controls; the next opening starts afresh.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setObjectName(Q(name));
  windows_[std::string(name)] = window;
}

QWidget* WindowManager::Find(std::string_view form) const {
  const auto it = windows_.find(form);
  return it == windows_.end() ? nullptr : it->second.data();
}

std::optional<QString> WindowManager::FieldText(std::string_view form,
                                                std::string_view control) const {
  if (const auto kept = unbuilt_.find(form); kept != unbuilt_.end()) {
    const auto field = kept->second.fields.find(control);
    return field == kept->second.fields.end() ? QString() : Q(field->second);
  }
  if (const auto* window = qobject_cast<const FormWindow*>(Find(form))) {
    return window->FieldText(control);
  }
  return std::nullopt;
}

FormState* WindowManager::Unbuilt(std::string_view form, bool& changed) {
  if (const auto kept = unbuilt_.find(form); kept != unbuilt_.end()) return &kept->second;
  const Window* description = CalculatorWindow(form);
  if (description == nullptr || Find(form) != nullptr) return nullptr;
  const FormState defaults = DefaultState(*description);
  // What a window built now would show: the defaults, and what the chain already knows.
  FormState state =
      project_ ? chain::Linked(project_->Snapshot(), *description, defaults) : defaults;
  changed = state.fields != defaults.fields;
  return &unbuilt_.emplace(std::string(form), std::move(state)).first->second;
}

QWidget* WindowManager::Instance(std::string_view form) {
  if (QWidget* existing = Find(form)) return existing;
  return Create(form);
}

QWidget* WindowManager::Open(std::string_view form) {
  QWidget* window = Instance(form);
  if (window == nullptr) return nullptr;
  if (window->isMinimized()) window->showNormal();
  const bool first = !window->isVisible();
  if (first) FitToScreen(window);
  window->show();
  if (first) KeepOnScreen(window);
  window->raise();
  window->activateWindow();
  return window;
}

void WindowManager::SetField(std::string_view form, std::string_view control, const QString& text) {
  bool changed = false;
  if (FormState* kept = Unbuilt(form, changed)) {
    const auto field = kept->fields.find(control);
    if (field != kept->fields.end() && field->second != U(text)) {
      field->second = U(text);
      changed = true;
    }
    if (changed) emit Changed();
  } else if (auto* target = qobject_cast<FormWindow*>(Instance(form))) {
    target->SetFieldText(control, text);
  }
}

void WindowManager::SelectOption(std::string_view form, std::string_view option) {
  bool changed = false;
  if (FormState* kept = Unbuilt(form, changed)) {
    if (FindOption(*FindWindow(form), option) != nullptr && kept->selected_option != option) {
      kept->selected_option = option;
      changed = true;
    }
    if (changed) emit Changed();
  } else if (auto* target = qobject_cast<FormWindow*>(Instance(form))) {
    target->SelectOption(option);
  }
}

bool WindowManager::TrialSucceeded(std::string_view form) const {
  const auto it = trial_succeeded_.find(form);
  return it != trial_succeeded_.end() && it->second;
}

void WindowManager::SetTrialSucceeded(std::string_view form, bool value) {
  trial_succeeded_[std::string(form)] = value;
  emit Changed();
}

void WindowManager::NotePress(std::string_view form, std::string_view button,
                              const Effects& effects) {
  const Window* description = FindWindow(form);
  if (description == nullptr || !KeepsState(*description)) return;
  if (IsComputation(*description, button, effects)) pressed_[std::string(form)] = button;
  for (const Effect& e : effects) {
    if (const auto* report = std::get_if<effect::WriteReport>(&e)) {
      reports_[std::string(form)] = report->lines;
    }
  }
  emit Changed();
}

bool WindowManager::Calculated(std::string_view form) const {
  const auto it = pressed_.find(form);
  return it != pressed_.end() && !it->second.empty();
}

std::map<std::string, WindowState, std::less<>> WindowManager::WindowStates() const {
  std::map<std::string, WindowState, std::less<>> states;
  const auto add = [&](const std::string& form, const Window& description, FormState held) {
    WindowState state{.form = std::move(held)};
    state.form.trial_succeeded = TrialSucceeded(form);
    if (const auto it = pressed_.find(form); it != pressed_.end()) state.pressed = it->second;
    if (const auto it = reports_.find(form); it != reports_.end()) state.report = it->second;
    if (IsTouched(description, state)) states.emplace(form, std::move(state));
  };
  for (const auto& [form, kept] : unbuilt_) add(form, *FindWindow(form), kept);
  for (const auto& [form, widget] : windows_) {
    // A window being built holds its defaults until it has taken the kept state over.
    if (!IsCalculator(widget) || unbuilt_.contains(form)) continue;
    const auto* window = qobject_cast<const FormWindow*>(widget.data());
    add(form, window->description(), window->State());
  }
  return states;
}

void WindowManager::SetWindowState(std::string_view form, const WindowState& state) {
  const Window* description = CalculatorWindow(form);
  if (description == nullptr) return;
  if (auto* window = qobject_cast<FormWindow*>(Find(form))) {
    Fill(*window, state.form);
  } else {
    auto [kept, fresh] = unbuilt_.try_emplace(std::string(form));
    if (fresh) kept->second = DefaultState(*description);
    // Only what the window has, as its widgets would take it.
    for (const auto& [control, text] : state.form.fields) {
      if (const auto field = kept->second.fields.find(control);
          field != kept->second.fields.end()) {
        field->second = text;
      }
    }
    kept->second.selected_option = FindOption(*description, state.form.selected_option) != nullptr
                                       ? state.form.selected_option
                                       : std::string();
  }
  trial_succeeded_[std::string(form)] = state.form.trial_succeeded;
  pressed_[std::string(form)] = state.pressed;
  reports_[std::string(form)] = state.report;
  emit Changed();
}

void WindowManager::ResetCalculators() {
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (IsCalculator(it->second) || it->first == kSectionForm) {
      it->second->hide();
      it->second->deleteLater();
      it = windows_.erase(it);
    } else {
      ++it;
    }
  }
  unbuilt_.clear();
  trial_succeeded_.clear();
  pressed_.clear();
  reports_.clear();
  emit Changed();
}

void WindowManager::Quit() {
  if (!project_->ConfirmLeave()) return;
  // Quit runs inside a handler of one of these windows: let them go once it has returned.
  for (auto& [form, window] : windows_) {
    if (window) {
      window->hide();
      window->deleteLater();
    }
  }
  windows_.clear();
  QCoreApplication::exit(0);
}

}  // namespace velmora
