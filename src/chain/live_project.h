// SPDX-License-Identifier: GPL-3.0-or-later
// The open project, live: the one place where a project changes while it is worked on.
//
// DESIGN. What it owns: the `Project` (every calculator window's field texts, option,
// `TrialSucceeded`, last computation and report; the surveyed section; the frequency analysis;
// the project information; the chain's state) and a revision number. Nothing else holds a copy
// that counts: the windows of the shell show what it holds and hand it what the engineer does.
//
// How a change flows: the shell calls one operation (an edit of a field, an option turned on, a
// press, a relink, the section's or the frequency analysis's hand-over, the summary's inputs,
// 全部重新计算). The operation changes the project the way the runner changes it (the same chain
// functions), counts a revision when anything moved, and returns a `ProjectChange` naming what
// moved, so that a view repaints that and nothing else. "Modified" is the revision against the one
// last saved; the project is serialised only when it is written to a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chain/adopt_step.h"
#include "chain/frequency_step.h"
#include "chain/recalculate.h"
#include "chain/section_step.h"
#include "common/press.h"
#include "project/project.h"

namespace velmora {

/// What one operation on the live project changed.
struct ProjectChange {
  /// Field texts that changed, as (form, control), in the order they changed.
  std::vector<std::pair<std::string, std::string>> fields;
  /// Forms whose option on, `TrialSucceeded`, last computation or report changed.
  std::vector<std::string> forms;
  bool chain = false;      // links overridden, windows stale or failed, the summary's inputs
  bool section = false;    // the surveyed section's texts
  bool frequency = false;  // the frequency analysis's texts
  bool info = false;       // the project information
  bool adopt = false;      // the adopted design discharge or its reason
  bool Empty() const {
    return fields.empty() && forms.empty() && !chain && !section && !frequency && !info && !adopt;
  }
};

/// A press carried out on the live project.
struct LivePress {
  FormState before;  // the pressed window as the press saw it
  Effects effects;   // in order: what the window shows (boxes, opening, the report) follows them
  ProjectChange change;
};

class LiveProject {
 public:
  LiveProject() = default;
  explicit LiveProject(Project project) : project_(std::move(project)) {}

  const Project& project() const { return project_; }

  /// Counted once for each operation that changed something.
  std::uint64_t revision() const { return revision_; }
  bool IsModified() const { return revision_ != saved_revision_; }
  void MarkSaved() { saved_revision_ = revision_; }
  /// Counts a change that an operation does not see (a recovered project is unsaved work).
  void MarkModified() { ++revision_; }

  /// Another project in place of this one; not modified.
  void Replace(Project project);

  /// What the window shows: the state held, or its defaults with what the chain already knows.
  WindowState StateOf(const Window& window) const;
  /// A field's text as the window shows it; empty for a form or control the program lacks.
  std::string Text(std::string_view form, std::string_view control) const;

  /// A window built to be shown holds its state from now on, so that links reach it.
  ProjectChange Hold(std::string_view form);
  /// A field's text written as it is, with nothing following from it (a window filled by the
  /// program, not by the engineer's typing).
  ProjectChange Write(std::string_view form, std::string_view control, std::string text);
  /// The engineer typed into a field: the fields that follow it in its window (Form34's φ), a
  /// linked input becomes theirs, a calculated window and those downstream wait for a new press.
  ProjectChange Edit(std::string_view form, std::string_view control, std::string text);
  /// An option button turned on (the others of its group go off).
  ProjectChange Select(std::string_view form, std::string_view option);
  /// Presses a button on what the window holds and carries the effects out on the project,
  /// the chain following as after any press that computed.
  LivePress Press(std::string_view form, std::string_view button);
  /// A linked input follows its source again.
  ProjectChange Relink(std::string_view form, std::string_view control);

  /// The surveyed section as typed now; a calculated layout, measured on it, is marked
  /// 需重新计算.
  ProjectChange SetSection(SectionTexts section);
  /// 填入设计水位估算: the section's press, carried out; its effects other than the writes
  /// (a message, opening the trial window) are the caller's.
  std::pair<chain::SectionPress, ProjectChange> HandOverSection();

  /// The frequency analysis as typed and chosen now.
  ProjectChange SetFrequency(FrequencyTexts frequency);
  /// The analysis's design discharge into 设计水位估算: its press, carried out; a message it
  /// gives instead is the caller's to show.
  std::pair<chain::FrequencyPress, ProjectChange> HandOverFrequency();

  /// The scour summary's inputs as typed; H typed over the section's level is the engineer's.
  ProjectChange SetSummary(const SummaryInputs& summary);
  /// The summary's H follows the section's level again; nothing when the section has none.
  ProjectChange RelinkSummaryLevel();

  /// 设计流量的确定, 采用: the choice (a method, or a value typed) and its reason, carried out as
  /// a press: the value into the design water level window, which goes 需重新计算 with what is
  /// downstream. A choice that gives no value changes nothing; the press's message says why. No
  /// choice takes the adoption back: the rainstorm's largest discharge is written again.
  std::pair<chain::AdoptPress, ProjectChange> Adopt(const Adoption& adoption);
  /// The reason for the adoption as typed; the choice stays as it is.
  ProjectChange SetAdoptionReason(std::string reason);

  ProjectChange SetInfo(const ProjectInfo& info);
  /// A tool's section of the file this version does not know; an empty text removes it.
  ProjectChange SetTool(std::string_view tool, std::string json);

  /// 全部重新计算, as `velmora-calc --project` does it.
  std::pair<Recalculation, ProjectChange> RecalculateAll();

 private:
  // Runs an operation on the project and returns what it changed, counting a revision when
  // anything did.
  template <typename Operation>
  ProjectChange Track(Operation&& operation);
  // The window's state into the project.
  void Put(const Window& window, WindowState state);

  Project project_;
  std::uint64_t revision_ = 0;
  std::uint64_t saved_revision_ = 0;
};

}  // namespace velmora
