// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-calc's JSON for presses of the layout and deck windows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"

namespace velmora {
namespace {

std::string RunPress(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCli(args, in, out, err), 0) << err.str();
  return out.str();
}

TEST(BridgeRunnerGolden, FormLayoutSkewedAndShort) {
  // 3 × 30 at 30° against Lj 100: 90 × cos 30° = 77.942, short by 22.058 (see the window's
  // rows for the rest).
  EXPECT_EQ(RunPress({"FormLayout", "Command1", "Text2=3×30", "Text4=30", "Text7=100"}),
            R"({"form":"FormLayout","button":"Command1","fields":{"Text1":"176","Text2":"3×30",)"
            R"("Text3":"1.3","Text4":"30","Text5":"104.169","Text6":"1733","Text7":"100",)"
            R"("Text8":"148","Text9":"4.931","Text10":"6","Text11":"2.5","Text12":"0.65",)"
            R"("Text13":"206.65，237.95","Text14":"268.6","Text15":"90.","Text16":"77.942",)"
            R"("Text17":"不满足","Text18":"22.058","Text19":"735.313","Text20":"2.357",)"
            R"("Text21":".971","Text22":"145.4","Text23":"8.5","Text24":"8.5","Text25":".017"},)"
            R"("messages":[],"fault":null,"writes":{},"report":null})"
            "\n");
}

TEST(BridgeRunnerGolden, FormDeckRockAndNavigable) {
  // The worked example on rock: VM = P·Vq = 2.357; ΔZ = 0.07 × (2.357² − 2.352²) = 0.0016482,
  // ΔZ′ = 0.000824; H̄ = 0.268379; Hmin = 104.169 + 0.000824 + 0.178920 + 0.5 + 1.5 =
  // 106.348744, below 104 + 2 + 1.5.
  EXPECT_EQ(
      RunPress({"FormDeck", "Command1", "Option2=1", "Text20=104", "Text21=2"}),
      R"({"form":"FormDeck","button":"Command1","fields":{"Text1":"104.169","Text2":"2.352",)"
      R"("Text3":"2.357","Text4":"22.61","Text5":"1","Text6":"20","Text7":"0.5","Text8":"",)"
      R"("Text9":"20","Text10":"1000","Text11":"2","Text12":"1","Text13":"0","Text14":"0",)"
      R"("Text15":"0","Text16":"0","Text17":"0","Text18":"0.5","Text19":"1.5","Text20":"104",)"
      R"("Text21":"2","Text22":"2.357","Text23":".07","Text24":".002","Text25":".001",)"
      R"("Text26":".268","Text27":".179","Text28":"0","Text29":"106.349","Text30":"107.5",)"
      R"("Text31":"Htn+HM+Δh0（控制）"},"messages":[],"fault":null,"writes":{},"report":null})"
      "\n");
}

}  // namespace
}  // namespace velmora
