// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/section_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "bridge/bridge_fields.h"
#include "bridge/span_list.h"

namespace velmora {

double GroundAt(const std::vector<SectionPoint>& points, double station) {
  double lowest = HUGE_VAL;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const SectionPoint& a = points[i];
    if (a.station == station) lowest = std::min(lowest, a.elevation);
    if (i + 1 == points.size()) break;
    const SectionPoint& b = points[i + 1];
    if (a.station < station && station < b.station) {
      lowest = std::min(lowest, a.elevation + (b.elevation - a.elevation) * (station - a.station) /
                                                  (b.station - a.station));
    }
  }
  return lowest;
}

namespace {

// The ground just inside an abutment: to the right of xL (`right`) or to the left of xR, past
// any wall standing at the station itself.
double GroundBeside(const std::vector<SectionPoint>& points, double station, bool right) {
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    // Walked from the side the ground is wanted on, so that a wall at the station is passed.
    const std::size_t i = right ? points.size() - 2 - k : k;
    const SectionPoint& a = points[i];
    const SectionPoint& b = points[i + 1];
    const bool inside = right ? a.station <= station && station < b.station
                              : a.station < station && station <= b.station;
    if (inside) {
      return a.elevation +
             (b.elevation - a.elevation) * (station - a.station) / (b.station - a.station);
    }
  }
  return GroundAt(points, station);
}

std::string Metres(double value) { return SectionNumberText(value) + "m"; }

}  // namespace

Waterway SectionWaterway(const SectionGeometry& section, double xl, double xr,
                         const std::vector<double>& stations, double h) {
  const std::vector<SectionPoint>& points = section.points();
  const double first = points.front().station;
  const double last = points.back().station;
  // Pier widths typed below zero can draw the right abutment back past the left one.
  if (!(xr > xl)) throw SectionError("右桥台起点距须大于左桥台起点距：请检查净跨径与桥墩宽度");
  if (!(xl >= first && xr <= last)) {
    throw SectionError("桥台须在实测断面范围内：断面起点距" + Metres(first) + "至" + Metres(last) +
                       "，左桥台" + Metres(xl) + "，右桥台" + Metres(xr));
  }
  // The ground between the abutments, closed by walls at both that rise above everything: the
  // water ends at the abutments, and the walls add to no width or area.
  double top = h;
  for (const SectionPoint& p : points) top = std::max(top, p.elevation);
  top += 1.0;
  std::vector<SectionPoint> between{{xl, top}, {xl, GroundBeside(points, xl, true)}};
  for (const SectionPoint& p : points) {
    if (p.station > xl && p.station < xr) between.push_back(p);
  }
  between.push_back({xr, GroundBeside(points, xr, false)});
  between.push_back({xr, top});

  const std::optional<SectionSplits>& splits = section.splits();
  std::optional<SectionSplits> inside;
  // Where the channel misses the bridge, the whole of it is one floodplain.
  bool floodplain_only = false;
  if (splits) {
    const double left = std::max(splits->left, xl);
    const double right = std::min(splits->right, xr);
    if (left < right) {
      inside = SectionSplits{left, right};
    } else {
      floodplain_only = true;
    }
  }
  const std::array<PartGeometry, 3> parts = SectionGeometry(between, inside).At(h);
  Waterway w;
  if (floodplain_only) {
    const bool left_of_channel = xr <= splits->left;
    w.bcg = 0.0;
    w.btl = CheckedReal(left_of_channel ? parts[kChannel].width : 0.0);
    w.btr = CheckedReal(left_of_channel ? 0.0 : parts[kChannel].width);
    w.channel_area = 0.0;
    w.floodplain_area = CheckedReal(parts[kChannel].area);
  } else {
    w.bcg = CheckedReal(parts[kChannel].width);
    w.btl = CheckedReal(parts[kLeftFloodplain].width);
    w.btr = CheckedReal(parts[kRightFloodplain].width);
    w.channel_area = CheckedReal(parts[kChannel].area);
    w.floodplain_area = CheckedReal(parts[kLeftFloodplain].area + parts[kRightFloodplain].area);
  }
  w.floodplain_known = true;
  for (const double x : stations) {
    const double depth = h - GroundAt(points, x);
    PierSite pier;
    if (depth > 0.0) {
      const bool in_channel = !splits || (x >= splits->left && x <= splits->right);
      pier = {in_channel ? PierPart::kChannel : PierPart::kFloodplain, CheckedReal(depth)};
    }
    w.piers.push_back(pier);
  }
  return w;
}

namespace {

std::vector<double> Doubles(const std::vector<Real>& values) {
  std::vector<double> out;
  out.reserve(values.size());
  for (const Real v : values) out.push_back(v.value());
  return out;
}

// The section as the layout needs it; the reason it cannot be read is for a message.
std::optional<SectionGeometry> Section(const SectionTexts& texts, std::string& error) {
  try {
    const SectionInput input = InputOf(texts);
    return SectionGeometry(input.points, input.splits);
  } catch (const SectionError& e) {
    error = std::string("实测断面：") + e.what();
    return std::nullopt;
  }
}

}  // namespace

Effects PressLayoutOverSection(const FormState& state, const SectionTexts& texts) {
  if (IsEmpty(texts)) return PressButton(FormLayout(), "Command1", state);
  return PressWith(FormLayout(), state, [&](Press& press) {
    BridgeLayoutInput in;
    try {
      in = ReadBridgeLayoutInput(press);
    } catch (const SpanListError& e) {
      press.Hint(bridge::kHintTitle, e.what());
      return;
    }
    std::string error;
    const std::optional<SectionGeometry> section = Section(texts, error);
    LayoutGeometry g;
    PlaceSpans(in, g);
    Waterway w;
    if (section) {
      try {
        w = SectionWaterway(*section, in.xl.value(), g.xr.value(), Doubles(g.stations),
                            in.h.value());
      } catch (const SectionError& e) {
        error = e.what();
      }
    }
    if (!error.empty()) {
      press.Hint(bridge::kHintTitle, error);
      return;
    }
    LayoutFlow f;
    LayoutFlowOf(in, w, f);
    if (Faulted()) return;
    WriteLayout(press, g, &w, f, /*from_section=*/true);
  });
}

std::optional<BridgeSites> BridgeSitesOf(const FormState& state, const SectionTexts& texts) {
  std::optional<BridgeSites> sites;
  PressWith(FormLayout(), state, [&](Press& press) {
    BridgeLayoutInput in;
    try {
      in = ReadBridgeLayoutInput(press);
    } catch (const SpanListError&) {
      return;
    }
    LayoutGeometry g;
    PlaceSpans(in, g);
    if (Faulted()) return;
    Waterway w;
    if (!IsEmpty(texts)) {
      std::string error;
      const std::optional<SectionGeometry> section = Section(texts, error);
      if (!section) return;
      try {
        w = SectionWaterway(*section, in.xl.value(), g.xr.value(), Doubles(g.stations),
                            in.h.value());
      } catch (const SectionError&) {
        return;
      }
    } else if (!TypedWaterway(ReadTypedWater(press), in.xl, g.stations, w)) {
      w.piers.assign(g.stations.size(), PierSite{});
    }
    if (Faulted()) return;
    BridgeSites s{.xl = in.xl.value(),
                  .xr = g.xr.value(),
                  .pier_width = in.b.value(),
                  .level = in.h.value(),
                  .piers = Doubles(g.stations)};
    for (const PierSite& pier : w.piers) s.parts.push_back(pier.part);
    sites = std::move(s);
  });
  return sites;
}

std::optional<book::ChapterContent> LayoutChapterOverSection(const FormState& state,
                                                             const SectionTexts& texts) {
  const Window& window = FormLayout();
  if (IsEmpty(texts)) return book::ChapterContentFor(window, "Command1", state);
  book::Chapter ch(window, *FindButton(window, "Command1"), state);
  ch.Basis(
      "《公路桥位勘测设计规范》JTJ 062-91 桥孔布置：x_R = x_L + Σl_0 + (n−1)b；μ = 1 − "
      "0.375V_q/l_0，净跨径大于50m时μ取1.0，不等跨取各孔平均值；λ = Σbh_i/A");
  ch.Basis("桥下水面宽度、过水面积及各墩处水深由实测断面在设计水位下量取");
  BridgeLayoutInput in;
  std::string error;
  ch.Read([&] {
    try {
      in = ReadBridgeLayoutInput(ch.press());
    } catch (const SpanListError& e) {
      error = e.what();
    }
  });
  ch.Inputs({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"});
  const std::optional<SectionGeometry> section =
      error.empty() ? Section(texts, error) : std::nullopt;
  LayoutGeometry g;
  Waterway w;
  LayoutFlow f;
  if (error.empty()) {
    LayoutSteps(ch, in, g);
    constexpr std::string_view kMeasured = "实测断面量取";
    ch.Step("bcg", "桥长范围内河槽水面宽", "B_{cg}", kMeasured, w.bcg, "m");
    ch.Step("btl", "桥长范围内左河滩水面宽", "B_{tl}", kMeasured, w.btl, "m");
    ch.Step("btr", "桥长范围内右河滩水面宽", "B_{tr}", kMeasured, w.btr, "m");
    ch.Step("ac", "河槽过水面积", "A_c", kMeasured, w.channel_area, "m²");
    ch.Step("at", "河滩过水面积", "A_t", kMeasured, w.floodplain_area, "m²");
    FlowSteps(ch, in, f, {"[bcg]", "[btl]", "[btr]", "[ac]", "[at]"});
  }
  ch.Run([&] {
    if (!error.empty()) return;
    PlaceSpans(in, g);
    try {
      w = SectionWaterway(*section, in.xl.value(), g.xr.value(), Doubles(g.stations), in.h.value());
    } catch (const SectionError& e) {
      error = e.what();
      return;
    }
    LayoutFlowOf(in, w, f);
  });
  if (!error.empty()) {
    ch.Note(error);
  } else if (ch.Completed()) {
    ch.Branch(g.sufficient ? "Σl_0cosθ ≥ L_j，桥孔净长满足要求。"
                           : "Σl_0cosθ ＜ L_j，桥孔净长不满足要求。");
    ch.Branch(PierPlaces(g, w, in));
  }
  return ch.Finish(PressLayoutOverSection(state, texts));
}

}  // namespace velmora
