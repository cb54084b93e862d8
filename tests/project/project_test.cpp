// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "chain/links.h"
#include "common/registry.h"
#include "flood_texts.h"
#include "project_chain.h"

namespace velmora {
namespace {

const std::filesystem::path kVersion1File =
    std::filesystem::path(VELMORA_TEST_DATA) / "project_v1.velmora";

// Every calculator window with every field, an option, the flag, a button and a report set to
// texts of its own, so that a field read into the wrong place shows.
TEST(ProjectFileTest, EveryCalculatorWindowRoundTrips) {
  Project project;
  int n = 0;
  for (const ProjectInfoItem& item : ProjectInfoItems()) {
    project.info.*(item.member) = std::string(item.caption) + "\"\n" + std::to_string(++n);
  }
  for (const Window* window : AllWindows()) {
    if (!KeepsState(*window)) continue;
    WindowState state{.form = DefaultState(*window)};
    for (auto [control, text] : state.form.fields)
      text = std::string(window->form) + std::string(control);
    if (!Options(*window).empty()) state.form.selected_option = Options(*window).back()->control;
    state.form.trial_succeeded = true;
    state.pressed = Buttons(*window).back()->control;
    state.report = {"第一行", "", "  计算书  "};
    project.windows[std::string(window->form)] = state;
  }
  project.tools["Section"] = R"({"points":[[0,1.5],[2,0.25]],"name":"断面"})";
  project.chain.overridden = {"form3.Text25"};
  project.chain.stale = {{"form3", "设计流量已改变，设计水位估算未通过"}, {"Form19", ""}};
  project.chain.failed = {{"Form2", "水深太大，需降低水深！"}};
  project.chain.summary = {
      .water_level = "104.169", .special_bridge = true, .foundations = {{"form3", "84"}}};
  // A half-typed row is kept as typed.
  project.section.rows = {{"0", "104.2"}, {"15", "10x"}};
  project.section.fields = {"", "", "0.03", "0.5", "", "", "1733"};
  project.adopt = {.method = "FormRunoff.Text8", .value = "359.452", .reason = "与洪痕\"相符\"\n"};

  const ProjectRead read = ParseProject(WriteProject(project));
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_TRUE(read.skipped.empty());
  EXPECT_EQ(*read.project, project);
}

// The frequency analysis comes back as the engineer left it: the table's cells as typed (a
// half-typed row, a blank one), the choices, the picked frequency and the hand-set curve.
struct FrequencyRoundTrip {
  const char* name;
  std::function<void(FrequencyTexts&)> change;
};

class FrequencyFileTest : public ::testing::TestWithParam<FrequencyRoundTrip> {};

TEST_P(FrequencyFileTest, RoundTrips) {
  Project project;
  project.frequency = HistoryTexts();
  GetParam().change(project.frequency);
  const std::string text = WriteProject(project);
  EXPECT_NE(text.find("\"frequency\": {"), std::string::npos);
  const ProjectRead read = ParseProject(text);
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_TRUE(read.skipped.empty());
  EXPECT_TRUE(read.project->tools.empty());
  EXPECT_EQ(read.project->frequency, project.frequency);
}

const FrequencyRoundTrip kRoundTrips[] = {
    {"Fitted", [](FrequencyTexts&) {}},
    {"SetByHandWithEveryChoice",
     [](FrequencyTexts& t) {
       t.by_hand = HandCurve{0.7340488441609746, 3.5};
       t.sample = SampleMethod::kIndependent;
       t.criterion = FitCriterion::kRelative;
       t.ratio = "2.5";
       t.confidence = 95;
       t.design_p = "0.33、1、2";
       t.chosen_p = 0.33;
     }},
    {"HalfTyped",
     [](FrequencyTexts& t) {
       t.rows[3] = {"1981", "9\"00", "实"};
       t.rows.push_back({"", "", ""});
       t.rows.push_back({"199", "", ""});
       t.period = "8O";
       t.chosen_p.reset();
       t.calculated = false;
     }},
};
INSTANTIATE_TEST_SUITE_P(Texts, FrequencyFileTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFileTest, NoFrequencyAnalysisNoMember) {
  Project project;
  project.frequency.rows.assign(2, {"", "", ""});
  EXPECT_EQ(WriteProject(project).find("frequency"), std::string::npos);
}

// The file kept under tests/data was written by this program's first format; it must read
// into the same project that pressing the same buttons gives today.
TEST(ProjectFileTest, VersionOneFileStaysReadable) {
  const ProjectRead read = ReadProjectFile(kVersion1File);
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_TRUE(read.skipped.empty());
  Project expected = ChainProject("89", "229");
  expected.info.name = "G210 线改建工程";
  expected.info.route = "K12+350";
  expected.info.date = "2026-12-10";
  expected.tools["Section"] = R"({"stations":[0,12.5,30],"title":"桥位断面"})";
  // The file was written before links: its channel pier ran with the example's design discharge.
  chain::Override(expected, "form3", "Text25");
  PressInto(expected, "form3", "Command1", {{"Text25", "1733"}});
  expected.chain = {};
  EXPECT_EQ(*read.project, expected);
}

// A short file written by hand: fields not named keep their defaults.
TEST(ProjectFileTest, AbsentFieldsTakeTheirDefaults) {
  const ProjectRead read = ParseProject(
      R"({"format":"velmora-project","version":1,"windows":{"Form31":{"fields":{"Text1":"120"}}}})");
  ASSERT_TRUE(read.project) << read.error;
  const WindowState& state = read.project->windows.at("Form31");
  EXPECT_EQ(state.form.fields.at("Text1"), "120");
  EXPECT_EQ(state.form.fields.at("Text4"), DefaultState(*FindWindow("Form31")).fields.at("Text4"));
  EXPECT_EQ(read.project->info, ProjectInfo{});
}

struct RefusalCase {
  const char* name;
  std::string text;
  std::string error;
};

// A project whose tools hold `value`.
std::string WithTool(const std::string& value) {
  return R"({"format":"velmora-project","version":1,"tools":{"x":)" + value + "}}";
}

class ProjectRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ProjectRefusalTest, RefusesWithItsMessage) {
  const ProjectRead read = ParseProject(GetParam().text);
  EXPECT_FALSE(read.project);
  EXPECT_EQ(read.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ProjectRefusalTest,
    ::testing::Values(
        // Columns count characters: 桥 is one column though three bytes.
        RefusalCase{"BadValueOnSecondLine", "{\n  \"桥\": x\n}",
                    "文件内容不是有效的 JSON：第 2 行第 8 列有误。"},
        RefusalCase{"CutShort", "{\"format\": \"velmora-project\",\n",
                    "文件内容不是有效的 JSON：第 2 行第 1 列有误。"},
        RefusalCase{"Empty", "", "文件内容不是有效的 JSON：第 1 行第 1 列有误。"},
        RefusalCase{"AnotherFormat", R"({"format":"geojson","version":1})",
                    "这不是 Velmora 工程文件。"},
        RefusalCase{"NotAnObject", "[1, 2]", "这不是 Velmora 工程文件。"},
        RefusalCase{"NewerVersion", R"({"format":"velmora-project","version":2})",
                    "此工程由较新版本的 Velmora 保存（格式版本 2），本程序只能读取格式版本 1 "
                    "的工程。"},
        // Found by the fuzzer: reading a member that is not there.
        RefusalCase{"NoVersion", R"({"format":"velmora-project"})",
                    "工程文件已损坏：“version”应为正整数。"},
        RefusalCase{"VersionNotANumber", R"({"format":"velmora-project","version":"1"})",
                    "工程文件已损坏：“version”应为正整数。"},
        RefusalCase{"FieldNotText",
                    R"({"format":"velmora-project","version":1,
                        "windows":{"Form2":{"fields":{"Text1":581.894}}}})",
                    "工程文件已损坏：“windows.Form2.fields.Text1”应为文本。"},
        RefusalCase{"ReportLineNotText",
                    R"({"format":"velmora-project","version":1,
                        "windows":{"Form2":{"report":["a",null]}}})",
                    "工程文件已损坏：“windows.Form2.report[1]”应为文本。"},
        RefusalCase{"FloodRowNotThreeTexts",
                    R"({"format":"velmora-project","version":1,
                        "tools":{"frequency":{"floods":[["1980","1500"]]}}})",
                    "工程文件已损坏：“tools.frequency.floods[0]”应为三个文本的数组。"},
        RefusalCase{"FlagNotBoolean",
                    R"({"format":"velmora-project","version":1,
                        "windows":{"Form2":{"trial_succeeded":1}}})",
                    "工程文件已损坏：“windows.Form2.trial_succeeded”应为布尔值（true 或 false）。"},
        RefusalCase{"VersionBeyondDouble", R"({"format":"velmora-project","version":1e400})",
                    "文件中的数值超出范围（第 1 行第 39 列）。"},
        RefusalCase{"IntegerOf400Digits", WithTool(std::string(400, '9')),
                    "文件中的数值超出范围（第 1 行第 54 列）。"},
        // The 65th level is the 63rd bracket inside the tool.
        RefusalCase{"NestedTooDeep", WithTool(std::string(100000, '[')),
                    "文件结构嵌套过深（第 1 行第 116 列），最多 64 层。"},
        RefusalCase{"Gbk", WithTool("\"\xC7\xC5\xCB\xAE\""), "文件似为 GBK 编码，请另存为 UTF-8。"},
        RefusalCase{"Utf16", std::string("\xFF\xFE{\0}\0", 6),
                    "文件似为 UTF-16 编码，请另存为 UTF-8。"},
        RefusalCase{
            "FieldTooLong",
            R"({"format":"velmora-project","version":1,"windows":{"Form2":{"fields":{"Text1":")" +
                std::string(65 << 10, '9') + R"("}}}})",
            "工程文件已损坏：“windows.Form2.fields.Text1”应为不超过 64 KB 的文本（此处 65 "
            "KB）。"},
        // The adopted design discharge is kept nowhere else: a damaged one refuses the file.
        RefusalCase{"AdoptedValueNotText",
                    R"({"format":"velmora-project","version":1,
                        "tools":{"adopt":{"method":null,"value":359.45}}})",
                    "工程文件已损坏：“tools.adopt.value”应为文本。"},
        RefusalCase{"AdoptionNotAnObject",
                    R"({"format":"velmora-project","version":1,"tools":{"adopt":"Form5"}})",
                    "工程文件已损坏：“tools.adopt”应为对象。"}),

    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFileTest, UnknownPartsAreSkippedAndListed) {
  const ProjectRead read = ParseProject(R"({"format":"velmora-project","version":1,
      "project":{"bridge":"清水河大桥","owner":"x"},
      "windows":{"Form99":{},"Form9":{},
                 "Form2":{"fields":{"Text13":"900","Text99":"1"},"option":"Option7",
                          "pressed":"Command9","zoom":2}},
      "theme":"dark"})");
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(read.project->info.bridge, "清水河大桥");
  EXPECT_EQ(read.project->windows.at("Form2").form.fields.at("Text13"), "900");
  EXPECT_EQ(read.project->windows.size(), 1U);
  // Listed part by part in the order of their names.
  const std::vector<std::string> skipped{"project.owner",
                                         "theme",
                                         "windows.Form2.fields.Text99",
                                         "windows.Form2.option=Option7",
                                         "windows.Form2.pressed=Command9",
                                         "windows.Form2.zoom",
                                         "windows.Form9",
                                         "windows.Form99"};
  EXPECT_EQ(read.skipped, skipped);
}

// A tool this version does not know goes back into the file as it was read, numbers as written,
// without the whitespace between its tokens.
TEST(ProjectFileTest, UnknownToolPassesThroughAsWritten) {
  const ProjectRead read = ParseProject(WithTool(R"({ "a": 1.50, "b": [1e2, "s p"] })"));
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_NE(WriteProject(*read.project).find(R"("x": {"a":1.50,"b":[1e2,"s p"]})"),
            std::string::npos);
}

// A method this version lacks: its value, handed over when adopted, stays adopted as typed.
TEST(ProjectFileTest, AdoptedMethodUnknownHereKeepsItsValue) {
  const ProjectRead read = ParseProject(R"({"format":"velmora-project","version":1,
      "tools":{"adopt":{"method":"FormFuture.Text3","value":"412.5","reason":"实测","by":"x"}}})");
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(read.project->adopt, (Adoption{.value = "412.5", .reason = "实测"}));
  EXPECT_EQ(read.skipped,
            (std::vector<std::string>{"tools.adopt.by", "tools.adopt.method=FormFuture.Text3"}));
  // Nothing adopted, nothing written.
  EXPECT_EQ(WriteProject(Project{}).find("adopt"), std::string::npos);
}

TEST(ProjectFileTest, UnreadableFileSaysWhy) {
  const auto missing = std::filesystem::path(VELMORA_TEST_DATA) / "no such project.velmora";
  EXPECT_EQ(ReadProjectFile(missing).error, "文件不存在（No such file or directory）");
  EXPECT_EQ(ReadProjectFile(VELMORA_TEST_DATA).error, "这是一个文件夹（Is a directory）");
}

}  // namespace
}  // namespace velmora
