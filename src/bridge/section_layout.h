// SPDX-License-Identifier: GPL-3.0-or-later
// FormLayout over the project's surveyed section: the widths, areas and pier depths measured on
// the ground line between the abutments instead of typed.
#pragma once

#include <optional>
#include <vector>

#include "book/chapter.h"
#include "bridge/bridge_layout.h"
#include "common/press.h"
#include "section/section_geometry.h"
#include "section/section_texts.h"

namespace velmora {

/// The ground elevation (m) at a station of the section: the lowest where a wall stands there.
/// The station lies within the section.
double GroundAt(const std::vector<SectionPoint>& points, double station);

/// The water between the abutments xL and xR (m) at the level h (m), by the section's own parts:
/// the channel between its splits, the floodplains outside them (the whole section is the
/// channel without splits). A pier is wet where the ground at its centre lies below h, in the
/// channel when its centre lies between the splits. Throws SectionError when an abutment lies
/// outside the section.
Waterway SectionWaterway(const SectionGeometry& section, double xl, double xr,
                         const std::vector<double>& stations, double h);

/// Where a layout puts the bridge, for the drawings: the abutments, the piers with the part of the
/// water each stands in at the design level, all stations in m.
struct BridgeSites {
  double xl = 0.0;
  double xr = 0.0;
  double pier_width = 0.0;
  double level = 0.0;  // the design level H the layout was given
  std::vector<double> piers;
  std::vector<PierPart> parts;  // one per pier
};

/// The sites of the layout in the state `state`, over the surveyed section when there is one,
/// else over the typed widths (all piers dry when those are not given). None when the state
/// places no bridge (spans that cannot be read, an abutment outside the section, a fault).
std::optional<BridgeSites> BridgeSitesOf(const FormState& state, const SectionTexts& section);

/// 计算 of FormLayout in the state `state` over the surveyed section the project holds: the
/// results as the window's own press gives them, with A, Bcg, Btg and each pier's depth measured
/// on the section, and the section's widths and mean depths written into the typed fields. A
/// section that cannot be read, or an abutment outside it, is a message and nothing is written.
/// With an empty section this is the window's own press.
Effects PressLayoutOverSection(const FormState& state, const SectionTexts& section);

/// The chapter of that press: what the section gave, step by step. With an empty section, the
/// window's own chapter.
std::optional<book::ChapterContent> LayoutChapterOverSection(const FormState& state,
                                                             const SectionTexts& section);

}  // namespace velmora
