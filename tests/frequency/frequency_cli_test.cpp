// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-calc --frequency: the JSON holds the analysis' own numbers, a GBK file reads as its
// UTF-8 twin, and bad input is refused with status 2 and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"
#include "frequency/frequency_analysis.h"

namespace velmora {
namespace {

// A short series in UTF-8, and the same text in GBK (实测 is CA B5 B2 E2, 历史 C0 FA CA B7).
constexpr char kUtf8[] =
    "年份,流量,类别\n1870,9800,历史\n1970,2150,实测\n1971,1480,实测\n"
    "1972,3320,实测\n1973,1890,实测\n1974,960,实测\n1975,2710,实测\n";
constexpr char kGbk[] =
    "\xC4\xEA\xB7\xDD,\xC1\xF7\xC1\xBF,\xC0\xE0\xB1\xF0\n1870,9800,\xC0\xFA\xCA\xB7\n"
    "1970,2150,\xCA\xB5\xB2\xE2\n1971,1480,\xCA\xB5\xB2\xE2\n1972,3320,\xCA\xB5\xB2\xE2\n"
    "1973,1890,\xCA\xB5\xB2\xE2\n1974,960,\xCA\xB5\xB2\xE2\n1975,2710,\xCA\xB5\xB2\xE2\n";

class FrequencyCliTest : public ::testing::Test {
 protected:
  // Named after the test too: CTest runs the cases side by side, and two writing one file race.
  std::string Write(const char* name, const std::string& bytes) {
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) /
        (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  int Run(std::vector<std::string> args) {
    std::istringstream in;
    out_.str("");
    err_.str("");
    return RunCli(args, in, out_, err_);
  }
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(FrequencyCliTest, PrintsTheAnalysisAtFullPrecision) {
  const std::string file = Write("utf8.csv", kUtf8);
  ASSERT_EQ(Run({"--frequency", file, "--period", "130", "--criterion", "absolute", "--ratio",
                 "2.5", "--p", "1,0.33"}),
            0)
      << err_.str();
  FrequencyInput input;
  input.floods = ParseFloodSeries(kUtf8);
  input.period = 130;
  input.criterion = FitCriterion::kAbsolute;
  input.ratio = 2.5;
  input.design_p = {1, 0.33};
  const FrequencyResult r = AnalyseFrequency(input);

  const nlohmann::json j = nlohmann::json::parse(out_.str());
  EXPECT_EQ(j["N"], 130);
  EXPECT_EQ(j["a"], 1);
  EXPECT_EQ(j["points"][0]["kind"], "historical");
  EXPECT_EQ(j["points"][0]["p"].get<double>(), r.series.points[0].p_percent);
  EXPECT_EQ(j["moments"]["cs"].get<double>(), r.series.moments.cs);
  EXPECT_EQ(j["fit"]["criterion"], "absolute");
  EXPECT_EQ(j["fit"]["cv"].get<double>(), r.curve.cv);
  EXPECT_EQ(j["fit"]["value"].get<double>(), r.criterion_value);
  ASSERT_EQ(j["design"].size(), 2U);
  EXPECT_EQ(j["design"][1]["p"].get<double>(), 0.33);
  EXPECT_EQ(j["design"][1]["q"].get<double>(), r.design[1].q);
  EXPECT_EQ(j["design"][1]["upper"].get<double>(), r.design[1].upper);
}

TEST_F(FrequencyCliTest, ReadsGbkAsItsUtf8Twin) {
  ASSERT_EQ(Run({"--frequency", Write("utf8.csv", kUtf8)}), 0) << err_.str();
  const std::string from_utf8 = out_.str();
  ASSERT_EQ(Run({"--frequency", Write("gbk.csv", kGbk)}), 0) << err_.str();
  EXPECT_EQ(out_.str(), from_utf8);
}

TEST_F(FrequencyCliTest, RefusesBadInputWithTheReason) {
  struct Row {
    std::vector<std::string> args;
    std::string file;  // written and put after --frequency
    const char* reason;
  };
  const std::string series(kUtf8);
  for (const Row& row : {
           Row{{"--period", "20"}, series, "短于资料的年份跨度106年"},
           Row{{"--criterion", "least"}, series, "--criterion"},
           Row{{"--p", "1,,2"}, series, "--p"},
           Row{{"--ratio"}, series, "缺少值"},
           Row{{"--bins", "3"}, series, "未知的选项"},
           Row{{}, series + "1975,100,实测\n", "1975年出现了两次"},
           Row{{}, series + "1976,12 m3/s,实测\n", "第9行"},
           Row{{}, "year,q\n1990,10\n1991,20\n", "至少需要5年"},
       }) {
    std::vector<std::string> args = {"--frequency", Write("bad.csv", row.file)};
    args.insert(args.end(), row.args.begin(), row.args.end());
    EXPECT_EQ(Run(args), 2) << row.reason;
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find(row.reason), std::string::npos) << err_.str();
  }
  EXPECT_EQ(Run({"--frequency", "/nonexistent/floods.csv"}), 2);
  EXPECT_NE(err_.str().find("无法打开"), std::string::npos);
}

}  // namespace
}  // namespace velmora
