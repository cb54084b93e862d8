// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/recalculate.h"

#include "bridge/section_layout.h"

#include "chain/dependencies.h"
#include "chain/links.h"
#include "chain/section_step.h"
#include "common/format_pattern.h"
#include "common/menu.h"
#include "common/registry.h"
#include "common/value_of_text.h"
#include "section/section_texts.h"

namespace velmora {

namespace {

// The design water level window; its trial is what the section's hand-over feeds.
constexpr std::string_view kTrialForm = "Form2";

// Solves the section's level and hands it over: into the trial window when that has been
// calculated, and into the summary's design water level unless the engineer typed their own.
SectionSolve SolveSection(Project& project) {
  SectionSolve solve;
  const std::optional<double> qp = chain::SectionDischarge(project);
  solve.qp = qp.value_or(0.0);
  const chain::SectionPress press = chain::PressSectionHandOver(project.section, qp);
  solve.at = press.at;
  solve.error = press.error;
  solve.handed_over = press.at.has_value() && IsCalculated(project, kTrialForm);
  chain::ApplySectionPress(project, press, solve.handed_over);
  return solve;
}

}  // namespace

bool IsComputation(const Window& window, std::string_view button, const Effects& effects) {
  const Button* found = FindButton(window, button);
  if (found == nullptr || !std::holds_alternative<Handler>(found->action)) return false;
  for (const Effect& e : effects) {
    if (std::holds_alternative<effect::SetField>(e) ||
        std::holds_alternative<effect::SetOtherField>(e) ||
        std::holds_alternative<effect::SetTrialSucceeded>(e) ||
        std::holds_alternative<effect::WriteReport>(e) ||
        std::holds_alternative<effect::Fault>(e)) {
      return true;
    }
  }
  return false;
}

std::string FailureOf(const Effects& effects) {
  if (const effect::Fault* fault = FaultOf(effects)) return fault->text;
  bool rejected = false;
  std::string message;
  for (const Effect& e : effects) {
    if (const auto* trial = std::get_if<effect::SetTrialSucceeded>(&e)) rejected = !trial->value;
    if (const auto* box = std::get_if<effect::Message>(&e)) message = box->text;
  }
  if (!rejected) return {};
  return message.empty() ? std::string("试算未通过") : message;
}

Effects PressInProject(const Project& project, const Window& window, std::string_view button,
                       const FormState& state) {
  if (window.form == "FormLayout" && button == "Command1" && !IsEmpty(project.section)) {
    return PressLayoutOverSection(state, project.section);
  }
  return PressButton(window, button, state);
}

void ApplyPress(Project& project, const Window& window, std::string_view button,
                const Effects& effects) {
  WindowState state = chain::StateIn(project, window);
  state.form = ApplyEffects(std::move(state.form), effects);
  const bool computed = IsComputation(window, button, effects);
  if (computed) state.pressed = std::string(button);
  for (const Effect& e : effects) {
    if (const auto* report = std::get_if<effect::WriteReport>(&e)) state.report = report->lines;
  }
  project.windows[std::string(window.form)] = std::move(state);

  std::vector<chain::LinkChange> handed_over;
  for (const Effect& e : effects) {
    const auto* other = std::get_if<effect::SetOtherField>(&e);
    if (other == nullptr) continue;
    const Window* target = FindWindow(other->form);
    if (target == nullptr || chain::GivesWayToAdoption(project, *other)) continue;
    WindowState target_state = chain::StateIn(project, *target);
    std::string* found = target_state.form.fields.Find(other->control);
    if (found == nullptr) continue;
    std::string& text = *found;
    if (text != other->text) {
      handed_over.push_back({other->form, other->control, text, other->text});
      text = other->text;
    }
    project.windows[other->form] = std::move(target_state);
  }
  if (computed) AfterCalculation(project, window, effects, handed_over);
}

std::vector<chain::LinkChange> AfterCalculation(Project& project, const Window& window,
                                                const Effects& effects,
                                                const std::vector<chain::LinkChange>& handed_over) {
  std::vector<chain::LinkChange> moved = chain::AfterPress(project, window, handed_over);
  if (std::string failure = FailureOf(effects); !failure.empty()) {
    project.chain.failed[std::string(window.form)] = std::move(failure);
  }
  return moved;
}

Recalculation Recalculate(Project& project) {
  Recalculation result;
  // Inputs whose sources changed without a press (the summary's H, a source typed over) follow
  // first; every window is pressed after.
  chain::ApplyLinks(project);
  // Steps that failed in this recalculation, each with the reason its dependents are given.
  std::map<std::string, std::string, std::less<>> blocked;
  const auto blocking = [&blocked, &project](std::string_view form) -> const std::string* {
    for (const auto& [failed, reason] : blocked) {
      if (chain::DependsOn(project, form, failed)) return &reason;
    }
    return nullptr;
  };
  for (std::string_view step : chain::ChainOrder()) {
    if (step == kFrequencyForm) {
      if (!project.frequency.calculated) continue;
      result.frequency = chain::PressFrequencyHandOver(project.frequency);
      chain::ApplyFrequencyPress(project, *result.frequency);
      if (!result.frequency->design) {
        blocked[std::string(step)] = std::string(chain::StepCaption(step)) + "未求得设计流量（" +
                                     result.frequency->error + "）";
      }
      continue;
    }
    if (step == kAdoptForm) {
      if (!IsAdopted(project.adopt)) continue;
      // The adopted method's window pressed again in this round; a typed value stands alone.
      const DischargeMethod* method = FindDischargeMethod(project.adopt.method);
      if (const auto failed = method == nullptr ? blocked.end() : blocked.find(method->form);
          failed != blocked.end()) {
        project.chain.stale[std::string(step)] = failed->second;
        blocked.try_emplace(std::string(step), failed->second);
        continue;
      }
      result.adoption = chain::PressAdoption(project, project.adopt);
      if (result.adoption->value) {
        chain::ApplyAdoption(project, project.adopt, *result.adoption);
      } else {
        project.chain.failed[std::string(step)] = result.adoption->error;
        blocked[std::string(step)] =
            std::string(chain::StepCaption(step)) + "未通过（" + result.adoption->error + "）";
      }
      continue;
    }
    if (step == kSectionForm) {
      if (IsEmpty(project.section)) continue;
      result.section = SolveSection(project);
      if (!result.section->at) {
        blocked[std::string(step)] = std::string(chain::StepCaption(step)) + "未求得设计水位（" +
                                     result.section->error + "）";
      }
      continue;
    }
    const Window* window = FindWindow(step);
    if (window == nullptr) continue;
    const auto it = project.windows.find(window->form);
    if (it == project.windows.end() || it->second.pressed.empty()) continue;
    if (const std::string* reason = blocking(step)) {
      // Not pressed from values an upstream step could not renew.
      project.chain.stale[std::string(step)] = *reason;
      blocked.try_emplace(std::string(step), *reason);
      result.presses.push_back({.window = window,
                                .button = it->second.pressed,
                                .before = it->second.form,
                                .stale = *reason});
      continue;
    }
    const std::string changed = [&] {
      const auto stale = project.chain.stale.find(step);
      return stale == project.chain.stale.end() ? std::string() : stale->second;
    }();
    ProjectPress press{.window = window, .button = it->second.pressed, .before = it->second.form};
    press.effects = PressInProject(project, *window, press.button, press.before);
    ApplyPress(project, *window, press.button, press.effects);
    if (!FailureOf(press.effects).empty()) {
      const bool fault = FaultOf(press.effects) != nullptr;
      // What moved before the step failed, when the chain knows it ("设计流量已改变").
      const bool own_reason = !changed.empty() && changed.ends_with("已改变");
      blocked[std::string(step)] = (own_reason ? changed + "，" : std::string()) +
                                   std::string(chain::StepCaption(step)) +
                                   (fault ? "计算出错" : "未通过");
    }
    result.presses.push_back(std::move(press));
  }
  return result;
}

std::vector<ProjectPress> RecalculateProject(Project& project) {
  return Recalculate(project).presses;
}

}  // namespace velmora
