// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/project_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "chain/recalculate.h"
#include "cli/press_json.h"
#include "cli/runner.h"
#include "compose/project_book.h"
#include "fixture_projects.h"
#include "flood_texts.h"
#include "project_chain.h"

namespace velmora {
namespace {

const std::string kFile = std::string(VELMORA_TEST_DATA) + "/project_v1.velmora";

struct ProjectRun {
  int status;
  std::string out;
  std::string err;
};

ProjectRun CallProject(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(args, in, out, err);
  return {status, out.str(), err.str()};
}

class ProjectModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: ctest runs these tests side by side, and one's TearDown must not
    // remove what another is writing.
    dir_ = std::filesystem::temp_directory_path() /
           ("velmora-project-mode-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

// Each line is the press exactly as --jsonl prints it, and OUT is the recalculated project.
TEST_F(ProjectModeTest, PrintsEveryPressAndSavesTheResult) {
  const std::string saved = (dir_ / "out.velmora").string();
  const ProjectRun run = CallProject({"--project", kFile, "--save", saved});
  EXPECT_EQ(run.status, 0) << run.err;

  Project project = *ReadProjectFile(kFile).project;
  std::string expected;
  for (const ProjectPress& press : RecalculateProject(project)) {
    expected += PressResultJson(*press.window, press.button, press.before, press.effects) + "\n";
  }
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4);
  EXPECT_EQ(*ReadProjectFile(saved).project, project);
}

// A trial that fails after its discharge changed: the windows depending on it are printed as
// stale, not as presses; the summary gives them no scour line or verdict, and the book says so
// on its cover and at the top of their chapters. A stale chain is a result: exit 0.
TEST_F(ProjectModeTest, StaleChainIsAResult) {
  Project project = ChainProject("89", "229");
  project.chain.summary = {.water_level = "100", .foundations = {{"form3", "80"}}};
  project.windows.at("Form5").form.fields["Text1"] = "40";
  const std::string file = (dir_ / "stale.velmora").string();
  ASSERT_EQ(SaveProjectFile(file, project), std::nullopt);

  const std::string reason = "设计流量已改变，设计水位估算未通过";
  const ProjectRun run = CallProject({"--project", file});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string stale_lines = R"({"form":"form3","button":"Command1","stale":")" + reason +
                                  "\"}\n" + R"({"form":"form1","button":"Command1","stale":")" +
                                  reason + "\"}\n";
  EXPECT_TRUE(run.out.ends_with(stale_lines)) << run.out;

  const ProjectRun summary = CallProject({"--project", file, "--summary"});
  EXPECT_EQ(summary.status, 0);
  EXPECT_NE(summary.out.find(R"("scour_line":null,"foundation":80.0)"), std::string::npos);
  EXPECT_NE(summary.out.find(R"("passes":null,"stale":")" + reason), std::string::npos);

  Project recalculated = project;
  const std::vector<ProjectPress> presses = RecalculateProject(recalculated);
  const book::Document book = *book::ProjectBook(recalculated, presses);
  std::vector<std::string> notes;  // the 注意 notes, and the chapter each stands in
  std::string chapter = "cover";
  for (const book::Block& block : book.blocks) {
    if (const auto* h = std::get_if<book::Heading>(&block); h && h->level == 1) chapter = h->text;
    if (const auto* note = std::get_if<book::Note>(&block)) {
      const std::string text = note->runs.front().text;
      if (text.find(reason) != std::string::npos) notes.push_back(chapter);
    }
  }
  // 工程概况 is the first chapter.
  const std::vector<std::string> expected{"cover",
                                          "cover",
                                          "4  非粘性土河床桥墩冲刷计算（河槽）",
                                          "5  粘性土河床桥墩冲刷计算——河槽冲刷计算",
                                          "6  冲刷汇总及最低冲刷线高程",
                                          "6  冲刷汇总及最低冲刷线高程"};
  EXPECT_EQ(notes, expected);
  EXPECT_EQ(CallProject({"--project", file, "--book", (dir_ / "stale.pdf").string()}).status, 0);
}

// The adopted design discharge is a step of its own between the discharge windows and the trial.
TEST_F(ProjectModeTest, AdoptionIsTheStepBeforeTheTrial) {
  Project project = BothMethods();
  project.adopt = Adoption{.value = "362"};
  const std::string file = (dir_ / "adopted.velmora").string();
  ASSERT_EQ(SaveProjectFile(file, project), std::nullopt);
  const std::string out = CallProject({"--project", file}).out;
  const std::size_t adoption =
      out.find(R"({"form":"FormAdopt","q":362,"writes":{"Form2.Text13":"362."}})");
  ASSERT_NE(adoption, std::string::npos) << out;
  EXPECT_LT(out.find(R"({"form":"FormRunoff")"), adoption);
  EXPECT_GT(out.find(R"({"form":"Form2")"), adoption);
}

// The frequency analysis's step comes first: the Qp it wrote, which the trial's press then
// shows; without a design frequency, why it wrote nothing.
TEST_F(ProjectModeTest, FrequencyAnalysisIsTheFirstStep) {
  Project project;
  project.frequency = HistoryTexts();
  PressInto(project, "Form2", "Command1", {{"Option1", ""}});
  const std::string file = (dir_ / "frequency.velmora").string();
  ASSERT_EQ(SaveProjectFile(file, project), std::nullopt);
  const ProjectRun run = CallProject({"--project", file});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string qp =
      std::get<effect::SetOtherField>(chain::PressFrequencyHandOver(project.frequency).effects[0])
          .text;
  const std::string first = run.out.substr(0, run.out.find('\n'));
  EXPECT_TRUE(first.starts_with(R"({"form":"FormFrequency","p":1,"q":)")) << first;
  EXPECT_TRUE(first.ends_with(R"("by_hand":false,"writes":{"Form2.Text13":")" + qp + "\"}}"))
      << first;
  EXPECT_NE(run.out.find(R"("Text13":")" + qp + "\""), std::string::npos);

  project.frequency.chosen_p.reset();
  ASSERT_EQ(SaveProjectFile(file, project), std::nullopt);
  EXPECT_TRUE(
      CallProject({"--project", file})
          .out.starts_with(R"({"form":"FormFrequency","error":"请在设计值表中选定设计频率"})"
                           "\n"));
}

TEST_F(ProjectModeTest, RefusedFileOrBadArgumentsExitTwo) {
  const std::string missing = (dir_ / "missing.velmora").string();
  const ProjectRun refused = CallProject({"--project", missing});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err,
            "velmora-calc: " + missing + ": 文件不存在（No such file or directory）\n");
  EXPECT_TRUE(refused.out.empty());
  EXPECT_EQ(CallProject({"--project"}).status, 2);
  EXPECT_EQ(CallProject({"--project", kFile, "--keep", "x"}).status, 2);
}

// Two seconds, the bound an engineer would still call an answer; the sanitizers' build is several
// times slower at the byte-by-byte scans.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSecondsAllowed = 10.0;
#else
constexpr double kSecondsAllowed = 2.0;
#endif

// Files made to break a reader: each is refused with its reason, quickly, and nothing is saved.
TEST_F(ProjectModeTest, HostileFilesAreRefusedQuicklyAndNotSaved) {
  const std::string head = R"({"format":"velmora-project","version":1,)";
  const auto tool = [&](const std::string& value) {
    return head + R"("tools":{"x":)" + value + "}}";
  };
  const auto windows = [&](int count) {
    std::string text = head + R"("windows":{)";
    for (int i = 0; i < count; ++i) text += (i == 0 ? "\"F" : ",\"F") + std::to_string(i) + "\":{}";
    return text + "}}";
  };
  struct Hostile {
    std::string name;
    std::string text;
    std::string reason;
  };
  const std::vector<Hostile> files{
      {"version", R"({"format":"velmora-project","version":1e400})", "数值超出范围"},
      {"digits", tool(std::string(400, '9')), "数值超出范围"},
      {"tool", tool("1e400"), "数值超出范围"},
      {"deep", tool(std::string(100000, '[')), "嵌套过深"},
      {"deep-closed", tool(std::string(50000, '[') + std::string(50000, ']')), "嵌套过深"},
      {"keys", windows(80000), "成员超过 10000 个"},
      {"windows", windows(2000000), "成员超过 10000 个"},
      {"note", head + R"("project":{"notes":")" + std::string(40 << 20, 'x') + "\"}}", "文本过长"},
  };
  for (const Hostile& file : files) {
    const std::filesystem::path path = dir_ / (file.name + ".velmora");
    std::ofstream(path, std::ios::binary) << file.text;
    const std::filesystem::path saved = dir_ / (file.name + "-saved.velmora");
    // Processor time: a loaded machine does not make a fast reader slow.
    const std::clock_t start = std::clock();
    const ProjectRun run = CallProject({"--project", path.string(), "--save", saved.string()});
    const double took = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(run.status, 2) << file.name;
    EXPECT_NE(run.err.find(file.reason), std::string::npos) << file.name << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << file.name;
    EXPECT_FALSE(std::filesystem::exists(saved)) << file.name;
    EXPECT_LT(took, kSecondsAllowed) << file.name;
  }
}

// OUT is a folder holding a file: it cannot be replaced, and nothing in it changes.
TEST_F(ProjectModeTest, UnwritableOutExitsThreeAndKeepsTheOldOne) {
  const auto out = dir_ / "out.velmora";
  std::filesystem::create_directories(out);
  std::ofstream(out / "kept") << "old";
  const ProjectRun run = CallProject({"--project", kFile, "--save", out.string()});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("cannot write " + out.string()), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(out / "kept"), 3U);
}

}  // namespace
}  // namespace velmora
