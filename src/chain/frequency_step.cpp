// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/frequency_step.h"

#include "chain/adopt_step.h"
#include "chain/dependencies.h"
#include "common/format_pattern.h"
#include "common/registry.h"

namespace velmora::chain {

namespace {

constexpr std::string_view kTrialForm = "Form2";
constexpr std::string_view kTitle = "频率分析";

}  // namespace

FrequencyPress PressFrequencyHandOver(const FrequencyTexts& texts) {
  FrequencyPress press;
  try {
    if (!texts.calculated) throw FrequencyError(FrequencyError::kBadChoice, "请先适线");
    const FrequencyResult result = AnalyseFrequency(texts);
    const DesignRow* chosen = ChosenRow(result, texts.chosen_p);
    if (chosen == nullptr) {
      throw FrequencyError(FrequencyError::kBadChoice, "请在设计值表中选定设计频率");
    }
    // Qp goes over as the rainstorm window hands over its largest discharge.
    std::string text = FormatPattern(ToSingle(Real(chosen->q)), "#####.###");
    press.design = *chosen;
    press.by_hand = result.by_hand;
    press.effects.emplace_back(
        effect::SetOtherField{std::string(kTrialForm), "Text13", std::move(text)});
  } catch (const FrequencyError& e) {
    press.error = e.what();
  } catch (const ArithmeticFault& fault) {
    press.error = FaultDescription(fault.kind());
  }
  if (!press.error.empty()) {
    press.design.reset();
    press.effects = {effect::Message{std::string(kTitle), press.error}};
  }
  return press;
}

std::vector<LinkChange> ApplyFrequencyPress(Project& project, const FrequencyPress& press) {
  std::vector<LinkChange> changes;
  WindowState trial = StateIn(project, *FindWindow(kTrialForm));
  bool wrote = false;
  for (const Effect& e : press.effects) {
    const auto* other = std::get_if<effect::SetOtherField>(&e);
    if (other == nullptr || GivesWayToAdoption(project, *other)) continue;
    std::string& current = trial.form.fields.At(other->control);
    if (current != other->text) {
      changes.push_back({other->form, other->control, current, other->text});
      current = other->text;
    }
    wrote = true;
  }
  if (!wrote) return changes;
  // As the rainstorm's write: the window holds its new Qp even when nothing else was typed.
  project.windows[std::string(kTrialForm)] = std::move(trial);
  if (!changes.empty()) MarkStale(project, kTrialForm, ChangedReason(kTrialForm, changes));
  return changes;
}

}  // namespace velmora::chain
