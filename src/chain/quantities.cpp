// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/quantities.h"

#include "chain/scour_summary.h"
#include "common/registry.h"

namespace velmora::chain {

namespace {

struct Tagged {
  std::vector<Source> sources;
  std::vector<Link> links;
  std::vector<QuantityField> held;
};

// Walked once: the descriptions do not change while the program runs.
const Tagged& TaggedFields() {
  static const Tagged tagged = [] {
    Tagged out;
    std::vector<const Window*> windows = AllWindows();
    windows.push_back(&SummaryDescription());
    for (const Window* window : windows) {
      for (const Field* field : Fields(*window)) {
        if (!field->quantity) continue;
        const QuantityTag& tag = *field->quantity;
        const QuantityField f{window->form, field->control, tag.quantity, field->unit};
        switch (tag.role) {
          case QuantityRole::kProduces:
            out.sources.push_back(
                {f, std::string(window->caption) + " " + std::string(FieldTitle(*field))});
            break;
          case QuantityRole::kFollows:
            out.links.push_back({f, tag.every_digit});
            break;
          case QuantityRole::kHolds:
            out.held.push_back(f);
            break;
        }
      }
    }
    return out;
  }();
  return tagged;
}

}  // namespace

const std::vector<Source>& Sources() { return TaggedFields().sources; }
const std::vector<Link>& Links() { return TaggedFields().links; }
const std::vector<QuantityField>& HeldFields() { return TaggedFields().held; }

const Source* SourceOf(Quantity quantity) {
  for (const Source& s : Sources()) {
    if (s.field.quantity == quantity) return &s;
  }
  return nullptr;
}

std::vector<const Source*> SourcesOf(Quantity quantity) {
  std::vector<const Source*> sources;
  for (const Source& s : Sources()) {
    if (s.field.quantity == quantity) sources.push_back(&s);
  }
  return sources;
}

const Link* LinkAt(std::string_view form, std::string_view control) {
  for (const Link& l : Links()) {
    if (l.field.form == form && l.field.control == control) return &l;
  }
  return nullptr;
}

const QuantityField* QuantityAt(std::string_view form, std::string_view control) {
  const auto at = [&](const QuantityField& f) { return f.form == form && f.control == control; };
  for (const Source& s : Sources()) {
    if (at(s.field)) return &s.field;
  }
  for (const Link& l : Links()) {
    if (at(l.field)) return &l.field;
  }
  for (const QuantityField& f : HeldFields()) {
    if (at(f)) return &f;
  }
  return nullptr;
}

std::optional<double> UnitFactor(std::string_view from, std::string_view to) {
  if (from == to) return 1.0;
  // Millimetres in a length unit: mm to m is then 1/1000, the double nearest 0.001.
  const auto millimetres = [](std::string_view unit) -> std::optional<double> {
    if (unit == "m") return 1000.0;
    if (unit == "mm") return 1.0;
    return std::nullopt;
  };
  const std::optional<double> f = millimetres(from);
  const std::optional<double> t = millimetres(to);
  if (!f || !t) return std::nullopt;
  return *f / *t;
}

}  // namespace velmora::chain
