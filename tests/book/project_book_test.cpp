// SPDX-License-Identifier: GPL-3.0-or-later
// A whole project's book read as a checker reads it: its chapters and figures, and its numbers.
#include "compose/project_book.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "book/chapter.h"
#include "chain/live_project.h"
#include "common/format_pattern.h"
#include "common/registry.h"
#include "compose/book_figures.h"
#include "tests/chain/fixture_projects.h"

namespace velmora::book {
namespace {

// Every text of the book, a block or a table row a line, cells apart.
std::string PlainBook(const Document& document) {
  std::string text;
  for (const Block& block : document.blocks) {
    if (const auto* heading = std::get_if<Heading>(&block)) text += heading->text;
    if (const auto* paragraph = std::get_if<Paragraph>(&block)) text += PlainText(paragraph->runs);
    if (const auto* formula = std::get_if<FormulaLine>(&block)) text += PlainText(formula->runs);
    if (const auto* note = std::get_if<Note>(&block)) text += PlainText(note->runs);
    if (const auto* figure = std::get_if<Figure>(&block)) text += figure->caption;
    if (const auto* table = std::get_if<Table>(&block)) {
      for (const Runs& cell : table->header) text += PlainText(cell) + " | ";
      for (const auto& row : table->rows) {
        text += "\n";
        for (const Runs& cell : row) text += PlainText(cell) + " | ";
      }
    }
    text += "\n";
  }
  return text;
}

std::vector<std::string> ChapterTitles(const Document& document) {
  std::vector<std::string> titles;
  for (const Block& block : document.blocks) {
    const auto* heading = std::get_if<Heading>(&block);
    if (heading != nullptr && heading->level == 1) {
      titles.push_back(heading->text.substr(heading->text.find("  ") + 2));
    }
  }
  return titles;
}

Project SavedFile() { return *ReadProjectFile(VELMORA_TEST_DATA "/project_v1.velmora").project; }

Project Adopted() {
  LiveProject live(BothMethods());
  live.Adopt({.method = "FormRunoff.Text8", .reason = "与洪痕相符"});
  return live.project();
}

Project SurveyedAndAdopted() {
  Project project = BridgeProject("89");
  PressInto(project, "FormRunoff", "Command1", kRunoff);
  LiveProject live(project);
  live.Adopt({.method = "FormRunoff.Text8"});
  return live.project();
}

struct BookCase {
  const char* name;
  std::function<Project()> project;
  std::vector<std::string> chapters;  // in this order among the book's
  std::vector<FigureKind> figures;    // in this order
};

class ProjectBookTest : public testing::TestWithParam<BookCase> {};

// What a window said in a box, what it handed on and its old report file are not the book's.
TEST_P(ProjectBookTest, NoBoxNoHandOverLogNoOldReport) {
  const std::string text = PlainBook(*ProjectBook(GetParam().project()));
  for (const char* foreign : {"恭喜", "*****", "←", "本程序除了"}) {
    EXPECT_EQ(text.find(foreign), std::string::npos) << foreign;
  }
}

// ".03", "-.794", "5." are a field's digits, not how a number is written.
TEST_P(ProjectBookTest, NumbersHaveALeadingZeroAndNoBarePoint) {
  const std::string text = PlainBook(*ProjectBook(GetParam().project()));
  static const std::regex bad(R"((^|[^0-9])(-|−)?\.[0-9]|[0-9]\.([^0-9]|$))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), bad); it != std::sregex_iterator();
       ++it) {
    const std::size_t at = static_cast<std::size_t>(it->position());
    ADD_FAILURE() << text.substr(at < 40 ? 0 : at - 40, 90);
  }
}

// What the program writes it reads back, every number in it included, and writes the same again.
TEST_P(ProjectBookTest, ItsFileReadsBackAsWritten) {
  const std::string written = WriteProject(GetParam().project());
  const ProjectRead read = ParseProject(written);
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_TRUE(read.skipped.empty());
  EXPECT_EQ(WriteProject(*read.project), written);
}

TEST_P(ProjectBookTest, ChaptersAndFiguresWhereTheProjectHasTheirData) {
  const BookCase& c = GetParam();
  const Document document = *ProjectBook(c.project());
  const std::vector<std::string> titles = ChapterTitles(document);
  auto from = titles.begin();
  for (const std::string& chapter : c.chapters) {
    from = std::find(from, titles.end(), chapter);
    ASSERT_NE(from, titles.end()) << chapter << " in order, among:\n"
                                  << testing::PrintToString(titles);
  }
  std::vector<FigureKind> kinds;
  std::set<const Project*> drawn_from;
  for (const Block& block : document.blocks) {
    const auto* figure = std::get_if<Figure>(&block);
    if (figure == nullptr) continue;
    kinds.push_back(figure->kind);
    const auto* source = dynamic_cast<const ProjectFigureSource*>(figure->source.get());
    ASSERT_NE(source, nullptr);
    drawn_from.insert(source->project.get());
  }
  EXPECT_EQ(kinds, c.figures);
  EXPECT_LE(drawn_from.size(), 1u);  // one project for all of a book's figures
}

using enum FigureKind;
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ProjectBookTest,
    testing::Values(BookCase{"SavedFile",
                             SavedFile,
                             {"工程概况", "利用暴雨资料推算设计洪水流量(小流域)", "设计水位估算",
                              "冲刷汇总及最低冲刷线高程"},
                             {kScourSummary}},
                    BookCase{"Chain",
                             [] { return ChainProject("89", "229"); },
                             {"工程概况", "设计水位估算"},
                             {kScourSummary}},
                    BookCase{"Bridge",
                             [] { return BridgeProject("89"); },
                             {"工程概况", "实测断面水位计算", "设计水位估算", "桥孔布置",
                              "桥面最低高程", "冲刷汇总及最低冲刷线高程"},
                             {kSection, kRating, kLayout, kScourSummary}},
                    // The adopted discharge after every discharge chapter, the section after it.
                    BookCase{"SurveyedAndAdopted",
                             SurveyedAndAdopted,
                             {"利用暴雨资料推算设计洪水流量(小流域)", "径流形成法推算设计流量",
                              "设计流量的确定", "实测断面水位计算", "设计水位估算"},
                             {kSection, kRating, kLayout, kScourSummary}},
                    BookCase{"Adopted",
                             Adopted,
                             {"径流形成法推算设计流量", "设计流量的确定", "设计水位估算"},
                             {kScourSummary}},
                    // No project information: no 工程概况.
                    BookCase{"FrequencyChain",
                             FrequencyChain,
                             {"频率分析", "设计水位估算"},
                             {kFrequency, kScourSummary}}),
    [](const auto& info) { return info.param.name; });

// The chapter of a window the chain could not calculate says so, in the chain's words.
TEST(ProjectBookNotesTest, FailedAndStaleChaptersSaySo) {
  // At 100 m² the channel cannot carry 366.74 m³/s: the trial fails, the piers wait.
  Project project = ChainProject("89", "100");
  const Document document = *ProjectBook(project);
  std::string chapter;
  std::map<std::string, std::string> notes;
  for (const Block& block : document.blocks) {
    if (const auto* heading = std::get_if<Heading>(&block); heading && heading->level == 1) {
      chapter = heading->text.substr(heading->text.find("  ") + 2);
    }
    if (const auto* note = std::get_if<Note>(&block)) notes[chapter] += PlainText(note->runs);
  }
  EXPECT_NE(notes["设计水位估算"].find("本章计算未通过"), std::string::npos)
      << notes["设计水位估算"];
  EXPECT_NE(notes["非粘性土河床桥墩冲刷计算（河槽）"].find("须重新计算"), std::string::npos);
}

struct SourceCase {
  const char* name;
  std::function<Project()> project;
  const char* chapter;
  const char* input;  // its name in 输入参数
  const char* source;
};

class InputSourceTest : public testing::TestWithParam<SourceCase> {};

// A value handed over or linked names the window it came from; one typed names none.
TEST_P(InputSourceTest, LinkedInputNamesItsWindow) {
  const SourceCase& c = GetParam();
  const Document document = *ProjectBook(c.project());
  std::string chapter;
  std::optional<std::string> source;
  for (const Block& block : document.blocks) {
    if (const auto* heading = std::get_if<Heading>(&block); heading && heading->level == 1) {
      chapter = heading->text.substr(heading->text.find("  ") + 2);
    }
    const auto* table = std::get_if<Table>(&block);
    if (chapter != c.chapter || table == nullptr || table->header.size() != 5) continue;
    for (const auto& row : table->rows) {
      if (PlainText(row[1]) == c.input) source = PlainText(row[4]);
    }
  }
  ASSERT_TRUE(source) << c.input;
  EXPECT_EQ(*source, c.source);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, InputSourceTest,
    testing::Values(SourceCase{"SectionIntoTrial", [] { return BridgeProject("89"); },
                               "设计水位估算", "河槽过水面积", "实测断面水位计算"},
                    SourceCase{"RainstormQpIntoTrial", [] { return BridgeProject("89"); },
                               "设计水位估算", "设计流量", "利用暴雨资料推算设计洪水流量(小流域)"},
                    SourceCase{"AdoptedQpIntoTrial", Adopted, "设计水位估算", "设计流量",
                               "设计流量的确定"},
                    SourceCase{"TrialIntoPier", [] { return ChainProject("89", "229"); },
                               "非粘性土河床桥墩冲刷计算（河槽）", "天然状态下河槽部分河槽流量",
                               "设计水位估算"},
                    SourceCase{"LjIntoLayout", [] { return BridgeProject("89"); }, "桥孔布置",
                               "桥孔最小净长", "桥孔长度的计算—河槽宽度公式"},
                    SourceCase{"SectionLevelIntoDeck", [] { return BridgeProject("89"); },
                               "桥面最低高程", "设计水位", "实测断面水位计算"},
                    SourceCase{"TypedGrainSize", [] { return BridgeProject("89"); },
                               "非粘性土河床桥墩冲刷计算（河槽）", "河床平均粒径", ""}),
    [](const auto& info) { return info.param.name; });

struct AlikeCase {
  const char* name;
  const char* form;
  const char* button;
  std::map<std::string, std::string> inputs;
  const char* step;    // the step's key
  const char* result;  // the field that shows its value
};

class StepAsResultTest : public testing::TestWithParam<AlikeCase> {};

// The value a result field shows is written alike in the step that computes it: the steps used
// to show five significant digits beside the field's three decimals.
TEST_P(StepAsResultTest, StepIsWrittenAsTheResult) {
  const AlikeCase& c = GetParam();
  const Window& window = *FindWindow(c.form);
  FormState before = DefaultState(window);
  for (const auto& [control, text] : c.inputs) {
    if (control.starts_with("Option")) {
      before.selected_option = control;
    } else {
      before.fields[control] = text;
    }
  }
  const std::optional<ChapterContent> chapter = ChapterContentFor(window, c.button, before);
  ASSERT_TRUE(chapter);
  const auto step = std::find_if(chapter->steps.begin(), chapter->steps.end(),
                                 [&](const StepRow& row) { return row.key == c.step; });
  ASSERT_NE(step, chapter->steps.end());
  const auto result = std::find_if(chapter->results.begin(), chapter->results.end(),
                                   [&](const ResultRow& row) { return row.control == c.result; });
  ASSERT_NE(result, chapter->results.end());
  EXPECT_EQ(step->value_text, result->text);
  EXPECT_EQ(EngineerText(
                ApplyEffects(before, PressButton(window, c.button, before)).fields.Text(c.result)),
            result->text);
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, StepAsResultTest,
    testing::Values(AlikeCase{"ChannelPierHp1", "form3", "Command1", {}, "hp1", "Text14"},
                    AlikeCase{"ChannelPierHb2", "form3", "Command1", {}, "hb2", "Text20"},
                    AlikeCase{"CohesivePierHb", "form1", "Command1", {}, "hb", "Text20"},
                    AlikeCase{"LayoutMu", "FormLayout", "Command1", {}, "mu", "Text21"},
                    AlikeCase{"LayoutVq", "FormLayout", "Command1", {}, "vq", "Text20"},
                    AlikeCase{"DeckWaveHeight", "FormDeck", "Command1", {}, "hmean", "Text26"},
                    AlikeCase{"TrialVc",
                              "Form2",
                              "Command1",
                              {{"Option2", ""},
                               {"Text6", "100"},
                               {"Text7", "90"},
                               {"Text8", "90"},
                               {"Text9", "20"},
                               {"Text10", "8"},
                               {"Text12", "1"},
                               {"Text13", "1900"}},
                              "Vc",
                              "Text15"}),
    [](const auto& info) { return info.param.name; });

struct RoundingCase {
  const char* name;
  double value;
  const char* text;
};

class StepRoundingTest : public testing::TestWithParam<RoundingCase> {};

// A step rounds its decimal digits as the fields do, not the binary double: 1.5 × 19.735 is
// 29.602499… in binary, 29.6025 to 15 digits.
TEST_P(StepRoundingTest, RoundsAsTheFields) {
  const RoundingCase& c = GetParam();
  EXPECT_EQ(StepNumber(c.value), c.text);
  EXPECT_EQ(EngineerText(FormatPattern(Real(c.value), "#####.###")), c.text);
}

INSTANTIATE_TEST_SUITE_P(Ties, StepRoundingTest,
                         testing::Values(RoundingCase{"BlockedArea", 1.5 * 19.735, "29.603"},
                                         RoundingCase{"TieBelowInBinary", 115.2515, "115.252"},
                                         RoundingCase{"Carry", 99.9995, "100"},
                                         RoundingCase{"NegativeTie", -115.2515, "-115.252"}),
                         [](const auto& info) { return info.param.name; });

struct EngineerCase {
  const char* name;
  const char* field;
  const char* text;
};

class EngineerTextTest : public testing::TestWithParam<EngineerCase> {};

TEST_P(EngineerTextTest, WritesNumbersAsAnEngineerDoes) {
  EXPECT_EQ(EngineerText(GetParam().field), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EngineerTextTest,
    testing::Values(EngineerCase{"LeadingPoint", ".03", "0.03"},
                    EngineerCase{"BarePointAfter", "5.", "5"},
                    EngineerCase{"NegativeLeadingPoint", "-.794", "-0.794"},
                    EngineerCase{"Zero", ".", "0"}, EngineerCase{"NegativeZero", "-.", "0"},
                    EngineerCase{"List", "97.75，111.25，205.", "97.75，111.25，205"},
                    EngineerCase{"Spans", "9×12", "9×12"}, EngineerCase{"Exponent", "1E-5", "1E-5"},
                    EngineerCase{"Words", "Hmin（控制）", "Hmin（控制）"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmora::book
