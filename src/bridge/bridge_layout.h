// SPDX-License-Identifier: GPL-3.0-or-later
// FormLayout: the spans and piers of a bridge laid over the water at the design level. From the
// abutment station, the clear spans and the pier width it places the piers, checks the clear
// length against the minimum Lj, and gives what the pier-scour windows take: the widths within
// the bridge Bcg and Btg, the net widths Bcj and Btj, the contraction coefficient μ and the
// piers' blocking ratio λ (JTJ 062-91).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/number.h"
#include "common/press.h"
#include "common/window.h"

namespace velmora {

namespace book {
class Chapter;
}

struct BridgeLayoutInput {
  Real xl;                    // station of the left abutment, m
  std::vector<double> spans;  // clear spans l0 from left to right, m
  Real b;                     // pier width, m
  Real theta;                 // angle between the flow and the normal of the bridge axis, °
  Real h;                     // design water level, m
  Real qp;                    // design discharge, m³/s
  Real lj;                    // minimum clear length of the opening, m
};

/// The bridge's own geometry, water aside.
struct LayoutGeometry {
  std::vector<Real> stations;  // pier centres from left to right, m
  Real total_span;             // Σl0, m
  Real xr;                     // station of the right abutment, m
  Real cos_theta;
  Real projection;          // Σl0·cos θ, m
  bool sufficient = false;  // Σl0·cos θ ≥ Lj
  Real shortfall;           // Lj − Σl0·cos θ, m; computed only when short
};

/// Places the piers: x1 = xL + l01 + b/2, each next one a span and a pier further on, and
/// xR = xL + Σl0 + (n − 1)·b; checks Σl0·cos θ against Lj. Fills `g` in the order computed.
void PlaceSpans(const BridgeLayoutInput& in, LayoutGeometry& g);

enum class PierPart { kDry, kChannel, kFloodplain };

/// Where a pier stands in the water at the design level.
struct PierSite {
  PierPart part = PierPart::kDry;
  std::optional<Real> depth;  // H − the ground at its centre, m; unknown for a typed floodplain
                              // without its depth
};

/// The water between the abutments at the design level, by part.
struct Waterway {
  Real bcg;                      // channel's water-surface width within [xL, xR], m
  Real btl;                      // left floodplain's, m
  Real btr;                      // right floodplain's, m
  Real channel_area;             // m²
  bool floodplain_known = true;  // false when typed without the floodplain's depth
  Real floodplain_area;          // m²
  std::vector<PierSite> piers;   // one per pier, in order
};

/// The water under the bridge as typed where there is no surveyed section: from the left
/// abutment on, the left floodplain, the channel and the right floodplain, each a rectangle of
/// its width and mean depth. A blank width or depth is nothing known.
struct TypedWater {
  std::optional<Real> bcg;  // channel width, m
  std::optional<Real> hc;   // channel mean depth, m
  Real btl;                 // left floodplain width, m; blank reads 0
  Real btr;                 // right floodplain width, m
  std::optional<Real> ht;   // floodplain mean depth, m
};

/// The waterway of typed widths and depths, the piers placed by their stations. False, with `w`
/// left alone, when the channel's width or depth is not given.
bool TypedWaterway(const TypedWater& water, Real xl, const std::vector<Real>& stations,
                   Waterway& w);

/// What the water gives the bridge.
struct LayoutFlow {
  Real channel_piers;         // wet piers in the channel
  Real floodplain_piers;      // wet piers on the floodplains
  bool depths_known = false;  // every wet pier's depth
  Real depth_sum;             // Σ hi over the wet piers, m
  Real bcj;                   // Bcg − b × channel_piers, m
  Real btg;                   // Btl + Btr, m
  Real btj;                   // Btg − b × floodplain_piers, m
  bool area_known = false;    // the rest needs the whole area
  Real area;                  // A between the abutments, m²
  Real vq;                    // Vq = Qp / A, m/s
  std::vector<Real> span_mu;  // 1 − 0.375·Vq/l0 of each span, 1.0 above 50 m
  Real mu;                    // their mean
  Real blocked;               // Σ b·hi, m²
  Real lambda;                // λ = Σ b·hi / A
};

/// Counts the wet piers and works out Bcj, Btg, Btj and, when the area is known, A, Vq, μ and λ.
/// Fills `f` in the order computed.
void LayoutFlowOf(const BridgeLayoutInput& in, const Waterway& w, LayoutFlow& f);

/// μ of one span: 1 − 0.375·Vq/l0, and 1.0 for a span above 50 m (the note under the table of μ).
Real SpanContraction(Real vq, Real span);

/// The inputs as the window's fields hold them; throws SpanListError for spans it cannot read.
BridgeLayoutInput ReadBridgeLayoutInput(const Press& press);
/// The typed water of the window's fields.
TypedWater ReadTypedWater(const Press& press);

/// Writes the results of a layout over its waterway (or none) into the window; with
/// `from_section` the waterway's widths and mean depths go into the typed fields too.
void WriteLayout(Press& press, const LayoutGeometry& g, const Waterway* w, const LayoutFlow& f,
                 bool from_section);

/// The chapter's steps of the piers' places and the check against Lj, in the order computed.
void LayoutSteps(book::Chapter& ch, const BridgeLayoutInput& in, LayoutGeometry& g);
/// Where the waterway's widths and areas come from in a chapter: formula templates of the
/// inputs ("[Text8]") or of steps before.
struct WaterwayKeys {
  std::string bcg, btl, btr, channel_area, floodplain_area;
};
/// The chapter's steps of the flow under the bridge, in the order computed.
void FlowSteps(book::Chapter& ch, const BridgeLayoutInput& in, LayoutFlow& f,
               const WaterwayKeys& keys);
/// Sentences on each pier's place in the water, for the chapter (markup).
std::string PierPlaces(const LayoutGeometry& g, const Waterway& w, const BridgeLayoutInput& in);

/// The window "桥孔布置".
const Window& FormLayout();

}  // namespace velmora
