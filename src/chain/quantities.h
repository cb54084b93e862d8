// SPDX-License-Identifier: GPL-3.0-or-later
// The chain's shared quantities: which field of which window produces each, and which inputs of
// other windows stand for it and follow it, as the windows' descriptions tag them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/chain_tags.h"

namespace velmora::chain {

/// A field that stands for a quantity, in the unit its description gives ("m", "mm", "m³/s").
struct QuantityField {
  std::string_view form;
  std::string_view control;
  Quantity quantity;
  std::string_view unit;
};

/// Where a quantity is produced. The source counts once its window has computed it (see
/// links.h); the caption names it in tooltips: "设计水位估算 河槽流量Qc".
struct Source {
  QuantityField field;
  std::string caption;
};

/// An input that takes the quantity's value from its source.
struct Link {
  QuantityField field;
  bool full_digits = false;  // every digit, not "#####.###"
};

/// The window that holds the scour summary's own inputs (H among them); not a calculator.
inline constexpr std::string_view kSummaryForm = "ScourSummary";
/// The summary's H as an overridden input is kept under this key.
inline constexpr std::string_view kSummaryLevelKey = "ScourSummary.H";

/// Every producing field of the registry's windows, and the summary's H.
const std::vector<Source>& Sources();
/// Every following field of the registry's windows.
const std::vector<Link>& Links();
/// Fields that stand for a quantity without following it: filled by a window's own hand-over,
/// or the engineer's to enter. The plausibility checks read them.
const std::vector<QuantityField>& HeldFields();

/// The quantity's first source; see SourceIn (links.h) for the one a project takes it from.
const Source* SourceOf(Quantity quantity);
/// Every source of the quantity, in the registry's order: several only for Lj.
std::vector<const Source*> SourcesOf(Quantity quantity);
const Link* LinkAt(std::string_view form, std::string_view control);
/// The quantity a field stands for, among sources, links and held fields.
const QuantityField* QuantityAt(std::string_view form, std::string_view control);

/// The factor that takes a value in unit `from` to unit `to` (mm to m: 0.001), or none when
/// the two do not measure the same thing.
std::optional<double> UnitFactor(std::string_view from, std::string_view to);

}  // namespace velmora::chain
