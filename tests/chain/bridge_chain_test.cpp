// SPDX-License-Identifier: GPL-3.0-or-later
// The whole bridge over a surveyed section: design level, opening, layout, scour and deck, and
// what a changed design discharge moves through them.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "chain/dependencies.h"
#include "chain/live_project.h"
#include "chain/scour_summary.h"
#include "common/format_pattern.h"
#include "compose/project_book.h"
#include "fixture_projects.h"

namespace velmora {
namespace {

std::string TextOf(const Project& project, const char* form, const char* control) {
  return project.windows.at(form).form.fields.at(control);
}

std::string ScourLine(const Project& project, const char* key) {
  for (const chain::ScourElement& e : chain::SummarizeScour(project).elements) {
    if (e.key == key && e.scour_line) return std::to_string(*e.scour_line);
  }
  return "（无）";
}

struct MovedCase {
  const char* name;
  std::function<std::string(const Project&)> value;
};

class QpMovesTheBridgeTest : public testing::TestWithParam<MovedCase> {};

// A larger catchment (487 m³/s), recalculated, moves each answer, to what pressing every window
// again from the start gives.
TEST_P(QpMovesTheBridgeTest, RecalculationMovesItAsPressingAgainWould) {
  const MovedCase& c = GetParam();
  Project project = BridgeProject("89");
  ASSERT_TRUE(project.chain.stale.empty());
  const std::string before = c.value(project);
  project.windows.at("Form5").form.fields["Text1"] = "120";
  const Recalculation r = Recalculate(project);
  ASSERT_TRUE(r.section && r.section->at) << r.section->error;
  for (const ProjectPress& press : r.presses) EXPECT_EQ(press.stale, "") << press.window->form;
  EXPECT_NE(c.value(project), before);
  EXPECT_EQ(c.value(project), c.value(BridgeProject("120")));
}

INSTANTIATE_TEST_SUITE_P(
    Chain, QpMovesTheBridgeTest,
    testing::Values(
        MovedCase{"DesignLevel", [](const Project& p) { return p.chain.summary.water_level; }},
        MovedCase{"LayoutLevel", [](const Project& p) { return TextOf(p, "FormLayout", "Text5"); }},
        MovedCase{"Mu", [](const Project& p) { return TextOf(p, "FormLayout", "Text21"); }},
        MovedCase{"Lambda", [](const Project& p) { return TextOf(p, "FormLayout", "Text25"); }},
        MovedCase{"FloodplainWidthUnderTheBridge",
                  [](const Project& p) { return TextOf(p, "FormLayout", "Text23"); }},
        MovedCase{"ChannelPierMu", [](const Project& p) { return TextOf(p, "form3", "Text7"); }},
        MovedCase{"ChannelPierLambda",
                  [](const Project& p) { return TextOf(p, "form3", "Text6"); }},
        MovedCase{"ChannelPierScourLine", [](const Project& p) { return ScourLine(p, "form3"); }},
        MovedCase{"CohesivePierScourLine",
                  [](const Project& p) { return ScourLine(p, "form1.channel"); }},
        MovedCase{"DeckVelocity", [](const Project& p) { return TextOf(p, "FormDeck", "Text3"); }},
        MovedCase{"Hmin", [](const Project& p) { return TextOf(p, "FormDeck", "Text29"); }}),
    [](const auto& info) { return info.param.name; });

// The scour windows and the deck follow what the layout measured over the section.
TEST(BridgeChainTest, FollowersShowTheLayoutsValues) {
  const Project project = BridgeProject("89");
  struct Pair {
    const char* form;
    const char* control;
    const char* layout;
  };
  for (const Pair& p : {Pair{"form3", "Text4", "Text8"}, Pair{"form3", "Text5", "Text22"},
                        Pair{"form3", "Text12", "Text3"}, Pair{"form1", "Text4", "Text22"},
                        Pair{"form1", "Text5", "Text21"}, Pair{"FormDeck", "Text3", "Text20"}}) {
    EXPECT_EQ(TextOf(project, p.form, p.control), TextOf(project, "FormLayout", p.layout))
        << p.form << "." << p.control;
  }
  // Measured, not the typed default.
  EXPECT_NE(TextOf(project, "FormLayout", "Text8"),
            DefaultState(*FindWindow("FormLayout")).fields.at("Text8"));
  const chain::ScourSummary summary = chain::SummarizeScour(project);
  ASSERT_TRUE(summary.deck.has_value());
  EXPECT_EQ(FormatPattern(Real(*summary.deck), "#####.###"), TextOf(project, "FormDeck", "Text29"));
  ASSERT_TRUE(summary.bridge.has_value());
  using enum PierPart;
  const std::vector<PierPart> parts{kFloodplain, kChannel, kChannel,    kChannel,
                                    kChannel,    kChannel, kFloodplain, kDry};
  EXPECT_EQ(summary.bridge->parts, parts);
}

struct LengthCase {
  const char* name;
  std::vector<const char*> pressed;  // opening windows, in the order pressed
  const char* source;                // the one whose Lj the layout shows
  const char* control;
};

class LayoutLengthTest : public testing::TestWithParam<LengthCase> {};

// Lj comes from whichever opening window was calculated, the latest in the chain's order when
// several were, whatever order they were pressed in.
TEST_P(LayoutLengthTest, FollowsTheOpeningWindowCalculated) {
  const LengthCase& c = GetParam();
  Project project = ChainProject("89", "229");
  for (const char* form : c.pressed) PressInto(project, form, "Command1", kOpening.at(form));
  PressInto(project, "FormLayout", "Command1");
  const std::string lj = TextOf(project, c.source, c.control);
  ASSERT_FALSE(lj.empty());
  EXPECT_EQ(TextOf(project, "FormLayout", "Text7"), lj);
  EXPECT_EQ(chain::StatusOf(project, "FormLayout", "Text7").source->field.form, c.source);
}

INSTANTIATE_TEST_SUITE_P(
    Chain, LayoutLengthTest,
    testing::Values(LengthCase{"ChannelWidth", {"Form35"}, "Form35", "Text6"},
                    LengthCase{"UnitWidth", {"Form36"}, "Form36", "Text5"},
                    LengthCase{"LatestInChainOrder", {"Form45", "Form35"}, "Form45", "Text6"}),
    [](const auto& info) { return info.param.name; });

// An edit of the layout leaves every window that takes its values waiting for a new press.
TEST(BridgeChainTest, EditedLayoutMarksItsFollowersStale) {
  for (const auto& [control, text] :
       {std::pair{"Text2", "4×30"}, {"Text3", "1.2"}, {"Text8", "70"}}) {
    LiveProject live(BridgeProject("89"));
    live.Edit("FormLayout", control, text);
    for (const char* form : {"form3", "form1", "FormDeck"}) {
      EXPECT_TRUE(chain::StaleReason(live.project(), form).has_value()) << control << " " << form;
    }
    EXPECT_FALSE(chain::StaleReason(live.project(), "Form35").has_value());
  }
}

// The layout measured its water on the section: a changed section leaves it and its followers
// to be pressed again; the opening windows, which do not read the section, stay current.
TEST(BridgeChainTest, ChangedSectionMarksTheLayoutStale) {
  LiveProject live(BridgeProject("89"));
  SectionInput moved = RiverSection(true);
  moved.points[8].elevation -= 1.0;
  EXPECT_TRUE(live.SetSection(TextsOf(moved)).chain);
  EXPECT_EQ(chain::StaleReason(live.project(), "FormLayout"), "实测断面已改变");
  for (const char* form : {"form3", "form1", "FormDeck"}) {
    EXPECT_EQ(chain::StaleReason(live.project(), form), "桥孔布置需重新计算") << form;
  }
  EXPECT_FALSE(chain::StaleReason(live.project(), "Form35").has_value());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

struct DeckCase {
  const char* name;
  std::function<void(Project&)> change;
  bool given;  // the summary gives the deck's Hmin
};

class SummaryDeckTest : public testing::TestWithParam<DeckCase> {};

// The summary's deck is FormDeck's Hmin while that is calculated and current; the JSON says null
// otherwise, as for a scour line.
TEST_P(SummaryDeckTest, HminOnlyWhileCurrent) {
  const DeckCase& c = GetParam();
  Project project = BridgeProject("89");
  c.change(project);
  const chain::ScourSummary summary = chain::SummarizeScour(project);
  const std::string json = chain::SummaryJson(summary);
  ASSERT_EQ(summary.deck.has_value(), c.given);
  if (c.given) {
    EXPECT_EQ(FormatPattern(Real(*summary.deck), "#####.###"),
              TextOf(project, "FormDeck", "Text29"));
    EXPECT_TRUE(json.ends_with(",\"deck\":" + nlohmann::json(*summary.deck).dump() + "}")) << json;
  } else {
    EXPECT_TRUE(json.ends_with(",\"deck\":null}")) << json;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chain, SummaryDeckTest,
    testing::Values(
        DeckCase{"Calculated", [](Project&) {}, true},
        DeckCase{"NotCalculated", [](Project& p) { p.windows.erase("FormDeck"); }, false},
        DeckCase{"StaleWindow", [](Project& p) { p.chain.stale["FormDeck"] = "设计水位已改变"; },
                 false},
        DeckCase{"StaleUpstream", [](Project& p) { p.chain.stale["FormLayout"] = "净跨径已改变"; },
                 false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Every text of the book, one block or table cell a line.
std::string BookText(const book::Document& document) {
  std::string text;
  for (const book::Block& block : document.blocks) {
    if (const auto* heading = std::get_if<book::Heading>(&block)) text += heading->text + "\n";
    if (const auto* paragraph = std::get_if<book::Paragraph>(&block)) {
      text += book::PlainText(paragraph->runs) + "\n";
    }
    if (const auto* table = std::get_if<book::Table>(&block)) {
      for (const auto& row : table->rows) {
        for (const book::Runs& cell : row) text += book::PlainText(cell) + "\n";
      }
    }
  }
  return text;
}

// The book writes the layout's chapter as its press measured it, on the section, and closes on
// both answers: each scour line and the deck's Hmin.
TEST(BridgeChainTest, BookMeasuresOnTheSectionAndGivesBothAnswers) {
  const Project project = BridgeProject("89");
  const std::optional<book::Document> document = book::ProjectBook(project);
  ASSERT_TRUE(document.has_value());
  const std::string text = BookText(*document);
  EXPECT_NE(text.find("由实测断面在设计水位下量取"), std::string::npos);
  const std::size_t answers = text.find("结论：最低冲刷线高程与桥面最低高程");
  ASSERT_NE(answers, std::string::npos);
  const std::string closing = text.substr(answers);
  std::string hmin = TextOf(project, "FormDeck", "Text29");
  EXPECT_NE(closing.find(hmin), std::string::npos) << closing;
  for (const chain::ScourElement& e : chain::SummarizeScour(project).elements) {
    ASSERT_TRUE(e.scour_line.has_value()) << e.key;
    std::string line = FormatPattern(Real(*e.scour_line), "#####.###");
    if (line.ends_with('.')) line.pop_back();
    EXPECT_NE(closing.find(e.caption + "\n" + line + "\n"), std::string::npos) << e.key;
  }
}

}  // namespace
}  // namespace velmora
