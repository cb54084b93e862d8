// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/links.h"

#include <algorithm>
#include <cmath>

#include "chain/dependencies.h"
#include "common/format_pattern.h"
#include "common/registry.h"
#include "common/value_of_text.h"

namespace velmora::chain {

namespace {

std::string Key(std::string_view form, std::string_view control) {
  return std::string(form) + "." + std::string(control);
}

const std::string* FieldText(const Project& project, std::string_view form,
                             std::string_view control) {
  const auto window = project.windows.find(form);
  if (window == project.windows.end()) return nullptr;
  return window->second.form.fields.Find(control);
}

// A source's text in a linked input's unit and digits.
std::string Converted(const std::string& text, double factor, const Link& link) {
  const double value = ValueOfText(text) * factor;
  if (!std::isfinite(value)) return text;
  return link.full_digits ? GeneralText(Real(value)) : FormatPattern(Real(value), "#####.###");
}

std::optional<std::string> LinkText(const Project& project, const Link& link) {
  const Source* source = SourceIn(project, link.field.quantity);
  if (source == nullptr) return std::nullopt;
  const std::optional<double> factor = UnitFactor(source->field.unit, link.field.unit);
  const std::optional<std::string> text = SourceText(project, *source);
  if (!factor || !text) return std::nullopt;
  return Converted(*text, *factor, link);
}

// Which links to bring to their sources: all, those fed by one window, or one input.
struct LinkFilter {
  std::string_view source_form;
  const Link* only = nullptr;
  bool Takes(const Link& link) const {
    if (only != nullptr) return &link == only;
    if (source_form.empty()) return true;
    for (const Source* source : SourcesOf(link.field.quantity)) {
      if (source->field.form == source_form) return true;
    }
    return false;
  }
};

// Sets the window's linked inputs; returns what moved.
std::vector<LinkChange> LinkWindow(const Project& project, std::string_view form, FormState& fields,
                                   const LinkFilter& filter = {}) {
  std::vector<LinkChange> changes;
  for (const Link& link : Links()) {
    if (link.field.form != form ||
        project.chain.overridden.contains(Key(form, link.field.control)) || !filter.Takes(link)) {
      continue;
    }
    const std::optional<std::string> text = LinkText(project, link);
    if (!text) continue;
    std::string& current = fields.fields.At(link.field.control);
    if (current == *text) continue;
    changes.push_back({std::string(form), std::string(link.field.control), current, *text});
    current = *text;
  }
  return changes;
}

}  // namespace

std::optional<std::string> SourceText(const Project& project, const Source& source) {
  const ChainState& state = project.chain;
  const std::string_view form = source.field.form;
  std::string text;
  if (form == kSummaryForm) {
    text = state.summary.water_level;
  } else {
    const auto window = project.windows.find(form);
    if (window == project.windows.end() || window->second.pressed.empty() ||
        state.stale.contains(form)) {
      return std::nullopt;
    }
    // The depths and discharges of a rejected trial are not the section's.
    if (form == "Form2" && !window->second.form.trial_succeeded) return std::nullopt;
    const std::string* field = FieldText(project, form, source.field.control);
    if (field == nullptr) return std::nullopt;
    text = *field;
  }
  if (!WholeNumber(text)) return std::nullopt;
  return text;
}

const Source* SourceIn(const Project& project, Quantity quantity) {
  const std::vector<const Source*> sources = SourcesOf(quantity);
  if (sources.size() < 2) return sources.empty() ? nullptr : sources.front();
  const std::vector<std::string_view>& order = ChainOrder();
  const auto place = [&order](const Source* s) {
    return std::find(order.begin(), order.end(), s->field.form) - order.begin();
  };
  const Source* latest = nullptr;
  for (const Source* s : sources) {
    if (SourceText(project, *s) && (latest == nullptr || place(s) > place(latest))) latest = s;
  }
  return latest != nullptr ? latest : sources.front();
}

std::string SourceTooltip(const Source& source) { return "来自：" + std::string(source.caption); }

LinkStatus StatusOf(const Project& project, std::string_view form, std::string_view control) {
  LinkStatus status;
  const Link* link = LinkAt(form, control);
  if (link == nullptr) return status;
  status.source = SourceIn(project, link->field.quantity);
  if (project.chain.overridden.contains(Key(form, control))) {
    status.kind = LinkStatus::kOverridden;
  }
  if (const std::optional<std::string> text = LinkText(project, *link)) {
    status.text = *text;
    if (status.kind == LinkStatus::kWaiting) status.kind = LinkStatus::kLinked;
  }
  return status;
}

FormState Linked(const Project& project, const Window& window, FormState state) {
  LinkWindow(project, window.form, state);
  return state;
}

WindowState StateIn(const Project& project, const Window& window) {
  const auto it = project.windows.find(window.form);
  if (it != project.windows.end()) return it->second;
  // A window opened for the first time shows what the chain already knows.
  return WindowState{.form = Linked(project, window, DefaultState(window))};
}

namespace {

// Brings the filtered links to their sources; a pressed window whose inputs moved is marked
// 需重新计算, and so is every window downstream of it.
std::vector<LinkChange> Apply(Project& project, const LinkFilter& filter) {
  std::vector<LinkChange> all;
  // A link may feed a window whose field is another link's source (form3's d into Form45), so
  // go round until nothing moves; the links form no cycle, so this ends.
  for (bool moved = true; moved;) {
    moved = false;
    for (auto& [form, window] : project.windows) {
      std::vector<LinkChange> changes = LinkWindow(project, form, window.form, filter);
      if (changes.empty()) continue;
      moved = true;
      if (!window.pressed.empty()) MarkStale(project, form, ChangedReason(form, changes));
      all.insert(all.end(), changes.begin(), changes.end());
    }
  }
  return all;
}

}  // namespace

std::vector<LinkChange> ApplyLinks(Project& project) { return Apply(project, {}); }

std::vector<LinkChange> ApplyLinksFrom(Project& project, std::string_view source_form) {
  return Apply(project, {.source_form = source_form});
}

std::vector<LinkChange> AfterPress(Project& project, const Window& window,
                                   const std::vector<LinkChange>& handed_over) {
  project.chain.stale.erase(std::string(window.form));
  project.chain.failed.erase(std::string(window.form));
  for (const LinkChange& change : handed_over) {
    if (change.form != window.form) {
      MarkStale(project, change.form, ChangedReason(change.form, {change}));
    }
  }
  // Only what this press produced moves: a source typed over since its own window's press
  // waits for that press.
  return ApplyLinksFrom(project, window.form);
}

void Override(Project& project, std::string_view form, std::string_view control) {
  if (LinkAt(form, control) == nullptr) return;
  project.chain.overridden.insert(Key(form, control));
}

void Relink(Project& project, std::string_view form, std::string_view control) {
  const Link* link = LinkAt(form, control);
  if (link == nullptr) return;
  project.chain.overridden.erase(Key(form, control));
  Apply(project, {.only = link});
}

}  // namespace velmora::chain
