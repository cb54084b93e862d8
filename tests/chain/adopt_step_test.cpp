// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/adopt_step.h"

#include <gtest/gtest.h>

#include <set>

#include "chain/chain_steps.h"
#include "chain/dependencies.h"
#include "chain/live_project.h"
#include "common/format_pattern.h"
#include "common/menu.h"
#include "compose/project_book.h"
#include "fixture_projects.h"
#include "flood_texts.h"

namespace velmora::chain {
namespace {

const std::string& Text(const Project& project, const char* form, const char* control) {
  return project.windows.at(form).form.fields.at(control);
}

Adoption Runoff(std::string reason = {}) {
  return {.method = "FormRunoff.Text8", .reason = std::move(reason)};
}

// Every method names a result of a discharge window that holds a discharge, once; the frequency
// analysis, whose discharge no field holds, by its form alone.
TEST(DischargeMethodsTest, EachIsADischargeWindowsResultInM3s) {
  std::set<std::string> keys;
  for (const DischargeMethod& method : DischargeMethods()) {
    EXPECT_TRUE(keys.insert(method.Key()).second) << method.Key();
    EXPECT_EQ(FindDischargeMethod(method.Key()), &method);
    if (method.control.empty()) {
      EXPECT_EQ(method.form, kFrequencyForm);
      continue;
    }
    const Window* window = FindWindow(method.form);
    ASSERT_NE(window, nullptr) << method.form;
    const auto windows = DischargeWindows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), window), windows.end()) << method.form;
    const Field* field = FindField(*window, method.control);
    ASSERT_NE(field, nullptr) << method.Key();
    EXPECT_EQ(field->role, FieldRole::kResult) << method.Key();
    EXPECT_EQ(field->unit, "m³/s") << method.Key();
  }
  EXPECT_EQ(FindDischargeMethod("Form5.Text1"), nullptr);
}

struct SpreadCase {
  const char* name;
  double value, adopted;
  bool far;
};

void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.name; }

class AdoptedSpreadTest : public testing::TestWithParam<SpreadCase> {};

TEST_P(AdoptedSpreadTest, MarksBeyondThirtyPercent) {
  EXPECT_EQ(FarFromAdopted(GetParam().value, GetParam().adopted), GetParam().far);
}

INSTANTIATE_TEST_SUITE_P(Table, AdoptedSpreadTest,
                         testing::Values(SpreadCase{"ExactlyThirtyAbove", 130, 100, false},
                                         SpreadCase{"JustBeyondAbove", 130.01, 100, true},
                                         SpreadCase{"ExactlyThirtyBelow", 70, 100, false},
                                         SpreadCase{"JustBeyondBelow", 69.99, 100, true},
                                         SpreadCase{"NothingAdopted", 100, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A choice that gives no design discharge is refused with the reason, and writes nothing.
struct RefusalCase {
  const char* name;
  Adoption adoption;
  std::map<std::string, std::string> rainstorm;  // typed into Form5 before it is pressed
  const char* error;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AdoptionRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(AdoptionRefusalTest, SaysWhyAndWritesNothing) {
  const RefusalCase& c = GetParam();
  Project project = BothMethods();
  if (!c.rainstorm.empty()) PressInto(project, "Form5", "Command1", c.rainstorm);
  const AdoptPress press = PressAdoption(project, c.adoption);
  EXPECT_FALSE(press.value);
  EXPECT_EQ(press.error, c.error);
  ASSERT_EQ(press.effects.size(), 1U);
  EXPECT_EQ(std::get<effect::Message>(press.effects[0]).text, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdoptionRefusalTest,
    testing::Values(
        RefusalCase{"MethodNotCalculated",
                    {.method = "Form31.Text5"},
                    {},
                    "流域面积比拟法的流量不能采用：利用流域面积比拟法计算设计流量尚未计算"},
        // Sp / τ^n below the loss: a negative rational discharge.
        RefusalCase{"NegativeDischarge",
                    {.method = "Form5.Text16"},
                    {{"Text3", "1.5"}},
                    "暴雨推理公式没有可采用的流量（须为正数）"},
        RefusalCase{"MethodFailed",
                    {.method = "Form5.Text16"},
                    {{"Text6", ""}},
                    "暴雨推理公式的流量不能采用：利用暴雨资料推算设计洪水流量(小流域)未通过"},
        RefusalCase{
            "TypedNotANumber", {.value = "三百"}, {}, "请填写采用的设计流量Qp（m³/s，正数）"},
        RefusalCase{"UnknownMethod", {.method = "Form99.Text1"}, {}, "本程序没有所选的计算方法"}),
    [](const auto& info) { return std::string(info.param.name); });

// A bridge with the rainstorm and the runoff-depth windows calculated, the second
// adopted with a reason. The trial's Qp, the scour and the book follow it; taking the choice
// back gives the chain it had without one.
TEST(AdoptionTest, AdoptedMethodIsTheChainsDesignDischarge) {
  const Project without = BothMethods();
  const std::string runoff = Text(without, "FormRunoff", "Text8");
  ASSERT_NE(runoff, Text(without, "Form2", "Text13"));  // the rainstorm's largest

  LiveProject live(without);
  const auto [press, change] = live.Adopt(Runoff("流域内有实测洪痕，径流形成法与之相符"));
  ASSERT_TRUE(press.value) << press.error;
  const Effects written{
      effect::SetOtherField{"Form2", "Text13", FormatPattern(Real(*press.value), "#####.###")}};
  EXPECT_EQ(press.effects, written);
  EXPECT_TRUE(change.adopt);
  EXPECT_NE(std::find(change.fields.begin(), change.fields.end(),
                      std::pair<std::string, std::string>{"Form2", "Text13"}),
            change.fields.end());
  // Handed over, the trial and what follows it wait for a new press.
  EXPECT_EQ(StaleReason(live.project(), "Form2"), "设计流量已改变");
  EXPECT_EQ(StaleReason(live.project(), "form3"), "设计水位估算需重新计算");

  Project adopted = live.project();
  RecalculateProject(adopted);
  EXPECT_EQ(Text(adopted, "Form2", "Text13"), runoff);
  EXPECT_TRUE(adopted.windows.at("Form2").form.trial_succeeded);
  EXPECT_EQ(Text(adopted, "form3", "Text25"), runoff);
  EXPECT_NE(Text(adopted, "form3", "Text19"), Text(without, "form3", "Text19"));
  EXPECT_TRUE(adopted.chain.stale.empty());
  EXPECT_EQ(adopted.adopt.value, runoff);

  // A new press of the rainstorm window no longer writes the trial's Qp.
  PressInto(adopted, "Form5", "Command1");
  EXPECT_EQ(Text(adopted, "Form2", "Text13"), runoff);
  EXPECT_FALSE(StaleReason(adopted, "Form2"));
  // Nor does the trial wait on it, stale or failed.
  Project rain_changed = adopted;
  MarkStale(rain_changed, "Form5", "");
  EXPECT_FALSE(StaleReason(rain_changed, "Form2"));
  rain_changed.windows.at("Form5").form.fields["Text6"] = "";
  EXPECT_TRUE(Recalculate(rain_changed).adoption->value);
  EXPECT_FALSE(rain_changed.chain.stale.contains("Form2"));

  // Taken back: the rainstorm's largest is the design discharge again, as it never left.
  LiveProject back(adopted);
  back.Adopt({.reason = adopted.adopt.reason});
  Project withdrawn = back.project();
  RecalculateProject(withdrawn);
  EXPECT_EQ(withdrawn.windows, without.windows);
  EXPECT_EQ(withdrawn.chain, without.chain);
  EXPECT_EQ(withdrawn.adopt.reason, "流域内有实测洪痕，径流形成法与之相符");
}

// The book's chapter follows the discharge chapters: every method with its difference, the
// adopted value and the reason.
TEST(AdoptionTest, BookHasTheComparisonAfterTheDischargeChapters) {
  Project project = BothMethods();
  LiveProject live(project);
  live.Adopt(Runoff("与洪痕相符"));
  const std::optional<book::Document> book = book::ProjectBook(live.project());
  ASSERT_TRUE(book);
  std::vector<std::string> chapters;
  std::string text;
  for (const book::Block& block : book->blocks) {
    if (const auto* heading = std::get_if<book::Heading>(&block); heading && heading->level == 1)
      chapters.push_back(heading->text.substr(heading->text.find("  ") + 2));
    if (const auto* paragraph = std::get_if<book::Paragraph>(&block)) {
      for (const book::Run& run : paragraph->runs) text += run.text;
    }
    if (const auto* table = std::get_if<book::Table>(&block)) {
      for (const auto& row : table->rows) {
        for (const book::Runs& cell : row) {
          for (const book::Run& run : cell) text += run.text + "|";
        }
        text += "\n";
      }
    }
  }
  const std::vector<std::string> expected{"工程概况", "利用暴雨资料推算设计洪水流量(小流域)",
                                          "径流形成法推算设计流量", "设计流量的确定",
                                          "设计水位估算"};
  ASSERT_GE(chapters.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(chapters.begin(), chapters.begin() + 5), expected);
  EXPECT_NE(text.find("采用理由：与洪痕相符"), std::string::npos) << text;
  // Qr = 247.647 lies 31 % below 359.45: marked; the adopted row says so.
  EXPECT_NE(text.find("暴雨推理公式|247.647|−31.1%|相差超过30%|"), std::string::npos) << text;
  EXPECT_NE(text.find("径流形成法|" + Text(project, "FormRunoff", "Text8") + "|0.0%|采用|"),
            std::string::npos)
      << text;

  // No choice, no chapter.
  const std::optional<book::Document> plain = book::ProjectBook(project);
  for (const book::Block& block : plain->blocks) {
    const auto* heading = std::get_if<book::Heading>(&block);
    EXPECT_FALSE(heading && heading->text.ends_with("设计流量的确定"));
  }
}

// A new discharge of the adopted method leaves the adoption and what follows it 需重新计算;
// the recalculation adopts the method's new discharge.
TEST(AdoptionTest, AdoptedMethodsNewDischargeIsFollowedOnRecalculation) {
  LiveProject live(BothMethods());
  live.Adopt(Runoff());
  Project project = live.project();
  RecalculateProject(project);
  PressInto(project, "FormRunoff", "Command1", {{"Text4", "28.5"}});
  EXPECT_EQ(AdoptionStale(project), "径流形成法的流量已改变");
  EXPECT_EQ(StaleReason(project, "form3"), "径流形成法的流量已改变");
  std::vector<std::string> steps;
  for (const ChainStep& step : ChainSteps(project)) {
    if (step.form == kAdoptForm) steps.push_back(std::string(StateText(step.state)) + step.reason);
  }
  EXPECT_EQ(steps, std::vector<std::string>{"需重新计算径流形成法的流量已改变"});

  const Recalculation again = Recalculate(project);
  ASSERT_TRUE(again.adoption && again.adoption->value);
  EXPECT_EQ(Text(project, "Form2", "Text13"), Text(project, "FormRunoff", "Text8"));
  EXPECT_EQ(Text(project, "form3", "Text25"), Text(project, "FormRunoff", "Text8"));
  EXPECT_FALSE(AdoptionStale(project));
}

// A typed value stands alone; an adopted method whose window fails stops the chain there.
TEST(AdoptionTest, TypedValueAndAFailingMethod) {
  LiveProject live(BothMethods());
  live.Adopt({.value = "362"});
  Project project = live.project();
  RecalculateProject(project);
  EXPECT_EQ(Text(project, "Form2", "Text13"), "362.");
  EXPECT_EQ(AdoptedFrom(project.adopt), "自定取值");

  live.Adopt(Runoff());
  project = live.project();
  RecalculateProject(project);
  const std::string adopted = Text(project, "Form2", "Text13");
  project.windows.at("FormRunoff").form.fields["Text3"] = "200";  // retained beyond the runoff
  const Recalculation failed = Recalculate(project);
  EXPECT_FALSE(failed.adoption);
  EXPECT_EQ(project.chain.stale.at("form3"), "径流形成法推算设计流量计算出错");
  EXPECT_EQ(Text(project, "Form2", "Text13"), adopted);
}

// The frequency analysis is a method like the windows: adopted, its Qp is the trial's; another
// method adopted, its own hand-over gives way.
TEST(AdoptionTest, FrequencyAnalysisIsOneOfTheMethods) {
  Project project = BothMethods();
  project.frequency = HistoryTexts();
  LiveProject live(project);
  live.HandOverFrequency();
  const std::vector<MethodResult> methods = MethodResults(live.project());
  ASSERT_FALSE(methods.empty());
  EXPECT_EQ(methods.front().method->caption, "频率分析");
  const std::string frequency = methods.front().text;

  const auto [press, change] = live.Adopt({.method = "FormFrequency"});
  ASSERT_TRUE(press.value) << press.error;
  EXPECT_EQ(live.project().windows.at("Form2").form.fields.at("Text13"), frequency);

  live.Adopt(Runoff());
  const std::string runoff = Text(live.project(), "FormRunoff", "Text8");
  live.HandOverFrequency();
  EXPECT_EQ(Text(live.project(), "Form2", "Text13"), runoff);
  Project recalculated = live.project();
  RecalculateProject(recalculated);
  EXPECT_EQ(Text(recalculated, "Form2", "Text13"), runoff);
}

// Every step of the chain goes by a caption in messages, never by its form name.
TEST(AdoptionTest, EveryStepHasACaption) {
  for (std::string_view step : ChainOrder()) {
    const std::string caption(StepCaption(step));
    EXPECT_EQ(caption.find("Form"), std::string::npos) << step;
    EXPECT_EQ(caption.find("form"), std::string::npos) << step;
  }
}

}  // namespace
}  // namespace velmora::chain
