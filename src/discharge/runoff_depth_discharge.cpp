// SPDX-License-Identifier: GPL-3.0-or-later
#include "discharge/runoff_depth_discharge.h"

#include "book/chapter.h"
#include "common/press.h"

namespace velmora {

RunoffDepthResult RunoffDepthDischarge(const RunoffDepthInput& in) {
  RunoffDepthResult r;
  RunoffDepthDischarge(in, r);
  return r;
}

void RunoffDepthDischarge(const RunoffDepthInput& in, RunoffDepthResult& r) {
  r.net = in.h - in.z;
  r.net_power = Pow(r.net, 3.0 / 2.0);
  r.area_power = Pow(in.f, 4.0 / 5.0);
  r.qp = in.phi * r.net_power * r.area_power * in.beta * in.gamma * in.delta;
}

RunoffDepthInput ReadRunoffDepthInput(const Press& press) {
  RunoffDepthInput in;
  in.phi = press.Read("Text1");
  in.h = press.Read("Text2");
  in.z = press.Read("Text3");
  in.f = press.Read("Text4");
  in.beta = press.Read("Text5");
  in.gamma = press.Read("Text6");
  in.delta = press.Read("Text7");
  return in;
}

namespace {

constexpr std::string_view kHint = " ^_^ 提示";
constexpr std::string_view kPhiNote =
    "φ—地貌系数，按地形（山岭、丘陵、平原）、主河沟平均坡度和汇水面积，查《公路桥涵设计手册（涵"
    "洞）》的地貌系数表。";
constexpr std::string_view kHNote =
    "h—设计频率的径流厚度（mm），按暴雨分区、土壤的吸水类属和汇流时间，查《公路桥涵设计手册（涵"
    "洞）》的径流厚度表。";
constexpr std::string_view kZNote =
    "z—被植物或洼地滞留的径流厚度（mm），按地表植被和洼地情况，查《公路桥涵设计手册（涵洞）》的"
    "滞留径流厚度表。h须不小于z，否则没有可以计算的径流。";
constexpr std::string_view kBetaNote =
    "β—洪峰传播的流量折减系数，按汇水区重心至桥涵的距离查表；汇水区很小时取1。";
constexpr std::string_view kGammaNote =
    "γ—汇水区降雨量不均匀的折减系数，按汇水区的长度和宽度查表；汇水区很小时取1。";
constexpr std::string_view kDeltaNote =
    "δ—湖泊或小水库调节作用影响洪峰流量的折减系数，按湖泊或水库的面积占汇水面积的比例查表；"
    "没有湖泊或水库时取1。";
constexpr std::string_view kFormulaNote =
    "径流形成法：Qp＝φ×(h－z)^(3/2)×F^(4/5)×β×γ×δ（m³/s），F为汇水面积（km²）。\n"
    "φ—地貌系数，按地形（山岭、丘陵、平原）、主河沟平均坡度和汇水面积查地貌系数表；\n"
    "h—设计频率的径流厚度（mm），按暴雨分区、土壤的吸水类属和汇流时间查径流厚度表；\n"
    "z—被植物或洼地滞留的径流厚度（mm），按地表植被和洼地情况查表，h须不小于z；\n"
    "β—洪峰传播的流量折减系数，按汇水区重心至桥涵的距离查表；\n"
    "γ—汇水区降雨量不均匀的折减系数，按汇水区的长度和宽度查表；\n"
    "δ—湖泊或小水库调节作用影响洪峰流量的折减系数，按湖泊或水库的面积占汇水面积的比例查表。\n"
    "各表见《公路桥涵设计手册（涵洞）》；β、γ、δ在没有相应影响时取1。";

void Compute(Press& press) {
  RunoffDepthResult r;
  RunoffDepthDischarge(ReadRunoffDepthInput(press), r);
  press.SetResult("Text8", r.qp, "#####.###");
}

void WriteChapter(book::Chapter& ch) {
  ch.Basis("《公路桥涵设计手册（涵洞）》径流形成法：Q_p = φ(h−z)^{3/2}F^{4/5}βγδ");
  RunoffDepthInput in;
  ch.Read([&] { in = ReadRunoffDepthInput(ch.press()); });
  ch.Inputs({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"});
  RunoffDepthResult r;
  ch.Step("net", "扣除滞留后的径流厚度", "h_0", "[Text2]−[Text3]", r.net, "mm");
  ch.Step("np", "径流厚度项", "R_h", "[net]^{3/2}", r.net_power);
  ch.Step("fp", "汇水面积项", "R_F", "[Text4]^{4/5}", r.area_power);
  ch.Step("qp", "设计流量", "Q_p", "[Text1]×[np]×[fp]×[Text5]×[Text6]×[Text7]", r.qp, "m³/s");
  ch.Run([&] { RunoffDepthDischarge(in, r); });
}

// A coefficient read from a handbook table: its label says which.
Field Coefficient(std::string_view control, std::string_view label, std::string_view caption,
                  std::string_view default_text, std::string_view note) {
  return ExplainedField(control, label, caption, default_text, HintAction{kHint, note});
}

}  // namespace

const Window& FormRunoff() {
  // The defaults are the first worked example of the method.
  static const Window window{
      .form = "FormRunoff",
      .caption = "径流形成法推算设计流量",
      .blocks =
          {
              {.control = "Frame1",
               .caption = "参数输入",
               .place = {.row = 0, .column = 0, .row_span = 2},
               .items =
                   {
                       Coefficient("Text1", "Label1", "地貌系数φ：", "0.1", kPhiNote)
                           .Is("φ")
                           .Within(0.0, kUnbounded),
                       Coefficient("Text2", "Label2", "径流厚度h（mm）：", "44", kHNote)
                           .Is("h", "mm")
                           .Within(0.0, kUnbounded),
                       Coefficient("Text3", "Label3", "滞留的径流厚度z（mm）：", "10", kZNote)
                           .Is("z", "mm")
                           .Named("被植物或洼地滞留的径流厚度")
                           .Within(0.0, kUnbounded),
                       InputField("Text4", "Label4", "汇水面积F（km*2）：", "3.94")
                           .Is("F", "km²")
                           .Within(0.0, kUnbounded),
                       Coefficient("Text5", "Label5", "洪峰传播的折减系数β：", "1", kBetaNote)
                           .Is("β")
                           .Named("洪峰传播的流量折减系数")
                           .Within(0.0, 1.0),
                       Coefficient("Text6", "Label6", "降雨不均匀的折减系数γ：", "1", kGammaNote)
                           .Is("γ")
                           .Named("汇水区降雨量不均匀的折减系数")
                           .Within(0.0, 1.0),
                       Coefficient("Text7", "Label7", "湖泊或水库调节的折减系数δ：", "1",
                                   kDeltaNote)
                           .Is("δ")
                           .Named("湖泊或小水库调节作用的折减系数")
                           .Within(0.0, 1.0),
                   }},
              {.control = "Frame2",
               .caption = "计算结果",
               .place = {.row = 0, .column = 1},
               .items =
                   {
                       ResultField("Text8", "Label8", "设计流量Qp（m*3/s）：", kSongItalic)
                           .Is("Q_p", "m³/s"),
                   }},
              {.framed = false,
               .place = {.row = 1, .column = 1},
               .items =
                   {
                       Button{"Command1", "计 算", &Compute, &WriteChapter},
                       Button{"Command2", "帮 助", HintAction{" ^_^ 帮助", kFormulaNote}},
                       Button{"Command3", "退 出", CloseAction{}},
                   }},
          },
  };
  return window;
}

}  // namespace velmora
