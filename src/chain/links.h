// SPDX-License-Identifier: GPL-3.0-or-later
// Links over a project: inputs that stand for a quantity another window produced show its value,
// follow it when it changes, and mark their window 需重新计算; the engineer may type over one
// (overridden, kept through recalculation) and relink it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/quantities.h"
#include "project/project.h"

namespace velmora::chain {

/// The text a source gives its quantity now, or none while its window has not produced it: the
/// window must be pressed, not 需重新计算, and, for the design water level, accepted.
std::optional<std::string> SourceText(const Project& project, const Source& source);

/// The source a project takes the quantity from: of several (Lj, from whichever opening window
/// was calculated), the latest in the chain's order that has produced it, else the first.
const Source* SourceIn(const Project& project, Quantity quantity);

/// How a linked input stands.
struct LinkStatus {
  enum Kind { kWaiting, kLinked, kOverridden } kind = kWaiting;
  const Source* source = nullptr;
  std::string text;  // the text the link gives, when the source has produced it
};
LinkStatus StatusOf(const Project& project, std::string_view form, std::string_view control);
/// "来自：设计水位估算 河槽流量Qc"
std::string SourceTooltip(const Source& source);

/// One linked input the links rewrote.
struct LinkChange {
  std::string form;
  std::string control;
  std::string before;
  std::string after;
};

/// The window's state with its linked inputs following their sources (overridden ones kept).
FormState Linked(const Project& project, const Window& window, FormState state);

/// The state the project holds for the window, or the window's defaults with its linked inputs.
WindowState StateIn(const Project& project, const Window& window);

/// Brings every linked input of the windows the project holds to its source; a window already
/// pressed whose inputs moved is marked 需重新计算.
std::vector<LinkChange> ApplyLinks(Project& project);
/// The same for the links fed by one window's values.
std::vector<LinkChange> ApplyLinksFrom(Project& project, std::string_view source_form);

/// After a press carried out on the project, with the fields it wrote into other windows: the
/// pressed window is current again, a pressed window whose fields the press changed is marked
/// 需重新计算 (and every window downstream of it), and the links fed by the pressed window
/// follow. Returns what the links moved.
std::vector<LinkChange> AfterPress(Project& project, const Window& window,
                                   const std::vector<LinkChange>& handed_over);

/// The engineer typed over a linked input: it keeps their value.
void Override(Project& project, std::string_view form, std::string_view control);
/// The input follows its source again (需重新计算 for its window when that moves it).
void Relink(Project& project, std::string_view form, std::string_view control);

}  // namespace velmora::chain
