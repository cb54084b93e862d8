// SPDX-License-Identifier: GPL-3.0-or-later
// The flood frequency analysis as a step of the chain: the chosen design frequency's Qp handed
// to the design water level window, as the rainstorm window's own press writes its discharge.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chain/links.h"
#include "common/press.h"
#include "frequency/frequency_texts.h"
#include "project/project.h"

namespace velmora::chain {

/// The analysis's press: its design discharge into 设计水位估算.
struct FrequencyPress {
  Effects effects;                  // Form2.Text13, or a message saying why not
  std::optional<DesignRow> design;  // the chosen frequency's row, when it was found
  bool by_hand = false;             // the curve was set by hand rather than fitted
  std::string error;
};

/// The press over the texts: analysed (and set by hand where it was), the chosen row's Qp
/// written into Form2.Text13 in Form5's digits (a single, "#####.###"). A series that does not
/// analyse, or no design frequency chosen, gives a message and writes nothing.
FrequencyPress PressFrequencyHandOver(const FrequencyTexts& texts);

/// Carries the press out on the project: the design water level window's Qp (that window
/// created from its defaults when the project holds none); a calculated window whose Qp moved,
/// and every one downstream, waits for a new press. An adopted design discharge stands: the write
/// gives way to it. Returns what moved.
std::vector<LinkChange> ApplyFrequencyPress(Project& project, const FrequencyPress& press);

}  // namespace velmora::chain
