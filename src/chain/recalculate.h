// SPDX-License-Identifier: GPL-3.0-or-later
// Presses in a project without windows: the effects of a press carried out on the project's
// states, and the whole chain calculated again in order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/adopt_step.h"
#include "chain/frequency_step.h"
#include "chain/links.h"
#include "common/press.h"
#include "project/project.h"
#include "section/section_flow.h"

namespace velmora {

/// Whether a press of this button was a computation, the one to press again on recalculation:
/// a handler that wrote something or faulted (showing the report or a hint changes nothing).
bool IsComputation(const Window& window, std::string_view button, const Effects& effects);

/// What went wrong in a press that computed: the fault, or a trial its window did not accept.
/// Empty when the press succeeded.
std::string FailureOf(const Effects& effects);

/// Presses a button of a window held in the project in the state `state`: the layout's 计算 over
/// the project's surveyed section when it has one, every other press as the window's own.
Effects PressInProject(const Project& project, const Window& window, std::string_view button,
                       const FormState& state);

/// Carries out a press's effects on the project as the windows would: the pressed window's
/// fields and `TrialSucceeded`, other windows' fields (a window the project does not hold starts
/// from its defaults), the report's lines, and the button as the last pressed computation; then
/// the chain follows (see `chain::AfterPress`). A write of the design discharge gives way to an
/// adopted one (see chain/adopt_step.h).
void ApplyPress(Project& project, const Window& window, std::string_view button,
                const Effects& effects);

/// After a press that computed, carried out on the project with the fields it wrote into other
/// windows: the chain follows (see `chain::AfterPress`) and a failure is kept for the window.
/// Returns what the links moved.
std::vector<chain::LinkChange> AfterCalculation(Project& project, const Window& window,
                                                const Effects& effects,
                                                const std::vector<chain::LinkChange>& handed_over);

/// One step of a recalculation: a press with the window's state before it and what it did, or
/// a window left 需重新计算 because a step upstream failed.
struct ProjectPress {
  const Window* window = nullptr;
  std::string button;
  FormState before;
  Effects effects;
  std::string stale;  // not pressed: why ("设计流量已改变，设计水位估算未通过")
};

/// The surveyed section's part of a recalculation: its level for the current design discharge.
struct SectionSolve {
  double qp = 0.0;
  std::optional<SectionFlowAt> at;  // the level, when it was found
  std::string error;                // why not
  bool handed_over = false;         // into the design water level window
};

struct Recalculation {
  std::vector<ProjectPress> presses;               // in the chain's order, stale steps among them
  std::optional<SectionSolve> section;             // when the project has a section
  std::optional<chain::FrequencyPress> frequency;  // when the project's analysis was fitted
  std::optional<chain::AdoptPress> adoption;       // when a design discharge is adopted
};

/// Presses the last pressed computation of every window the project holds, in the order of the
/// chain (frequency analysis, discharge, the adopted design discharge, surveyed section, design
/// water level, bridge opening, layout, pier scour, abutment scour, deck), each press seeing what
/// the earlier ones wrote and the links brought. A fitted frequency analysis hands its design
/// discharge over first; an adopted one is handed over after the discharge windows, in place of
/// theirs. With a surveyed section its level is solved for the design discharge and handed to the
/// design water level window before that is pressed, and it becomes the summary's design water
/// level. A step that fails (a fault, a trial not accepted, a section that cannot carry Qp) stops
/// the chain there: the windows downstream are not pressed from old values but left 需重新计算
/// with the reason.
Recalculation Recalculate(Project& project);

/// The presses of `Recalculate`.
std::vector<ProjectPress> RecalculateProject(Project& project);

}  // namespace velmora
