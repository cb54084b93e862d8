// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/chain_steps.h"

#include <gtest/gtest.h>

#include "chain/recalculate.h"
#include "project_chain.h"

namespace velmora::chain {
namespace {

std::string Row(const ChainStep& step) {
  std::string row = step.form + " " + std::string(StateText(step.state));
  if (!step.reason.empty()) row += "（" + step.reason + "）";
  // The result's kind: its numbers are the windows' own, checked where those are computed.
  if (!step.result.empty())
    row += " " + step.result.substr(0, step.result.find_first_of("0123456789"));
  return row;
}

// The chain as the main window lists it: each step's state, why, and its key result, before
// and after a new rainstorm whose discharge the trial cannot accept.
TEST(ChainStepsTest, StatesReasonsAndResults) {
  Project project = ChainProject("89", "229");
  project.chain.summary.water_level = "100";
  project.windows["Form35"] = {.form = DefaultState(*FindWindow("Form35"))};  // never calculated
  std::vector<std::string> rows;
  for (const ChainStep& step : ChainSteps(project)) rows.push_back(Row(step));
  EXPECT_EQ(rows,
            (std::vector<std::string>{"Form5 已计算 Q = ", "Form2 已计算 Qp = ", "Form35 未计算",
                                      "form3 已计算 最低冲刷线 ", "form1 已计算 最低冲刷线 ",
                                      "ScourSummary 已计算 H = "}));

  project.windows.at("Form5").form.fields["Text1"] = "40";
  RecalculateProject(project);
  rows.clear();
  for (const ChainStep& step : ChainSteps(project)) rows.push_back(Row(step));
  const std::string stale = "需重新计算（设计流量已改变，设计水位估算未通过）";
  // A stale pier has no scour line: only its depth is shown.
  EXPECT_EQ(
      rows,
      (std::vector<std::string>{
          "Form5 已计算 Q = ", "Form2 计算失败（水深太大，需降低水深！） Qp = ", "Form35 未计算",
          "form3 " + stale + " 总冲刷深度 ", "form1 " + stale + " 总冲刷深度 ",
          "ScourSummary 需重新计算（有墩台需重新计算） H = "}));
}

}  // namespace
}  // namespace velmora::chain
