// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_manager.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "chain/links.h"
#include "chain/quantities.h"
#include "chain/recalculate.h"
#include "common/menu.h"
#include "common/registry.h"
#include "shell/adopt_window.h"
#include "shell/chain_view.h"
#include "shell/form_window.h"
#include "shell/frequency_window.h"
#include "shell/layout_drawing.h"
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

}  // namespace

QWidget* WindowManager::Create(std::string_view form) {
  if (form == kSectionForm) {
    auto* widget = new SectionWindow(*this);
    if (project_ && !IsEmpty(project_->project().section)) {
      widget->SetTexts(project_->project().section);
    }
    Adopt(form, widget);
    // The section belongs to the project like a calculator's state.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    return widget;
  }
  if (form == kFrequencyForm) {
    auto* widget = new FrequencyWindow(*this);
    if (project_) widget->SetTexts(project_->project().frequency);
    Adopt(form, widget);
    // The analysis belongs to the project like a calculator's state.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    return widget;
  }
  if (form == chain::kSummaryForm) {
    auto* summary = new ScourSummaryWindow(*this);
    Adopt(form, summary);
    return summary;
  }
  if (form == kAdoptForm) {
    // Everything it shows is the project's: closed, it is built afresh.
    auto* adoption = new AdoptWindow(*this);
    Adopt(form, adoption);
    return adoption;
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
  if (form == "FormLayout" && project_) {
    auto* drawing = new LayoutDrawing;
    drawing->SetFigure(LayoutFigureOf(project_->project()));
    static_cast<FormWindow*>(widget)->AddFigure(drawing);
  }
  if (IsCalculator(widget)) {
    // A calculator's state belongs to the project: closing only hides the window.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    if (project_) {
      // Shown, the window holds its state in the project, so that the links reach it.
      ProjectSession& session = *project_;
      const ProjectChange held = session.live().Hold(form);
      auto* window = static_cast<FormWindow*>(widget);
      window->ShowState(session.live().StateOf(*description));
      ShowChain(*this);
      session.Publish(held);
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
  const Window* description = CalculatorWindow(form);
  if (description == nullptr || Fields(*description).empty()) return std::nullopt;
  if (!project_->project().windows.contains(form) && Find(form) == nullptr) return std::nullopt;
  return Q(project_->live().Text(form, control));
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
  project_->Publish(project_->live().Write(form, control, U(text)));
}

void WindowManager::SelectOption(std::string_view form, std::string_view option) {
  project_->Publish(project_->live().Select(form, option));
}

bool WindowManager::TrialSucceeded(std::string_view form) const {
  const auto& windows = project_->project().windows;
  const auto it = windows.find(form);
  return it != windows.end() && it->second.form.trial_succeeded;
}

bool WindowManager::Calculated(std::string_view form) const {
  return IsCalculated(project_->project(), form);
}

void WindowManager::Repaint(const ProjectChange& change) {
  const LiveProject& live = project_->live();
  for (const auto& [form, control] : change.fields) {
    if (auto* window = qobject_cast<FormWindow*>(Find(form))) {
      window->ShowField(control, Q(live.Text(form, control)));
    }
  }
  for (const std::string& form : change.forms) {
    auto* window = qobject_cast<FormWindow*>(Find(form));
    if (window != nullptr && KeepsState(window->description())) {
      window->ShowOption(live.StateOf(window->description()).form.selected_option);
    }
  }
  if (change.chain || !change.fields.empty() || !change.forms.empty()) ShowChain(*this);
  if (auto* summary = qobject_cast<ScourSummaryWindow*>(Find(chain::kSummaryForm));
      summary != nullptr && summary->isVisible()) {
    summary->Refresh();
  }
  if (auto* layout = Find("FormLayout"); layout != nullptr && !change.Empty()) {
    if (auto* drawing = layout->findChild<LayoutDrawing*>()) {
      drawing->SetFigure(LayoutFigureOf(project_->project()));
    }
  }
  if (change.section) {
    if (auto* section = qobject_cast<SectionWindow*>(Find(kSectionForm))) {
      section->SetTexts(project_->project().section);
    }
  }
  if (change.frequency) {
    if (auto* frequency = qobject_cast<FrequencyWindow*>(Find(kFrequencyForm))) {
      frequency->SetTexts(project_->project().frequency);
    }
  }
  // The methods' discharges come from the windows' fields, the adoption from the project.
  if (!change.Empty()) {
    if (auto* adoption = qobject_cast<AdoptWindow*>(Find(kAdoptForm))) adoption->Refresh();
  }
}

void WindowManager::ResetCalculators() {
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (IsCalculator(it->second) || it->first == kSectionForm || it->first == kFrequencyForm ||
        it->first == kAdoptForm) {
      it->second->hide();
      it->second->deleteLater();
      it = windows_.erase(it);
    } else {
      ++it;
    }
  }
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
