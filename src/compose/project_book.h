// SPDX-License-Identifier: GPL-3.0-or-later
// The project's book: a cover, the contents, the chapters of every calculated window in the
// chain's order, and the signatures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/document.h"
#include "chain/recalculate.h"
#include "chain/scour_summary.h"
#include "project/project.h"

namespace velmora::book {

/// What the cover and the signatures say about the project.
struct CoverInfo {
  std::string project_name;  // 工程名称, also the page header
  std::string bridge_name;   // 桥名
  std::string route;         // 路线及桩号
  std::string design_unit;   // 设计单位
  std::string date;          // as it should be printed, e.g. "2026年12月10日"
  std::string calculated_by;
  std::string checked_by;
  std::string approved_by;
  /// Chapters whose results are not current, each as "<chapter>：<reason>", put on the cover.
  std::vector<std::string> stale;
};

/// The whole book from the chapters in the order given (the chain's order; the design water
/// level's chapter carries its report). Each chapter starts on a new page, its level-1 heading
/// numbered; the chapters' own signature lines give way to one block for 计算 / 复核 / 审核 at
/// the end.
book::Document AssembleProjectBook(const CoverInfo& info,
                                   const std::vector<book::Document>& chapters);

/// The book of a project as it stands: its chain pressed again in order on a copy (as
/// 全部重新计算 and `velmora-calc --project` do). 工程概况 first, then a fitted frequency
/// analysis, a chapter for each press in the chain's order with the chain's doubtful values as
/// 注意 lines in their window's chapter (a linked input names the window it came from), the
/// adopted design discharge after the discharge chapters, the surveyed section before the design
/// water level, and the scour summary as the closing chapter when piers or abutments or the deck
/// were calculated. The frequency curve, the section and its rating curve, the bridge's layout
/// and the scour lines are figures drawn from one copy of the recalculated project. A window the
/// recalculation left 需重新计算 keeps its chapter, from the values it holds, with a 注意 at
/// its top and on the cover; a failed one says so in its 注意. An empty date is today's.
/// Nullopt when nothing in the project has been calculated.
std::optional<book::Document> ProjectBook(const Project& project);
/// The same from a project already recalculated in place and the presses that did it, for a
/// caller that needs the recalculation itself too.
std::optional<book::Document> ProjectBook(const Project& recalculated,
                                          const std::vector<ProjectPress>& presses);

/// The closing chapter: the scour summary's rows as the 冲刷汇总 window shows them, with the
/// figure of the scour lines when one is given.
book::Document ScourSummaryChapter(const chain::ScourSummary& summary,
                                   std::optional<book::Figure> figure = std::nullopt);

/// 工程概况, the book's first chapter: the project information as entered and the answers the
/// book arrives at (design discharge and level, scour lines, deck). Empty when no item of the
/// information is filled in.
std::optional<book::Document> OverviewChapter(const Project& project);

/// 设计流量的确定, after the discharge chapters: every method the project holds with its
/// discharge and its difference from the adopted value (those beyond 30 % marked), the adopted
/// value and the reason. Empty when no design discharge is adopted.
std::optional<book::Document> AdoptionChapter(const Project& project);

}  // namespace velmora::book
