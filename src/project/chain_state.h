// SPDX-License-Identifier: GPL-3.0-or-later
// What the chain keeps in a project beside the windows: inputs the engineer typed over, windows
// to be calculated again and why, and the scour summary's own inputs.
#pragma once

#include <map>
#include <set>
#include <string>

namespace velmora {

/// The scour summary's own inputs: the design water level, the bridge class, and the foundation
/// bottom elevation of each pier or abutment (keyed as in `ScourElement::key`).
struct SummaryInputs {
  std::string water_level;      // H (m), as typed or as the surveyed section's level gave it
  bool special_bridge = false;  // 特殊大桥 rather than 一般桥梁
  std::map<std::string, std::string, std::less<>> foundations;
  bool operator==(const SummaryInputs&) const = default;
};

struct ChainState {
  std::set<std::string, std::less<>> overridden;  // "form3.Text25"
  /// Forms to be calculated again (需重新计算), each with the reason when one is known: an
  /// upstream window that failed ("设计流量已改变，设计水位估算未通过").
  std::map<std::string, std::string, std::less<>> stale;
  /// Forms whose last calculation failed, with what went wrong (a fault, a trial not accepted).
  std::map<std::string, std::string, std::less<>> failed;
  SummaryInputs summary;
  bool operator==(const ChainState&) const = default;
};

}  // namespace velmora
