// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/project_book.h"

#include <algorithm>
#include <ctime>
#include <variant>

#include "chain/adopt_step.h"
#include "chain/dependencies.h"
#include "chain/plausibility.h"
#include "chain/recalculate.h"
#include "common/format_pattern.h"
#include "common/menu.h"
#include "common/registry.h"
#include "compose/book_texts.h"
#include "compose/frequency_chapter.h"
#include "compose/press_chapter.h"

namespace velmora::book {

book::Document AssembleProjectBook(const CoverInfo& info,
                                   const std::vector<book::Document>& chapters) {
  book::Document document;
  const std::string& subject = info.bridge_name.empty() ? info.project_name : info.bridge_name;
  document.title = subject + std::string(book_texts::kBookSuffix);
  document.page_header = info.project_name;
  document.table_of_contents = true;

  // The cover: what precedes the first page break (the renderers set it apart).
  std::vector<book::Block>& blocks = document.blocks;
  blocks.push_back(book::Heading{2, document.title});
  const auto line = [&](std::string_view label, const std::string& value) {
    blocks.push_back(book::Paragraph{{book::Run{std::string(label) + "：" + value}}});
  };
  line(book_texts::kProjectName, info.project_name);
  line(book_texts::kBridgeName, info.bridge_name);
  line(book_texts::kRoute, info.route);
  line(book_texts::kDesignUnit, info.design_unit);
  line(book_texts::kDate, info.date);
  if (!info.stale.empty()) {
    blocks.push_back(book::Heading{2, std::string(book_texts::kNotes)});
    blocks.push_back(book::Note{{book::Run{std::string(book_texts::kStaleCover)}}});
    for (const std::string& chapter : info.stale)
      blocks.push_back(book::Note{{book::Run{chapter}}});
  }
  blocks.push_back(book::PageBreak{});

  int number = 0;
  for (const book::Document& chapter : chapters) {
    if (number > 0) blocks.push_back(book::PageBreak{});
    ++number;
    for (const book::Block& block : chapter.blocks) {
      if (std::holds_alternative<book::SignatureBlock>(block)) continue;
      const auto* heading = std::get_if<book::Heading>(&block);
      if (heading != nullptr && heading->level <= 1) {
        blocks.push_back(book::Heading{1, std::to_string(number) + "  " + heading->text});
      } else {
        blocks.push_back(block);
      }
    }
  }
  blocks.push_back(
      book::SignatureBlock{{{std::string(book_texts::kCalculatedBy), info.calculated_by},
                            {std::string(book_texts::kCheckedBy), info.checked_by},
                            {std::string(book_texts::kApprovedBy), info.approved_by}}});
  return document;
}

namespace {

book::Runs Plain(std::string text) { return {book::Run{std::move(text)}}; }

// Depths and elevations to the millimetre, as the summary window shows them, without the
// pattern's bare point after a whole number ("100." is 100).
std::string Metres(const std::optional<double>& value) {
  if (!value) return "—";
  std::string text = FormatPattern(Real(*value), "#####.###");
  if (text.ends_with('.')) text.pop_back();
  return text;
}

// Notes go after the chapter's own, before its lines to sign on.
void AddNotes(book::Document& chapter, const std::vector<std::string>& notes) {
  if (notes.empty()) return;
  auto end = std::find_if(chapter.blocks.begin(), chapter.blocks.end(), [](const book::Block& b) {
    return std::holds_alternative<book::SignatureBlock>(b);
  });
  const bool headed = std::any_of(chapter.blocks.begin(), end, [](const book::Block& b) {
    const auto* heading = std::get_if<book::Heading>(&b);
    return heading != nullptr && heading->level == 2 && heading->text == book_texts::kNotes;
  });
  std::vector<book::Block> added;
  if (!headed) added.push_back(book::Heading{2, std::string(book_texts::kNotes)});
  for (const std::string& note : notes) added.push_back(book::Note{Plain(note)});
  chapter.blocks.insert(end, added.begin(), added.end());
}

// The 注意 at the top of a chapter whose window is 需重新计算: right under its title.
void AddStaleNote(book::Document& chapter, const std::string& reason) {
  auto title = std::find_if(chapter.blocks.begin(), chapter.blocks.end(), [](const book::Block& b) {
    const auto* heading = std::get_if<book::Heading>(&b);
    return heading != nullptr && heading->level <= 1;
  });
  if (title != chapter.blocks.end()) ++title;
  const std::vector<book::Block> added{
      book::Heading{2, std::string(book_texts::kNotes)},
      book::Note{Plain(std::string(book_texts::kStaleChapter) + reason + "。")}};
  chapter.blocks.insert(title, added.begin(), added.end());
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
         std::to_string(local.tm_mday) + "日";
}

// The two elevations a bridge's hydrology ends with, side by side: how deep the bed may scour at
// each pier and abutment, and how high the deck must stand.
void AddBridgeAnswers(std::vector<book::Block>& blocks, const chain::ScourSummary& summary) {
  blocks.push_back(book::Heading{2, "结论：最低冲刷线高程与桥面最低高程"});
  book::Table answers{.header = {Plain("墩台"), Plain("最低冲刷线高程(m)"), Plain("项目"),
                                 Plain("桥面最低高程(m)")},
                      .widths = {2, 1.4, 2.2, 1.4}};
  std::vector<std::pair<std::string, std::string>> deck{
      {std::string("桥面最低高程H_{min}") + (summary.navigation_governs ? "" : "（控制）"),
       Metres(summary.deck)}};
  if (summary.navigation_deck) {
    deck.emplace_back(
        std::string("通航要求H_{tn}+H_M+Δh_0") + (summary.navigation_governs ? "（控制）" : ""),
        Metres(summary.navigation_deck));
  }
  const std::size_t rows = std::max(summary.elements.size(), deck.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const bool element = i < summary.elements.size();
    const bool level = i < deck.size();
    answers.rows.push_back({Plain(element ? summary.elements[i].caption : std::string()),
                            Plain(element ? Metres(summary.elements[i].scour_line) : std::string()),
                            book::Markup(level ? deck[i].first : std::string()),
                            Plain(level ? deck[i].second : std::string())});
  }
  blocks.push_back(std::move(answers));
}

}  // namespace

book::Document ScourSummaryChapter(const chain::ScourSummary& summary) {
  book::Document chapter;
  chapter.title = std::string(book_texts::kScourSummary);
  std::vector<book::Block>& blocks = chapter.blocks;
  blocks.push_back(book::Heading{1, chapter.title});
  blocks.push_back(book::Paragraph{
      Plain("设计水位标高 H = " +
            (summary.water_level ? Metres(summary.water_level) + " m" : std::string("（未输入）")) +
            "；桥梁类别：" + (summary.special_bridge ? "特殊大桥" : "一般桥梁") + "。")});

  blocks.push_back(book::Heading{2, "各公式冲刷深度"});
  book::Table formulas{
      .header = {Plain("墩台"), Plain("公式"), Plain("一般冲刷(m)"), Plain("局部冲刷(m)"),
                 Plain("总冲刷深度(m)"), Plain("河床面以下(m)")},
      .widths = {2.2, 2.2, 1.2, 1.2, 1.3, 1.3}};
  for (const chain::ScourElement& e : summary.elements) {
    for (std::size_t i = 0; i < e.formulas.size(); ++i) {
      const chain::ScourFormula& f = e.formulas[i];
      formulas.rows.push_back({Plain(i == 0 ? e.caption : std::string()),
                               Plain(f.name + (i == e.governing ? "（控制）" : "")),
                               Plain(Metres(f.general)), Plain(Metres(f.local)),
                               Plain(Metres(f.total)), Plain(Metres(f.below_bed))});
    }
  }
  blocks.push_back(std::move(formulas));

  blocks.push_back(book::Heading{2, "最低冲刷线高程及基础埋深"});
  book::Table lines{.header = {Plain("墩台"), Plain("设计水位H(m)"), Plain("控制总冲刷深度(m)"),
                               Plain("最低冲刷线高程(m)"), Plain("基底高程(m)"), Plain("埋深(m)"),
                               Plain("埋深安全值(m)"), Plain("结论")},
                    .widths = {2, 1.2, 1.3, 1.4, 1.2, 1.3, 1.3, 1}};
  for (const chain::ScourElement& e : summary.elements) {
    const std::string verdict = !e.passes ? "—" : *e.passes ? "满足" : "不满足";
    lines.rows.push_back({Plain(e.caption), Plain(Metres(e.water_level)),
                          Plain(Metres(e.formulas[e.governing].total)), Plain(Metres(e.scour_line)),
                          Plain(Metres(e.foundation)), Plain(Metres(e.embedment)),
                          Plain(Metres(e.required)), Plain(verdict)});
  }
  blocks.push_back(std::move(lines));
  for (const chain::ScourElement& e : summary.elements) {
    if (!e.stale.empty()) {
      blocks.push_back(book::Note{Plain(e.caption + "未给出最低冲刷线和结论：" + e.stale + "。")});
    }
  }
  if (summary.deck) AddBridgeAnswers(blocks, summary);
  return chapter;
}

std::optional<book::Document> AdoptionChapter(const Project& project) {
  const std::optional<double> adopted = chain::AdoptedValue(project);
  if (!adopted) return std::nullopt;
  book::Document chapter;
  chapter.title = std::string(book_texts::kAdoption);
  std::vector<book::Block>& blocks = chapter.blocks;
  blocks.push_back(book::Heading{1, chapter.title});
  blocks.push_back(book::Heading{2, "各方法计算的设计流量"});
  book::Table table{.header = {Plain("计算方法"), Plain("设计流量Qp(m³/s)"), Plain("与采用值之差"),
                               Plain("备注")},
                    .widths = {2.8, 2.0, 1.4, 2.0}};
  for (const chain::MethodResult& m : chain::MethodResults(project)) {
    const std::string difference = chain::DeviationText(chain::Deviation(m.value, *adopted));
    std::string remark;
    const auto add = [&remark](std::string_view text) {
      remark += (remark.empty() ? "" : "；") + std::string(text);
    };
    if (m.method->Key() == project.adopt.method) add("采用");
    if (chain::FarFromAdopted(m.value, *adopted)) add("相差超过30%");
    if (!m.stale.empty()) add("需重新计算");
    table.rows.push_back(
        {Plain(std::string(m.method->caption)), Plain(m.text), Plain(difference), Plain(remark)});
  }
  blocks.push_back(std::move(table));
  blocks.push_back(book::Heading{2, "采用的设计流量"});
  blocks.push_back(book::Paragraph{
      Plain("Qp = " + Metres(adopted) + " m³/s（" + chain::AdoptedFrom(project.adopt) + "）。")});
  blocks.push_back(
      book::Paragraph{Plain("采用理由：" + (project.adopt.reason.empty() ? std::string("（未填写）")
                                                                         : project.adopt.reason))});
  return chapter;
}

std::optional<book::Document> ProjectBook(const Project& project) {
  Project recalculated = project;
  const std::vector<ProjectPress> presses = RecalculateProject(recalculated);
  return ProjectBook(recalculated, presses);
}

std::optional<book::Document> ProjectBook(const Project& recalculated,
                                          const std::vector<ProjectPress>& presses) {
  const bool frequency = recalculated.frequency.calculated;
  if (presses.empty() && !frequency) return std::nullopt;
  const std::vector<chain::Flag> flags = chain::ProjectFlags(recalculated);
  std::vector<book::Document> chapters;
  std::vector<std::string> stale;
  // The frequency analysis comes first in the chain, and is never stale: it is its texts'.
  if (frequency) chapters.push_back(FrequencyChapter(recalculated.frequency));
  // The adopted design discharge follows the discharge windows' chapters.
  const Window* last_discharge = nullptr;
  for (const ProjectPress& press : presses) {
    for (const Window* discharge : DischargeWindows()) {
      if (press.window == discharge) last_discharge = discharge;
    }
  }
  std::size_t adoption_at = chapters.size();
  for (const ProjectPress& press : presses) {
    // A stale window's chapter shows what it holds: its press on its own, unchanged inputs.
    const Effects effects = press.stale.empty() ? press.effects
                                                : PressInProject(recalculated, *press.window,
                                                                 press.button, press.before);
    book::Document chapter =
        PressChapterInProject(recalculated, *press.window, press.button, press.before, effects);
    if (!press.stale.empty()) {
      AddStaleNote(chapter, press.stale);
      stale.push_back(std::string(press.window->caption) + "：" + press.stale);
    }
    std::vector<std::string> notes;
    for (const chain::Flag& flag : flags) {
      if (flag.form == press.window->form) notes.push_back(flag.text);
    }
    AddNotes(chapter, notes);
    chapters.push_back(std::move(chapter));
    if (press.window == last_discharge) adoption_at = chapters.size();
  }
  if (std::optional<book::Document> adoption = AdoptionChapter(recalculated)) {
    if (const std::optional<std::string> reason = chain::StaleReason(recalculated, kAdoptForm)) {
      AddStaleNote(*adoption, *reason);
      stale.push_back(std::string(book_texts::kAdoption) + "：" + *reason);
    }
    chapters.insert(chapters.begin() + static_cast<std::ptrdiff_t>(adoption_at),
                    std::move(*adoption));
  }
  const chain::ScourSummary summary = chain::SummarizeScour(recalculated);
  if (!summary.elements.empty() || summary.deck) {
    chapters.push_back(ScourSummaryChapter(summary));
  }

  const ProjectInfo& given = recalculated.info;
  const CoverInfo info{.project_name = given.name,
                       .bridge_name = given.bridge,
                       .route = given.route,
                       .design_unit = given.designer,
                       .date = !given.date.empty() ? given.date : Today(),
                       .calculated_by = given.calculated_by,
                       .checked_by = given.checked_by,
                       .approved_by = given.approved_by,
                       .stale = std::move(stale)};
  return AssembleProjectBook(info, chapters);
}

}  // namespace velmora::book
