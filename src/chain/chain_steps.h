// SPDX-License-Identifier: GPL-3.0-or-later
// The project's chain at a glance: its steps in order, each with its state and key result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/project.h"

namespace velmora::chain {

enum class StepState { kNotCalculated, kCalculated, kStale, kFailed };

struct ChainStep {
  std::string form;  // the form that opens the step ("FormSection", "ScourSummary" among them)
  std::string caption;
  StepState state = StepState::kNotCalculated;
  std::string reason;  // why it is stale or what failed
  std::string result;  // "Qp = 366.74 m³/s", "H = 104.169 m", "Lj = 115.252 m", …
};

/// The steps the project holds, in the chain's order: the frequency analysis, discharge windows,
/// the adopted design discharge, the surveyed section, the design water level, the opening
/// lengths, the layout, the scour windows, the deck and the scour summary.
std::vector<ChainStep> ChainSteps(const Project& project);

/// "未计算", "已计算", "需重新计算", "计算失败".
std::string_view StateText(StepState state);

}  // namespace velmora::chain
