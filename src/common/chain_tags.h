// SPDX-License-Identifier: GPL-3.0-or-later
// What a field stands for in the chain of windows: a quantity several windows share, or one of
// the depths of a pier's or an abutment's scour. The window descriptions carry these tags;
// chain/ derives its links, plausibility checks and the scour summary from them, so a window
// joins the chain by its own description alone.
#pragma once

#include <optional>
#include <string_view>

namespace velmora {

enum class Quantity {
  kQp,      // design discharge
  kQc,      // channel discharge
  kQt,      // floodplain discharge
  kBc,      // channel width (water surface)
  kBt,      // floodplain width (water surface)
  kBcg,     // channel width within the bridge's length
  kBcj,     // net opening width over the channel
  kBtj,     // net opening width over the floodplain
  kVc,      // channel mean velocity
  kVt,      // floodplain mean velocity
  kHcm,     // channel maximum depth
  kHcq,     // channel mean depth
  kHtm,     // floodplain maximum depth
  kHtq,     // floodplain mean depth
  kH,       // design water level elevation
  kD,       // bed grain size
  kLj,      // minimum net opening length
  kB1,      // pier width
  kMu,      // contraction coefficient of the piers
  kLambda,  // the piers' share of the flow area
  kVq,      // mean velocity under the bridge
  kBtg,     // floodplain width within the bridge's length
  kHmin,    // lowest deck elevation
};

enum class QuantityRole {
  // The chain takes the quantity from here once the window has computed it; one field per
  // quantity, save Lj, which any of the opening windows gives (the latest computed in the
  // chain's order counts).
  kProduces,
  // An input that shows the producer's value, in its own unit, until the engineer types over it.
  kFollows,
  // Stands for the quantity without following it: a window's own hand-over fills it (form3's Qc
  // from the design water level, which stays as it is), or the engineer does. The plausibility
  // checks read it.
  kHolds,
};

struct QuantityTag {
  Quantity quantity;
  QuantityRole role;
  // A follower shows "#####.###" like the windows' own hand-overs; a grain size in metres needs
  // every digit.
  bool every_digit = false;
  // A width that cannot be wider than this water surface.
  std::optional<Quantity> surface = {};
};

/// A pier or abutment of the scour summary.
struct ScourSite {
  enum Kind { kChannelPier, kFloodplainPier, kAbutment };
  std::string_view key;      // "form1.channel": the foundation's key in a project
  std::string_view caption;  // "河槽桥墩（粘性土）"
  Kind kind;
};

/// Which of a site's depths (m) a field holds.
enum class ScourPart {
  kGeneral,     // general scour hp, from the water surface
  kLocal,       // local scour hb (hs at an abutment)
  kTotal,       // total scour from the water surface
  kBelowBed,    // total scour below the bed
  kFlowDepth,   // the flow depth at the site
  kWaterLevel,  // the site's own design water level (an abutment's)
};

struct ScourTag {
  const ScourSite* site;
  ScourPart part;
  std::string_view formula;  // "64-1、65-1"; empty for the flow depth and the water level
};

}  // namespace velmora
