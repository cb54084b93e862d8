// SPDX-License-Identifier: GPL-3.0-or-later
// Which step of the chain takes its inputs from which: a window that hands its results over, a
// link from a quantity's source to the inputs that follow it. A change upstream marks every
// step downstream 需重新计算, with the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/links.h"
#include "project/project.h"

namespace velmora::chain {

/// The steps of the chain in the order a recalculation takes them: the frequency analysis, the
/// discharge windows, the adopted design discharge, the surveyed section, the design water level,
/// the opening lengths, the bridge's layout, the scour windows, the deck elevation, and the scour
/// summary last.
const std::vector<std::string_view>& ChainOrder();

/// The steps whose results a step's inputs take, through hand-overs and links.
const std::vector<std::string_view>& Upstream(std::string_view form);

/// Whether `form` takes inputs from `upstream`, directly or through other steps.
bool DependsOn(std::string_view form, std::string_view upstream);

/// The same in the project as it stands: with a design discharge adopted, the rainstorm's and the
/// frequency analysis's own hand-overs to the trial give way, and the trial no longer waits on
/// them (the adopted method is reached through the adoption).
bool DependsOn(const Project& project, std::string_view form, std::string_view upstream);

/// The caption a step goes by in messages and the book: "设计水位估算", "实测断面水位计算",
/// "设计流量的确定".
std::string_view StepCaption(std::string_view form);

/// Marks a calculated window 需重新计算 with the reason (a reason it already has stays). The
/// windows downstream of it are stale through it (see StaleReason).
void MarkStale(Project& project, std::string_view form, const std::string& reason);

/// Why a calculated window's results are not current, or nothing when they are: its own mark,
/// else the first step upstream that is marked or failed ("设计水位估算需重新计算",
/// "设计水位估算未通过"). An empty reason is a mark without one.
std::optional<std::string> StaleReason(const Project& project, std::string_view form);

/// The reason a window's inputs give when they moved: "设计流量已改变".
std::string ChangedReason(std::string_view form, const std::vector<LinkChange>& changes);

}  // namespace velmora::chain
