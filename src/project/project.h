// SPDX-License-Identifier: GPL-3.0-or-later
// A project: one bridge's whole calculation, as kept in a `.velmora` file.
//
// What it owns: what the windows hold (field texts, the option that is on, `TrialSucceeded`, the
// compute button last pressed, the lines of the last accepted report) for every calculator
// window that holds anything (windows never touched are absent and start from their defaults);
// the surveyed section and the flood frequency analysis as typed; the chain's state (inputs
// typed over, windows 需重新计算 and why, failed calculations, the scour summary's inputs); and
// sections of the file this version does not know, kept as they were. All typed: JSON only when
// the file is read or written.
//
// How a press flows through it: `PressButton` gives the press's effects; `ApplyPress`
// (chain/recalculate.h) carries them out on the project (the pressed window's fields, the
// writes into other windows), then the chain follows: links fed by the pressed window move,
// windows whose inputs moved are marked stale, a failure is kept. `Recalculate` does that for
// every calculated window in the chain's order and stops where a step fails. The runner drives
// these functions itself; the program through the live project (chain/live_project.h), which
// also counts revisions and says what each operation changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_write.h"
#include "common/press.h"
#include "frequency/frequency_texts.h"
#include "project/adoption.h"
#include "project/chain_state.h"
#include "section/section_texts.h"

namespace velmora {

/// The project's information, shown in the 工程信息 dialog and the title.
struct ProjectInfo {
  std::string name;           // 工程名称
  std::string route;          // 路线及桩号
  std::string bridge;         // 桥名
  std::string designer;       // 设计单位
  std::string calculated_by;  // 计算
  std::string checked_by;     // 复核
  std::string approved_by;    // 审核
  std::string date;           // 日期
  std::string notes;          // 备注
  bool operator==(const ProjectInfo&) const = default;
};

/// One item of the project information: its key in the file, its caption, and where it is kept.
struct ProjectInfoItem {
  std::string_view key;
  std::string_view caption;
  std::string ProjectInfo::*member;
};
/// The items in the order of the dialog and the file.
const std::vector<ProjectInfoItem>& ProjectInfoItems();

/// What one calculator window holds in a project.
struct WindowState {
  FormState form;
  std::string pressed;              // the compute button last pressed, or empty
  std::vector<std::string> report;  // the last accepted report's lines, or none
  bool operator==(const WindowState& other) const = default;
};

struct Project {
  ProjectInfo info;
  /// Keyed by form name.
  std::map<std::string, WindowState, std::less<>> windows;
  /// The surveyed section as typed; empty when the project has none.
  SectionTexts section;
  /// The flood frequency analysis as typed and chosen; empty when the project has none.
  FrequencyTexts frequency;
  ChainState chain;
  /// 设计流量的确定: the design discharge adopted, and why.
  Adoption adopt;
  /// Sections of the file's `tools` this version does not know, by name, each as JSON text;
  /// read and written back without being looked into.
  std::map<std::string, std::string, std::less<>> tools;
  bool operator==(const Project&) const = default;
};

/// The format version this program writes, and the newest it reads.
inline constexpr int kProjectVersion = 1;

/// The project as the text of a `.velmora` file: UTF-8 JSON, indented, one item a line, windows
/// in menu order and fields in the order of their window.
std::string WriteProject(const Project& project);
/// How many times this process has written a project's text: views of a project must not
/// serialise it to find out what changed, and tests hold them to it.
std::uint64_t ProjectWrites();

/// What reading a project file gave: the project, or why it was refused.
struct ProjectRead {
  std::optional<Project> project;
  std::string error;                 // the refusal, when there is no project
  std::vector<std::string> skipped;  // what this version does not know and left out, as paths
};

/// Reads the text of a project file. Windows, fields, options and buttons this version does not
/// know are left out and listed; anything else that is not as the format says refuses the file.
ProjectRead ParseProject(std::string_view text);

/// Reads a project file; a file that cannot be read is refused with the reason.
ProjectRead ReadProjectFile(const std::filesystem::path& path);

/// Writes the project file through the checked atomic write; the reason when it failed.
std::optional<WriteFailure> SaveProjectFile(const std::filesystem::path& path,
                                            const Project& project);

/// Whether the text is one JSON value, as a tool's section must be.
bool IsJsonValue(std::string_view text);

/// Whether a window keeps its state in a project: the calculator windows.
bool KeepsState(const Window& window);

/// The file's `tools` members that this version reads into the project's own members.
inline constexpr std::string_view kChainTool = "chain";
inline constexpr std::string_view kSectionTool = "section";
inline constexpr std::string_view kFrequencyTool = "frequency";
inline constexpr std::string_view kAdoptTool = "adopt";

/// Whether the project holds a calculation of the form: a compute button to press again, or for
/// the frequency analysis a fit.
bool IsCalculated(const Project& project, std::string_view form);

/// Whether a window's state is worth keeping: anything differs from a fresh window.
bool IsTouched(const Window& window, const WindowState& state);

}  // namespace velmora
