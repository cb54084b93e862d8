// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/scour_summary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "chain/dependencies.h"
#include "chain/links.h"
#include "common/registry.h"
#include "common/table.h"
#include "common/value_of_text.h"
#include "reference/pearson_type3.h"
#include "reference/reference_windows.h"

namespace velmora::chain {

namespace {

std::optional<double> ValueIn(const WindowState& state, std::string_view control) {
  const std::string* text = state.form.fields.Find(control);
  return text == nullptr ? std::nullopt : WholeNumber(*text);
}

// Where a window keeps one formula's depths: general, local, total from the water surface,
// total below the bed (empty where the window has none).
struct FormulaFields {
  std::string name;
  std::string_view general;
  std::string_view local;
  std::string_view total;
  std::string_view below_bed;
};

struct ElementFields {
  const ScourSite* site;
  std::string_view form;
  std::string key;
  std::string caption;
  bool abutment;
  std::string_view depth;        // the flow depth at the element
  std::string_view water_level;  // the window's own H, for the abutments
  std::vector<FormulaFields> formulas;
};

// The scour windows' tagged fields gathered by site, sites and formulas in the order their first
// field comes in the registry.
const std::vector<ElementFields>& Elements() {
  static const std::vector<ElementFields> elements = [] {
    std::vector<ElementFields> out;
    for (const Window* window : AllWindows()) {
      for (const Field* field : Fields(*window)) {
        for (const ScourTag& tag : field->scour) {
          auto e = std::find_if(out.begin(), out.end(),
                                [&](const ElementFields& e) { return e.site == tag.site; });
          if (e == out.end()) {
            const ScourSite& site = *tag.site;
            e = out.insert(out.end(), {.site = &site,
                                       .form = window->form,
                                       .key = std::string(site.key),
                                       .caption = std::string(site.caption),
                                       .abutment = site.kind == ScourSite::kAbutment});
          }
          if (tag.part == ScourPart::kFlowDepth) e->depth = field->control;
          if (tag.part == ScourPart::kWaterLevel) e->water_level = field->control;
          if (tag.formula.empty()) continue;
          auto f = std::find_if(e->formulas.begin(), e->formulas.end(),
                                [&](const FormulaFields& f) { return f.name == tag.formula; });
          if (f == e->formulas.end()) {
            f = e->formulas.insert(e->formulas.end(), {.name = std::string(tag.formula)});
          }
          if (tag.part == ScourPart::kGeneral) f->general = field->control;
          if (tag.part == ScourPart::kLocal) f->local = field->control;
          if (tag.part == ScourPart::kTotal) f->total = field->control;
          if (tag.part == ScourPart::kBelowBed) f->below_bed = field->control;
        }
      }
    }
    return out;
  }();
  return elements;
}

double Millimetres(double value) { return RoundToDecimals(value, 3); }

}  // namespace

const Window& SummaryDescription() {
  static const Window window{
      .form = kSummaryForm,
      .caption = "冲刷汇总及最低冲刷线高程",
      .kind = WindowKind::kInformation,
      .blocks = {{.items = {InputField("H", "", "设计水位标高H(m)：")
                                .Is("H", "m")
                                .Produces(Quantity::kH)}}},
  };
  return window;
}

const std::vector<const ScourSite*>& ScourSites() {
  static const std::vector<const ScourSite*> sites = [] {
    std::vector<const ScourSite*> out;
    for (const ElementFields& e : Elements()) out.push_back(e.site);
    return out;
  }();
  return sites;
}

double EmbedmentSafety(double below_bed, bool special_bridge) {
  const Table& table = FoundationDepthMarginTable();
  const std::string_view bridge_class = special_bridge ? "特殊大桥" : "一般桥梁";
  int row = -1;
  for (const TableCell& cell : table.cells) {
    if (CellText(cell) == bridge_class) row = cell.row;
  }
  std::vector<std::pair<double, double>> points;  // (total scour depth, safety value)
  for (int column = 1; column < table.columns; ++column) {
    const TableCell* value = CellAt(table, row, column);
    for (const TableCell& heading : table.cells) {
      if (heading.column == column && heading.role == CellRole::kHeading &&
          heading.column_span == 1 && IsPlainNumber(heading.text) && !heading.text.empty() &&
          value != nullptr && value->number) {
        points.emplace_back(ValueOfText(heading.text), *value->number);
      }
    }
  }
  if (points.empty()) return 0.0;
  if (below_bed <= points.front().first) return points.front().second;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto [x0, y0] = points[i - 1];
    const auto [x1, y1] = points[i];
    if (below_bed <= x1) return y0 + (y1 - y0) * (below_bed - x0) / (x1 - x0);
  }
  return points.back().second;
}

ScourSummary SummarizeScour(const Project& project) {
  const ChainState& state = project.chain;
  ScourSummary summary;
  summary.water_level = WholeNumber(state.summary.water_level);
  summary.special_bridge = state.summary.special_bridge;
  for (const ElementFields& e : Elements()) {
    const auto it = project.windows.find(e.form);
    if (it == project.windows.end() || it->second.pressed.empty()) continue;
    const WindowState& window = it->second;
    ScourElement element{.key = e.key, .caption = e.caption, .abutment = e.abutment};
    element.water_level = e.abutment ? ValueIn(window, e.water_level) : summary.water_level;
    if (!e.depth.empty()) element.depth = ValueIn(window, e.depth);
    for (const FormulaFields& f : e.formulas) {
      ScourFormula formula{.name = f.name, .local = ValueIn(window, f.local)};
      if (!f.general.empty()) formula.general = ValueIn(window, f.general);
      if (!f.total.empty()) {
        const auto total = ValueIn(window, f.total);
        const auto below = ValueIn(window, f.below_bed);
        if (!total || !below) continue;
        formula.total = *total;
        formula.below_bed = *below;
      } else {
        // Scour below the bed at the abutment: the water depth there comes on top.
        if (!formula.local || !element.depth) continue;
        formula.below_bed = *formula.local;
        formula.total = *element.depth + *formula.local;
      }
      element.formulas.push_back(formula);
    }
    if (element.formulas.empty()) continue;
    for (std::size_t i = 1; i < element.formulas.size(); ++i) {
      if (element.formulas[i].total > element.formulas[element.governing].total) {
        element.governing = i;
      }
    }
    const ScourFormula& governing = element.formulas[element.governing];
    element.required = EmbedmentSafety(governing.below_bed, summary.special_bridge);
    if (element.water_level) element.scour_line = *element.water_level - governing.total;
    const auto foundation = state.summary.foundations.find(element.key);
    if (foundation != state.summary.foundations.end()) {
      element.foundation = WholeNumber(foundation->second);
    }
    if (const std::optional<std::string> stale = StaleReason(project, e.form)) {
      // Depths from inputs the chain has since changed are no verdict on this bridge.
      element.stale = stale->empty() ? "需重新计算" : *stale;
      element.scour_line.reset();
    }
    if (element.scour_line && element.foundation) {
      element.embedment = Millimetres(*element.scour_line - *element.foundation);
      element.passes = *element.embedment >= Millimetres(*element.required);
    }
    summary.elements.push_back(std::move(element));
  }
  summary.flags = ProjectFlags(project);
  // Like a scour line, no deck from a window to be calculated again, or from one downstream of it.
  if (const Source* hmin = SourceOf(Quantity::kHmin);
      hmin != nullptr && !StaleReason(project, hmin->field.form)) {
    if (const std::optional<std::string> text = SourceText(project, *hmin)) {
      summary.deck = ValueOfText(*text);
      const WindowState& deck = project.windows.find(hmin->field.form)->second;
      summary.navigation_deck = ValueIn(deck, "Text30");
      // As the window decided it.
      const std::string* governing = deck.form.fields.Find("Text31");
      summary.navigation_governs = governing != nullptr && governing->starts_with("Htn");
    }
  }
  const auto layout = project.windows.find("FormLayout");
  if (layout != project.windows.end() && !layout->second.pressed.empty() &&
      !StaleReason(project, "FormLayout")) {
    summary.bridge = BridgeSitesOf(layout->second.form, project.section);
  }
  return summary;
}

std::string SummaryJson(const ScourSummary& summary) {
  using Json = nlohmann::ordered_json;
  const auto number = [](const std::optional<double>& value) {
    return value ? Json(Millimetres(*value)) : Json(nullptr);
  };
  Json root = Json::object();
  root["water_level"] = number(summary.water_level);
  root["bridge_class"] = summary.special_bridge ? "特殊大桥" : "一般桥梁";
  root["elements"] = Json::array();
  for (const ScourElement& e : summary.elements) {
    Json element = Json::object();
    element["key"] = e.key;
    element["caption"] = e.caption;
    element["water_level"] = number(e.water_level);
    element["depth"] = number(e.depth);
    element["formulas"] = Json::array();
    for (const ScourFormula& f : e.formulas) {
      element["formulas"].push_back({{"name", f.name},
                                     {"general", number(f.general)},
                                     {"local", number(f.local)},
                                     {"total", Millimetres(f.total)},
                                     {"below_bed", Millimetres(f.below_bed)}});
    }
    element["governing"] = e.formulas[e.governing].name;
    element["total"] = Millimetres(e.formulas[e.governing].total);
    element["below_bed"] = Millimetres(e.formulas[e.governing].below_bed);
    element["scour_line"] = number(e.scour_line);
    element["foundation"] = number(e.foundation);
    element["embedment"] = number(e.embedment);
    element["required"] = number(e.required);
    element["passes"] = e.passes ? Json(*e.passes) : Json(nullptr);
    if (!e.stale.empty()) element["stale"] = e.stale;
    root["elements"].push_back(std::move(element));
  }
  root["flags"] = Json::array();
  for (const Flag& f : summary.flags) {
    root["flags"].push_back({{"form", f.form}, {"control", f.control}, {"text", f.text}});
  }
  root["deck"] = number(summary.deck);
  return root.dump();
}

}  // namespace velmora::chain
