// SPDX-License-Identifier: GPL-3.0-or-later
// Whole projects pressed as an engineer would, shared by the chain's tests and the book's: the
// bridge over a surveyed section, two discharge methods side by side, and a chain fed by the
// frequency analysis.
#pragma once

#include <map>
#include <string>

#include "chain/frequency_step.h"
#include "frequency/frequency_analysis.h"
#include "tests/chain/project_chain.h"
#include "tests/frequency/flood_texts.h"
#include "tests/section/river_section.h"

namespace velmora {

// Nine spans of 12 m from station 85 on the river section, at the level of 366.74 m³/s
// (101.90 m): the first pier stands in the left floodplain's water, the next five in the channel
// between the splits at 100 and 175, one in the right floodplain's water, the last on ground
// above the water.
inline const std::map<std::string, std::string> kLayout = {
    {"Text1", "85"}, {"Text2", "9×12"}, {"Text3", "1.5"}, {"Text4", "0"}};

// The opening windows' own coefficients; their discharges and widths follow the trial.
inline const std::map<std::string, std::map<std::string, std::string>> kOpening = {
    {"Form35", {{"Text4", ".84"}, {"Text5", ".9"}}},
    {"Form36", {{"Text3", "30"}, {"Text4", "6"}}},
    {"Form45", {{"Text2", "350"}, {"Text3", "200"}}}};

/// Pressed as the engineer goes: the section's level into the trial, the opening, the layout over
/// the section, the scour windows taking what it gives, the deck last.
inline Project BridgeProject(const std::string& catchment) {
  Project project = ChainProject(catchment, "229");
  project.section = TextsOf(RiverSection(true));
  Recalculate(project);
  PressInto(project, "Form35", "Command1", kOpening.at("Form35"));
  PressInto(project, "FormLayout", "Command1", kLayout);
  PressInto(project, "form3", "Command1");
  PressInto(project, "form1", "Command1");
  PressInto(project, "FormDeck", "Command1");
  return project;
}

/// The runoff-depth formula at 28 km²: 359.45 m³/s, 2 % below the rainstorm's largest, so that
/// the trial accepts either.
inline const std::map<std::string, std::string> kRunoff{
    {"Text1", "0.025"}, {"Text2", "110"}, {"Text3", "10"}, {"Text4", "28"}};

/// The chain of the rainstorm window, the runoff-depth window beside it, the trial and two
/// piers, everything pressed in order as the engineer would.
inline Project BothMethods() {
  Project project = ChainProject("89", "229");
  PressInto(project, "FormRunoff", "Command1", kRunoff);
  RecalculateProject(project);
  return project;
}

/// The design discharge of the analysis's chosen frequency.
inline double ChosenQ(const FrequencyTexts& texts) {
  const FrequencyResult result = AnalyseFrequency(texts);
  return ChosenRow(result, texts.chosen_p)->q;
}

/// A chain fed by the frequency analysis, scaled so that its 100-year flood is the rainstorm
/// example's 366.74 m³/s, which the trial at 229 m² accepts.
inline Project FrequencyChain() {
  Project project;
  project.frequency = HistoryTexts(366.74 / ChosenQ(HistoryTexts()));
  chain::ApplyFrequencyPress(project, chain::PressFrequencyHandOver(project.frequency));
  PressInto(project, "Form2", "Command1", {{"Option1", ""}, {"Text1", "229"}});
  PressInto(project, "form3", "Command1");
  PressInto(project, "form1", "Command1");
  return project;
}

}  // namespace velmora
