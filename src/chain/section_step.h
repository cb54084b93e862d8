// SPDX-License-Identifier: GPL-3.0-or-later
// The surveyed section as a step of the chain: its level for the design discharge, handed to
// the design water level window as a press's effects, and its level as the summary's H.
#pragma once

#include <optional>
#include <string>

#include "chain/links.h"
#include "common/press.h"
#include "project/project.h"
#include "section/section_flow.h"
#include "section/section_texts.h"

namespace velmora::chain {

/// The design discharge the section is solved for in the chain: the trial window's, else the
/// section's own.
std::optional<double> SectionDischarge(const Project& project);

/// 填入设计水位估算 as a press of the section window.
struct SectionPress {
  Effects effects;  // the trial's option and fields, then opening it; or a message saying why not
  std::optional<SectionFlowAt> at;  // the level, when it was found
  std::string error;
};

/// The press for a design discharge (none: the section asks for one). The effects select the
/// trial's option, write its Text1 … Text13 and open it, as the window's own writes do.
SectionPress PressSectionHandOver(const SectionTexts& section, std::optional<double> qp);

/// Carries the press out on the project: the writes into the trial window when `into_trial`
/// (its inputs moved: 需重新计算), and the level as the summary's H unless the engineer typed
/// their own (then the abutments' H follows). Returns what the writes changed in the trial.
std::vector<LinkChange> ApplySectionPress(Project& project, const SectionPress& press,
                                          bool into_trial);

/// The summary's H follows the section's level again after the engineer typed over it: the
/// section is solved for its design discharge now. False, with H kept, when it cannot be.
bool RelinkSectionLevel(Project& project);

}  // namespace velmora::chain
