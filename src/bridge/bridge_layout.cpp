// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/bridge_layout.h"

#include <algorithm>
#include <string>

#include "book/chapter.h"
#include "bridge/bridge_fields.h"
#include "bridge/span_list.h"

namespace velmora {

using bridge::kHintTitle;
using bridge::ReadGiven;
using bridge::ResultText;

void PlaceSpans(const BridgeLayoutInput& in, LayoutGeometry& g) {
  const std::size_t piers = in.spans.size() - 1;
  g.stations.resize(piers);
  for (std::size_t i = 0; i < piers; ++i) {
    g.stations[i] =
        i == 0 ? in.xl + in.spans[0] + in.b / 2.0 : g.stations[i - 1] + in.spans[i] + in.b;
  }
  g.total_span = 0.0;
  for (const double span : in.spans) g.total_span = g.total_span + span;
  g.xr = in.xl + g.total_span + static_cast<double>(piers) * in.b;
  g.cos_theta = CosDegrees(in.theta);
  g.projection = g.total_span * g.cos_theta;
  if (Faulted()) return;
  g.sufficient = g.projection >= in.lj;
  if (!g.sufficient) g.shortfall = in.lj - g.projection;
}

bool TypedWaterway(const TypedWater& water, Real xl, const std::vector<Real>& stations,
                   Waterway& w) {
  if (!water.bcg || !water.hc) return false;
  w.bcg = *water.bcg;
  w.btl = water.btl;
  w.btr = water.btr;
  w.channel_area = *water.bcg * *water.hc;
  // Without its depth a floodplain under the bridge has no known area; without width it has none.
  w.floodplain_known = water.ht || (water.btl == 0.0 && water.btr == 0.0);
  w.floodplain_area = water.ht ? (water.btl + water.btr) * *water.ht : Real(0.0);
  // The water begins at the left abutment: left floodplain, channel, right floodplain.
  const Real channel_from = xl + water.btl;
  const Real channel_to = channel_from + *water.bcg;
  const Real water_to = channel_to + water.btr;
  w.piers.clear();
  for (const Real x : stations) {
    PierSite pier;
    if (x >= channel_from && x <= channel_to) {
      pier = {PierPart::kChannel, *water.hc};
    } else if (x >= xl && x <= water_to) {
      pier = {PierPart::kFloodplain, water.ht};
    }
    w.piers.push_back(pier);
  }
  return true;
}

Real SpanContraction(Real vq, Real span) {
  if (span > 50.0) return 1.0;
  return 1.0 - 0.375 * vq / span;
}

void LayoutFlowOf(const BridgeLayoutInput& in, const Waterway& w, LayoutFlow& f) {
  int channel = 0;
  int floodplain = 0;
  f.depths_known = true;
  Real depth_sum = 0.0;
  for (const PierSite& pier : w.piers) {
    if (pier.part == PierPart::kDry) continue;
    ++(pier.part == PierPart::kChannel ? channel : floodplain);
    if (pier.depth) {
      depth_sum = depth_sum + *pier.depth;
    } else {
      f.depths_known = false;
    }
  }
  f.channel_piers = channel;
  f.floodplain_piers = floodplain;
  if (f.depths_known) f.depth_sum = depth_sum;
  f.bcj = w.bcg - f.channel_piers * in.b;
  f.btg = w.btl + w.btr;
  f.btj = f.btg - f.floodplain_piers * in.b;
  f.area_known = w.floodplain_known;
  if (!f.area_known) return;
  f.area = w.channel_area + w.floodplain_area;
  f.vq = in.qp / f.area;
  // Sized once: a chapter holds on to the places of these values.
  f.span_mu.resize(in.spans.size());
  Real sum = 0.0;
  for (std::size_t i = 0; i < in.spans.size(); ++i) {
    f.span_mu[i] = SpanContraction(f.vq, in.spans[i]);
    sum = sum + f.span_mu[i];
  }
  f.mu = sum / static_cast<double>(in.spans.size());
  if (!f.depths_known) return;
  // Every pier has the same width: Σ b·hi is b·Σ hi.
  f.blocked = in.b * f.depth_sum;
  f.lambda = f.blocked / f.area;
}

BridgeLayoutInput ReadBridgeLayoutInput(const Press& press) {
  BridgeLayoutInput in;
  in.xl = press.Read("Text1");
  in.spans = ParseSpanList(press.Text("Text2"));
  in.b = press.Read("Text3");
  in.theta = press.Read("Text4");
  in.h = press.Read("Text5");
  in.qp = press.Read("Text6");
  in.lj = press.Read("Text7");
  return in;
}

TypedWater ReadTypedWater(const Press& press) {
  TypedWater water;
  water.bcg = ReadGiven(press, "Text8");
  water.hc = ReadGiven(press, "Text9");
  water.btl = press.Read("Text10");
  water.btr = press.Read("Text11");
  water.ht = ReadGiven(press, "Text12");
  return water;
}

namespace {

// The text of a value the layout may have left unknown.
std::string IfKnown(bool known, Real value) { return known ? ResultText(value) : std::string(); }

}  // namespace

void WriteLayout(Press& press, const LayoutGeometry& g, const Waterway* w, const LayoutFlow& f,
                 bool from_section) {
  // The mean depths the section gives, worked out before anything is written.
  Real hc;
  Real ht;
  const bool has_hc = from_section && w != nullptr && w->bcg > 0.0;
  const bool has_ht = from_section && w != nullptr && f.btg > 0.0 && w->floodplain_known;
  if (has_hc) hc = w->channel_area / w->bcg;
  if (has_ht) ht = w->floodplain_area / f.btg;
  if (Faulted()) return;
  const bool water = w != nullptr;
  if (from_section) {
    press.Set("Text8", IfKnown(water, water ? w->bcg : Real()));
    press.Set("Text9", IfKnown(has_hc, hc));
    press.Set("Text10", IfKnown(water, water ? w->btl : Real()));
    press.Set("Text11", IfKnown(water, water ? w->btr : Real()));
    press.Set("Text12", IfKnown(has_ht, ht));
  }
  std::string stations;
  for (const Real x : g.stations) {
    stations += (stations.empty() ? "" : "，") + ResultText(x);
  }
  press.Set("Text13", stations);
  press.Set("Text14", ResultText(g.xr));
  press.Set("Text15", ResultText(g.total_span));
  press.Set("Text16", ResultText(g.projection));
  press.Set("Text17", g.sufficient ? "满足" : "不满足");
  press.Set("Text18", IfKnown(!g.sufficient, g.shortfall));
  const bool area = water && f.area_known;
  press.Set("Text19", IfKnown(area, f.area));
  press.Set("Text20", IfKnown(area, f.vq));
  press.Set("Text21", IfKnown(area, f.mu));
  press.Set("Text22", IfKnown(water, f.bcj));
  press.Set("Text23", IfKnown(water, f.btg));
  press.Set("Text24", IfKnown(water, f.btj));
  press.Set("Text25", IfKnown(area && f.depths_known, f.lambda));
  // What a blank input left out is said, so that an empty result is not taken for a fault.
  if (!water) {
    press.Hint(kHintTitle,
               "未输入桥长范围内河槽宽度Bcg或河槽平均水深hc：只计算了桥孔布置，过水面积A、流速Vq、"
               "μ、Bcj、Btg、Btj和λ未计算。");
  } else if (!area) {
    press.Hint(kHintTitle, "未输入河滩平均水深ht：过水面积A、流速Vq、μ和λ未计算。");
  }
}

namespace {

void Compute(Press& press) {
  BridgeLayoutInput in;
  try {
    in = ReadBridgeLayoutInput(press);
  } catch (const SpanListError& e) {
    press.Hint(kHintTitle, e.what());
    return;
  }
  LayoutGeometry g;
  PlaceSpans(in, g);
  Waterway w;
  const bool water = TypedWaterway(ReadTypedWater(press), in.xl, g.stations, w);
  LayoutFlow f;
  if (water) LayoutFlowOf(in, w, f);
  if (Faulted()) return;
  WriteLayout(press, g, water ? &w : nullptr, f, /*from_section=*/false);
}

// The spans as a sum, equal neighbours as "6×25".
std::string SpanSum(const std::vector<double>& spans) {
  std::string text;
  for (std::size_t i = 0; i < spans.size();) {
    std::size_t j = i;
    while (j < spans.size() && spans[j] == spans[i]) ++j;
    if (!text.empty()) text += "+";
    if (j - i > 1) text += std::to_string(j - i) + "×";
    text += book::StepNumber(spans[i]);
    i = j;
  }
  return text;
}

}  // namespace

void LayoutSteps(book::Chapter& ch, const BridgeLayoutInput& in, LayoutGeometry& g) {
  // Sized before the steps take the places of the stations.
  g.stations.resize(in.spans.empty() ? 0 : in.spans.size() - 1);
  for (std::size_t i = 0; i < g.stations.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string span = book::StepNumber(in.spans[i]);
    const std::string from = i == 0 ? "[Text1]+" + span + "+[Text3]/2"
                                    : "[x" + std::to_string(i) + "]+" + span + "+[Text3]";
    ch.Step("x" + n, "第" + n + "号墩中心起点距", "x_{" + n + "}", from, g.stations[i], "m");
  }
  ch.Step("sum", "净跨径总长", "Σl_0", SpanSum(in.spans), g.total_span, "m");
  ch.Step("xr", "右桥台起点距", "x_R",
          "[Text1]+[sum]+" + std::to_string(g.stations.size()) + "×[Text3]", g.xr, "m");
  ch.Step("cos", "斜交角余弦", "cosθ", "cos[Text4]°", g.cos_theta);
  ch.Step("proj", "垂直水流方向净长", "Σl_0cosθ", "[sum]×[cos]", g.projection, "m");
  ch.Step("short", "桥孔净长不足", "ΔL", "[Text7]−[proj]", g.shortfall, "m", &g.sufficient, false);
}

void FlowSteps(book::Chapter& ch, const BridgeLayoutInput& in, LayoutFlow& f,
               const WaterwayKeys& keys) {
  constexpr std::string_view kSeePlaces = "见桥墩位置";
  ch.Step("nc", "水中河槽桥墩数", "n_c", kSeePlaces, f.channel_piers);
  ch.Step("nt", "水中河滩桥墩数", "n_t", kSeePlaces, f.floodplain_piers);
  ch.Step("sumh", "水中桥墩处水深之和", "Σh_i", kSeePlaces, f.depth_sum, "m");
  ch.Step("bcj", "河槽桥孔过水净宽", "B_{cj}", keys.bcg + "−[nc]×[Text3]", f.bcj, "m");
  ch.Step("btg", "桥长范围内河滩宽度", "B_{tg}", keys.btl + "+" + keys.btr, f.btg, "m");
  ch.Step("btj", "河滩桥孔过水净宽", "B_{tj}", "[btg]−[nt]×[Text3]", f.btj, "m");
  ch.Step("area", "桥下过水面积", "A", keys.channel_area + "+" + keys.floodplain_area, f.area,
          "m²");
  ch.Step("vq", "桥下平均流速", "V_q", "[Text6]/[area]", f.vq, "m/s");
  // One μ for each length of span, in the order they first come; the mean weighs them by count.
  f.span_mu.resize(in.spans.size());
  std::string mean;
  std::vector<double> lengths;
  for (std::size_t i = 0; i < in.spans.size(); ++i) {
    const double span = in.spans[i];
    if (std::find(lengths.begin(), lengths.end(), span) != lengths.end()) continue;
    lengths.push_back(span);
    const std::string k = std::to_string(lengths.size());
    const std::string length = book::StepNumber(span);
    const bool wide = span > 50.0;
    ch.Step("mu" + k, "净跨径" + length + "m孔的μ" + (wide ? "（l_0＞50m）" : ""), "μ_{" + k + "}",
            wide ? "1.0" : "1−0.375×[vq]/" + length, f.span_mu[i]);
    const auto count = std::count(in.spans.begin(), in.spans.end(), span);
    if (!mean.empty()) mean += "+";
    mean += count > 1 ? std::to_string(count) + "×[mu" + k + "]" : "[mu" + k + "]";
  }
  mean = lengths.size() == 1 ? "[mu1]" : "(" + mean + ")/" + std::to_string(in.spans.size());
  ch.Step("mu", "桥墩水流侧向压缩系数", "μ", mean, f.mu);
  ch.Step("blocked", "桥墩阻水面积", "Σbh_i", "[Text3]×[sumh]", f.blocked, "m²");
  ch.Step("lambda", "桥墩阻水面积比", "λ", "[blocked]/[area]", f.lambda);
}

std::string PierPlaces(const LayoutGeometry& g, const Waterway& w, const BridgeLayoutInput& in) {
  std::string text = "桥墩位置（设计水位H = " + book::StepNumber(in.h.value()) + " m）：";
  for (std::size_t i = 0; i < g.stations.size() && i < w.piers.size(); ++i) {
    const PierSite& pier = w.piers[i];
    const std::string n = std::to_string(i + 1);
    if (i > 0) text += "；";
    text.append(n).append("号墩x_{").append(n).append("} = ");
    text.append(book::StepNumber(g.stations[i].value())).append(" m，");
    if (pier.part == PierPart::kDry) {
      text += "不在水中";
      continue;
    }
    text += pier.part == PierPart::kChannel ? "河槽" : "河滩";
    if (pier.depth) {
      text.append("，水深h_{").append(n).append("} = ");
      text.append(book::StepNumber(pier.depth->value())).append(" m");
    } else {
      text += "，水深未知";
    }
  }
  if (g.stations.empty()) text += "单孔，无桥墩";
  return text + "。";
}

namespace {

void WriteChapter(book::Chapter& ch) {
  ch.Basis(
      "《公路桥位勘测设计规范》JTJ 062-91 桥孔布置：x_R = x_L + Σl_0 + (n−1)b；μ = 1 − "
      "0.375V_q/l_0，净跨径大于50m时μ取1.0，不等跨取各孔平均值；λ = Σbh_i/A");
  BridgeLayoutInput in;
  TypedWater typed;
  std::string span_error;
  ch.Read([&] {
    try {
      in = ReadBridgeLayoutInput(ch.press());
    } catch (const SpanListError& e) {
      span_error = e.what();
    }
    typed = ReadTypedWater(ch.press());
  });
  ch.Inputs({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"});
  const bool water = typed.bcg && typed.hc;
  if (water) ch.Inputs({"Text8", "Text9", "Text10", "Text11"});
  if (water && typed.ht) ch.Inputs({"Text12"});
  if (!span_error.empty()) {
    ch.Note(span_error);
    ch.Run([] {});
    return;
  }
  LayoutGeometry g;
  Waterway w;
  LayoutFlow f;
  LayoutSteps(ch, in, g);
  if (water) {
    ch.Step("ac", "河槽过水面积", "A_c", "[Text8]×[Text9]", w.channel_area, "m²");
    ch.Step("at", "河滩过水面积", "A_t", "([Text10]+[Text11])×[Text12]", w.floodplain_area, "m²");
    FlowSteps(ch, in, f, {"[Text8]", "[Text10]", "[Text11]", "[ac]", "[at]"});
  }
  ch.Run([&] {
    PlaceSpans(in, g);
    if (TypedWaterway(typed, in.xl, g.stations, w)) LayoutFlowOf(in, w, f);
  });
  if (!ch.Completed()) return;
  ch.Branch(g.sufficient ? "Σl_0cosθ ≥ L_j，桥孔净长满足要求。"
                         : "Σl_0cosθ ＜ L_j，桥孔净长不满足要求。");
  if (!water) {
    ch.Branch(
        "无实测断面，且未输入桥长范围内河槽宽度B_{cg}或河槽平均水深h_c：只计算了桥孔布置，过水"
        "面积A、流速V_q、μ、B_{cj}、B_{tg}、B_{tj}和λ未计算。");
    return;
  }
  ch.Branch(
      "无实测断面：桥下水面自左桥台起依次为左河滩B_{tl}、河槽B_{cg}、右河滩B_{tr}，各按平均水深"
      "计算过水面积与桥墩处水深。");
  ch.Branch(PierPlaces(g, w, in));
  if (!f.area_known) ch.Branch("未输入河滩平均水深h_t：过水面积A、流速V_q、μ和λ未计算。");
}

}  // namespace

const Window& FormLayout() {
  static const Window window{
      .form = "FormLayout",
      .caption = "桥孔布置",
      .blocks =
          {
              {.control = "Frame1",
               .caption = "桥孔布置数据",
               .place = {.row = 0, .column = 0},
               .items =
                   {
                       InputField("Text1", "", "左桥台起点距xL（m）：", "176").Is("x_L", "m"),
                       ExplainedField("Text2", "Label2", "净跨径l0（m）：", "6×25",
                                      HintAction{kHintTitle,
                                                 "自左至右各孔净跨径，以逗号或空格分隔，等跨可写作"
                                                 "“孔数×跨径”，如“3×30”“25,30,25”“20,3×30,20”。"})
                           .Is("l_0", "m")
                           .AsList(),
                       InputField("Text3", "", "桥墩宽度b（m）：", "1.3")
                           .Is("b", "m")
                           .Produces(Quantity::kB1),
                       ExplainedField(
                           "Text4", "Label4", "斜交角θ（°）：", "0",
                           HintAction{kHintTitle, "θ—水流方向与桥轴线法线的夹角，正交桥为0。"})
                           .Is("θ", "°")
                           .Within(0, 90),
                       InputField("Text5", "", "设计水位H（m）：", "104.169")
                           .Is("H", "m")
                           .Follows(Quantity::kH),
                       InputField("Text6", "", "设计流量Qp（m*3/s）：", "1733")
                           .Is("Q_p", "m³/s")
                           .Follows(Quantity::kQp),
                       InputField("Text7", "", "桥孔最小净长Lj（m）：", "115.252")
                           .Is("L_j", "m")
                           .Follows(Quantity::kLj),
                   }},
              {.control = "Frame2",
               .caption = "无实测断面时（桥长范围内水面）",
               .place = {.row = 1, .column = 0},
               .items =
                   {
                       InputField("Text8", "", "河槽宽度Bcg（m）：", "148")
                           .Is("B_{cg}", "m")
                           .Named("桥长范围内河槽宽度")
                           .Produces(Quantity::kBcg)
                           .LiesIn(Quantity::kBc),
                       InputField("Text9", "", "河槽平均水深hc（m）：", "4.931").Is("h_c", "m"),
                       InputField("Text10", "", "左河滩宽度Btl（m）：", "6")
                           .Is("B_{tl}", "m")
                           .Named("桥长范围内左河滩宽度"),
                       InputField("Text11", "", "右河滩宽度Btr（m）：", "2.5")
                           .Is("B_{tr}", "m")
                           .Named("桥长范围内右河滩宽度"),
                       InputField("Text12", "", "河滩平均水深ht（m）：", "0.65").Is("h_t", "m"),
                   }},
              {.control = "Frame3",
               .caption = "计算结果",
               .place = {.row = 0, .column = 1, .row_span = 2},
               .items =
                   {
                       ResultField("Text13", "", "桥墩中心起点距（m）：").Is("x_i", "m").AsList(),
                       ResultField("Text14", "", "右桥台起点距xR（m）：").Is("x_R", "m"),
                       ResultField("Text15", "", "净跨径总长Σl0（m）：").Is("Σl_0", "m"),
                       ResultField("Text16", "", "垂直水流方向净长Σl0·cosθ（m）：")
                           .Is("Σl_0cosθ", "m")
                           .Named("垂直水流方向的桥孔净长"),
                       ResultField("Text17", "", "与Lj比较：")
                           .Is("Σl_0cosθ≥L_j")
                           .Named("桥孔净长校核")
                           .AsWords(),
                       ResultField("Text18", "", "尚差（m）：")
                           .Is("L_j−Σl_0cosθ", "m")
                           .Named("桥孔净长不足"),
                       ResultField("Text19", "", "桥下过水面积A（m*2）：").Is("A", "m²"),
                       ResultField("Text20", "", "桥下平均流速Vq（m/s）：")
                           .Is("V_q", "m/s")
                           .Produces(Quantity::kVq),
                       Field{.control = "Text21",
                             .label = {.control = "Label21",
                                       .caption = "桥墩水流侧向压缩系数μ：",
                                       .event = LabelEvent::kDoubleClick,
                                       .action = OpenAction{"Form9"}},
                             .role = FieldRole::kResult}
                           .Is("μ")
                           .Produces(Quantity::kMu),
                       ResultField("Text22", "", "河槽桥孔过水净宽Bcj（m）：")
                           .Is("B_{cj}", "m")
                           .Produces(Quantity::kBcj)
                           .LiesIn(Quantity::kBc),
                       ResultField("Text23", "", "桥长范围内河滩宽度Btg（m）：")
                           .Is("B_{tg}", "m")
                           .Produces(Quantity::kBtg)
                           .LiesIn(Quantity::kBt),
                       ResultField("Text24", "", "河滩桥孔过水净宽Btj（m）：")
                           .Is("B_{tj}", "m")
                           .Produces(Quantity::kBtj)
                           .LiesIn(Quantity::kBt),
                       ResultField("Text25", "", "桥墩阻水面积比λ：")
                           .Is("λ")
                           .Produces(Quantity::kLambda),
                   }},
              {.framed = false,
               .arrangement = Arrangement::kRow,
               .place = {.row = 2, .column = 0, .column_span = 2},
               .items =
                   {
                       Button{"Command1", "计  算", &Compute, &WriteChapter},
                       Button{"Command2", "清  除", ClearAction{}},
                       Button{"Command3", "退  出", CloseAction{}},
                   }},
          },
  };
  return window;
}

}  // namespace velmora
