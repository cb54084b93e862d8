// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/adopt_step.h"

#include <cmath>
#include <cstdio>

#include "chain/dependencies.h"
#include "chain/frequency_step.h"
#include "chain/recalculate.h"
#include "common/format_pattern.h"
#include "common/menu.h"
#include "common/registry.h"
#include "common/value_of_text.h"

namespace velmora::chain {

namespace {

// The design water level window's design discharge, which the rainstorm window writes too.
constexpr std::string_view kTrialForm = "Form2";
constexpr std::string_view kTrialQp = "Text13";
constexpr std::string_view kTitle = "设计流量的确定";

// A method's discharge as the project holds it: its window's field, or the frequency analysis's
// chosen Qp as the analysis hands it over.
std::optional<std::string> MethodText(const Project& project, const DischargeMethod& method) {
  if (method.form == kFrequencyForm) {
    if (!project.frequency.calculated) return std::nullopt;
    for (const Effect& e : PressFrequencyHandOver(project.frequency).effects) {
      if (const auto* write = std::get_if<effect::SetOtherField>(&e)) return write->text;
    }
    return std::nullopt;
  }
  const auto window = project.windows.find(method.form);
  if (window == project.windows.end()) return std::nullopt;
  const std::string* text = window->second.form.fields.Find(method.control);
  return text == nullptr ? std::nullopt : std::optional<std::string>(*text);
}

// Why a method's window gives no current discharge; empty when it does.
std::string NotCurrent(const Project& project, std::string_view form) {
  if (!IsCalculated(project, form)) return std::string(StepCaption(form)) + "尚未计算";
  if (const auto failed = project.chain.failed.find(form); failed != project.chain.failed.end()) {
    return std::string(StepCaption(form)) + "未通过";
  }
  if (const std::optional<std::string> stale = StaleReason(project, form)) {
    return stale->empty() ? std::string(StepCaption(form)) + "需重新计算" : *stale;
  }
  return {};
}

std::string Written(double value) { return FormatPattern(Real(value), "#####.###"); }

AdoptPress Refused(std::string error) {
  AdoptPress press;
  press.error = std::move(error);
  press.effects.emplace_back(effect::Message{std::string(kTitle), press.error});
  return press;
}

}  // namespace

std::vector<MethodResult> MethodResults(const Project& project) {
  std::vector<MethodResult> results;
  for (const DischargeMethod& method : DischargeMethods()) {
    if (!IsCalculated(project, method.form)) continue;
    const std::optional<std::string> text = MethodText(project, method);
    const std::optional<double> value = text ? WholeNumber(*text) : std::nullopt;
    if (!value) continue;
    results.push_back({.method = &method,
                       .text = *text,
                       .value = *value,
                       .stale = NotCurrent(project, method.form)});
  }
  return results;
}

std::optional<double> Deviation(double value, double adopted) {
  if (!(adopted > 0.0)) return std::nullopt;
  return (value - adopted) / adopted;
}

bool FarFromAdopted(double value, double adopted) {
  const std::optional<double> deviation = Deviation(value, adopted);
  return deviation && std::abs(*deviation) > kAdoptedSpread;
}

std::string DeviationText(std::optional<double> deviation) {
  if (!deviation) return "—";
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.1f", std::abs(*deviation) * 100.0);
  const std::string text(digits);
  if (text == "0.0") return text + "%";
  return (*deviation > 0.0 ? "+" : "−") + text + "%";
}

AdoptPress PressAdoption(const Project& project, const Adoption& adoption) {
  double value = 0.0;
  if (!adoption.method.empty()) {
    const DischargeMethod* method = FindDischargeMethod(adoption.method);
    if (method == nullptr) return Refused("本程序没有所选的计算方法");
    if (std::string why = NotCurrent(project, method->form); !why.empty()) {
      return Refused(std::string(method->caption) + "的流量不能采用：" + why);
    }
    const std::optional<std::string> text = MethodText(project, *method);
    const std::optional<double> shown = text ? WholeNumber(*text) : std::nullopt;
    if (!shown || !(*shown > 0.0)) {
      return Refused(std::string(method->caption) + "没有可采用的流量（须为正数）");
    }
    value = *shown;
  } else {
    const std::optional<double> typed = WholeNumber(adoption.value);
    if (!typed || !(*typed > 0.0)) return Refused("请填写采用的设计流量Qp（m³/s，正数）");
    value = *typed;
  }
  AdoptPress press;
  press.value = value;
  press.text = Written(value);
  press.effects.emplace_back(
      effect::SetOtherField{std::string(kTrialForm), std::string(kTrialQp), press.text});
  return press;
}

std::vector<LinkChange> ApplyAdoption(Project& project, const Adoption& adoption,
                                      const AdoptPress& press) {
  std::vector<LinkChange> changes;
  if (!press.value) return changes;
  project.adopt = adoption;
  // A method's discharge is kept as handed over: a new one since says the choice is not current.
  if (!adoption.method.empty()) project.adopt.value = press.text;
  project.chain.stale.erase(std::string(kAdoptForm));
  project.chain.failed.erase(std::string(kAdoptForm));
  WindowState trial = StateIn(project, *FindWindow(kTrialForm));
  for (const Effect& e : press.effects) {
    const auto* write = std::get_if<effect::SetOtherField>(&e);
    if (write == nullptr) continue;
    std::string& current = trial.form.fields.At(write->control);
    if (current != write->text)
      changes.push_back({write->form, write->control, current, write->text});
    current = write->text;
  }
  project.windows[std::string(kTrialForm)] = std::move(trial);
  if (!changes.empty()) MarkStale(project, kTrialForm, ChangedReason(kTrialForm, changes));
  return changes;
}

void WithdrawAdoption(Project& project) {
  project.adopt.method.clear();
  project.adopt.value.clear();
  project.chain.stale.erase(std::string(kAdoptForm));
  project.chain.failed.erase(std::string(kAdoptForm));
  // In the chain's order, as a recalculation hands them over: the analysis, then the windows,
  // their results standing as they are (pressed again on the same inputs, they only write anew).
  if (project.frequency.calculated) {
    ApplyFrequencyPress(project, PressFrequencyHandOver(project.frequency));
  }
  for (const Window* window : DischargeWindows()) {
    const auto held = project.windows.find(window->form);
    if (held == project.windows.end() || held->second.pressed.empty() ||
        !NotCurrent(project, window->form).empty()) {
      continue;
    }
    const std::string button = held->second.pressed;
    const Effects effects = PressButton(*window, button, held->second.form);
    for (const Effect& e : effects) {
      const auto* write = std::get_if<effect::SetOtherField>(&e);
      if (write != nullptr && write->form == kTrialForm && write->control == kTrialQp) {
        ApplyPress(project, *window, button, effects);
        break;
      }
    }
  }
}

bool GivesWayToAdoption(const Project& project, const effect::SetOtherField& write) {
  return IsAdopted(project.adopt) && write.form == kTrialForm && write.control == kTrialQp;
}

std::optional<std::string> AdoptionStale(const Project& project) {
  if (!IsAdopted(project.adopt)) return std::nullopt;
  if (const auto own = project.chain.stale.find(kAdoptForm); own != project.chain.stale.end()) {
    return own->second;
  }
  const DischargeMethod* method = FindDischargeMethod(project.adopt.method);
  if (method == nullptr) return std::nullopt;
  if (std::string why = NotCurrent(project, method->form); !why.empty()) return why;
  const std::optional<std::string> text = MethodText(project, *method);
  const std::optional<double> now = text ? WholeNumber(*text) : std::nullopt;
  if (!now || Written(*now) != project.adopt.value) {
    return std::string(method->caption) + "的流量已改变";
  }
  return std::nullopt;
}

std::optional<double> AdoptedValue(const Project& project) {
  if (!IsAdopted(project.adopt)) return std::nullopt;
  return WholeNumber(project.adopt.value);
}

std::string AdoptedFrom(const Adoption& adoption) {
  if (const DischargeMethod* method = FindDischargeMethod(adoption.method)) {
    return std::string(method->caption);
  }
  return "自定取值";
}

}  // namespace velmora::chain
