// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/section_chapter.h"

#include "book/chapter.h"
#include "chain/section_step.h"
#include "common/format_pattern.h"
#include "compose/book_figures.h"
#include "compose/book_texts.h"
#include "section/section_flow.h"
#include "section/section_texts.h"

namespace velmora::book {
namespace {

Runs Plain(std::string text) { return {Run{std::move(text)}}; }

// Metres, square metres and discharges to three decimals, as the section window gives them.
std::string N(double value) { return EngineerText(FormatPattern(Real(value), "#####.###")); }

void Inputs(const SectionInput& in, std::vector<Block>& blocks) {
  blocks.push_back(Heading{2, std::string(book_texts::kInputs)});
  Table points{.header = {Plain("序号"), Plain("起点距（m）"), Plain("高程（m）")},
               .widths = {1, 2, 2}};
  int number = 0;
  for (const SectionPoint& p : in.points) {
    points.rows.push_back(
        {Plain(std::to_string(++number)), Plain(N(p.station)), Plain(N(p.elevation))});
  }
  blocks.push_back(std::move(points));
  Table parts{.header = {Plain("项目"), Plain("数值"), Plain("单位")}, .widths = {4, 2, 1.5}};
  const auto row = [&parts](std::string_view item, const std::optional<double>& value,
                            std::string_view unit) {
    if (value) parts.rows.push_back({Markup(item), Plain(GeneralText(Real(*value))), Markup(unit)});
  };
  if (in.splits) {
    row("左滩槽分界起点距", in.splits->left, "m");
    row("右滩槽分界起点距", in.splits->right, "m");
  }
  row("河槽糙率n_{c}（大于1时为1/n）", in.n_channel, "");
  row("河槽水面比降I_{c}", in.slope_channel, "‰");
  row("河滩糙率n_{t}（大于1时为1/n）", in.n_floodplain, "");
  row("河滩水面比降I_{t}", in.slope_floodplain, "‰");
  row("设计流量Q_{p}", in.qp, "m³/s");
  blocks.push_back(std::move(parts));
}

void Level(const SectionFlowAt& at, std::vector<Block>& blocks) {
  blocks.push_back(Heading{2, "设计水位"});
  blocks.push_back(
      Paragraph{Markup("设计水位 H = " + N(at.level) + " m，断面流量 Q = " + N(at.q) + " m³/s。")});
  Table parts{.header = {Plain("部分"), Markup("过水面积A（m²）"), Markup("湿周χ（m）"),
                         Markup("水面宽B（m）"), Markup("最大水深h_{max}（m）"),
                         Markup("流量Q（m³/s）"), Markup("平均流速V（m/s）")},
              .widths = {1, 1.5, 1.3, 1.3, 1.6, 1.4, 1.6}};
  const auto part = [&parts](const char* name, const PartFlow& f) {
    const PartGeometry& g = f.geometry;
    parts.rows.push_back({Plain(name), Plain(N(g.area)), Plain(N(g.perimeter)), Plain(N(g.width)),
                          Plain(N(g.max_depth)), Plain(N(f.q)), Plain(N(f.v))});
  };
  part("河槽", at.channel);
  if (at.floodplain) part("河滩", *at.floodplain);
  blocks.push_back(std::move(parts));
}

void Rating(const SectionFlow& flow, std::vector<Block>& blocks) {
  blocks.push_back(Heading{2, "水位–流量关系"});
  Table table{.header = {Plain("水位（m）"), Markup("过水面积（m²）"), Plain("水面宽（m）"),
                         Markup("流量（m³/s）"), Plain("平均流速（m/s）")}};
  for (const SectionFlowAt& at : flow.Rating(flow.RatingStep())) {
    const double area = at.Area();
    table.rows.push_back({Plain(N(at.level)), Plain(N(area)), Plain(N(at.Width())), Plain(N(at.q)),
                          Plain(area > 0 ? N(at.q / area) : std::string("—"))});
  }
  blocks.push_back(std::move(table));
}

}  // namespace

book::Document SectionChapter(const Project& project,
                              const std::shared_ptr<const Project>& figures) {
  book::Document chapter;
  chapter.title = std::string(book_texts::kSectionChapter);
  chapter.page_header = chapter.title + std::string(book_texts::kBookSuffix);
  std::vector<Block>& blocks = chapter.blocks;
  blocks.push_back(Heading{1, chapter.title});
  blocks.push_back(Heading{2, "计算依据"});
  blocks.push_back(Paragraph{Markup(
      "《公路桥位勘测设计规范》JTJ 062-91：断面按滩槽分界分为河槽与河滩，各部分流量按 Q = "
      "A(1/n)R^{2/3}I^{1/2} 计算（与设计水位估算相同），设计水位为断面流量等于设计流量 Q_{p} "
      "的水位。")});
  std::vector<std::string> notes;
  try {
    SectionInput in = InputOf(project.section);
    if (const std::optional<double> qp = chain::SectionDischarge(project)) in.qp = qp;
    Inputs(in, blocks);
    const SectionFlow flow(in);
    // The level the chain handed over, solved as it was.
    const chain::SectionPress press = chain::PressSectionHandOver(project.section, in.qp);
    const std::optional<SectionFlowAt>& at = press.at;
    if (!at && !press.error.empty()) notes.push_back(press.error);
    blocks.push_back(ProjectFigure(FigureKind::kSection, "桥位实测断面及设计水位", 0.6, figures));
    if (at) Level(*at, blocks);
    Rating(flow, blocks);
    blocks.push_back(ProjectFigure(FigureKind::kRating, "水位–流量关系曲线", 0.6, figures));
  } catch (const SectionError& e) {
    notes.push_back(e.what());
  }
  if (!notes.empty()) {
    blocks.push_back(Heading{2, std::string(book_texts::kNotes)});
    for (const std::string& note : notes) blocks.push_back(Note{Plain(note)});
  }
  blocks.push_back(SignatureBlock{
      {{std::string(book_texts::kCalculatedBy), ""}, {std::string(book_texts::kCheckedBy), ""}}});
  return chapter;
}

}  // namespace velmora::book
