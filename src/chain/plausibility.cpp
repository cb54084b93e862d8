// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/plausibility.h"

#include "chain/links.h"
#include "common/format_pattern.h"
#include "common/registry.h"
#include "common/value_of_text.h"

namespace velmora::chain {

namespace {

// The field's value, or none when it is empty or not a number.
std::optional<double> ValueIn(const FormState& state, std::string_view control) {
  const std::string* text = state.fields.Find(control);
  return text == nullptr ? std::nullopt : WholeNumber(*text);
}

std::string Shown(double value) { return GeneralText(Real(value)); }

// The section's water surface width from the design water level, when it has produced it.
std::optional<double> SectionWidth(const Project& project, Quantity quantity) {
  const Source* source = SourceOf(quantity);
  if (source == nullptr) return std::nullopt;
  const std::optional<std::string> text = SourceText(project, *source);
  if (!text) return std::nullopt;
  return ValueOfText(*text);
}

// The window's field that stands for the quantity, other than `besides`.
const Field* FieldFor(const std::vector<const Field*>& fields, Quantity quantity,
                      const Field* besides = nullptr) {
  for (const Field* field : fields) {
    if (field != besides && field->quantity && field->quantity->quantity == quantity) return field;
  }
  return nullptr;
}

// The pier whose general scour the field holds, if it holds one.
const ScourSite* GeneralScourOf(const Field& field) {
  for (const ScourTag& tag : field.scour) {
    if (tag.part == ScourPart::kGeneral) return tag.site;
  }
  return nullptr;
}

}  // namespace

std::vector<Flag> FlagsOf(const Project& project, std::string_view form, const FormState& state) {
  std::vector<Flag> flags;
  const auto flag = [&](std::string_view control, std::string text) {
    flags.push_back({std::string(form), std::string(control), std::move(text)});
  };
  const Window* window = FindWindow(form);
  const std::vector<const Field*> fields =
      window != nullptr ? Fields(*window) : std::vector<const Field*>{};
  // A general scour is measured against the pier's maximum flow depth, as the window holds it.
  for (const Field* scour : fields) {
    const ScourSite* pier = GeneralScourOf(*scour);
    if (pier == nullptr) continue;
    const Field* depth = FieldFor(
        fields, pier->kind == ScourSite::kFloodplainPier ? Quantity::kHtm : Quantity::kHcm);
    if (depth == nullptr) continue;
    const auto hp = ValueIn(state, scour->control);
    const auto h = ValueIn(state, depth->control);
    if (hp && h && *h > 0.0 && *hp > kDeepScourFactor * *h) {
      flag(scour->control, std::string(FieldName(*scour)) + " " + Shown(*hp) + " m，超过" +
                               std::string(FieldName(*depth)) + " " + Shown(*h) +
                               " m 的3倍，不像本断面的值：请核对流量与宽度");
    }
  }
  for (const Field* field : fields) {
    if (!field->quantity || !field->quantity->surface) continue;
    const Quantity surface_quantity = *field->quantity->surface;
    const auto width = ValueIn(state, field->control);
    auto surface = SectionWidth(project, surface_quantity);
    // Without the trial, the window's own width of that surface is the surface it knows.
    if (const Field* own = FieldFor(fields, surface_quantity, field); !surface && own != nullptr) {
      surface = ValueIn(state, own->control);
    }
    if (width && surface && *surface > 0.0 && *width > *surface) {
      flag(field->control, std::string(FieldName(*field)) + " " + Shown(*width) +
                               " m，宽于水面宽 " + Shown(*surface) + " m");
    }
  }
  // Sand and gravel lie between some 0.05 mm and a few hundred mm: a value outside says the
  // other unit was typed.
  for (const Field* field : fields) {
    const QuantityField* f = QuantityAt(form, field->control);
    if (f == nullptr || f->quantity != Quantity::kD) continue;
    const auto d = ValueIn(state, f->control);
    if (!d || *d <= 0.0) continue;
    if (f->unit == "mm" && *d < 0.05) {
      flag(f->control, "粒径 " + Shown(*d) + " mm 过小，像是按米填写的：本栏单位为mm");
    } else if (f->unit == "m" && *d >= 1.0) {
      flag(f->control, "粒径 " + Shown(*d) + " m 过大，像是按毫米填写的：本栏单位为m");
    }
  }
  return flags;
}

std::vector<Flag> ProjectFlags(const Project& project) {
  std::vector<Flag> flags;
  for (const Window* window : AllWindows()) {
    const auto it = project.windows.find(window->form);
    if (it == project.windows.end()) continue;
    std::vector<Flag> more = FlagsOf(project, window->form, it->second.form);
    flags.insert(flags.end(), more.begin(), more.end());
  }
  return flags;
}

}  // namespace velmora::chain
