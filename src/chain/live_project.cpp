// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/live_project.h"

#include <algorithm>

#include "chain/dependencies.h"
#include "chain/follow_edit.h"
#include "chain/links.h"
#include "chain/quantities.h"
#include "common/registry.h"
#include "section/section_texts.h"

namespace velmora {

namespace {

const Window* Calculator(std::string_view form) {
  const Window* window = FindWindow(form);
  return window != nullptr && KeepsState(*window) ? window : nullptr;
}

// The windows' part of a change: fields whose text differs, forms whose other state does. A
// window the project does not hold counts as its defaults, as a fresh window shows them.
void DiffWindows(const std::map<std::string, WindowState, std::less<>>& before,
                 const std::map<std::string, WindowState, std::less<>>& after,
                 ProjectChange& change) {
  std::vector<std::string_view> forms;
  forms.reserve(before.size() + after.size());
  for (const auto& [form, state] : before) forms.push_back(form);
  for (const auto& [form, state] : after) forms.push_back(form);
  std::sort(forms.begin(), forms.end());
  forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
  for (std::string_view form : forms) {
    const Window* window = Calculator(form);
    if (window == nullptr) continue;
    const auto held_before = before.find(form);
    const auto held_after = after.find(form);
    const WindowState defaults{.form = DefaultState(*window)};
    const WindowState& a = held_before == before.end() ? defaults : held_before->second;
    const WindowState& b = held_after == after.end() ? defaults : held_after->second;
    const std::span<const Field* const> fields = FieldList(*window);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (a.form.fields[i] != b.form.fields[i])
        change.fields.emplace_back(std::string(form), std::string(fields[i]->control));
    }
    if (a.form.selected_option != b.form.selected_option ||
        a.form.trial_succeeded != b.form.trial_succeeded || a.pressed != b.pressed ||
        a.report != b.report) {
      change.forms.emplace_back(form);
    }
  }
}

}  // namespace

template <typename Operation>
ProjectChange LiveProject::Track(Operation&& operation) {
  // A project holds a few dozen short texts a window: comparing them is cheaper than
  // following every write the chain makes.
  const auto windows = project_.windows;
  const ChainState chain = project_.chain;
  operation();
  ProjectChange change;
  DiffWindows(windows, project_.windows, change);
  change.chain = chain != project_.chain;
  if (!change.Empty()) ++revision_;
  return change;
}

void LiveProject::Replace(Project project) {
  project_ = std::move(project);
  ++revision_;
  saved_revision_ = revision_;
}

void LiveProject::Put(const Window& window, WindowState state) {
  const auto held = project_.windows.find(window.form);
  if (held != project_.windows.end()) {
    held->second = std::move(state);
  } else if (IsTouched(window, state)) {
    // A window not held that a write leaves as it was stays out of the project.
    project_.windows.emplace(std::string(window.form), std::move(state));
  }
}

WindowState LiveProject::StateOf(const Window& window) const {
  return chain::StateIn(project_, window);
}

std::string LiveProject::Text(std::string_view form, std::string_view control) const {
  const Window* window = Calculator(form);
  if (window == nullptr) return {};
  if (const auto held = project_.windows.find(form); held != project_.windows.end()) {
    return held->second.form.fields.Text(control);
  }
  return StateOf(*window).form.fields.Text(control);
}

ProjectChange LiveProject::Hold(std::string_view form) {
  const Window* window = Calculator(form);
  if (window == nullptr || project_.windows.contains(form)) return {};
  return Track([&] { project_.windows.emplace(std::string(form), StateOf(*window)); });
}

ProjectChange LiveProject::Write(std::string_view form, std::string_view control,
                                 std::string text) {
  const Window* window = Calculator(form);
  if (window == nullptr || FindField(*window, control) == nullptr) return {};
  return Track([&] {
    WindowState state = StateOf(*window);
    state.form.fields.At(control) = std::move(text);
    Put(*window, std::move(state));
  });
}

ProjectChange LiveProject::Edit(std::string_view form, std::string_view control, std::string text) {
  const Window* window = Calculator(form);
  const Field* field = window == nullptr ? nullptr : FindField(*window, control);
  if (field == nullptr) return {};
  return Track([&] {
    WindowState state = StateOf(*window);
    // Typed text may already be written (a widget reports the change before the typing).
    state.form.fields.At(control) = std::move(text);
    for (const effect::SetField& set : chain::FollowEdit(*window, state.form, control)) {
      state.form.fields.At(set.control) = set.text;
    }
    Put(*window, std::move(state));
    if (field->role == FieldRole::kInput && IsCalculated(project_, form) &&
        !project_.chain.stale.contains(form)) {
      // Results from other inputs: this window and every one downstream wait for a new press.
      chain::MarkStale(
          project_, form,
          chain::ChangedReason(form, {{std::string(form), std::string(control), {}, {}}}));
    }
    if (chain::LinkAt(form, control) != nullptr) chain::Override(project_, form, control);
  });
}

ProjectChange LiveProject::Select(std::string_view form, std::string_view option) {
  const Window* window = Calculator(form);
  if (window == nullptr || FindOption(*window, option) == nullptr) return {};
  return Track([&] {
    WindowState state = StateOf(*window);
    if (state.form.selected_option == option) return;
    state.form.selected_option = option;
    Put(*window, std::move(state));
  });
}

LivePress LiveProject::Press(std::string_view form, std::string_view button) {
  LivePress press;
  const Window* window = FindWindow(form);
  if (window == nullptr) return press;
  press.before = StateOf(*window).form;
  press.effects = PressInProject(project_, *window, button, press.before);
  if (!KeepsState(*window)) return press;
  press.change = Track([&] { ApplyPress(project_, *window, button, press.effects); });
  return press;
}

ProjectChange LiveProject::Relink(std::string_view form, std::string_view control) {
  return Track([&] { chain::Relink(project_, form, control); });
}

ProjectChange LiveProject::SetSection(SectionTexts section) {
  if (section == project_.section) return {};
  project_.section = std::move(section);
  ++revision_;
  ProjectChange change{.section = true};
  // The layout measured its water on the section: its results, and what follows them, wait for
  // a new press.
  if (IsCalculated(project_, "FormLayout") && !project_.chain.stale.contains("FormLayout")) {
    chain::MarkStale(project_, "FormLayout", "实测断面已改变");
    change.chain = true;
  }
  return change;
}

std::pair<chain::SectionPress, ProjectChange> LiveProject::HandOverSection() {
  std::optional<double> qp;
  try {
    qp = InputOf(project_.section).qp;
  } catch (const SectionError&) {
    // The press says what is wrong with the section.
  }
  chain::SectionPress press = chain::PressSectionHandOver(project_.section, qp);
  ProjectChange change =
      Track([&] { chain::ApplySectionPress(project_, press, /*into_trial=*/true); });
  return {std::move(press), std::move(change)};
}

ProjectChange LiveProject::SetFrequency(FrequencyTexts frequency) {
  if (frequency == project_.frequency) return {};
  project_.frequency = std::move(frequency);
  ++revision_;
  return ProjectChange{.frequency = true};
}

std::pair<chain::FrequencyPress, ProjectChange> LiveProject::HandOverFrequency() {
  chain::FrequencyPress press = chain::PressFrequencyHandOver(project_.frequency);
  ProjectChange change = Track([&] { chain::ApplyFrequencyPress(project_, press); });
  return {std::move(press), std::move(change)};
}

ProjectChange LiveProject::SetSummary(const SummaryInputs& summary) {
  return Track([&] {
    ChainState& chain = project_.chain;
    if (summary.water_level != chain.summary.water_level && !IsEmpty(project_.section)) {
      // Typed over the surveyed section's level, H is the engineer's from now on.
      chain.overridden.insert(std::string(chain::kSummaryLevelKey));
    }
    chain.summary = summary;
    // H feeds the abutment windows' design water level.
    chain::ApplyLinksFrom(project_, chain::kSummaryForm);
  });
}

ProjectChange LiveProject::RelinkSummaryLevel() {
  return Track([&] { chain::RelinkSectionLevel(project_); });
}

std::pair<chain::AdoptPress, ProjectChange> LiveProject::Adopt(const Adoption& adoption) {
  const Adoption before = project_.adopt;
  chain::AdoptPress press;
  ProjectChange change;
  if (!IsAdopted(adoption)) {
    change = Track([&] {
      if (IsAdopted(project_.adopt)) chain::WithdrawAdoption(project_);
      project_.adopt.reason = adoption.reason;
    });
  } else {
    press = chain::PressAdoption(project_, adoption);
    if (!press.value) return {std::move(press), ProjectChange{}};
    change = Track([&] { chain::ApplyAdoption(project_, adoption, press); });
  }
  if (project_.adopt != before) {
    if (change.Empty()) ++revision_;
    change.adopt = true;
  }
  return {std::move(press), std::move(change)};
}

ProjectChange LiveProject::SetAdoptionReason(std::string reason) {
  if (reason == project_.adopt.reason) return {};
  project_.adopt.reason = std::move(reason);
  ++revision_;
  return ProjectChange{.adopt = true};
}

ProjectChange LiveProject::SetInfo(const ProjectInfo& info) {
  if (info == project_.info) return {};
  project_.info = info;
  ++revision_;
  return ProjectChange{.info = true};
}

ProjectChange LiveProject::SetTool(std::string_view tool, std::string json) {
  const auto it = project_.tools.find(tool);
  if (json.empty()) {
    if (it == project_.tools.end()) return {};
    project_.tools.erase(it);
  } else if (it != project_.tools.end() && it->second == json) {
    return {};
  } else {
    project_.tools[std::string(tool)] = std::move(json);
  }
  ++revision_;
  // Not shown by any window: counted, nothing to repaint.
  return {};
}

std::pair<Recalculation, ProjectChange> LiveProject::RecalculateAll() {
  Recalculation recalculation;
  ProjectChange change = Track([&] { recalculation = Recalculate(project_); });
  return {std::move(recalculation), std::move(change)};
}

}  // namespace velmora
