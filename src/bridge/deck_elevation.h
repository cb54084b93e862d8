// SPDX-License-Identifier: GPL-3.0-or-later
// FormDeck: the lowest elevation of the bridge deck (JTJ 062-91): the design level raised by the
// backwater under the bridge, the wave above still water and the further raisings, plus the
// clearance and the construction depth; on a navigable river also the highest navigable level
// plus the navigation clearance and the construction depth, the larger governing.
#pragma once

#include <optional>

#include "common/number.h"
#include "common/press.h"
#include "common/window.h"

namespace velmora {

/// g in the wave formula, m/s².
inline constexpr double kGravity = 9.81;

struct DeckInput {
  Real hs;                  // design water level, m
  Real v0m;                 // natural mean velocity at the site, m/s
  Real vq;                  // mean velocity under the bridge, m/s
  Real d;                   // mean grain size of the bed, mm
  Real p;                   // scour coefficient
  bool rock = false;        // a rock bed
  Real blocked_share;       // share of the design discharge the approach embankments block, %
  Real under_ratio;         // ΔZ′/ΔZ
  std::optional<Real> hl;   // wave height as typed, m; computed when blank
  Real w;                   // wind speed 10 m above the water, m/s
  Real f;                   // fetch, m
  Real hw;                  // mean depth along the fetch, m
  Real k;                   // design factor on the mean wave height
  Real bend;                // superelevation in a bend, m
  Real arch;                // water arch at the piers, m
  Real jet;                 // local jet backwater, m
  Real silt;                // silting of the bed, m
  Real debris;              // height of floating debris, m
  Real clearance;           // Δhj, m
  Real construction;        // Δh0, m
  std::optional<Real> htn;  // highest navigable level, m; blank on a river without navigation
  std::optional<Real> hm;   // navigation clearance, m
};

struct DeckResult {
  // The bed by its grain size: loose d ≤ 1 mm, medium to 25 mm, dense beyond or rock.
  bool loose = false;
  bool medium = false;
  bool dense = false;
  Real vm;  // velocity under the bridge the backwater takes, m/s
  // η by the blocked share: ≤ 10 %, to 30 %, to 50 %, beyond.
  bool band10 = false;
  bool band30 = false;
  bool band50 = false;
  bool band_over = false;
  Real eta;
  Real dz_formula;  // η·(VM² − V0M²), m
  Real dz;          // backwater before the bridge, negative values taken as 0, m
  Real dz_under;    // ΔZ′, m
  bool wave_computed = false;
  Real depth_term;    // g·hw/W²
  Real depth_factor;  // 0.13·th[0.7(g·hw/W²)^0.7]
  Real fetch_term;    // g·F/W²
  Real wave_term;     // g·H̄/W²
  Real mean_wave;     // H̄, m
  Real hl;            // wave height, m
  Real wave_above;    // ⅔·hL above still water, m
  Real arch_or_jet;   // the larger of the water arch and the jet backwater, m
  Real raisings;      // bend + arch or jet + silting + debris, m
  Real hmin;          // m
  bool navigable = false;
  Real navigable_level;  // Htn + HM + Δh0, m
  bool navigable_governs = false;
};

/// η of the backwater formula by the share (%) of the design discharge blocked.
Real BackwaterCoefficient(Real blocked_share);

/// The deck's lowest elevation and every term of it, filling `r` in the order computed.
void DeckElevation(const DeckInput& in, DeckResult& r);

/// The inputs as the window's fields and option hold them.
DeckInput ReadDeckInput(const Press& press);

/// The window "桥面最低高程".
const Window& FormDeck();

}  // namespace velmora
