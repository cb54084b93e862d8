// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/deck_elevation.h"

#include <algorithm>
#include <string>

#include "book/chapter.h"
#include "bridge/bridge_fields.h"

namespace velmora {

using bridge::kHintTitle;
using bridge::ReadGiven;
using bridge::ResultText;

Real BackwaterCoefficient(Real blocked_share) {
  if (blocked_share <= 10.0) return 0.05;
  if (blocked_share <= 30.0) return 0.07;
  if (blocked_share <= 50.0) return 0.10;
  return 0.15;
}

void DeckElevation(const DeckInput& in, DeckResult& r) {
  if (Faulted()) return;
  // The velocity the backwater takes, by how far the bed scours during the flood.
  r.dense = in.rock || in.d > 25.0;
  r.loose = !r.dense && in.d <= 1.0;
  r.medium = !r.dense && !r.loose;
  if (r.loose) {
    r.vm = in.vq;
  } else if (r.medium) {
    r.vm = 2.0 * in.p * in.vq / (in.p + 1.0);
  } else {
    r.vm = in.p * in.vq;
  }
  if (Faulted()) return;
  r.eta = BackwaterCoefficient(in.blocked_share);
  r.band10 = in.blocked_share <= 10.0;
  r.band30 = !r.band10 && in.blocked_share <= 30.0;
  r.band50 = !r.band10 && !r.band30 && in.blocked_share <= 50.0;
  r.band_over = !r.band10 && !r.band30 && !r.band50;
  r.dz_formula = r.eta * (r.vm * r.vm - in.v0m * in.v0m);
  if (Faulted()) return;
  // A bridge that narrows nothing raises nothing.
  r.dz = r.dz_formula < 0.0 ? Real(0.0) : r.dz_formula;
  r.dz_under = in.under_ratio * r.dz;

  r.wave_computed = !in.hl;
  if (r.wave_computed) {
    const Real w2 = in.w * in.w;
    r.depth_term = kGravity * in.hw / w2;
    r.depth_factor = 0.13 * Tanh(0.7 * Pow(r.depth_term, 0.7));
    r.fetch_term = kGravity * in.f / w2;
    r.wave_term = r.depth_factor * Tanh(0.0018 * Pow(r.fetch_term, 0.45) / r.depth_factor);
    r.mean_wave = r.wave_term * w2 / kGravity;
    r.hl = in.k * r.mean_wave;
  } else {
    r.hl = *in.hl;
  }
  r.wave_above = 2.0 / 3.0 * r.hl;

  if (Faulted()) return;
  r.arch_or_jet = in.arch >= in.jet ? in.arch : in.jet;
  r.raisings = in.bend + r.arch_or_jet + in.silt + in.debris;
  r.hmin = in.hs + r.dz_under + r.wave_above + r.raisings + in.clearance + in.construction;
  r.navigable = in.htn && in.hm;
  if (r.navigable) {
    r.navigable_level = *in.htn + *in.hm + in.construction;
    if (Faulted()) return;
    r.navigable_governs = r.navigable_level > r.hmin;
  }
}

DeckInput ReadDeckInput(const Press& press) {
  DeckInput in;
  in.hs = press.Read("Text1");
  in.v0m = press.Read("Text2");
  in.vq = press.Read("Text3");
  in.d = press.Read("Text4");
  in.p = press.Read("Text5");
  in.rock = press.Selected("Option2");
  in.blocked_share = press.Read("Text6");
  in.under_ratio = press.Read("Text7");
  in.hl = ReadGiven(press, "Text8");
  in.w = press.Read("Text9");
  in.f = press.Read("Text10");
  in.hw = press.Read("Text11");
  in.k = press.Read("Text12");
  in.bend = press.Read("Text13");
  in.arch = press.Read("Text14");
  in.jet = press.Read("Text15");
  in.silt = press.Read("Text16");
  in.debris = press.Read("Text17");
  in.clearance = press.Read("Text18");
  in.construction = press.Read("Text19");
  in.htn = ReadGiven(press, "Text20");
  in.hm = ReadGiven(press, "Text21");
  return in;
}

namespace {

void Compute(Press& press) {
  const DeckInput in = ReadDeckInput(press);
  DeckResult r;
  DeckElevation(in, r);
  if (Faulted()) return;
  press.Set("Text22", ResultText(r.vm));
  press.Set("Text23", ResultText(r.eta));
  press.Set("Text24", ResultText(r.dz));
  press.Set("Text25", ResultText(r.dz_under));
  press.Set("Text26", r.wave_computed ? ResultText(r.mean_wave) : "");
  press.Set("Text27", ResultText(r.wave_above));
  press.Set("Text28", ResultText(r.raisings));
  press.Set("Text29", ResultText(r.hmin));
  press.Set("Text30", r.navigable ? ResultText(r.navigable_level) : "");
  press.Set("Text31", r.navigable_governs ? "Htn+HM+Δh0（控制）" : "Hmin（控制）");
  // One of the two navigation inputs alone says the river is navigable but not how.
  if (!r.navigable && (in.htn || in.hm)) {
    press.Hint(kHintTitle,
               "通航河流须同时输入设计最高通航水位Htn和通航净空高度HM，本次按不通航河流计算。");
  }
}

void WriteChapter(book::Chapter& ch) {
  ch.Basis(
      "《公路桥位勘测设计规范》JTJ 062-91 桥面最低高程：H_{min} = H_s + ΔZ′ + 2h_L/3 + ΣΔh + "
      "Δh_j + Δh_0；通航河流另按H_{tn} + H_M + Δh_0，取大者");
  ch.Basis("桥前最大壅水高度ΔZ = η(V_M^2 − V_{0M}^2)");
  ch.Basis(
      "平均波高：gH̄/W^2 = 0.13th(0.7(gh_w/W^2)^{0.7})·th(0.0018(gF/W^2)^{0.45}/"
      "(0.13th(0.7(gh_w/W^2)^{0.7})))，g = 9.81 m/s^2");
  DeckInput in;
  ch.Read([&] { in = ReadDeckInput(ch.press()); });
  ch.Inputs({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"});
  if (in.hl) {
    ch.Inputs({"Text8"});
  } else {
    ch.Inputs({"Text9", "Text10", "Text11", "Text12"});
  }
  ch.Inputs({"Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19"});
  if (in.htn && in.hm) ch.Inputs({"Text20", "Text21"});
  DeckResult r;
  ch.Step("vm", "桥下流速（松散河床）", "V_M", "[Text3]", r.vm, "m/s", &r.loose);
  ch.Step("vm", "桥下流速（中等密实河床）", "V_M", "2×[Text5]×[Text3]/([Text5]+1)", r.vm, "m/s",
          &r.medium);
  ch.Step("vm", "桥下流速（密实河床）", "V_M", "[Text5]×[Text3]", r.vm, "m/s", &r.dense);
  ch.Step("eta", "壅水系数（阻断比≤10%）", "η", "0.05", r.eta, {}, &r.band10);
  ch.Step("eta", "壅水系数（阻断比11%～30%）", "η", "0.07", r.eta, {}, &r.band30);
  ch.Step("eta", "壅水系数（阻断比31%～50%）", "η", "0.10", r.eta, {}, &r.band50);
  ch.Step("eta", "壅水系数（阻断比＞50%）", "η", "0.15", r.eta, {}, &r.band_over);
  ch.Step("dzf", "桥前最大壅水高度（公式）", "ΔZ", "[eta]×([vm]^2−[Text2]^2)", r.dz_formula, "m");
  ch.Step("dz", "桥前最大壅水高度取值", "ΔZ", "max([dzf], 0)", r.dz, "m");
  ch.Step("dzu", "桥下壅水高度", "ΔZ′", "[Text7]×[dz]", r.dz_under, "m");
  ch.Step("xw", "水深参数", "gh_w/W^2", "9.81×[Text11]/[Text9]^2", r.depth_term, {},
          &r.wave_computed);
  ch.Step("aw", "水深因子", "a", "0.13×th(0.7×[xw]^{0.7})", r.depth_factor, {}, &r.wave_computed);
  ch.Step("xf", "吹程参数", "gF/W^2", "9.81×[Text10]/[Text9]^2", r.fetch_term, {},
          &r.wave_computed);
  ch.Step("gh", "波高参数", "gH̄/W^2", "[aw]×th(0.0018×[xf]^{0.45}/[aw])", r.wave_term, {},
          &r.wave_computed);
  ch.Step("hmean", "平均波高", "H̄", "[gh]×[Text9]^2/9.81", r.mean_wave, "m", &r.wave_computed);
  ch.Step("hl", "波浪高度", "h_L", "[Text12]×[hmean]", r.hl, "m", &r.wave_computed);
  ch.Step("hl", "波浪高度（输入）", "h_L", "[Text8]", r.hl, "m", &r.wave_computed, false);
  ch.Step("wave", "波浪高出静水面部分", "2h_L/3", "2/3×[hl]", r.wave_above, "m");
  ch.Step("aj", "水拱与局部股流壅高取大者", "Δh_{sg,gl}", "max([Text14], [Text15])", r.arch_or_jet,
          "m");
  ch.Step("raise", "其他壅高之和", "ΣΔh", "[Text13]+[aj]+[Text16]+[Text17]", r.raisings, "m");
  ch.Step("hmin", "桥面最低高程", "H_{min}", "[Text1]+[dzu]+[wave]+[raise]+[Text18]+[Text19]",
          r.hmin, "m");
  ch.Step("hnav", "通航要求的桥面最低高程", "H_{tn}+H_M+Δh_0", "[Text20]+[Text21]+[Text19]",
          r.navigable_level, "m", &r.navigable);
  ch.Run([&] { DeckElevation(in, r); });
  if (!ch.Completed()) return;
  ch.Branch(in.rock    ? "岩石河床，按密实河床计算桥下流速。"
            : r.loose  ? "河床平均粒径d≤1mm，为松散河床。"
            : r.medium ? "河床平均粒径1mm＜d≤25mm，为中等密实河床。"
                       : "河床平均粒径d＞25mm，为密实河床。");
  if (r.dz_formula < 0.0) ch.Branch("V_M＜V_{0M}，桥孔不压缩水流，不计壅水。");
  if (!r.navigable) {
    ch.Branch("非通航河流：桥面最低高程取H_{min}。");
  } else {
    ch.Branch(r.navigable_governs ? "通航要求高于H_{min}，由通航要求控制。"
                                  : "H_{min}不低于通航要求，由H_{min}控制。");
  }
}

// The remarks on the further raisings, the clearance and K.
constexpr std::string_view kShareNote =
    "桥头路堤阻断的流量占设计流量的百分数。壅水系数η：≤10%时0.05；11%～30%时0.07；31%～50%时"
    "0.10；＞50%时0.15。";
constexpr std::string_view kUnderNote =
    "桥下壅水高度ΔZ′一般取桥前最大壅水高度ΔZ的一半，填0.5；按全部壅水计时填1。";
constexpr std::string_view kPNote =
    "P—冲刷系数，桥下冲刷后与冲刷前过水面积之比；河床不冲刷时取1.0。";
constexpr std::string_view kWaveNote =
    "已知波浪高度时直接填入；不填则由计算风速W、吹程F和沿吹程平均水深hw计算平均波高，乘以系数K。";
constexpr std::string_view kKNote =
    "K—由平均波高换算为设计波高的系数，按所取波浪累积频率查波高与平均波高之比取用；填1.0即按平均"
    "波高计算。";
constexpr std::string_view kBendNote = "桥位在河湾时，凹岸水面的超高；不在河湾时填0。";
constexpr std::string_view kArchNote = "水流受桥墩阻挡形成的水拱高度；与局部股流壅高取大者计入。";
constexpr std::string_view kJetNote = "局部股流引起的水面壅高；与水拱高度取大者计入。";
constexpr std::string_view kSiltNote = "桥下河床可能淤积抬高的高度；不淤积时填0。";
constexpr std::string_view kDebrisNote = "漂浮物（树木、冰块等）高出水面的高度；无漂浮物时填0。";
constexpr std::string_view kClearanceNote =
    "桥下净空安全值Δhj（m）：梁底0.50；有大漂浮物时梁底1.50；有泥石流时梁底1.00；支承垫石顶面"
    "0.25；拱脚0.25。";

Field Explained(std::string_view control, std::string_view label, std::string_view caption,
                std::string_view default_text, std::string_view note) {
  return ExplainedField(control, label, caption, default_text, HintAction{kHintTitle, note});
}

}  // namespace

const Window& FormDeck() {
  static const Window window{
      .form = "FormDeck",
      .caption = "桥面最低高程",
      .blocks =
          {
              {.framed = false,
               .arrangement = Arrangement::kRow,
               .place = {.row = 0, .column = 0, .column_span = 2},
               // Most beds are not rock; the press reads only 岩石河床.
               .items = {Option{"Option1", "非岩石河床", true}, Option{"Option2", "岩石河床"}}},
              {.control = "Frame1",
               .caption = "桥前壅水",
               .place = {.row = 1, .column = 0},
               .items =
                   {
                       InputField("Text1", "", "设计水位Hs（m）：", "104.169")
                           .Is("H_s", "m")
                           .Follows(Quantity::kH),
                       InputField("Text2", "", "天然平均流速V0M（m/s）：", "2.352")
                           .Is("V_{0M}", "m/s")
                           .Follows(Quantity::kVc),
                       InputField("Text3", "", "桥下平均流速Vq（m/s）：", "2.357")
                           .Is("V_q", "m/s")
                           .Follows(Quantity::kVq),
                       InputField("Text4", "", "河床平均粒径d（mm）：", "22.61")
                           .Is("d", "mm")
                           .Follows(Quantity::kD),
                       Explained("Text5", "Label5", "冲刷系数P：", "1", kPNote)
                           .Is("P")
                           .Within(1, kUnbounded),
                       Explained("Text6", "Label6", "路堤阻断流量比例（%）：", "20", kShareNote)
                           .Is("阻断比", "%")
                           .Within(0, 100),
                       Explained("Text7", "Label7", "桥下壅水系数ΔZ′/ΔZ：", "0.5", kUnderNote)
                           .Is("ΔZ′/ΔZ")
                           .Within(0.5, 1),
                   }},
              {.control = "Frame2",
               .caption = "波浪",
               .place = {.row = 2, .column = 0},
               .items =
                   {
                       Explained("Text8", "Label8", "波浪高度hL（m）：", "", kWaveNote)
                           .Is("h_L", "m"),
                       InputField("Text9", "", "计算风速W（m/s）：", "20").Is("W", "m/s"),
                       InputField("Text10", "", "吹程F（m）：", "1000").Is("F", "m"),
                       InputField("Text11", "", "沿吹程平均水深hw（m）：", "2").Is("h_w", "m"),
                       Explained("Text12", "Label12", "波高换算系数K：", "1", kKNote).Is("K"),
                   }},
              {.control = "Frame3",
               .caption = "其他壅高及净空",
               .place = {.row = 1, .column = 1},
               .items =
                   {
                       Explained("Text13", "Label13", "河湾超高（m）：", "0", kBendNote)
                           .Is("Δh_{wy}", "m"),
                       Explained("Text14", "Label14", "水拱高度（m）：", "0", kArchNote)
                           .Is("Δh_{sg}", "m"),
                       Explained("Text15", "Label15", "局部股流壅高（m）：", "0", kJetNote)
                           .Is("Δh_{gl}", "m"),
                       Explained("Text16", "Label16", "床面淤高（m）：", "0", kSiltNote)
                           .Is("Δh_{yg}", "m"),
                       Explained("Text17", "Label17", "漂浮物高度（m）：", "0", kDebrisNote)
                           .Is("Δh_{pf}", "m"),
                       Explained("Text18", "Label18", "桥下净空安全值Δhj（m）：", "0.5",
                                 kClearanceNote)
                           .Is("Δh_j", "m"),
                       InputField("Text19", "", "上部构造建筑高度Δh0（m）：", "1.5")
                           .Is("Δh_0", "m"),
                   }},
              {.control = "Frame4",
               .caption = "通航河流（不通航时不填）",
               .place = {.row = 2, .column = 1},
               .items =
                   {
                       InputField("Text20", "", "设计最高通航水位Htn（m）：").Is("H_{tn}", "m"),
                       InputField("Text21", "", "通航净空高度HM（m）：").Is("H_M", "m"),
                   }},
              {.control = "Frame5",
               .caption = "计算结果",
               .place = {.row = 1, .column = 2, .row_span = 2},
               .items =
                   {
                       ResultField("Text22", "", "桥下流速VM（m/s）：").Is("V_M", "m/s"),
                       ResultField("Text23", "", "壅水系数η：").Is("η"),
                       ResultField("Text24", "", "桥前最大壅水高度ΔZ（m）：").Is("ΔZ", "m"),
                       ResultField("Text25", "", "桥下壅水高度ΔZ′（m）：").Is("ΔZ′", "m"),
                       ResultField("Text26", "", "平均波高（m）：").Is("H̄", "m"),
                       ResultField("Text27", "", "波浪高出静水面2hL/3（m）：")
                           .Is("2h_L/3", "m")
                           .Named("波浪高出静水面部分"),
                       ResultField("Text28", "", "其他壅高之和（m）：").Is("ΣΔh", "m"),
                       ResultField("Text29", "", "桥面最低高程Hmin（m）：")
                           .Is("H_{min}", "m")
                           .Produces(Quantity::kHmin),
                       ResultField("Text30", "", "通航要求Htn+HM+Δh0（m）：")
                           .Is("H_{tn}+H_M+Δh_0", "m")
                           .Named("通航要求的桥面最低高程"),
                       ResultField("Text31", "", "控制：")
                           .Is("max(H_{min}, H_{tn}+H_M+Δh_0)")
                           .Named("控制条件")
                           .AsWords(),
                   }},
              {.framed = false,
               .arrangement = Arrangement::kRow,
               .place = {.row = 3, .column = 0, .column_span = 3},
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
