// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>

#include "common/json_reader.h"
#include "common/menu.h"
#include "common/registry.h"
#include "discharge/discharge_methods.h"

namespace velmora {
namespace {

// Written in the order of the format; read sorted, so that reading stays O(n log n).
using Json = nlohmann::ordered_json;
using Value = nlohmann::json;

// A text the program keeps (a field, a line of the report, an item of the information): longer
// than any the program writes by far, short enough for every window to show.
constexpr std::size_t kMaxText = std::size_t{64} << 10;
// An unknown tool's section kept through a save, as written.
constexpr std::size_t kMaxToolText = std::size_t{1} << 20;

constexpr std::string_view kFormat = "velmora-project";

// A file that is JSON and names our format but breaks it: refused, naming where.
struct Damaged {
  std::string where;
  std::string expected;
};

// "windows.Form2" + "." + "fields": the names of the file's parts as the messages give them.
std::string Join(std::string_view head, std::string_view separator, std::string_view tail) {
  std::string joined;
  joined.reserve(head.size() + separator.size() + tail.size());
  joined.append(head).append(separator).append(tail);
  return joined;
}

const std::string& RequireString(const Value& value, const std::string& where) {
  if (!value.is_string()) throw Damaged{where, "文本"};
  const std::string& text = value.get_ref<const std::string&>();
  if (text.size() > kMaxText) {
    throw Damaged{where, "不超过 " + std::to_string(kMaxText >> 10) + " KB 的文本（此处 " +
                             std::to_string(text.size() >> 10) + " KB）"};
  }
  return text;
}

const Value& RequireObject(const Value& value, const std::string& where) {
  if (!value.is_object()) throw Damaged{where, "对象"};
  return value;
}

ProjectInfo ReadInfo(const Value& object, std::vector<std::string>& skipped) {
  ProjectInfo info;
  for (const auto& [key, value] : RequireObject(object, "project").items()) {
    const ProjectInfoItem* known = nullptr;
    for (const ProjectInfoItem& item : ProjectInfoItems()) {
      if (item.key == key) known = &item;
    }
    if (known == nullptr) {
      skipped.push_back("project." + key);
      continue;
    }
    info.*(known->member) = RequireString(value, "project." + key);
  }
  return info;
}

WindowState ReadWindow(const Window& window, const Value& object,
                       std::vector<std::string>& skipped) {
  const std::string at = "windows." + std::string(window.form);
  WindowState state{.form = DefaultState(window)};
  for (const auto& [key, value] : RequireObject(object, at).items()) {
    const std::string where = Join(at, ".", key);
    if (key == "fields") {
      for (const auto& [control, text] : RequireObject(value, where).items()) {
        if (FindField(window, control) == nullptr) {
          skipped.push_back(Join(where, ".", control));
          continue;
        }
        state.form.fields.At(control) = RequireString(text, Join(where, ".", control));
      }
    } else if (key == "option") {
      if (value.is_null()) continue;
      const std::string& option = RequireString(value, where);
      if (FindOption(window, option) == nullptr) {
        skipped.push_back(Join(where, "=", option));
      } else {
        state.form.selected_option = option;
      }
    } else if (key == "trial_succeeded") {
      if (!value.is_boolean()) throw Damaged{where, "布尔值（true 或 false）"};
      state.form.trial_succeeded = value.get<bool>();
    } else if (key == "pressed") {
      const std::string& button = RequireString(value, where);
      if (FindButton(window, button) == nullptr) {
        skipped.push_back(Join(where, "=", button));
      } else {
        state.pressed = button;
      }
    } else if (key == "report") {
      if (!value.is_array()) throw Damaged{where, "文本的数组"};
      for (std::size_t i = 0; i < value.size(); ++i) {
        state.report.push_back(RequireString(value[i], where + "[" + std::to_string(i) + "]"));
      }
    } else {
      skipped.push_back(where);
    }
  }
  return state;
}

std::string ReadError(int error) {
  switch (error) {
    case ENOENT:
      return "文件不存在（" + std::string(std::strerror(error)) + "）";
    case EACCES:
    case EPERM:
      return "没有读取权限（" + std::string(std::strerror(error)) + "）";
    case EISDIR:
      return "这是一个文件夹（" + std::string(std::strerror(error)) + "）";
    default:
      return "无法读取（" + std::string(std::strerror(error)) + "）";
  }
}

// The chain's state; a member this version cannot read is left as if empty (the windows hold
// the values).
ChainState ReadChain(const Value& root) {
  ChainState state;
  if (!root.is_object()) return state;
  if (const auto it = root.find("overridden"); it != root.end() && it->is_array()) {
    for (const Value& item : *it) {
      if (item.is_string()) state.overridden.insert(item.get<std::string>());
    }
  }
  Value reasons = Value::object();
  if (const auto it = root.find("stale_reasons"); it != root.end() && it->is_object()) {
    reasons = *it;
  }
  if (const auto it = root.find("stale"); it != root.end() && it->is_array()) {
    for (const Value& item : *it) {
      if (!item.is_string()) continue;
      const std::string form = item.get<std::string>();
      const auto reason = reasons.find(form);
      state.stale[form] =
          reason != reasons.end() && reason->is_string() ? reason->get<std::string>() : "";
    }
  }
  if (const auto it = root.find("failed"); it != root.end() && it->is_object()) {
    for (const auto& [form, text] : it->items()) {
      if (text.is_string()) state.failed[form] = text.get<std::string>();
    }
  }
  if (const auto it = root.find("summary"); it != root.end() && it->is_object()) {
    const Value& summary = *it;
    if (summary.contains("H") && summary["H"].is_string()) {
      state.summary.water_level = summary["H"].get<std::string>();
    }
    if (summary.contains("special_bridge") && summary["special_bridge"].is_boolean()) {
      state.summary.special_bridge = summary["special_bridge"].get<bool>();
    }
    if (summary.contains("foundations") && summary["foundations"].is_object()) {
      for (const auto& [key, value] : summary["foundations"].items()) {
        if (value.is_string()) state.summary.foundations[key] = value.get<std::string>();
      }
    }
  }
  return state;
}

Json WriteChain(const ChainState& state) {
  Json root = Json::object();
  if (!state.overridden.empty()) root["overridden"] = state.overridden;
  if (!state.stale.empty()) {
    Json forms = Json::array();
    Json reasons = Json::object();
    for (const auto& [form, reason] : state.stale) {
      forms.push_back(form);
      if (!reason.empty()) reasons[form] = reason;
    }
    root["stale"] = std::move(forms);
    if (!reasons.empty()) root["stale_reasons"] = std::move(reasons);
  }
  if (!state.failed.empty()) {
    root["failed"] = Json::object();
    for (const auto& [form, text] : state.failed) root["failed"][form] = text;
  }
  if (state.summary != SummaryInputs{}) {
    Json summary = Json::object();
    summary["H"] = state.summary.water_level;
    summary["special_bridge"] = state.summary.special_bridge;
    summary["foundations"] = Json::object();
    for (const auto& [key, value] : state.summary.foundations) summary["foundations"][key] = value;
    root["summary"] = std::move(summary);
  }
  return root;
}

// The frequency analysis: the table's cells and the choices as texts, the picks as numbers.
Json WriteFrequency(const FrequencyTexts& texts) {
  Json root = Json::object();
  Json floods = Json::array();
  for (const auto& row : texts.rows) floods.push_back(Json::array({row[0], row[1], row[2]}));
  root["floods"] = std::move(floods);
  root["period"] = texts.period;
  root["sample"] = SampleKey(texts.sample);
  root["criterion"] = CriterionKey(texts.criterion);
  root["ratio"] = texts.ratio;
  root["confidence"] = texts.confidence;
  root["p"] = texts.design_p;
  if (texts.chosen_p) root["design_p"] = *texts.chosen_p;
  if (texts.by_hand) {
    root["by_hand"] = {{"cv", texts.by_hand->cv}, {"cs_over_cv", texts.by_hand->cs_over_cv}};
  }
  root["calculated"] = texts.calculated;
  return root;
}

double RequireNumber(const Value& value, const std::string& where) {
  if (!value.is_number()) throw Damaged{where, "数"};
  return value.get<double>();
}

FrequencyTexts ReadFrequency(const Value& object, std::vector<std::string>& skipped) {
  const std::string at = "tools." + std::string(kFrequencyTool);
  FrequencyTexts texts;
  for (const auto& [key, value] : RequireObject(object, at).items()) {
    const std::string where = Join(at, ".", key);
    if (key == "floods") {
      if (!value.is_array()) throw Damaged{where, "数组"};
      for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string cell = where + "[" + std::to_string(i) + "]";
        const Json& row = value[i];
        if (!row.is_array() || row.size() != 3) throw Damaged{cell, "三个文本的数组"};
        texts.rows.push_back({RequireString(row[0], cell), RequireString(row[1], cell),
                              RequireString(row[2], cell)});
      }
    } else if (key == "period") {
      texts.period = RequireString(value, where);
    } else if (key == "ratio") {
      texts.ratio = RequireString(value, where);
    } else if (key == "p") {
      texts.design_p = RequireString(value, where);
    } else if (key == "sample" || key == "criterion") {
      // A method a newer version offers is left at the default, as an unknown option is.
      const std::string& name = RequireString(value, where);
      const std::optional<SampleMethod> sample = SampleOfKey(name);
      const std::optional<FitCriterion> criterion = CriterionOfKey(name);
      if (key == "sample" && sample) {
        texts.sample = *sample;
      } else if (key == "criterion" && criterion) {
        texts.criterion = *criterion;
      } else {
        skipped.push_back(Join(where, "=", name));
      }
    } else if (key == "confidence") {
      if (value != 90 && value != 95) throw Damaged{where, "90 或 95"};
      texts.confidence = value.get<int>();
    } else if (key == "design_p") {
      if (!value.is_null()) texts.chosen_p = RequireNumber(value, where);
    } else if (key == "by_hand") {
      if (value.is_null()) continue;
      RequireObject(value, where);
      if (!value.contains("cv") || !value.contains("cs_over_cv")) {
        throw Damaged{where, "含 cv 与 cs_over_cv 的对象"};
      }
      texts.by_hand = HandCurve{RequireNumber(value["cv"], where + ".cv"),
                                RequireNumber(value["cs_over_cv"], where + ".cs_over_cv")};
    } else if (key == "calculated") {
      if (!value.is_boolean()) throw Damaged{where, "布尔值（true 或 false）"};
      texts.calculated = value.get<bool>();
    } else {
      skipped.push_back(where);
    }
  }
  return texts;
}

// The adopted design discharge. Its members are the engineer's decision and are kept nowhere
// else: a damaged one refuses the file. A method this version does not have is left out and
// listed; its value, handed over when it was adopted, stays adopted as a typed value.
Adoption ReadAdoption(const Value& object, std::vector<std::string>& skipped) {
  const std::string at = "tools." + std::string(kAdoptTool);
  Adoption adoption;
  for (const auto& [key, value] : RequireObject(object, at).items()) {
    const std::string where = Join(at, ".", key);
    if (key == "method") {
      if (value.is_null()) continue;
      const std::string& method = RequireString(value, where);
      if (FindDischargeMethod(method) == nullptr) {
        skipped.push_back(Join(where, "=", method));
      } else {
        adoption.method = method;
      }
    } else if (key == "value") {
      adoption.value = RequireString(value, where);
    } else if (key == "reason") {
      adoption.reason = RequireString(value, where);
    } else {
      skipped.push_back(where);
    }
  }
  return adoption;
}

Json WriteAdoption(const Adoption& adoption) {
  Json object = Json::object();
  object["method"] = adoption.method.empty() ? Json(nullptr) : Json(adoption.method);
  object["value"] = adoption.value;
  object["reason"] = adoption.reason;
  return object;
}

}  // namespace

const std::vector<ProjectInfoItem>& ProjectInfoItems() {
  static const std::vector<ProjectInfoItem> items{
      {"name", "工程名称", &ProjectInfo::name},
      {"route", "路线及桩号", &ProjectInfo::route},
      {"bridge", "桥名", &ProjectInfo::bridge},
      {"designer", "设计单位", &ProjectInfo::designer},
      {"calculated_by", "计算", &ProjectInfo::calculated_by},
      {"checked_by", "复核", &ProjectInfo::checked_by},
      {"approved_by", "审核", &ProjectInfo::approved_by},
      {"date", "日期", &ProjectInfo::date},
      {"notes", "备注", &ProjectInfo::notes},
  };
  return items;
}

bool IsJsonValue(std::string_view text) {
  return !Json::parse(text, nullptr, /*allow_exceptions=*/false).is_discarded();
}

bool KeepsState(const Window& window) { return window.kind == WindowKind::kCalculator; }

bool IsCalculated(const Project& project, std::string_view form) {
  if (form == kFrequencyForm) return project.frequency.calculated;
  if (form == kAdoptForm) return IsAdopted(project.adopt);
  const auto it = project.windows.find(form);
  return it != project.windows.end() && !it->second.pressed.empty();
}

bool IsTouched(const Window& window, const WindowState& state) {
  return !(state == WindowState{.form = DefaultState(window)});
}

namespace {
std::atomic<std::uint64_t> g_project_writes{0};
}  // namespace

std::uint64_t ProjectWrites() { return g_project_writes.load(); }

std::string WriteProject(const Project& project) {
  ++g_project_writes;
  Json root;
  root["format"] = kFormat;
  root["version"] = kProjectVersion;
  Json info = Json::object();
  for (const ProjectInfoItem& item : ProjectInfoItems()) {
    info[std::string(item.key)] = project.info.*(item.member);
  }
  root["project"] = std::move(info);
  Json windows = Json::object();
  for (const Window* window : AllWindows()) {
    const auto it = project.windows.find(window->form);
    if (it == project.windows.end()) continue;
    const WindowState& state = it->second;
    // A window holding only its defaults is written as none: it opens the same.
    if (!IsTouched(*window, state)) continue;
    Json entry;
    Json fields = Json::object();
    for (const Field* field : Fields(*window)) {
      if (const std::string* text = state.form.fields.Find(field->control))
        fields[std::string(field->control)] = *text;
    }
    entry["fields"] = std::move(fields);
    if (!state.form.selected_option.empty()) entry["option"] = state.form.selected_option;
    if (state.form.trial_succeeded) entry["trial_succeeded"] = true;
    if (!state.pressed.empty()) entry["pressed"] = state.pressed;
    if (!state.report.empty()) entry["report"] = state.report;
    windows[std::string(window->form)] = std::move(entry);
  }
  root["windows"] = std::move(windows);
  // Tools by name, each as the text of its value: the project's own members indented like the
  // rest, those this version does not know as they were read (compact).
  std::map<std::string, std::string, std::less<>> tools(project.tools.begin(), project.tools.end());
  const auto indented = [](const Json& value) {
    std::string text = value.dump(2, ' ', /*ensure_ascii=*/false);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
      out.push_back(c);
      if (c == '\n') out.append("    ");
    }
    return out;
  };
  if (project.chain != ChainState{})
    tools[std::string(kChainTool)] = indented(WriteChain(project.chain));
  if (project.adopt != Adoption{})
    tools[std::string(kAdoptTool)] = indented(WriteAdoption(project.adopt));
  if (const std::string section = SectionFileText(project.section); !section.empty()) {
    tools[std::string(kSectionTool)] = indented(Json::parse(section));
  }
  if (!IsEmpty(project.frequency)) {
    tools[std::string(kFrequencyTool)] = indented(WriteFrequency(project.frequency));
  }
  std::string out = root.dump(2, ' ', /*ensure_ascii=*/false);
  if (!tools.empty()) {
    out.resize(out.size() - 2);  // "\n}": the tools come last
    out += ",\n  \"tools\": {";
    const char* separator = "\n    ";
    for (const auto& [name, text] : tools) {
      out.append(separator).append(Json(name).dump(-1, ' ', false)).append(": ").append(text);
      separator = ",\n    ";
    }
    out += "\n  }\n}";
  }
  return out + "\n";
}

ProjectRead ParseProject(std::string_view text) {
  ProjectRead read;
  JsonRead json = ReadJson(text);
  if (!json.value) {
    read.error = std::move(json.error);
    return read;
  }
  const Value& root = *json.value;
  if (!root.is_object() || !root.contains("format") || root["format"] != kFormat) {
    read.error = "这不是 Velmora 工程文件。";
    return read;
  }
  static const Value kNone;
  const auto found = root.find("version");
  const Value& version = found == root.end() ? kNone : *found;
  if (!version.is_number_integer() || version.get<long long>() < 1) {
    read.error = "工程文件已损坏：“version”应为正整数。";
    return read;
  }
  if (version.get<long long>() > kProjectVersion) {
    read.error = "此工程由较新版本的 Velmora 保存（格式版本 " +
                 std::to_string(version.get<long long>()) + "），本程序只能读取格式版本 " +
                 std::to_string(kProjectVersion) + " 的工程。";
    return read;
  }
  try {
    Project project;
    for (const auto& [key, value] : root.items()) {
      if (key == "format" || key == "version") continue;
      if (key == "project") {
        project.info = ReadInfo(value, read.skipped);
      } else if (key == "windows") {
        for (const auto& [form, object] : RequireObject(value, key).items()) {
          const Window* window = FindWindow(form);
          if (window == nullptr || !KeepsState(*window)) {
            read.skipped.push_back("windows." + form);
            continue;
          }
          project.windows[form] = ReadWindow(*window, object, read.skipped);
        }
      } else if (key == "tools") {
        // Other tools' sections pass through as they were written, numbers included.
        const auto spans = MemberSpans(text, "tools");
        for (const auto& [name, section] : RequireObject(value, key).items()) {
          if (name == kChainTool) {
            project.chain = ReadChain(section);
          } else if (name == kSectionTool) {
            project.section = SectionFromFileText(section.dump());
          } else if (name == kFrequencyTool) {
            project.frequency = ReadFrequency(section, read.skipped);
          } else if (name == kAdoptTool) {
            project.adopt = ReadAdoption(section, read.skipped);
          } else if (const auto span = spans.find(name); span != spans.end()) {
            std::string kept =
                CompactJson(text.substr(span->second.begin, span->second.end - span->second.begin));
            if (kept.size() > kMaxToolText) {
              read.skipped.push_back("tools." + name + "（" + std::to_string(kept.size() >> 10) +
                                     " KB，过大，保存时不再保留）");
            } else {
              project.tools[name] = std::move(kept);
            }
          }
        }
      } else {
        read.skipped.push_back(key);
      }
    }
    read.project = std::move(project);
  } catch (const Damaged& damaged) {
    read.skipped.clear();
    read.error = "工程文件已损坏：“" + damaged.where + "”应为" + damaged.expected + "。";
  } catch (const SectionError& e) {
    // The section is refused whole, never half-read into its window.
    read.skipped.clear();
    read.error = e.what();
  }
  return read;
}

std::optional<WriteFailure> SaveProjectFile(const std::filesystem::path& path,
                                            const Project& project) {
  return WriteFileAtomically(path, WriteProject(project));
}

ProjectRead ReadProjectFile(const std::filesystem::path& path) {
#ifdef _WIN32
  // Windows' narrow fopen reads the name in the ANSI code page; the wide one takes any name.
  std::FILE* opened = _wfopen(path.c_str(), L"rb");
#else
  std::FILE* opened = std::fopen(path.c_str(), "rb");
#endif
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(opened, &std::fclose);
  ProjectRead read;
  if (!file) {
    int error = errno;
#ifdef _WIN32
    // Windows refuses a folder as "permission denied"; the user is better told what it is.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) error = EISDIR;
#endif
    read.error = ReadError(error);
    return read;
  }
  // No more than one byte past the limit is read: the reader refuses the rest by its size.
  const std::size_t most = JsonLimits{}.max_bytes + 1;
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(path, unknown);
  if (!unknown && size >= most) {
    read.error = TooLarge(size, most - 1);
    return read;
  }
  std::string text;
  char buffer[1 << 16];
  std::size_t n = 0;
  while (text.size() < most && (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    text.append(buffer, n);
  }
  if (std::ferror(file.get()) != 0) {
    read.error = ReadError(errno);
    return read;
  }
  return ParseProject(text);
}

}  // namespace velmora
