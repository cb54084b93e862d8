// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-calc on the scour windows: the whole line for a few presses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"

namespace velmora {
namespace {

std::string Calc(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCli(args, in, out, err), 0) << err.str();
  return out.str();
}

TEST(ScourRunnerGolden, Form30WorkedExample) {
  EXPECT_EQ(Calc({"Form30", "Command1"}),
            R"({"form":"Form30","button":"Command1","fields":{"Text1":"50","Text2":"20",)"
            R"("Text3":"10","Text4":"0.2","Text7":"1500.00","Text5":"2.526","Text6":"1497.474"},)"
            R"("messages":[],"fault":null,"writes":{},"report":null})"
            "\n");
}

TEST(ScourRunnerGolden, Form19GeneralScourStandsWhenTheLocalScourFails) {
  EXPECT_EQ(Calc({"Form19", "Command2", "Text8=0"}),
            R"({"form":"Form19","button":"Command2","fields":{"Text1":"400","Text2":"100",)"
            R"("Text3":"300","Text4":"40","Text5":"2","Text6":"0.8","Text7":"1.8","Text23":"0.95",)"
            R"("Text8":"0","Text10":"1","Text13":"1.3","Text14":"4.899","Text15":"2.899",)"
            R"("Text16":"2.","Text17":"","Text18":"","Text19":"","Text20":"","Text21":"",)"
            R"("Text22":""},"messages":[],"fault":{"kind":"division_by_zero",)"
            R"("text":"除数为零（division by zero）"},"writes":{},"report":null})"
            "\n");
}

// The floodplain of a clay bed by its own velocity law (exponent 6/7, V at hp).
TEST(ScourRunnerGolden, Form1FloodplainWorkedExample) {
  EXPECT_EQ(Calc({"form1", "Command2"}),
            R"({"form":"form1","button":"Command2","fields":{"Text1":"85","Text2":"1.23",)"
            R"("Text3":"0.655","Text4":"49.43","Text5":"0.951","Text6":"0.2","Text27":"0.2",)"
            R"("Text7":"1.432","Text8":"1","Text9":"1.3","Text19":"","Text20":"","Text21":"",)"
            R"("Text25":"","Text10":"100","Text11":"1","Text12":"0.4","Text13":"40",)"
            R"("Text14":"0.95","Text15":"0.2","Text16":"0.2","Text17":"1","Text18":"1.3",)"
            R"("Text22":"5.524","Text23":".285","Text24":"5.809","Text26":"4.809"},)"
            R"("messages":[],"fault":null,"writes":{},"report":null})"
            "\n");
}

// Formula 65-2 with a floodplain's share under the bridge: (Q2/Qc)^0.1 in the velocity.
TEST(ScourRunnerGolden, Form3FloodplainShare) {
  EXPECT_EQ(Calc({"form3", "Command1", "Text24=300"}),
            R"({"form":"form3","button":"Command1","fields":{"Text25":"1733","Text1":"1733",)"
            R"("Text24":"300","Text2":"3.052","Text3":"22.61","Text26":"738.58",)"
            R"("Text4":"738.58","Text5":"690.58","Text6":"0.075","Text7":"0.949","Text8":"2.1",)"
            R"("Text9":"0.788","Text10":"1.655","Text11":"0.86","Text12":"1.3","Text13":"1",)"
            R"("Text14":"5.179","Text15":"1.682","Text16":"6.86","Text17":"4.76","Text18":"2.1",)"
            R"("Text19":"3.244","Text20":"2.156","Text21":"5.401","Text22":"3.301",)"
            R"("Text23":"2.1"},"messages":[],"fault":null,"writes":{},"report":null})"
            "\n");
}

}  // namespace
}  // namespace velmora
