// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/chain_steps.h"

#include <algorithm>
#include <optional>

#include "chain/adopt_step.h"
#include "chain/dependencies.h"
#include "chain/quantities.h"
#include "chain/scour_summary.h"
#include "common/format_pattern.h"
#include "common/menu.h"
#include "common/registry.h"
#include "common/value_of_text.h"
#include "section/section_texts.h"

namespace velmora::chain {

namespace {

std::string Metres(double value) {
  std::string text = FormatPattern(Real(value), "#####.###");
  if (text.ends_with('.')) text.pop_back();
  if (text.starts_with('.')) text.insert(0, "0");
  if (text.starts_with("-.")) text.insert(1, "0");
  return text;
}

std::optional<double> Number(const FormState& state, std::string_view control) {
  const std::string* text = state.fields.Find(control);
  return text == nullptr ? std::nullopt : WholeNumber(*text);
}

// A discharge window's design discharge: its Qp, else the largest discharge it computed.
std::string DischargeResult(const Window& window, const FormState& state) {
  std::optional<double> largest;
  for (const Field* field : Fields(window)) {
    if (field->role != FieldRole::kResult || field->unit != "m³/s") continue;
    const std::optional<double> value = Number(state, field->control);
    if (!value) continue;
    if (field->symbol == "Q_p") return "Qp = " + Metres(*value) + " m³/s";
    if (!largest || *value > *largest) largest = value;
  }
  return largest ? "Q = " + Metres(*largest) + " m³/s" : std::string();
}

std::string LengthResult(std::string_view form, const FormState& state) {
  for (const Source* source : SourcesOf(Quantity::kLj)) {
    if (source->field.form != form) continue;
    if (const std::optional<double> value = Number(state, source->field.control)) {
      return "Lj = " + Metres(*value) + " m";
    }
  }
  return {};
}

// What the scour windows take from the layout; the deck's elevation.
std::string BridgeResult(std::string_view form, const FormState& state) {
  std::string text;
  const auto add = [&](std::string_view control, std::string_view name, std::string_view unit) {
    if (const std::optional<double> value = Number(state, control)) {
      text += (text.empty() ? "" : "，") + std::string(name) + " = " + Metres(*value);
      text += unit;
    }
  };
  if (form == "FormLayout") {
    add("Text21", "μ", "");
    add("Text25", "λ", "");
  } else {
    add("Text29", "Hmin", " m");
  }
  return text;
}

// The governing scour of a pier or abutment window: its lowest scour line when H is known,
// else its total depth.
std::string ScourResult(std::string_view form, const ScourSummary& summary) {
  std::string text;
  for (const ScourElement& e : summary.elements) {
    if (e.key != form && !e.key.starts_with(std::string(form) + ".")) continue;
    if (!text.empty()) text += "；";
    const ScourFormula& governing = e.formulas[e.governing];
    text += e.scour_line ? "最低冲刷线 " + Metres(*e.scour_line) + " m"
                         : "总冲刷深度 " + Metres(governing.total) + " m";
  }
  return text;
}

// The frequency analysis: the chosen design frequency's Qp, or why there is none.
void FrequencyStep(const FrequencyTexts& texts, ChainStep& step) {
  if (!texts.calculated) return;
  try {
    const FrequencyResult result = AnalyseFrequency(texts);
    step.state = StepState::kCalculated;
    const DesignRow* chosen = ChosenRow(result, texts.chosen_p);
    if (chosen == nullptr) {
      step.result = "未选定设计频率";
      return;
    }
    // In the digits it is handed over with (a single), so that it reads as the trial's Qp.
    std::string q = FormatPattern(ToSingle(Real(chosen->q)), "#####.###");
    if (q.ends_with('.')) q.pop_back();
    const std::string p = GeneralText(Real(chosen->p_percent));
    step.result = "Qp = " + q + " m³/s（P = " + p + "%）";
  } catch (const FrequencyError& e) {
    step.state = StepState::kFailed;
    step.reason = e.what();
  }
}

}  // namespace

std::string_view StateText(StepState state) {
  switch (state) {
    case StepState::kNotCalculated:
      return "未计算";
    case StepState::kCalculated:
      return "已计算";
    case StepState::kStale:
      return "需重新计算";
    case StepState::kFailed:
      return "计算失败";
  }
  return {};
}

std::vector<ChainStep> ChainSteps(const Project& project) {
  std::vector<ChainStep> steps;
  const ScourSummary summary = SummarizeScour(project);
  for (std::string_view form : ChainOrder()) {
    ChainStep step{.form = std::string(form), .caption = std::string(StepCaption(form))};
    if (form == kFrequencyForm) {
      if (IsEmpty(project.frequency)) continue;
      FrequencyStep(project.frequency, step);
      steps.push_back(std::move(step));
      continue;
    }
    if (form == kSectionForm) {
      if (IsEmpty(project.section)) continue;
      step.state = StepState::kCalculated;
      try {
        InputOf(project.section);
      } catch (const SectionError& e) {
        step.state = StepState::kFailed;
        step.reason = e.what();
      }
      if (!project.chain.summary.water_level.empty() &&
          !project.chain.overridden.contains(kSummaryLevelKey)) {
        step.result = "H = " + project.chain.summary.water_level + " m";
      }
      steps.push_back(std::move(step));
      continue;
    }
    if (form == kAdoptForm) {
      if (!IsAdopted(project.adopt)) continue;
      step.state = StepState::kCalculated;
      if (const auto failed = project.chain.failed.find(form);
          failed != project.chain.failed.end()) {
        step.state = StepState::kFailed;
        step.reason = failed->second;
      } else if (const std::optional<std::string> stale = StaleReason(project, form)) {
        step.state = StepState::kStale;
        step.reason = *stale;
      }
      if (const std::optional<double> qp = AdoptedValue(project)) {
        step.result = "Qp = " + Metres(*qp) + " m³/s（" + AdoptedFrom(project.adopt) + "）";
      }
      steps.push_back(std::move(step));
      continue;
    }
    if (form == kSummaryForm) {
      if (summary.elements.empty()) continue;
      step.state = StepState::kCalculated;
      std::optional<double> lowest;
      for (const ScourElement& e : summary.elements) {
        if (!e.stale.empty()) step.state = StepState::kStale;
        if (e.scour_line && (!lowest || *e.scour_line < *lowest)) lowest = e.scour_line;
      }
      if (step.state == StepState::kStale) step.reason = "有墩台需重新计算";
      if (summary.water_level) step.result = "H = " + Metres(*summary.water_level) + " m";
      if (lowest) {
        step.result +=
            (step.result.empty() ? "" : "，") + std::string("最低冲刷线 ") + Metres(*lowest) + " m";
      }
      steps.push_back(std::move(step));
      continue;
    }
    const Window* window = FindWindow(form);
    const auto held = project.windows.find(form);
    if (window == nullptr || held == project.windows.end()) continue;
    const WindowState& state = held->second;
    if (!state.pressed.empty()) {
      step.state = StepState::kCalculated;
      if (const auto failed = project.chain.failed.find(form);
          failed != project.chain.failed.end()) {
        step.state = StepState::kFailed;
        step.reason = failed->second;
      }
      if (const std::optional<std::string> stale = StaleReason(project, form)) {
        step.state = StepState::kStale;
        step.reason = *stale;
      }
    }
    const auto in = [&](auto list) {
      const auto windows = list();
      return std::find(windows.begin(), windows.end(), window) != windows.end();
    };
    if (step.state != StepState::kNotCalculated) {
      if (in(DischargeWindows)) {
        step.result = DischargeResult(*window, state.form);
      } else if (in(OpeningWindows)) {
        step.result = LengthResult(form, state.form);
      } else if (in(ScourWindows)) {
        step.result = ScourResult(form, summary);
      } else if (in(BridgeWindows)) {
        step.result = BridgeResult(form, state.form);
      } else if (const std::optional<double> qp = Number(state.form, "Text13")) {
        step.result = "Qp = " + Metres(*qp) + " m³/s";  // the design water level's trial
      }
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace velmora::chain
