// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/section_step.h"

#include "chain/dependencies.h"
#include "chain/quantities.h"
#include "common/format_pattern.h"
#include "common/registry.h"
#include "common/value_of_text.h"

namespace velmora::chain {

namespace {

constexpr std::string_view kTrialForm = "Form2";
constexpr std::string_view kTitle = "实测断面水位计算";

}  // namespace

std::optional<double> SectionDischarge(const Project& project) {
  if (const auto it = project.windows.find(kTrialForm); it != project.windows.end()) {
    const std::string* text = it->second.form.fields.Find("Text13");
    if (text != nullptr && IsPlainNumber(*text) && ValueOfText(*text) > 0) {
      return ValueOfText(*text);
    }
  }
  const std::string& own = project.section.fields[kSectionQp];
  if (IsPlainNumber(own) && ValueOfText(own) > 0) return ValueOfText(own);
  return std::nullopt;
}

SectionPress PressSectionHandOver(const SectionTexts& section, std::optional<double> qp) {
  SectionPress press;
  try {
    const SectionFlow flow(InputOf(section));
    if (!qp) throw SectionError("请填设计流量Qp");
    press.at = flow.Solve(*qp);
    const Form2HandOver h = HandOverToForm2(flow, *press.at, *qp);
    press.effects.emplace_back(effect::SelectOtherOption{std::string(kTrialForm), h.option});
    for (const auto& [control, text] : h.fields) {
      press.effects.emplace_back(effect::SetOtherField{std::string(kTrialForm), control, text});
    }
    press.effects.emplace_back(effect::Open{std::string(kTrialForm)});
  } catch (const SectionError& e) {
    press.at.reset();
    press.effects.clear();
    press.error = e.what();
    press.effects.emplace_back(effect::Message{std::string(kTitle), press.error});
  }
  return press;
}

std::vector<LinkChange> ApplySectionPress(Project& project, const SectionPress& press,
                                          bool into_trial) {
  std::vector<LinkChange> changes;
  if (!press.at) return changes;
  if (into_trial) {
    WindowState trial = StateIn(project, *FindWindow(kTrialForm));
    for (const Effect& e : press.effects) {
      if (const auto* other = std::get_if<effect::SetOtherField>(&e)) {
        std::string& current = trial.form.fields.At(other->control);
        if (current != other->text)
          changes.push_back({other->form, other->control, current, other->text});
        current = other->text;
      } else if (const auto* option = std::get_if<effect::SelectOtherOption>(&e)) {
        if (trial.form.selected_option != option->option) {
          changes.push_back({option->form, option->option, {}, "1"});
          trial.form.selected_option = option->option;
        }
      }
    }
    project.windows[std::string(kTrialForm)] = std::move(trial);
    if (!changes.empty()) MarkStale(project, kTrialForm, ChangedReason(kTrialForm, changes));
  }
  if (!project.chain.overridden.contains(kSummaryLevelKey)) {
    std::string level = FormatPattern(Real(press.at->level), "#####.###");
    if (level != project.chain.summary.water_level) {
      project.chain.summary.water_level = std::move(level);
      ApplyLinksFrom(project, kSummaryForm);
    }
  }
  return changes;
}

bool RelinkSectionLevel(Project& project) {
  const SectionPress press = PressSectionHandOver(project.section, SectionDischarge(project));
  if (!press.at) return false;
  project.chain.overridden.erase(std::string(kSummaryLevelKey));
  ApplySectionPress(project, press, /*into_trial=*/false);
  return true;
}

}  // namespace velmora::chain
