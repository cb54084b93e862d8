// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/frequency_chapter.h"

#include <gtest/gtest.h>

#include <functional>

#include "chain/frequency_step.h"
#include "flood_texts.h"

namespace velmora::book {
namespace {

std::vector<std::string> Texts(const Document& chapter) {
  std::vector<std::string> texts;
  for (const Block& block : chapter.blocks) {
    if (const auto* p = std::get_if<Paragraph>(&block)) texts.push_back(PlainText(p->runs));
    if (const auto* n = std::get_if<Note>(&block)) texts.push_back(PlainText(n->runs));
  }
  return texts;
}

const Table* LastTable(const Document& chapter) {
  const Table* last = nullptr;
  for (const Block& block : chapter.blocks) {
    if (const auto* t = std::get_if<Table>(&block)) last = t;
  }
  return last;
}

bool Says(const Document& chapter, const std::string& text) {
  for (const std::string& t : Texts(chapter)) {
    if (t.find(text) != std::string::npos) return true;
  }
  return false;
}

// The chapter states the Qp the window hands over, on the design row it marks, and says which
// curve was adopted; without a curve it says why.
struct ChapterRow {
  const char* name;
  std::function<void(FrequencyTexts&)> change;
  const char* says;
};

class FrequencyChapterTest : public ::testing::TestWithParam<ChapterRow> {};

TEST_P(FrequencyChapterTest, AgreesWithTheHandOver) {
  FrequencyTexts texts = HistoryTexts();
  GetParam().change(texts);
  const Document chapter = FrequencyChapter(texts);
  EXPECT_TRUE(Says(chapter, GetParam().says)) << GetParam().says;
  const chain::FrequencyPress press = chain::PressFrequencyHandOver(texts);
  if (!press.design) return;
  std::string qp = std::get<effect::SetOtherField>(press.effects[0]).text;
  if (qp.ends_with('.')) qp.pop_back();
  EXPECT_TRUE(Says(chapter, "设计流量 QP = " + qp + " m3/s")) << qp;
  const Table* design = LastTable(chapter);
  ASSERT_NE(design, nullptr);
  int adopted = 0;
  for (const auto& row : design->rows) {
    if (PlainText(row[0]).ends_with("（采用）")) {
      ++adopted;
      EXPECT_EQ(PlainText(row[3]), qp);
    }
  }
  EXPECT_EQ(adopted, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrequencyChapterTest,
    ::testing::Values(ChapterRow{"Fitted", [](FrequencyTexts&) {}, "采用适线结果。"},
                      ChapterRow{"SetByHand",
                                 [](FrequencyTexts& t) {
                                   t.by_hand = HandCurve{0.9, 3};
                                 },
                                 "采用手动调整的 Cv 与 Cs/Cv。"},
                      ChapterRow{"NoDesignFrequency", [](FrequencyTexts& t) { t.chosen_p.reset(); },
                                 "未选定设计频率，设计流量未填入设计水位估算。"},
                      ChapterRow{"SeriesThatDoesNotRead",
                                 [](FrequencyTexts& t) { t.rows[4][1] = "2l00"; },
                                 "未能进行频率分析：第5行：1982年的流量不是数：2l00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::book
