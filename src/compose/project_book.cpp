// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/project_book.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <sstream>
#include <variant>

#include "chain/adopt_step.h"
#include "chain/dependencies.h"
#include "chain/frequency_step.h"
#include "chain/plausibility.h"
#include "chain/recalculate.h"
#include "chain/section_step.h"
#include "common/format_pattern.h"
#include "common/menu.h"
#include "common/registry.h"
#include "compose/book_figures.h"
#include "compose/book_texts.h"
#include "compose/frequency_chapter.h"
#include "compose/press_chapter.h"
#include "compose/section_chapter.h"
#include "frequency/frequency_analysis.h"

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

// Depths and elevations to the millimetre, as the summary window shows them, as an engineer
// writes them (100. is 100, -.794 is -0.794).
std::string Metres(const std::optional<double>& value) {
  if (!value) return "—";
  return book::EngineerText(FormatPattern(Real(*value), "#####.###"));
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

// Blocks at the end of a chapter's own matter: before its 注意 and its lines to sign on.
void AddBeforeNotes(book::Document& chapter, std::vector<book::Block> added) {
  const auto end =
      std::find_if(chapter.blocks.begin(), chapter.blocks.end(), [](const book::Block& b) {
        const auto* heading = std::get_if<book::Heading>(&b);
        return std::holds_alternative<book::SignatureBlock>(b) ||
               (heading != nullptr && heading->level == 2 && heading->text == book_texts::kNotes);
      });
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

book::Document ScourSummaryChapter(const chain::ScourSummary& summary,
                                   std::optional<book::Figure> figure) {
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
  if (figure) blocks.push_back(std::move(*figure));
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
    table.rows.push_back({Plain(std::string(m.method->caption)), Plain(book::EngineerText(m.text)),
                          Plain(difference), Plain(remark)});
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

std::optional<book::Document> OverviewChapter(const Project& project) {
  book::Document chapter;
  chapter.title = std::string(book_texts::kOverview);
  std::vector<book::Block>& blocks = chapter.blocks;
  blocks.push_back(book::Heading{1, chapter.title});
  book::Table items{.header = {Plain("项目"), Plain("内容")}, .widths = {1.5, 5}};
  std::string_view notes_caption;
  for (const ProjectInfoItem& item : ProjectInfoItems()) {
    const std::string& value = project.info.*item.member;
    // The notes may run to pages, more than a table's row can hold on one: they follow the
    // table as paragraphs, which run on from page to page.
    if (item.member == &ProjectInfo::notes) {
      notes_caption = item.caption;
      continue;
    }
    if (!value.empty()) items.rows.push_back({Plain(std::string(item.caption)), Plain(value)});
  }
  std::vector<book::Block> notes;
  std::istringstream lines(project.info.notes);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) notes.emplace_back(book::Paragraph{Plain(std::move(line))});
  }
  if (items.rows.empty() && notes.empty()) return std::nullopt;
  if (!items.rows.empty()) blocks.push_back(std::move(items));
  if (!notes.empty()) {
    blocks.push_back(book::Heading{2, std::string(notes_caption)});
    blocks.insert(blocks.end(), std::make_move_iterator(notes.begin()),
                  std::make_move_iterator(notes.end()));
  }
  // What the book ends with, in one place for the reader who wants only the answers.
  std::vector<std::pair<std::string, std::string>> answers;
  if (const auto trial = project.windows.find("Form2");
      trial != project.windows.end() && IsCalculated(project, "Form2")) {
    const std::string& qp = trial->second.form.fields.Text("Text13");
    if (!qp.empty()) answers.emplace_back("设计流量Q_{p}（m³/s）", book::EngineerText(qp));
  }
  const chain::ScourSummary summary = chain::SummarizeScour(project);
  if (summary.water_level) answers.emplace_back("设计水位H（m）", Metres(summary.water_level));
  for (const chain::ScourElement& e : summary.elements) {
    if (e.scour_line) answers.emplace_back(e.caption + "最低冲刷线高程（m）", Metres(e.scour_line));
  }
  if (summary.deck) answers.emplace_back("桥面最低高程H_{min}（m）", Metres(summary.deck));
  if (!answers.empty()) {
    blocks.push_back(book::Heading{2, "主要计算结果"});
    book::Table table{.header = {Plain("项目"), Plain("数值")}, .widths = {4, 2}};
    for (auto& [item, value] : answers) {
      table.rows.push_back({book::Markup(item), Plain(std::move(value))});
    }
    blocks.push_back(std::move(table));
  }
  return chapter;
}

std::optional<book::Document> ProjectBook(const Project& project) {
  Project recalculated = project;
  const std::vector<ProjectPress> presses = RecalculateProject(recalculated);
  return ProjectBook(recalculated, presses);
}

namespace {

// The window a linked value comes from; the summary's design level is the surveyed section's
// unless the engineer typed it.
std::string LinkSource(const Project& project, const chain::Source& source) {
  if (const Window* from = FindWindow(source.field.form)) return std::string(from->caption);
  if (source.field.form == chain::kSummaryForm && !IsEmpty(project.section) &&
      !project.chain.overridden.contains(chain::kSummaryLevelKey)) {
    return std::string(book_texts::kSectionChapter);
  }
  return source.caption;
}

// Where the values handed over into other windows came from, in the chain's order: each
// "form.control" with the text handed over and the caption of the window that gave it.
class HandOvers {
 public:
  void Add(const Effects& effects, std::string_view from, const Project& project) {
    for (const Effect& effect : effects) {
      const auto* write = std::get_if<effect::SetOtherField>(&effect);
      if (write == nullptr || chain::GivesWayToAdoption(project, *write)) continue;
      Put(write->form, write->control, write->text, from);
    }
  }
  void Put(std::string_view form, std::string_view control, const std::string& text,
           std::string_view from) {
    Given& given = given_[std::string(form) + "." + std::string(control)];
    // A value handed on unchanged keeps the window it came from first.
    if (given.text == text && !given.from.empty()) return;
    given = {text, std::string(from)};
  }
  // The inputs of a press that hold what was handed over or what their link gives.
  InputSources For(const Project& project, const ProjectPress& press) const {
    InputSources sources;
    for (const Field* field : Fields(*press.window)) {
      if (field->role != FieldRole::kInput) continue;
      const std::string& text = press.before.fields.Text(field->control);
      if (text.empty()) continue;
      const chain::LinkStatus link = chain::StatusOf(project, press.window->form, field->control);
      if (link.kind == chain::LinkStatus::kLinked && link.source != nullptr && link.text == text) {
        sources[std::string(field->control)] = LinkSource(project, *link.source);
        continue;
      }
      const auto it =
          given_.find(std::string(press.window->form) + "." + std::string(field->control));
      if (it != given_.end() && it->second.text == text) {
        sources[std::string(field->control)] = it->second.from;
      }
    }
    return sources;
  }

 private:
  struct Given {
    std::string text;
    std::string from;
  };
  std::map<std::string, Given, std::less<>> given_;
};

}  // namespace

std::optional<book::Document> ProjectBook(const Project& recalculated,
                                          const std::vector<ProjectPress>& presses) {
  const bool frequency = recalculated.frequency.calculated;
  if (presses.empty() && !frequency) return std::nullopt;
  const std::vector<chain::Flag> flags = chain::ProjectFlags(recalculated);
  // Every figure of the book is drawn from this one copy of the project.
  const auto figures = std::make_shared<const Project>(recalculated);
  std::vector<book::Document> chapters;
  std::vector<std::string> stale;
  HandOvers handed;
  if (std::optional<book::Document> overview = OverviewChapter(recalculated)) {
    chapters.push_back(std::move(*overview));
  }
  // The frequency analysis comes first in the chain, and is never stale: it is its texts'.
  if (frequency) {
    book::Document chapter = FrequencyChapter(recalculated.frequency);
    // A series that does not analyse has no curve: its chapter says why.
    std::shared_ptr<const FrequencyResult> analysed;
    try {
      analysed = std::make_shared<const FrequencyResult>(AnalyseFrequency(recalculated.frequency));
    } catch (const FrequencyError&) {
    }
    if (analysed) {
      AddBeforeNotes(chapter, {book::ProjectFigure(book::FigureKind::kFrequency, "频率曲线", 0.7,
                                                   figures, analysed)});
    }
    chapters.push_back(std::move(chapter));
    handed.Add(chain::PressFrequencyHandOver(recalculated.frequency).effects, "频率分析",
               recalculated);
  }
  // The adopted design discharge follows the discharge windows' chapters, the surveyed section
  // follows it, before the design water level.
  const Window* last_discharge = nullptr;
  for (const ProjectPress& press : presses) {
    for (const Window* discharge : DischargeWindows()) {
      if (press.window == discharge) last_discharge = discharge;
    }
  }
  const bool section = !IsEmpty(recalculated.section);
  std::optional<book::Document> adoption = AdoptionChapter(recalculated);
  const auto adopt_and_survey = [&] {
    if (adoption) {
      if (const std::optional<std::string> reason = chain::StaleReason(recalculated, kAdoptForm)) {
        AddStaleNote(*adoption, *reason);
        stale.push_back(std::string(book_texts::kAdoption) + "：" + *reason);
      }
      chapters.push_back(std::move(*adoption));
      adoption.reset();
      if (const std::optional<double> value = chain::AdoptedValue(recalculated)) {
        const auto trial = recalculated.windows.find("Form2");
        if (trial != recalculated.windows.end()) {
          handed.Put("Form2", "Text13", trial->second.form.fields.Text("Text13"),
                     book_texts::kAdoption);
        }
      }
    }
    if (section) {
      chapters.push_back(SectionChapter(recalculated, figures));
      const chain::SectionPress press =
          chain::PressSectionHandOver(recalculated.section, chain::SectionDischarge(recalculated));
      handed.Add(press.effects, book_texts::kSectionChapter, recalculated);
    }
  };
  if (last_discharge == nullptr) adopt_and_survey();
  for (const ProjectPress& press : presses) {
    // A stale window's chapter shows what it holds: its press on its own, unchanged inputs.
    const Effects effects = press.stale.empty() ? press.effects
                                                : PressInProject(recalculated, *press.window,
                                                                 press.button, press.before);
    book::Document chapter =
        PressChapterInProject(recalculated, *press.window, press.button, press.before, effects,
                              handed.For(recalculated, press));
    handed.Add(effects, press.window->caption, recalculated);
    if (!press.stale.empty()) {
      AddStaleNote(chapter, press.stale);
      stale.push_back(std::string(press.window->caption) + "：" + press.stale);
    }
    std::vector<std::string> notes;
    if (const std::string failure = FailureOf(effects); !failure.empty() && press.stale.empty()) {
      notes.push_back(std::string(book_texts::kFailedChapter) + failure);
    }
    for (const chain::Flag& flag : flags) {
      if (flag.form == press.window->form) notes.push_back(flag.text);
    }
    AddNotes(chapter, notes);
    if (press.window->form == "FormLayout") {
      AddBeforeNotes(chapter,
                     {book::ProjectFigure(book::FigureKind::kLayout, "桥孔布置图", 0.45, figures)});
    }
    chapters.push_back(std::move(chapter));
    if (press.window == last_discharge) adopt_and_survey();
  }
  const chain::ScourSummary summary = chain::SummarizeScour(recalculated);
  if (!summary.elements.empty() || summary.deck) {
    chapters.push_back(ScourSummaryChapter(
        summary,
        book::ProjectFigure(book::FigureKind::kScourSummary, "桥墩桥台冲刷示意图", 0.5, figures)));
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
