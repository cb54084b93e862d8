// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/flood_series.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr FloodKind kM = FloodKind::kMeasured;
constexpr FloodKind kH = FloodKind::kHistorical;

struct SeriesCase {
  std::string name;
  std::string text;
  std::vector<Flood> expected;
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

class FloodSeriesTest : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(FloodSeriesTest, Read) { EXPECT_EQ(ParseFloodSeries(GetParam().text), GetParam().expected); }

const std::vector<Flood> kThree = {{1921, 5200, kH}, {1980, 1230.5, kM}, {1981, 870, kM}};

INSTANTIATE_TEST_SUITE_P(
    Formats, FloodSeriesTest,
    ::testing::Values(
        SeriesCase{"EnglishHeaderAndKinds",
                   "year,q,kind\n1921,5200,historical\n1980,1230.5,measured\n1981,870,Measured\n",
                   kThree},
        SeriesCase{"ChineseWithBomCommentsAndCrLf",
                   "\xEF\xBB\xBF# 某站年最大洪峰\r\n年份,流量,类别\r\n1921,5200,历史\r\n\r\n"
                   "1980，1230.5，实测\r\n1981,870,实测\r\n",
                   kThree},
        SeriesCase{"TabsFromASpreadsheetKindLeftOutIsMeasured",
                   "1921\t5200\t特大\n1980\t1230.5\n1981\t870\t\n", kThree},
        SeriesCase{"Spaces", "  1921  5.2e3  历史\n1980 1230.5 实测\n1981 +870\n", kThree}),
    [](const auto& info) { return info.param.name; });

TEST(FloodSeriesTest, NamesTheLineAndTheCell) {
  struct Row {
    std::string text;
    FrequencyError::Kind kind;
    const char* named;
  };
  std::string long_series;
  for (std::size_t i = 0; i <= kMaxFloods; ++i) long_series += "1980,100\n";
  for (const Row& row : {
           Row{"1980,100\n1981,1.2.3\n", FrequencyError::kNotANumber,
               "第2行：1981年的流量不是数：1.2.3"},
           Row{"# c\n1980,100\n1981.5,100\n", FrequencyError::kNotANumber,
               "第3行：年份不是整数：1981.5"},
           Row{"1980,100\n1981\n", FrequencyError::kNotANumber, "第2行"},
           Row{"1980,100\nyear,q\n", FrequencyError::kNotANumber, "第2行"},  // a header only first
           Row{"1980,100,估算\n", FrequencyError::kUnknownKind, "第1行：1980年的类别"},
           Row{std::string("\xFF\xFE"
                           "1\0"
                           "9\0",
                           6),
               FrequencyError::kNotANumber, "文件似为 UTF-16 编码"},
           Row{long_series, FrequencyError::kNotANumber, "第10001行：洪水系列过长，最多 10000 个"},
           Row{"1980," + std::string(100000, '9') + "x\n", FrequencyError::kNotANumber,
               "流量不是数：9999999999999999999999999999999999999999…"},
       }) {
    try {
      ParseFloodSeries(row.text);
      ADD_FAILURE() << row.text;
    } catch (const FrequencyError& e) {
      EXPECT_EQ(e.kind(), row.kind) << row.text;
      EXPECT_NE(std::string(e.what()).find(row.named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace velmora
