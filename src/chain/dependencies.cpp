// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/dependencies.h"

#include <algorithm>
#include <map>

#include "chain/adopt_step.h"
#include "chain/quantities.h"
#include "common/menu.h"
#include "common/registry.h"

namespace velmora::chain {

namespace {

// Results a window's own press writes into another window (beside the links): the rainstorm's
// largest discharge (or the adopted one) and the frequency analysis's design discharge into the
// trial, the section's level into the trial, the accepted trial into the pier-scour windows.
struct HandOver {
  std::string_view from;
  std::string_view to;
  // The inputs it fills that are sources of links themselves, passing its value on.
  std::initializer_list<std::string_view> passed_on = {};
};
const HandOver kHandOvers[] = {
    {kFrequencyForm, "Form2", {"Text13"}},
    {"Form5", "Form2", {"Text13"}},
    // The adopted design discharge, in place of the rainstorm's largest.
    {kAdoptForm, "Form2", {"Text13"}},
    {kSectionForm, "Form2", {"Text3", "Text8", "Text13"}},
    {"Form2", "form3"},
    {"Form2", "form1"},
    // The section's level is the summary's design water level.
    {kSectionForm, kSummaryForm, {"H"}},
    // Over a surveyed section the layout's press measures its channel width there.
    {kSectionForm, "FormLayout", {"Text8"}},
};

// Whether a link's source carries the state of its window: a result, or an input handed over
// from upstream. An input the engineer types (form3's grain size) stays current however stale
// its window's results are.
bool CarriesState(const Source& source) {
  for (const HandOver& h : kHandOvers) {
    if (h.to != source.field.form) continue;
    for (std::string_view control : h.passed_on) {
      if (control == source.field.control) return true;
    }
  }
  const Window* window = FindWindow(source.field.form);
  const Field* field = window != nullptr ? FindField(*window, source.field.control) : nullptr;
  return field != nullptr && field->role == FieldRole::kResult;
}

using Graph = std::map<std::string_view, std::vector<std::string_view>, std::less<>>;

const Graph& UpstreamGraph() {
  static const Graph graph = [] {
    Graph g;
    const auto add = [&g](std::string_view to, std::string_view from) {
      std::vector<std::string_view>& list = g[to];
      if (from != to && std::find(list.begin(), list.end(), from) == list.end()) {
        list.push_back(from);
      }
    };
    for (const HandOver& h : kHandOvers) add(h.to, h.from);
    for (const Link& link : Links()) {
      for (const Source* source : SourcesOf(link.field.quantity)) {
        if (CarriesState(*source)) add(link.field.form, source->field.form);
      }
    }
    return g;
  }();
  return graph;
}

}  // namespace

const std::vector<std::string_view>& ChainOrder() {
  static const std::vector<std::string_view> order = [] {
    std::vector<std::string_view> steps{kFrequencyForm};
    for (const Window* w : DischargeWindows()) steps.push_back(w->form);
    steps.push_back(kAdoptForm);
    steps.push_back(kSectionForm);
    for (auto list : {WaterLevelWindows, OpeningWindows}) {
      for (const Window* w : list()) steps.push_back(w->form);
    }
    // The layout gives the scour windows their widths and coefficients; the deck takes the
    // grain size from them and comes last, before the summary that shows it.
    steps.push_back("FormLayout");
    for (const Window* w : ScourWindows()) steps.push_back(w->form);
    steps.push_back("FormDeck");
    steps.push_back(kSummaryForm);
    return steps;
  }();
  return order;
}

const std::vector<std::string_view>& Upstream(std::string_view form) {
  static const std::vector<std::string_view> none;
  const auto it = UpstreamGraph().find(form);
  return it == UpstreamGraph().end() ? none : it->second;
}

bool DependsOn(std::string_view form, std::string_view upstream) {
  // The graph is small and has no cycle: a plain search will do.
  for (std::string_view direct : Upstream(form)) {
    if (direct == upstream || DependsOn(direct, upstream)) return true;
  }
  return false;
}

namespace {

bool GivesWay(const Project& project, std::string_view to, std::string_view from) {
  return to == "Form2" && (from == "Form5" || from == kFrequencyForm) && IsAdopted(project.adopt);
}

}  // namespace

bool DependsOn(const Project& project, std::string_view form, std::string_view upstream) {
  for (std::string_view direct : Upstream(form)) {
    if (GivesWay(project, form, direct)) continue;
    if (direct == upstream || DependsOn(project, direct, upstream)) return true;
  }
  return false;
}

std::string_view StepCaption(std::string_view form) {
  if (form == kFrequencyForm) return "频率分析";
  if (form == kSectionForm) return "实测断面水位计算";
  if (form == kAdoptForm) return "设计流量的确定";
  if (form == kSummaryForm) return "冲刷汇总及最低冲刷线高程";
  const Window* window = FindWindow(form);
  return window != nullptr ? window->caption : form;
}

void MarkStale(Project& project, std::string_view form, const std::string& reason) {
  if (!IsCalculated(project, form)) return;
  auto [mark, added] = project.chain.stale.try_emplace(std::string(form), reason);
  if (!added && mark->second.empty()) mark->second = reason;
}

std::optional<std::string> StaleReason(const Project& project, std::string_view form) {
  // A window not calculated has no results to be stale; the section and the summary pass on
  // what is upstream of them.
  if (FindWindow(form) != nullptr && !IsCalculated(project, form)) return std::nullopt;
  // Its method's window stands for what is upstream of it.
  if (form == kAdoptForm) return AdoptionStale(project);
  if (const auto own = project.chain.stale.find(form); own != project.chain.stale.end()) {
    return own->second;
  }
  for (std::string_view upstream : Upstream(form)) {
    if (GivesWay(project, form, upstream)) continue;
    const bool calculated = IsCalculated(project, upstream);
    if (calculated && project.chain.stale.contains(upstream)) {
      return std::string(StepCaption(upstream)) + "需重新计算";
    }
    if (calculated && project.chain.failed.contains(upstream)) {
      return std::string(StepCaption(upstream)) + "未通过";
    }
    // Further up, the step where it starts gives the reason.
    if (std::optional<std::string> further = StaleReason(project, upstream)) {
      if (further->empty()) return std::string(StepCaption(upstream)) + "需重新计算";
      return further;
    }
  }
  return std::nullopt;
}

std::string ChangedReason(std::string_view form, const std::vector<LinkChange>& changes) {
  const Window* window = FindWindow(form);
  std::vector<std::string> names;
  for (const LinkChange& change : changes) {
    const Field* field = window != nullptr ? FindField(*window, change.control) : nullptr;
    std::string name = field != nullptr ? std::string(FieldName(*field)) : change.control;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  if (names.empty()) return {};
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "、") + name;
  return text + "已改变";
}

}  // namespace velmora::chain
